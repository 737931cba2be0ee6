#!/usr/bin/env bash
# The installed program folder: exactly the program's files; an upgrade over a school's folder
# keeps its archives, settings and password file byte for byte; the program answers --version
# and starts from its folder; the menu entry is valid; the package holds the same folder.
#   install_test.sh <build folder> <version>
set -euo pipefail
build="$1"
version="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

folder="$work/Rotamia"
cmake --install "$build" --prefix "$folder" >/dev/null

expected=(Guida.pdf icons/rotamia.svg install-menu-entry.sh rotamia rotamia.desktop unins000.dll)
for size in 16 24 32 48 64 128 256; do expected+=("icons/hicolor/${size}x${size}/apps/rotamia.png"); done
[ -f "$build/bin/Avviso.mp3" ] && expected+=(Avviso.mp3)
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$folder" && find . -type f | sed 's|^\./||' | sort) \
  || fail "the installed folder does not hold exactly the program's files"
cmp -s "$folder/unins000.dll" "$build/bin/unins000.dll" || fail "the first password file is not the build's"

# Through a real display: log in, open the equipment register and go to its first card; the
# archive is created in the program folder, nothing where the program was started.
display_file="$work/display"
Xvfb -displayfd 3 -screen 0 1366x768x24 3>"$display_file" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -s "$display_file" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$display_file")"
mkdir -p "$work/elsewhere"
(cd "$work/elsewhere" && exec "$folder/rotamia") >/dev/null 2>&1 &
program=$!
window_of() {  # waits for a window whose title holds $1 and prints its id
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 | grep . && return 0
    sleep 0.1
  done
  return 1
}
login="$(window_of "Autenticazione")" || fail "no login window"
xdotool mousemove --window "$login" 200 224 click 1 type girasolebianco
xdotool key Return
launcher="$(window_of "^ Rotamia$")" || fail "no launcher after the first password"
sleep 0.5
xdotool mousemove --window "$launcher" 165 400 click 1
card="$(window_of "Inventario Attrezzature")" || fail "the equipment card did not open"
sleep 0.5
xdotool mousemove --window "$card" 250 30 click 1  # Primo: the first look at the archive
for _ in $(seq 100); do [ -f "$folder/Attrezzature.pro" ] && break; sleep 0.1; done
kill "$program"
[ -f "$folder/Attrezzature.pro" ] || fail "the equipment archive was not created in the program folder"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "the program wrote into the folder it was started from"
rm "$folder/Attrezzature.pro"
unset DISPLAY

# A school's folder: archives, settings and a changed password survive an upgrade untouched.
printf 'archive\0bytes\xe8' > "$folder/Allievi.pro"
printf '[Protocollo Documenti]\r\nUfficio=Segreteria\r\n' > "$folder/Pliconia.ini"
printf '[Password]\r\nValore=altra\r\n' > "$folder/unins000.dll"
mkdir -p "$work/before"
cp -p "$folder/Allievi.pro" "$folder/Pliconia.ini" "$folder/unins000.dll" "$work/before/"
cmake --install "$build" --prefix "$folder" >/dev/null
for f in Allievi.pro Pliconia.ini unins000.dll; do
  cmp -s "$work/before/$f" "$folder/$f" || fail "the upgrade changed $f"
done

[ "$("$folder/rotamia" --version)" = "Rotamia $version" ] || fail "rotamia --version"

# Started from another folder, the program runs (still running after 3 s) and writes nothing
# where it was started.
mkdir -p "$work/elsewhere"
status=0
(cd "$work/elsewhere" && QT_QPA_PLATFORM=offscreen timeout 3 "$folder/rotamia") || status=$?
[ "$status" -eq 124 ] || fail "the installed program ended at start with status $status"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "the program wrote into the folder it was started from"

HOME="$work/home" XDG_DATA_HOME= "$folder/install-menu-entry.sh" "$folder" >/dev/null
entry="$work/home/.local/share/applications/rotamia.desktop"
desktop-file-validate "$entry" || fail "the menu entry is not valid"
grep -qx "Exec=\"$folder/rotamia\"" "$entry" || fail "the menu entry does not start the installed program"
[ -f "$work/home/.local/share/icons/hicolor/48x48/apps/rotamia.png" ] || fail "the menu icon is missing"

cpack --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null
listing="$(tar -tzf "$work/package/rotamia-$version.tar.gz")"
grep -qx "rotamia-$version/rotamia" <<< "$listing" || fail "the package does not hold the program folder"
grep -qx "rotamia-$version/unins000.dll" <<< "$listing" || fail "the package has no password file"
echo "install folder: ok"

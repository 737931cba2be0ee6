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

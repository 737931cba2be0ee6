#!/usr/bin/env bash
# Adds Rotamia to the desktop menu of the current user, pointing at the program in DIR (the
# installed program folder, for instance the shared folder the office PCs mount).
#   install-menu-entry.sh [DIR]     DIR defaults to the folder of this script
set -euo pipefail
shopt -s nullglob

dir="${1:-$(dirname "$0")}"
dir="$(cd "$dir" && pwd)"
if [ ! -x "$dir/rotamia" ]; then
  echo "install-menu-entry.sh: no Rotamia program in $dir" >&2
  exit 1
fi
# The icons and the entry's template lie in the program folder, or in the source tree when DIR
# is a build's bin folder.
source_root="$(cd "$(dirname "$0")/.." && pwd)"
icons="$dir/icons"
entry_template="$dir/rotamia.desktop"
[ -d "$icons" ] || icons="$dir/../icons"
[ -f "$entry_template" ] || entry_template="$source_root/resources/rotamia.desktop"

data_home="${XDG_DATA_HOME:-$HOME/.local/share}"
mkdir -p "$data_home/applications" "$data_home/icons/hicolor/scalable/apps"
for png in "$icons"/hicolor/*/apps/rotamia.png; do
  size="$(basename "$(dirname "$(dirname "$png")")")"
  mkdir -p "$data_home/icons/hicolor/$size/apps"
  cp "$png" "$data_home/icons/hicolor/$size/apps/rotamia.png"
done
svg="$dir/icons/rotamia.svg"
[ -f "$svg" ] || svg="$source_root/resources/icons/rotamia.svg"
cp "$svg" "$data_home/icons/hicolor/scalable/apps/rotamia.svg"

# Exec quotes the program's path (a folder with blanks works): inside the quotes " ` $ \ take a
# backslash, then every backslash of the value is doubled, as the desktop entry format wants.
quoted=""
path="$dir/rotamia"
for ((i = 0; i < ${#path}; i++)); do
  c="${path:i:1}"
  case "$c" in '"' | '`' | '$' | '\') quoted+="\\$c" ;; *) quoted+="$c" ;; esac
done
quoted="${quoted//\\/\\\\}"
while IFS= read -r line; do
  if [[ "$line" == Exec=* ]]; then
    printf 'Exec="%s"\n' "$quoted"
    printf 'Path=%s\n' "${dir//\\/\\\\}"  # the program runs in its own folder
  else
    printf '%s\n' "$line"
  fi
done < "$entry_template" > "$data_home/applications/rotamia.desktop"
chmod 644 "$data_home/applications/rotamia.desktop"
echo "Voce di menu scritta: $data_home/applications/rotamia.desktop"

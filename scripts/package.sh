#!/usr/bin/env bash
# Installs what is needed, builds Rotamia and writes the program folder as
# rotamia-<version>.tar.gz in the project folder (unpack it where the office PCs will start it).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
cpack --config build/CPackConfig.cmake -B build/package >/dev/null
mv build/package/rotamia-*.tar.gz .
ls rotamia-*.tar.gz

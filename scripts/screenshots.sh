#!/usr/bin/env bash
# Remakes the README's screenshots in docs/screenshots/: the main menu, the level select,
# rooms 51, 57, 62, 64, 66, 68, 71, 74, 81, 85, 90, 91 and 94 and room 100's open door at
# @2x (640x960), some also with the developer overlay. The game draws them itself, headless,
# through docs/screenshots/screenshots.play; optipng then makes the files smaller without
# changing a pixel.
# usage: scripts/screenshots.sh [PROGRAM]   (default: build/fiftyrooms, built first)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
shots=$root/docs/screenshots
if [ $# -gt 0 ]; then
  bin=$(realpath "$1")
else
  cd "$root"
  scripts/setup.sh
  cmake --preset default >/dev/null
  cmake --build --preset default -j 4 --target fiftyrooms
  bin=$root/build/fiftyrooms
fi
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
cp "$shots/screenshots.settings.json" "$data/settings.json"
cd "$shots"
"$bin" --window-scale 2 --script screenshots.play --data-dir "$data"
if command -v optipng >/dev/null; then
  optipng -quiet -o2 -strip all ./*.png
else
  echo "optipng is missing (scripts/setup.sh installs it): the pictures are left as drawn" >&2
fi
ls -l ./*.png

#!/usr/bin/env bash
# Sets up and builds the web version of the game into build-web/site, a folder any static
# web server can serve, and says how to serve and open it.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
scripts/setup.sh emscripten dpkg-dev
export NODE_PATH=/usr/share/nodejs # emscripten's optimiser takes Debian's acorn from here
jobs=${FR_WEB_JOBS:-$(nproc)}

# The pictures are drawn by the native build's generator; its game lists them.
cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs" --target assets fiftyrooms

stack=$(scripts/web-stack.sh)
launcher=()
if command -v ccache >/dev/null; then # a machine that has it rebuilds only what changed
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root}
fi
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DFR_WASM_STACK="$stack" \
  -DFR_BUILD_ASSETS=OFF -DFR_NATIVE_BUILD="$root/build" "${launcher[@]}" >/dev/null
cmake --build build-web -j "$jobs"

# The site: the page, the game, every picture variant and the Ogg sounds, the font, the
# list of asset files (the page fetches only those a scene asks for) and the icons.
site=build-web/site
cp web/site/* "$site/"
rm -rf "$site/assets"
mkdir -p "$site/assets/audio" "$site/fonts" "$site/icons"
(cd build/assets && find . -type f \( -name '*.png' -o -name '*.jpg' \) -print0 |
  tar --null -T - -cf -) | tar -C "$site/assets" -xf -
cp assets/audio/*.ogg "$site/assets/audio/"
cp /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf "$site/fonts/"
(cd "$site" && find assets -type f | sort |
  python3 -c 'import json,sys; print(json.dumps([l.strip() for l in sys.stdin]))' >assets/index.json)
# The pictures the first screen shows, which the page fetches beside the game's code.
first=$(mktemp -d)
printf 'dump\n' >"$first/menu.play"
FR_ASSET_ROOT="$root/build/" node build-web/node/fiftyrooms.js --script "$first/menu.play" \
  --data-dir "$first" >"$first/dump.json"
build/fiftyrooms --list-assets >"$first/assets.txt"
python3 - "$first" >"$site/assets/first-screen.json" <<'PY'
import json, os, sys
folder = sys.argv[1]
shown = {o["file"] for o in json.load(open(os.path.join(folder, "dump.json")))["objects"] if "file" in o}
paths = [line.split()[0] for line in open(os.path.join(folder, "assets.txt"))]
# The shell's own picture of a name, not a room's picture of the same name.
pick = {}
for p in sorted(paths, key=lambda p: "/rooms/" in p):
    pick.setdefault(os.path.basename(p), p)
print(json.dumps(sorted(pick[f] for f in shown if f in pick)))
PY
rm -rf "$first"
icon_source=build/assets/background@4x.jpg
for size in 48 72 96 144 180 192 512; do
  convert "$icon_source" -crop 1280x1280+128+216 +repage -resize "${size}x${size}" -strip \
    "$site/icons/icon-$size.png"
done
version=$(cd "$site" && find . -type f ! -name sw.js -print0 | sort -z | xargs -0 cat | sha256sum | cut -c1-16)
sed -i "s/@SITE_VERSION@/$version/" "$site/sw.js"

cat <<EOF
The web version is in $site. Serve that folder with any static web server, e.g.
  python3 -m http.server --directory $site 8080
and open http://localhost:8080/ (on a phone: the machine's address on your network; a
service worker and "Add to Home Screen" need https or localhost).
EOF

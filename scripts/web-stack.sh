#!/usr/bin/env bash
# Builds SDL2, SDL2_image, SDL2_ttf (on freetype) and SDL2_mixer for WebAssembly from Debian's
# own source packages, static, into a cache folder outside the clone keyed by their versions
# and emscripten's, and prints that folder. A second run with the same versions only prints.
# The sources come through a private deb-src list made from the machine's apt sources; the
# machine's apt setup is left as it is.
set -euo pipefail

recipe=1 # bump when the build recipe below changes
ver() { dpkg-query -W -f='${Version}' "$1"; }
sdl=$(ver libsdl2-dev) image=$(ver libsdl2-image-dev) ttf=$(ver libsdl2-ttf-dev)
mixer=$(ver libsdl2-mixer-dev) freetype=$(ver libfreetype-dev) json=$(ver nlohmann-json3-dev)
emver=$(ver emscripten)
key=$(printf '%s\n' "$recipe" "$sdl" "$image" "$ttf" "$mixer" "$freetype" "$json" "$emver" |
  sha256sum | cut -c1-16)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/fiftyrooms
prefix=$cache/wasm-stack-$key
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

export NODE_PATH=/usr/share/nodejs
jobs=${FR_STACK_JOBS:-$(nproc)}
mkdir -p "$cache"
work=$(mktemp -d "$cache/wasm-stack-build.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/apt/lists/partial" "$work/apt/sources" "$work/src"
rm -rf "$prefix"

# The machine's deb sources, as deb-src, in a list apt reads only for this script.
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] && sed 's/^Types:.*/Types: deb-src/' "$f" >"$work/apt/sources/$(basename "$f")"
done
if [ -f /etc/apt/sources.list ]; then
  grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' >"$work/apt/sources.list" || true
fi
touch "$work/apt/sources.list"
apt_opts=(-o "Dir::Etc::SourceList=$work/apt/sources.list"
  -o "Dir::Etc::SourceParts=$work/apt/sources"
  -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache::srcpkgcache="
  -o "Dir::Cache::pkgcache=" -o "APT::Sandbox::User=$(id -un)")
echo "web stack: fetching the sources" >&2
apt-get "${apt_opts[@]}" -qq update
(cd "$work/src" && apt-get "${apt_opts[@]}" -qq --download-only source \
  "libsdl2=$sdl" "libsdl2-image=$image" "libsdl2-ttf=$ttf" "libsdl2-mixer=$mixer" \
  "freetype=$freetype" >/dev/null)
(cd "$work/src" && for d in *.dsc; do dpkg-source -x --no-check "$d" >/dev/null; done)

build() { # NAME SOURCE_DIR CMAKE_ARGS...
  local name=$1 src=$2
  shift 2
  echo "web stack: building $name" >&2
  emcmake cmake -S "$src" -B "$work/build-$name" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$work/$name.log" 2>&1 ||
    { tail -40 "$work/$name.log" >&2; exit 1; }
  cmake --build "$work/build-$name" -j "$jobs" >>"$work/$name.log" 2>&1 &&
    cmake --install "$work/build-$name" >>"$work/$name.log" 2>&1 ||
    { tail -40 "$work/$name.log" >&2; exit 1; }
}
srcdir() { find "$work/src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }

build sdl2 "$(srcdir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
build freetype "$(srcdir freetype)" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_ZLIB=ON
build image "$(srcdir libsdl2-image)" -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_BMP=ON -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=ON -DSDL2IMAGE_PNG=ON \
  -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
  -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
  -DSDL2IMAGE_XV=OFF
build ttf "$(srcdir libsdl2-ttf)" -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF \
  -DSDL2TTF_SAMPLES=OFF
build mixer "$(srcdir libsdl2-mixer)" -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF \
  -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVE=ON \
  -DSDL2MIXER_CMD=OFF

# The JSON library is header-only: the wasm build takes its headers from here, not from the
# host's include folder.
mkdir -p "$prefix/include"
cp -r /usr/include/nlohmann "$prefix/include/"
touch "$prefix/.complete"
echo "$prefix"

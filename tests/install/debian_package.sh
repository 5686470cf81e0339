#!/usr/bin/env bash
# Builds the .deb with CPack and checks what it holds (the program, the pictures and sounds,
# the desktop entry, every icon size, the metadata, the man page) and that its dependencies
# were found from the program's libraries.
# usage: debian_package.sh BUILD_DIR
set -euo pipefail
build=$1
command -v dpkg-shlibdeps >/dev/null || { echo "dpkg-dev is not installed (scripts/setup.sh)"; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || {
  cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/*.deb)
dpkg-deb -c "$deb" | awk '{print $NF}' >"$out/contents"
dpkg-deb -I "$deb" >"$out/info"

fail=0
want=(./usr/bin/fiftyrooms
      ./usr/share/fiftyrooms/assets/background.jpg
      ./usr/share/fiftyrooms/assets/rooms/room51/room_51_a.jpg
      ./usr/share/fiftyrooms/assets/rooms/room100/
      ./usr/share/fiftyrooms/assets/audio/music.aac
      ./usr/share/applications/com.example.fiftyrooms.desktop
      ./usr/share/metainfo/com.example.fiftyrooms.metainfo.xml
      ./usr/share/man/man6/fiftyrooms.6)
for size in 16 24 32 48 64 128 256 512; do
  want+=("./usr/share/icons/hicolor/${size}x${size}/apps/fiftyrooms.png")
done
for f in "${want[@]}"; do
  grep -qxF "$f" "$out/contents" || { echo "the package lacks $f"; fail=1; }
done
# Dependencies from the libraries the program links (dpkg-shlibdeps), besides the font.
depends=$(sed -n 's/^ Depends: //p' "$out/info")
for lib in libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer libfaad libc6 libstdc++6 fonts-dejavu-core; do
  [[ ", $depends" == *", $lib"* ]] || { echo "Depends lacks $lib: $depends"; fail=1; }
done
grep -q "^ Section: games" "$out/info" || { echo "not in section games"; fail=1; }
[ $fail = 0 ] && echo "$(basename "$deb"): $(wc -l <"$out/contents") entries; Depends: $depends"
exit $fail

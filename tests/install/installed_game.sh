#!/usr/bin/env bash
# Installs the game into a fresh prefix and plays room 51 with the installed program, run
# from an unrelated folder: it must find its pictures and sounds from where it is installed.
# The prefix also holds the desktop entry, the icons, the metadata and the man page, each
# valid for the tools that read them.
# usage: installed_game.sh BUILD_DIR SCRIPT
set -euo pipefail
build=$1 script=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix with space"
cmake --install "$build" --prefix "$prefix" >/dev/null

fail=0
for f in bin/fiftyrooms share/applications/com.example.fiftyrooms.desktop \
         share/metainfo/com.example.fiftyrooms.metainfo.xml share/man/man6/fiftyrooms.6 \
         share/fiftyrooms/assets/rooms/room51/room_51_a.jpg share/fiftyrooms/assets/audio/touch.aac; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f"; fail=1; }
done
for size in 16 24 32 48 64 128 256 512; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/fiftyrooms.png"
  [ -e "$icon" ] || { echo "no ${size}x${size} icon"; fail=1; continue; }
  # PNG width and height, big-endian at bytes 16 and 20.
  dims=$(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$dims" = "${size}x${size}" ] || { echo "the ${size}x${size} icon is $dims"; fail=1; }
done
# The desktop entry and the metadata as the desktop's own tools read them.
desktop-file-validate "$prefix/share/applications/com.example.fiftyrooms.desktop" || fail=1
appstreamcli validate --no-net "$prefix/share/metainfo/com.example.fiftyrooms.metainfo.xml" \
  >"$work/appstream" 2>&1 || { cat "$work/appstream"; fail=1; }
man --warnings -l "$prefix/share/man/man6/fiftyrooms.6" 2>&1 >/dev/null | grep . && fail=1
[ -e "$prefix/share/fiftyrooms/assets/pictures.stamp" ] && { echo "build stamp installed"; fail=1; }

mkdir "$work/elsewhere" "$work/data"
cd "$work/elsewhere"
out=$("$prefix/bin/fiftyrooms" --version)
[[ "$out" =~ ^fiftyrooms\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || { echo "--version said: $out"; fail=1; }
# The room's walk-through, then a frame drawn, so that its pictures are read: a missing one is
# reported on standard error.
{ cat "$script"; echo; echo "goto level51"; echo "screenshot shot.png"; } >"$work/play.play"
if ! "$prefix/bin/fiftyrooms" --script "$work/play.play" --data-dir "$work/data" 2>"$work/errors"; then
  echo "the installed game failed $script:"; cat "$work/errors"; fail=1
fi
if grep -q "missing" "$work/errors"; then
  echo "the installed game did not find its files:"; cat "$work/errors"; fail=1
fi
[ -s shot.png ] || { echo "no screenshot drawn"; fail=1; }
exit $fail

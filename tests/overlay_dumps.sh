#!/usr/bin/env bash
# Runs the developer overlay's play script and checks what it must not change and what it
# must draw: its dumps come in pairs (overlay off, then on, or on, then off) that are the
# same; the screenshots with the overlay differ from those without, at 1x, @2x and @4x;
# --show-zones draws what `show-zones on` draws.
# usage: overlay_dumps.sh PROGRAM SCRIPT
set -u
bin=$1 script=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
cd "$data" || exit 1
fail() { echo "$*"; exit 1; }

"$bin" --script "$script" --data-dir "$data" >dumps.txt || fail "the script failed"
mapfile -t dumps < <(grep '^{' dumps.txt)
[ "${#dumps[@]}" -eq 4 ] || fail "expected 4 dumps, got ${#dumps[@]}"
for i in 0 2; do
  [ "${dumps[$i]}" = "${dumps[$((i + 1))]}" ] || fail "dumps $((i + 1)) and $((i + 2)) differ"
done
[ "${dumps[0]}" != "${dumps[2]}" ] || fail "the touch with the overlay on changed nothing"
for shot in zones_off zones_off_b; do
  on=${shot/off/on}
  [ -s "$shot.png" ] && [ -s "$on.png" ] || fail "missing screenshots $shot.png, $on.png"
  ! cmp -s "$shot.png" "$on.png" || fail "$on.png shows no overlay"
done

# The option draws the overlay from the start, as the command does.
mkdir option && cd option || exit 1
printf 'goto level51\nscreenshot zones_on.png\n' >start.play
"$bin" --show-zones --script start.play --data-dir "$data/option" >/dev/null || fail "--show-zones failed"
cmp -s zones_on.png ../zones_on.png || fail "--show-zones draws other than show-zones on"

# At @2x and @4x too: the frame has that size, and the overlay shows in it.
printf 'goto level51\nscreenshot off.png\nshow-zones on\nscreenshot on.png\n' >scaled.play
for scale in 2 4; do
  "$bin" --window-scale "$scale" --script scaled.play --data-dir "$data/option" >/dev/null ||
    fail "the script at scale $scale failed"
  size=$(od -An -tu1 -j16 -N8 on.png | tr -s ' ')
  w=$((320 * scale)) h=$((480 * scale))
  [ "$size" = " 0 0 $((w / 256)) $((w % 256)) 0 0 $((h / 256)) $((h % 256))" ] ||
    fail "on.png at scale $scale is not ${w}x${h}: $size"
  ! cmp -s off.png on.png || fail "no overlay at scale $scale"
done
exit 0

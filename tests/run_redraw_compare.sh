#!/usr/bin/env bash
# Runs one play script twice, drawing only on change and drawing every frame, and checks that
# both runs pass and wrote the same screenshots, byte for byte.
# usage: run_redraw_compare.sh PROGRAM SCRIPT   (PROGRAM: the test host, as run_play.sh runs it)
set -u
bin=$1 script=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
settings="${script%.play}.settings.json"
for mode in changed every; do
  mkdir -p "$work/$mode"
  [ -f "$settings" ] && cp "$settings" "$work/$mode/settings.json"
  every=0
  [ "$mode" = every ] && every=1
  (cd "$work/$mode" && FIFTYROOMS_DRAW_EVERY_FRAME=$every "$bin" "$script" "$work/$mode") ||
    { echo "the script failed drawing $mode"; exit 1; }
done
shots=$(cd "$work/every" && find . -name '*.png' | sort)
[ -n "$shots" ] || { echo "no screenshots were written"; exit 1; }
status=0
for s in $shots; do
  cmp -s "$work/changed/$s" "$work/every/$s" || { echo "differs: $s"; status=1; }
done
[ $status = 0 ] && echo "$(echo "$shots" | wc -l) screenshots alike"
exit $status

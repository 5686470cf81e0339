#!/usr/bin/env bash
# Solves every room: exits 0 when each can be won from every state reached and the committed
# files written from the shortest paths (scripts/solve-paths.sh) are current.
# usage: check_solved.sh FIFTYROOMS SOURCE_DIR
set -u
bin=$1 src=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$bin" --solve all --solve-out "$out" || exit 1
status=0
for f in guide/paths.json tests/scripts/chain/rooms51to100.play; do
  if ! diff -q "$out/$f" "$src/$f" >/dev/null; then
    echo "$f is out of date: run scripts/solve-paths.sh and commit it"
    status=1
  fi
done
if ! diff -r -q "$out/tests/scripts/solved" "$src/tests/scripts/solved"; then
  echo "tests/scripts/solved is out of date: run scripts/solve-paths.sh and commit it"
  status=1
fi
exit $status

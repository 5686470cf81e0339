#!/bin/sh
# Draws every picture twice, into two fresh folders with different thread counts, and
# compares the files byte for byte: the pictures must not depend on time or scheduling.
set -eu
gen=$1
dir=$2
rm -rf "$dir"
mkdir -p "$dir/one" "$dir/two"
"$gen" "$dir/one" --jobs 3 >/dev/null
"$gen" "$dir/two" --jobs 2 >/dev/null
(cd "$dir/one" && find . -type f -print0 | sort -z | xargs -0 sha256sum) >"$dir/one.sums"
(cd "$dir/two" && find . -type f -print0 | sort -z | xargs -0 sha256sum) >"$dir/two.sums"
count=$(wc -l <"$dir/one.sums")
if [ "$count" -eq 0 ]; then
    echo "no pictures were drawn" >&2
    exit 1
fi
if ! diff "$dir/one.sums" "$dir/two.sums" >&2; then
    echo "the two runs differ" >&2
    exit 1
fi
echo "$count files identical in both runs"
rm -rf "$dir"

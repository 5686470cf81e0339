#!/usr/bin/env bash
# Runs one play script headless in a fresh data folder and checks its exit code.
# usage: run_play.sh FIFTYROOMS SCRIPT EXPECTED_EXIT
set -u
bin=$1 script=$2 expect=$3
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
[ -f "${script%.play}.settings.json" ] && cp "${script%.play}.settings.json" "$data/settings.json"
cd "$data"
"$bin" --script "$script" --data-dir "$data"
code=$?
if [ "$code" != "$expect" ]; then
  echo "exit code $code, expected $expect"
  exit 1
fi
exit 0

#!/usr/bin/env bash
# Runs one play script headless in a fresh data folder and checks its exit code.
# usage: run_play.sh PROGRAM SCRIPT EXPECTED_EXIT
# PROGRAM is fiftyrooms or the test host; NAME.settings.json beside the script is copied in
# as the settings.json the game starts with.
set -u
bin=$1 script=$2 expect=$3
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
base="${script%.play}"
base="${base%.fail1}"
base="${base%.fail2}"
[ -f "$base.settings.json" ] && cp "$base.settings.json" "$data/settings.json"
cd "$data" || exit 1
if [ "$(basename "$bin")" = script_host ]; then
  "$bin" "$script" "$data"
else
  "$bin" --script "$script" --data-dir "$data"
fi
code=$?
if [ "$code" != "$expect" ]; then
  echo "exit code $code, expected $expect"
  exit 1
fi
exit 0

#!/usr/bin/env bash
# The command line's --version and --record: what they print and the exit codes.
# usage: version_and_record.sh PROGRAM
set -u
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
check() { # expected-exit stdout-regex args...
  local want=$1 pattern=$2
  shift 2
  local out code
  out=$("$bin" "$@" 2>"$work/err")
  code=$?
  if [ "$code" != "$want" ] || ! [[ "$out" =~ $pattern ]]; then
    echo "fiftyrooms $*: exit $code (want $want), output: $out $(cat "$work/err")"
    fail=1
  fi
}
printf 'touch 160 260\nwait 100\n' >"$work/play.play"
check 0 '^fiftyrooms [0-9]+\.[0-9]+\.[0-9]+$' --version
check 2 '^$' --record
check 2 '^$' --record "" --headless
check 2 '^$' --record "$work/no/such/folder/rec.play" --script "$work/play.play" --data-dir "$work"
check 0 '^$' --record "$work/rec.play" --script "$work/play.play" --data-dir "$work"
grep -qx 'touch 160 260' "$work/rec.play" && grep -qx 'wait 100' "$work/rec.play" || {
  echo "the recording lacks the script's input:"; cat "$work/rec.play"; fail=1; }
grep -q '^# Replay: fiftyrooms --script' "$work/rec.play" || { echo "no replay note"; fail=1; }
# The recording replays, and records the same input again.
check 0 '^$' --script "$work/rec.play" --data-dir "$work/again" --record "$work/rec2.play"
diff <(grep -v '^#' "$work/rec.play") <(grep -v '^#' "$work/rec2.play") || fail=1
exit $fail

#!/usr/bin/env bash
# The solver on the test host's fixture room 49, whose key can be used up on a wrong zone:
# it must exit 1, report the soft-lock with the path into it and name the dead row.
# usage: check_softlock_fixture.sh SCRIPT_HOST
set -u
out=$("$1" --solve 49 2>&1)
code=$?
echo "$out"
fail() { echo "FAILED: $1"; exit 1; }
[ "$code" = 1 ] || fail "exit code $code, expected 1"
echo "$out" | grep -Eq '^49 +[0-9]+ +[0-9]+ +4 +1 +5$' || fail "the table row of room 49"
# the path into the soft-lock: find the key, select it, use it on the drawer
echo "$out" | grep -q 'no way out 1 of 1' || fail "the soft-lock's heading"
echo "$out" | tr '\n' '|' | grep -q 'goto level49|touch 60 100|touch 30 390|touch 150 250|' ||
  fail "the path into the soft-lock"
exit 0

#!/usr/bin/env bash
# The include check must fail on the fixture's one upward include, and name it.
set -uo pipefail
here=$(dirname "$0")
out=$("$here/check_includes.sh" "$here/fixture")
status=$?
echo "$out"
[[ $status == 1 && $out == *"engine/upward.h:1: engine includes game"* && $out != *downward* ]]

#!/usr/bin/env bash
# Solves every room and writes, from the shortest paths found, the play scripts under
# tests/scripts/solved/, the chain tests/scripts/chain/rooms51to100.play and guide/paths.json
# (the steps the walkthrough is made of). Run it after changing a room, then commit the files;
# the test solver/paths_current fails while they are out of date.
# usage: scripts/solve-paths.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
"$build/fiftyrooms" --solve all --solve-out .

#!/usr/bin/env bash
# Builds the libFuzzer targets with clang-14 (in build-fuzz, apart from the gcc builds) and runs
# each for a bounded time, starting from the committed corpus under corpus/<target>/. New inputs
# are kept in the build folder, so the committed corpus stays small.
#
# usage: tests/reliability/run_fuzz.sh [SECONDS_PER_TARGET]
#   FR_FUZZ_SECONDS  seconds per target when no argument is given (default 30)
#   FR_FUZZ_BUILD    the build folder (default <repo>/build-fuzz)
#   FR_FUZZ_JOBS     parallel compile jobs (default 4)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${FR_FUZZ_BUILD:-$root/build-fuzz}
seconds=${1:-${FR_FUZZ_SECONDS:-30}}
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined"
flags="$flags -fno-omit-frame-pointer -g -O1"

cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=Debug \
  -DFR_FUZZ=ON -DFR_BUILD_ASSETS=OFF -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build" --target settings_fuzz script_fuzz -j "${FR_FUZZ_JOBS:-4}" >/dev/null

status=0
for target in settings_fuzz script_fuzz; do
  found="$build/found-$target"
  mkdir -p "$found"
  log="$build/$target.log"
  if ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$build/tests/reliability/$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/$target-" \
    "$found" "$here/corpus/$target" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "$target: clean, $runs executions in ${seconds} s"
  else
    echo "$target: FAILED (see $log; the input is in $build/$target-*)"
    grep -E 'ERROR|SUMMARY|script_fuzz:|settings_fuzz:' "$log" | head -20
    status=1
  fi
done
exit $status

#!/usr/bin/env bash
# Fails on any C++ file of the repository that is not formatted as .clang-format says, naming
# it; `clang-format -i FILE` mends it.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
echo "every C++ file is formatted"

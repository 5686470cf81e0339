#!/usr/bin/env bash
# Fails on any #include "..." of the project that points up the layers. A source file's layer
# is its top folder; it may include its own layer and those the table allows.
#
#   check_includes.sh SOURCE_ROOT
set -euo pipefail
root=$1

# layer: the layers below it that it may include besides itself (bench and tests, both on top,
# share the walks and the X server helper).
declare -A allowed=(
  [engine]=""
  [game]="engine"
  [rooms]="engine game"
  [shell]="engine game rooms"
  [runner]="engine game rooms shell"
  [solver]="engine game rooms shell runner"
  [app]="engine game rooms shell runner solver"
  [tools]="engine game rooms shell runner solver"
  [bench]="engine game rooms shell runner solver tests"
  [tests]="engine game rooms shell runner solver app tools bench"
)

status=0
cd "$root"
for layer in "${!allowed[@]}"; do
  [[ -d $layer ]] || continue
  while IFS=: read -r file line include; do
    target=${include#*\"}
    target=${target%%/*}
    [[ -n ${allowed[$target]+x} ]] || continue # a header of the same folder or a library
    [[ $target == "$layer" || " ${allowed[$layer]} " == *" $target "* ]] && continue
    echo "$file:$line: $layer includes $target, which is above it: $include"
    status=1
  done < <(grep -rn --include='*.h' --include='*.cpp' '^#include "[a-z_]*/' "$layer" || true)
done
if ((status == 0)); then
  echo "includes point down the layers"
fi
exit $status

#!/usr/bin/env bash
# The dependencies of the source point one way: no module includes a module
# above it (docs/DEVELOPING.md, "Layout of the source").
#   include_arrows.sh SOURCE_DIR
set -uo pipefail
src=$1/src
# Level of each folder: a module includes only its own level and below;
# modules of one level may use each other (plot builds on export's exporter).
declare -A level=([app]=0 [driver]=1 [export]=2 [plot]=2 [explain]=2 [ags]=2 [summary]=3 [quantities]=4
                  [report]=5 [envelope]=5 [readings]=6 [specimen]=7 [records]=8 [decimal]=9 [platform]=10)
wrong=0
# A folder of its own must be given its level here first.
for dir in "$src"/*/; do
  name=$(basename "$dir")
  if [ -z "${level[$name]:-}" ]; then
    echo "NO LEVEL: src/$name (give it one in $0)"
    wrong=$((wrong + 1))
  fi
done
for module in "${!level[@]}"; do
  while IFS=: read -r file included; do
    [ -n "$included" ] || continue
    target=${included%%/*}
    [ -n "${level[$target]:-}" ] || continue
    if [ "${level[$target]}" -lt "${level[$module]}" ]; then
      echo "WRONG WAY: $file includes $included"
      wrong=$((wrong + 1))
    fi
  done < <(grep -o '#include "[a-z_]*/[a-z_]*\.h"' "$src/$module"/* | sed 's/#include "\(.*\)"/\1/')
done
echo "$wrong includes point the wrong way"
[ "$wrong" -eq 0 ]

#!/usr/bin/env bash
# Runs the program with --csv on every example and every end-to-end input of
# a complete run and checks the deliverables it wrote (summary.csv, fits.csv,
# failure_points.csv, strength_table.csv) with tools/check_summary.py, an
# independent single-precision computation from the input; the examples
# also with each --test-type.
#   check_summaries.sh PROGRAM SOURCE_DIR
set -uo pipefail
bin=$(realpath "$1"); top=$(realpath "$2")
command -v python3 >/dev/null || { echo "python3 missing: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

checked=0; failed=0
check() {  # INPUT [--test-type T]
  rm -rf "$work/run" && mkdir "$work/run" && cp "$1" "$work/run/IN.DAT"
  local out
  if ! (cd "$work/run" && "$bin" IN.DAT OUT.REP --csv csv "${@:2}" >/dev/null 2>&1); then
    failed=$((failed + 1)); echo "FAIL: the run of $1 ${*:2}"; return
  fi
  out=$(python3 "$top/tools/check_summary.py" "$work/run/IN.DAT" "$work/run/csv" "${@:2}" 2>&1)
  local status=$?
  checked=$((checked + 1))
  if [ "$status" -ne 0 ]; then
    failed=$((failed + 1))
    echo "FAIL: $1 ${*:2}"; echo "$out" | tail -5
  else
    echo "${1#$top/} ${*:2}: ${out##*$'\n'}"
  fi
}

for input in "$top"/examples/*.dat; do
  check "$input"
  for type in UU CU CD; do check "$input" --test-type "$type"; done
done
for case_dir in "$top"/tests/data/e2e/*/; do
  [ "$(cat "$case_dir/expected/status" 2>/dev/null)" = 0 ] || continue
  input_name=$(sed -n 1p "$case_dir/stdin" | tr -d '\r')
  [ -f "$case_dir/input/$input_name" ] && check "$case_dir/input/$input_name"
done
echo "check_summary: $checked runs checked, $failed differ"
[ "$checked" -gt 0 ] && [ "$failed" -eq 0 ]

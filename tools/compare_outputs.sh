#!/usr/bin/env bash
# Runs two builds of the program over the same inputs and compares every file
# they write (report, CSV, JSON, HTML, SVG), their standard error and their
# exit status, byte for byte. Use it before and after a change that must keep
# the outputs: tools/compare_outputs.sh OLD_BIN NEW_BIN [EXTRA_INPUT_DIR...]
# Inputs: examples/*.dat, every end-to-end case's input, and *.dat of any
# extra folder. EXTRA_ARGS (environment) adds options to both runs.
# Prints one line per difference and a count; exit status 1 when any differ.
set -uo pipefail
old=$(realpath "$1"); new=$(realpath "$2"); shift 2
top=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

inputs=("$top"/examples/*.dat)
for case_dir in "$top"/tests/data/e2e/*/; do
  name=$(head -n 1 "$case_dir/stdin" 2>/dev/null | tr -d '\r')
  [ -n "$name" ] && [ -f "$case_dir/input/$name" ] && inputs+=("$case_dir/input/$name")
done
for extra in "$@"; do inputs+=("$extra"/*.dat); done

# Both builds run in the same scratch path, so absolute names in the outputs agree.
run_one() {  # BIN INPUT DEST
  rm -rf "$work/run" && mkdir -p "$work/run" && cp "$2" "$work/run/IN.DAT"
  (cd "$work/run" && "$1" IN.DAT OUT.REP --csv csv --json out.json --html out.html --svg svg \
     ${EXTRA_ARGS:-} >stdout 2>stderr; echo $? >status)
  rm -f "$work/run/IN.DAT"
  mkdir -p "$(dirname "$3")" && mv "$work/run" "$3"
}

differ=0; n=0
for input in "${inputs[@]}"; do
  key=$(echo "${input#$top/}" | tr '/' '_')
  run_one "$old" "$input" "$work/old/$key"
  run_one "$new" "$input" "$work/new/$key"
  n=$((n + 1))
  if ! diff -r -q "$work/old/$key" "$work/new/$key" >"$work/diff" 2>&1; then
    differ=$((differ + 1)); echo "DIFFERS: ${input#$top/}"; sed 's/^/  /' "$work/diff"
  fi
done
echo "$n inputs compared, $differ differ"
[ "$differ" -eq 0 ]

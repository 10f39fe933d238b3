#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for SECONDS (default 60)
# over a seed corpus: every test and example input (under a name made of its
# path, so none hides another; tests/data/fuzz/ holds inputs at the limits:
# 81 readings, 41 tests), the record layouts quoted in the sources, and F
# input fields. Prints each target's executions and coverage; a finding
# (build-fuzz/crash-<target>-*) ends the script with status 1.
# Usage: fuzz/run.sh [SECONDS] [target...]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}; shift || true
targets=("$@"); [ ${#targets[@]} -gt 0 ] || targets=(fuzz_run fuzz_cli fuzz_layout fuzz_f_input)
cmake -S "$top/fuzz" -B "$top/build-fuzz" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$top/build-fuzz" -j 2 >/dev/null

seeds="$top/build-fuzz/seeds"
rm -rf "$seeds"; mkdir -p "$seeds/inputs" "$seeds/fuzz_layout" "$seeds/fuzz_f_input"
while IFS= read -r -d '' f; do
  rel=${f#"$top"/}
  cp "$f" "$seeds/inputs/${rel//\//_}"
done < <(find "$top/tests/data" "$top/examples" -type f \( -name '*.dat' -o -name '*.DAT' -o -path '*/input/*' \) -print0)
grep -rhoE '"\([^"]*\)"' "$top/src" | sed 's/^"//; s/"$//' | sort -u | split -l 1 - "$seeds/fuzz_layout/l"
for v in '       7' '  1 2.5 ' '1.5E2' '-3' 'Infinity' 'NaN' '5,7' '.' '1e99'; do
  printf '0%s' "$v" > "$seeds/fuzz_f_input/$(printf '%s' "$v" | md5sum | cut -c1-8)"
done
echo "seeds: $(ls "$seeds/inputs" | wc -l) inputs, $(ls "$seeds/fuzz_layout" | wc -l) layouts, $(ls "$seeds/fuzz_f_input" | wc -l) fields"

for t in "${targets[@]}"; do
  corpus="$top/build-fuzz/corpus/$t"; mkdir -p "$corpus"
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
           -artifact_prefix="$top/build-fuzz/crash-$t-")
  case $t in
    fuzz_run) seed="$seeds/inputs"; options+=(-max_len=65536) ;;
    fuzz_cli) seed="$seeds/inputs"; options+=(-max_len=65536 -close_fd_mask=2) ;;  # its error lines
    *) seed="$seeds/$t" ;;
  esac
  log="$top/build-fuzz/$t.log"
  status=0
  "$top/build-fuzz/$t" "${options[@]}" "$corpus" "$seed" >"$log" 2>&1 || status=$?
  # libFuzzer's last line: "#<executions> DONE cov: <edges> ft: <features> corp: ... exec/s: <rate> ...".
  done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1 | tr -s '[:space:]' ' ' || true)
  echo "$t: ${done_line:-no end line (see $log)}"
  if [ "$status" -ne 0 ] || compgen -G "$top/build-fuzz/crash-$t-*" >/dev/null; then
    grep -E '==[0-9]+==ERROR|SUMMARY|contract broken|Test unit written' "$log" || tail -n 20 "$log"
    echo "FINDING in $t (log: $log); once fixed, keep it as tests/data/fuzz/README.md says"
    exit 1
  fi
done

#!/usr/bin/env bash
# Replays one of the recomputations in tools/ on every expected report it
# applies to: render_report.py on every report of a run that ended with
# status 0 (the whole report), recompute_readings.py on every report with
# reading tables (TABLE 2), check_envelope.py on every report with a summary
# of all tests. Each must agree with the report.
#   recompute_reports.sh TOOL SOURCE_DIR
set -uo pipefail
tool=$1; top=$2
command -v python3 >/dev/null || { echo "python3 missing: skipped"; exit 77; }

checked=0; failed=0
check() {  # INPUT REPORT_FILE REPORT_NAME INPUT_NAME
  local input=$1 report=$2 report_name=$3 input_name=$4 out
  case $tool in
    render_report) out=$(python3 "$top/tools/render_report.py" "$input" "$report_name" "$input_name" "$report" 2>&1) ;;
    recompute_readings)
      grep -q "TABLE 2" "$report" || return 0
      out=$(python3 "$top/tools/recompute_readings.py" "$input" "$report" 2>&1) ;;
    check_envelope)
      grep -q "SUMMARY OF ALL TESTS" "$report" || return 0
      out=$(python3 "$top/tools/check_envelope.py" "$input" "$report" 2>&1) ;;
  esac
  local status=$?
  checked=$((checked + 1))
  if [ "$status" -ne 0 ]; then
    failed=$((failed + 1))
    echo "FAIL: $tool on $report"; echo "$out" | tail -5
  fi
}

for case_dir in "$top"/tests/data/e2e/*/; do
  [ "$(cat "$case_dir/expected/status" 2>/dev/null)" = 0 ] || continue
  input_name=$(sed -n 1p "$case_dir/stdin" | tr -d '\r')
  report_name=$(sed -n 2p "$case_dir/stdin" | tr -d '\r')
  [ -f "$case_dir/expected/$report_name" ] || continue
  check "$case_dir/input/$input_name" "$case_dir/expected/$report_name" "$report_name" "$input_name"
done
for input in "$top"/examples/*.dat; do
  check "$input" "${input%.dat}.out" REPORT.OUT INPUT.DAT
done
echo "$tool: $checked reports checked, $failed differ"
[ "$failed" -eq 0 ]

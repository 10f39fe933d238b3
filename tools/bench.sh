#!/usr/bin/env bash
# make bench: builds the timing runs and prints the record engine's speed
# beside snprintf and the Fortran runtime (gfortran, RC rounding), then a
# whole run of the real program on a large generated input file, and the
# run's goals as ratios of paired runs (plain report against cat and
# against the program before the work on its speed, all outputs against the
# plain report, peak memory at two sizes).
#   TESTS=10000 REPS=5 tools/bench.sh
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-bench"
tests=${TESTS:-10000}
reps=${REPS:-5}
jobs=${JOBS:-2}

# What the timing runs need, installed when missing (Debian).
need=()
command -v gfortran >/dev/null || need+=(gfortran)
[ -f /usr/include/benchmark/benchmark.h ] || need+=(libbenchmark-dev)
command -v jq >/dev/null || need+=(jq)
[ -x /usr/bin/time ] || need+=(time)
if [ ${#need[@]} -gt 0 ]; then
  echo "installing ${need[*]}"
  apt-get update -qq && apt-get install -y -qq "${need[@]}" >/dev/null
fi

# The same build type as `make build`: the numbers are those of the program shipped.
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDORVANE_BENCH=ON -DDORVANE_WERROR=ON \
  -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target dorvane dorvane_bench gen_standard_input >/dev/null

# The program as it was before the work on its speed (one thread, stdio
# writes), built the same way from the project's history, for the plain
# report's speed-up. BEFORE_BIN names another program to pair with instead;
# without the history (an unpacked release) that pair is left out.
before_commit=d636fe8
before=${BEFORE_BIN:-}
if [ -z "$before" ] && git -C "$top" cat-file -e "$before_commit^{commit}" 2>/dev/null; then
  if [ ! -x "$build/before/build/dorvane" ]; then
    rm -rf "$build/before" && mkdir -p "$build/before/src"
    if ! { git -C "$top" archive "$before_commit" | tar -x -C "$build/before/src" &&
           cmake -S "$build/before/src" -B "$build/before/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
             -DBUILD_TESTING=OFF >/dev/null &&
           cmake --build "$build/before/build" -j "$jobs" --target dorvane >/dev/null; }; then
      echo "the program before the work on speed ($before_commit) did not build here: its pair is left out"
      rm -rf "$build/before"
    fi
  fi
  if [ -x "$build/before/build/dorvane" ]; then before="$build/before/build/dorvane"; fi
fi

echo "== machine"
echo "$(lscpu | sed -n 's/^Model name: *//p'), $(nproc) cores, $(uname -sr), load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "$(g++ --version | head -1); $(gfortran --version | head -1)"
echo

echo "== timing runs (median of $reps, repetitions interleaved; whole run: $tests tests)"
json="$build/bench.json"
DORVANE_BENCH_TESTS=$tests "$build/bench/dorvane_bench" \
  --benchmark_repetitions="$reps" --benchmark_report_aggregates_only=true \
  --benchmark_enable_random_interleaving=true \
  --benchmark_out="$json" --benchmark_out_format=json | grep -v -E '_(mean|stddev|cv) '
echo

median() { jq -r --arg n "$1" --arg f "$2" \
  '.benchmarks[] | select(.run_name == $n and .aggregate_name == "median") | .[$f]' "$json"; }
ratio() { awk -v a="$(median "$1" items_per_second)" -v b="$(median "$2" items_per_second)" \
  'BEGIN { printf "%6.1f", a / b }'; }
per_field() { awk -v a="$(median "$1" items_per_second)" 'BEGIN { printf "%7.1f ns", 1e9 / a }'; }

echo "== per field, ratios of medians from this one run"
printf 'F output, table rows in memory:  engine %s, Fortran RC %s, snprintf %s\n' \
  "$(per_field Rows_Engine)" "$(per_field Rows_FortranRC)" "$(per_field Rows_Snprintf)"
printf '  engine / Fortran internal WRITE (RC)   %sx\n' "$(ratio Rows_Engine Rows_FortranRC)"
printf '  engine / Fortran WRITE to a file (RC)  %sx   (engine also to a file)\n' \
  "$(ratio RowsToFile_Engine RowsToFile_FortranRC)"
printf '  engine / snprintf, one call per row    %sx\n' "$(ratio Rows_Engine Rows_Snprintf)"
printf '  edit_f_output / snprintf per field     %sx\n' "$(ratio FEdit_Engine FEdit_Snprintf)"
printf 'F input, readings records:       engine %s, Fortran %s\n' \
  "$(per_field Records_Engine)" "$(per_field Records_FortranBN)"
printf '  engine / Fortran READ (BN)             %sx\n' "$(ratio Records_Engine Records_FortranBN)"
awk -v mb="$(median WholeRun_InMemory/real_time report_MB)" -v real="$(median WholeRun_InMemory/real_time real_time)" \
  -v cpu="$(median WholeRun_InMemory/real_time cpu_time)" \
  'BEGIN { printf "Whole run held in memory, %.0f MB of report: %.0f MB/s by the clock, %.0f MB/s of CPU time\n",
           mb, mb / (real / 1000), mb / (cpu / 1000) }'
echo

# The real program on files, as a laboratory runs it; peak memory for two
# sizes of input shows that it does not grow with the number of tests.
echo "== the program on files (median of $reps runs): printf 'IN.DAT\\nOUT.REP\\n' | /usr/bin/time -v build-bench/dorvane"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for n in $((tests / 10)) "$tests"; do
  "$build/bench/gen_standard_input" "$n" > "$work/IN.DAT"
  results=()
  for _ in $(seq "$reps"); do
    rm -f "$work/OUT.REP"
    (cd "$work" && printf 'IN.DAT\nOUT.REP\n' | /usr/bin/time -v "$build/dorvane" >/dev/null 2>"$work/time.txt")
    seconds=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time.txt" |
      awk -F: '{ s = 0; for (i = 1; i <= NF; i++) s = s * 60 + $i; print s }')
    rss=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.txt")
    cpu=$(sed -n 's/.*\(User\|System\) time (seconds): //p' "$work/time.txt" | awk '{ s += $1 } END { print s }')
    results+=("$seconds $rss $cpu")
  done
  in_bytes=$(stat -c %s "$work/IN.DAT")
  out_bytes=$(stat -c %s "$work/OUT.REP")
  printf '%s\n' "${results[@]}" | awk -v n="$n" -v i="$in_bytes" -v o="$out_bytes" -v r="$reps" '
    function median(a,   k, j, x) { for (k = 2; k <= r; k++) { x = a[k]; for (j = k - 1; j >= 1 && a[j] > x; j--) a[j + 1] = a[j]; a[j + 1] = x }
                                    return a[int((r + 1) / 2)] }
    { t[NR] = $1; c[NR] = $3; if ($2 > m) m = $2 }
    END { s = median(t); u = median(c)
          printf "%6d tests: input %.1f MB, report %.1f MB, %.2f s (%.2f s CPU): %.0f MB/s by the clock, %.0f MB/s of CPU time; peak memory %.1f MB\n",
                 n, i / 1e6, o / 1e6, s, u, o / 1e6 / s, o / 1e6 / u, m / 1024 }'
done
echo

# The goals of a run, as ratios of paired runs (each repetition runs the
# three commands one after another, so a busy machine slows all three):
#   the plain report's wall time over the time `cat` takes to copy that
#   report (the rate at which a trivial program writes the same bytes);
#   all outputs together (--csv --json --html --svg) over the plain report,
#   in CPU time; peak memory of both at two sizes of input.
echo "== a run against its goals ($reps paired runs each; median [least - most])"
# Runs a command in $work, its standard output into the file $work/$1;
# prints "wall_seconds cpu_seconds peak_kB".
measure() {
  local out=$1; shift
  local t0 t1
  t0=$(date +%s%N)
  (cd "$work" && /usr/bin/time -f '%U %S %M' -o "$work/time.txt" "$@" >"$work/$out" 2>"$work/err.txt") || {
    echo "failed: $*" >&2; cat "$work/err.txt" >&2; exit 1; }
  t1=$(date +%s%N)
  awk -v w="$(( t1 - t0 ))" '{ printf "%.4f %.3f %d\n", w / 1e9, $1 + $2, $3 }' "$work/time.txt"
}
summary() {  # one number a line on stdin: median [least - most]
  sort -g | awk '{ v[NR] = $1 } END { printf "%.2f [%.2f - %.2f]", v[int((NR + 1) / 2)], v[1], v[NR] }'
}
for n in $((tests / 10)) "$tests"; do
  "$build/bench/gen_standard_input" "$n" > "$work/IN.DAT"
  : > "$work/pairs.txt"
  for _ in $(seq "$reps"); do
    rm -rf "$work"/OUT.REP "$work"/COPY.REP "$work"/ALL.REP "$work"/csv "$work"/svg "$work"/out.json "$work"/out.html
    first="0 0 0"
    if [ -n "$before" ]; then  # the same report, under the same name
      first=$(measure stdout.txt "$before" IN.DAT OUT.REP)
      mv "$work/OUT.REP" "$work/BEFORE.REP"
    fi
    plain=$(measure stdout.txt "$build/dorvane" IN.DAT OUT.REP)
    if [ -n "$before" ] && ! cmp -s "$work/BEFORE.REP" "$work/OUT.REP"; then
      echo "the report differs from the one of $before" >&2; exit 1
    fi
    copy=$(measure COPY.REP cat OUT.REP)
    all=$(measure stdout.txt "$build/dorvane" IN.DAT ALL.REP --csv csv --json out.json --html out.html --svg svg)
    echo "$plain $copy $all $first" >> "$work/pairs.txt"
  done
  report_mb=$(stat -c %s "$work/OUT.REP" | awk '{ printf "%.1f", $1 / 1e6 }')
  printf '%6d tests (report %s MB):\n' "$n" "$report_mb"
  printf '  plain report / cat of the report, wall time  %s   goal <= 2\n' \
    "$(awk '{ print $1 / $4 }' "$work/pairs.txt" | summary)"
  printf '  all four outputs / plain report, CPU time     %s   goal <= 4\n' \
    "$(awk '{ print $8 / $2 }' "$work/pairs.txt" | summary)"
  if [ -n "$before" ]; then
    printf '  plain report / the program before, wall time  %s   goal <= 0.5 (2 times faster)\n' \
      "$(awk '{ print $1 / $10 }' "$work/pairs.txt" | summary)"
  fi
  printf '  plain report: %s s wall, %s s CPU; cat %s s; all outputs %s s CPU\n' \
    "$(awk '{ print $1 }' "$work/pairs.txt" | summary)" "$(awk '{ print $2 }' "$work/pairs.txt" | summary)" \
    "$(awk '{ print $4 }' "$work/pairs.txt" | summary)" "$(awk '{ print $8 }' "$work/pairs.txt" | summary)"
  [ -z "$before" ] || printf '  the program before: %s s wall, %s s CPU\n' \
    "$(awk '{ print $10 }' "$work/pairs.txt" | summary)" "$(awk '{ print $11 }' "$work/pairs.txt" | summary)"
  peaks=$(awk '{ if ($3 > p) p = $3; if ($9 > a) a = $9 } END { print p, a }' "$work/pairs.txt")
  printf '  peak memory: plain %s MB, all outputs %s MB\n' \
    "$(echo "$peaks" | awk '{ printf "%.1f", $1 / 1024 }')" "$(echo "$peaks" | awk '{ printf "%.1f", $2 / 1024 }')"
  eval "peak_plain_$n=${peaks% *} peak_all_$n=${peaks#* }"
done
small=$((tests / 10))
awk -v n="$tests" -v s="$small" -v p1="$(eval echo \$peak_plain_$small)" -v p2="$(eval echo \$peak_plain_$tests)" \
  -v a1="$(eval echo \$peak_all_$small)" -v a2="$(eval echo \$peak_all_$tests)" \
  'BEGIN { printf "peak memory, %d tests / %d tests: plain %.2f, all outputs %.2f   goal: flat (1.0)\n", n, s, p2 / p1, a2 / a1 }'

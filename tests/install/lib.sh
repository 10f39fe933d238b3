# Helpers of the install checks (sourced).

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
finish() {
  [ "$failures" -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
  echo "all checks passed"
}

# The options that BIN --help lists ("-h", "--help", "--csv", ...), one a line.
options_of() {
  "$1" --help | awk '/^Options:/ { on = 1; next } on && /^$/ { exit } on' |
    grep -oE '^  (-[a-zA-Z],)?--[a-z][a-z-]*' | tr ',' '\n' | sed 's/^ *//'
}

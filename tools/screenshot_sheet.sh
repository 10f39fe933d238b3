#!/usr/bin/env bash
# The README's picture of a test sheet: test 2 of examples/cu_clay_standard.dat
# as its page shows it, taken by Debian's headless Chromium. The page is
# shown alone (the run header and the other sections hidden) because a
# screenshot takes the top of a page.
# Usage: tools/screenshot_sheet.sh path/to/dorvane [OUT.png] (default docs/sheet.png)
set -euo pipefail
bin=$(realpath "$1")
top=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${2:-$top/docs/sheet.png}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$top/examples/cu_clay_standard.dat" "$work/"
(cd "$work" && "$bin" cu_clay_standard.dat cu_clay_standard.out --html page.html >/dev/null)
sed 's|</head>|<style>body > header, section:not(#test-2) { display: none; }</style>\n</head>|' \
  "$work/page.html" >"$work/sheet.html"
chromium --headless --no-sandbox --disable-gpu --no-first-run --hide-scrollbars \
  --user-data-dir="$work/profile" --window-size=740,1010 --screenshot="$out" \
  "file://$work/sheet.html" 2>/dev/null
echo "$out"

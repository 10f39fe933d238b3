#!/usr/bin/env bash
# The Debian package that cpack -G DEB makes of the build: its version (the
# project's, with the Debian revision of changelog.Debian), a hardened and
# stripped program, and lintian with no error and no warning.
# Usage: deb_package.sh BUILD_DIR VERSION COMPILER_ID
set -euo pipefail
build=$(realpath "$1") version=$2 compiler=$3
. "$(dirname "$0")/lib.sh"
for tool in lintian dpkg-deb dpkg-shlibdeps readelf; do
  command -v "$tool" > /dev/null || { echo "$tool not installed (make deps installs it): skipped"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! (cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" > cpack.log 2>&1); then
  cat "$work/cpack.log" >&2
  fail "cpack -G DEB failed"
  finish
fi
deb=$(ls "$work"/out/dorvane_*.deb)
[ "$(dpkg-deb -f "$deb" Version)" = "$version-1" ] || fail "package version is not $version-1"
grep -q 'libc6' <<< "$(dpkg-deb -f "$deb" Depends)" || fail "Depends does not name libc6"

dpkg-deb -x "$deb" "$work/root"
top=$(zcat "$work/root/usr/share/doc/dorvane/changelog.Debian.gz" | head -n 1)
[ "$top" = "dorvane ($version-1) unstable; urgency=medium" ] ||
  fail "changelog.Debian's latest entry is not $version-1: $top"

program=$work/root/usr/bin/dorvane
# Read whole before matching: grep -q ending a pipe early would fail it.
sections=$(readelf -S -W "$program") dynamic=$(readelf -d -W "$program")
segments=$(readelf -l -W "$program") symbols=$(readelf --dyn-syms -W "$program")
grep -q '\.symtab' <<< "$sections" && fail "the program is not stripped"
grep -q 'BIND_NOW' <<< "$dynamic" || fail "the program is not linked with -z now"
grep -q 'GNU_RELRO' <<< "$segments" || fail "the program is not linked with -z relro"
grep -q 'Elf file type is DYN' <<< "$segments" || fail "the program is not position independent"
grep -q '__stack_chk_fail' <<< "$symbols" || fail "no stack protector in the program"
# Clang 14 with glibc 2.36 calls the plain functions from C++ all the same.
if [ "$compiler" = GNU ]; then
  grep -qE '__[a-z]+_chk@' <<< "$symbols" || fail "no fortified function in the program"
fi

# Errors and warnings fail; informational tags are shown.
if ! lintian --fail-on error,warning --info --tag-display-limit 0 "$deb" > "$work/lintian.log" 2>&1; then
  fail "lintian:"
fi
cat "$work/lintian.log"
finish

#!/usr/bin/env bash
# Release builds as a packager makes them (cmake -DCMAKE_BUILD_TYPE=Release),
# with g++ and with clang++, every source (program, library, tests) and
# warnings as errors; then on each the install checks (installed tree,
# completions, lintian-clean package), and the whole test suite on the g++
# build, whose optimizer is the one a Debian package ships (but the web
# tests, which make test runs).
# Usage: tools/check_release_builds.sh (JOBS=N to set the parallel jobs)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=${JOBS:-$(nproc)}
for cxx in g++ clang++; do
  build="$top/build-release-$cxx"
  echo "== Release build with $cxx"
  cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER="$cxx" \
    -DDORVANE_WERROR=ON >/dev/null
  cmake --build "$build" -j "$jobs" >/dev/null
  if [ "$cxx" = g++ ]; then
    (cd "$build" && ctest --output-on-failure -j "$jobs" -LE web)  # the web tests run in make test
  else
    (cd "$build" && ctest --output-on-failure -j "$jobs" -L install)
  fi
done

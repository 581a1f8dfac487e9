#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --with-tests
# CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL cap the jobs when set.
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRIXOLAN_BUILD_TESTS=ON
cmake --build build-test
# The fuzz targets are built too, so that they keep compiling.
if [ -f fuzz/CMakeLists.txt ]; then
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DBRIXOLAN_BUILD_TESTS=OFF -DBRIXOLAN_BUILD_FUZZ=ON
  cmake --build build-fuzz --target brixolan_fuzz_targets
fi
cd build-test
ctest_output=$(mktemp)
trap 'rm -f "$ctest_output"' EXIT
status=0
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" |
  tee "$ctest_output" || status=$?
# ctest counts tests, not the rows a test skips where they cannot run (some
# need root): list those rows, each with the reason it gives.
skipped=$(awk '/^[0-9]+\/[0-9]+ Test: / { test = $3 }
               /^SKIP   : / { sub(/^SKIP   : /, ""); print "  " test ": " $0 }' \
  Testing/Temporary/LastTest.log 2>/dev/null || true)
echo
if [ -n "$skipped" ]; then
  echo "Skipped rows ($(wc -l <<<"$skipped")), with their reasons:"
  echo "$skipped"
else
  echo "No row skipped."
fi
# ctest's verdict again, as the last line.
grep -E '^[0-9]+% tests passed' "$ctest_output" || true
exit "$status"

#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite headless. Run by root, the
# suite runs a second time as an ordinary user (nobody), from a copy of the
# test build of that user's own (scripts/ordinary-user-run.sh): the status
# is a failure when either run fails.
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
jobs=${CTEST_PARALLEL_LEVEL:-$(nproc)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# ctest counts tests, not the rows a test skips where they cannot run (some
# need root, some an ordinary user): lists those rows of a run's log, each
# with the reason it gives.
skipped_rows() {
  awk '/^[0-9]+\/[0-9]+ Test: / { test = $3 }
       /^SKIP   : / { sub(/^SKIP   : /, ""); print "  " test ": " $0 }' "$1" 2>/dev/null || true
}
# run name, ctest's output, its log: the skipped rows, then its verdict.
report() {
  local skipped verdict
  skipped=$(skipped_rows "$3")
  echo
  if [ -n "$skipped" ]; then
    echo "Skipped rows$1 ($(wc -l <<<"$skipped")), with their reasons:"
    echo "$skipped"
  else
    echo "No row skipped$1."
  fi
  verdict=$(grep -E '^[0-9]+% tests passed' "$2" || echo "no verdict: ctest did not finish")
  verdicts+=("${1:+${1# }: }$verdict")
}

verdicts=()
status=0
as_root=
if [ "$(id -u)" -eq 0 ]; then as_root=" as root"; fi
(cd build-test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$jobs") |
  tee "$work/first-output" || status=$?
report "$as_root" "$work/first-output" build-test/Testing/Temporary/LastTest.log

if [ -n "$as_root" ]; then
  echo
  echo "The suite again, as an ordinary user (nobody), from a copy of build-test of its own:"
  # Under /tmp, which the user can pass.
  ordinary=$(mktemp -d -p /tmp brixolan-ordinary-run.XXXXXX)
  trap 'rm -rf "$work" "$ordinary"' EXIT
  ordinary_status=0
  bash scripts/ordinary-user-run.sh "$ordinary" "$jobs" | tee "$work/nobody-output" || ordinary_status=$?
  [ "$ordinary_status" -eq 0 ] || status=$ordinary_status
  report " as nobody" "$work/nobody-output" "$ordinary/build-test/Testing/Temporary/LastTest.log"
fi

# ctest's verdicts again, last.
echo
printf '%s\n' "${verdicts[@]}"
exit "$status"

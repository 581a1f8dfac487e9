#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite headless. Run by root, the
# suite runs a second time as an ordinary user (nobody), from a copy of the
# test build of that user's own (scripts/ordinary-user-run.sh): the status
# is a failure when either run fails.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  cat <<EOF
Usage: bash scripts/test.sh [-h | --help]

Builds Brixolan with its tests and runs the whole test suite, headless.
1. Installs with apt (through sudo when not root) whichever of these Debian
   packages is missing: what builds the game, and the test tools (clang for
   the fuzz targets, the install test's validators, an X server, headless
   Wayland compositors: Weston, sway, GNOME's mutter and KDE's kwin, which
   the tests start for themselves; PulseAudio and PipeWire's PulseAudio
   service only where neither is installed, since the sound tests start
   servers of their own from each that is):
$(bash scripts/setup.sh --list --with-tests | fold -s -w 72 | sed -e 's/ *$//' -e 's/^/     /')
2. Builds the tests into build-test/ with Debian's build flags (the
   hardening ones, bindnow included), and the fuzz targets into build-fuzz/.
3. Runs the suite (each fuzz target among its rows, 20 s from the corpus
   kept in fuzz/) in a temporary folder of the run's own; run as root, runs
   it again as the user nobody. Lists the rows skipped, each with its reason.
It fails when either run fails, or when the test build gave a compiler
warning. CMAKE_BUILD_PARALLEL_LEVEL caps the build's jobs,
CTEST_PARALLEL_LEVEL the tests run at once. See README.md and
docs/DEVELOPMENT.md.
EOF
}
for argument in "$@"; do
  case $argument in
  -h | --help) usage; exit 0 ;;
  *) echo "test.sh: unknown option \"$argument\"; see bash scripts/test.sh --help" >&2; exit 2 ;;
  esac
done

bash scripts/setup.sh --with-tests
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The test build has Debian's build flags, and theirs alone, as a package's
# build and the player's (scripts/play.sh) have (cmake/DebianBuildFlags.cmake):
# _FORTIFY_SOURCE, the stack protector, relro and bindnow. Its compiler
# warnings are listed at the end and fail the command (a build that
# compiles nothing new has none to show).
# CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL cap the jobs when set.
cmake -C cmake/DebianBuildFlags.cmake -S . -B build-test -G Ninja -DBRIXOLAN_BUILD_TESTS=ON
cmake --build build-test 2>&1 | tee "$work/build-output"
warnings=$(grep -E '(^|: )warning: ' "$work/build-output" | sort -u || true)
# The fuzz targets are built too, so that they keep compiling.
if [ -f fuzz/CMakeLists.txt ]; then
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DBRIXOLAN_BUILD_TESTS=OFF -DBRIXOLAN_BUILD_FUZZ=ON
  cmake --build build-fuzz --target brixolan_fuzz_targets
fi
jobs=${CTEST_PARALLEL_LEVEL:-$(nproc)}

# ctest counts tests, not the rows a test skips where they cannot run (some
# need root, some an ordinary user): lists those rows of a run's log, each
# with the reason it gives.
skipped_rows() {
  awk '/^[0-9]+\/[0-9]+ Test: / { test = $3 }
       /^SKIP   : / { sub(/^SKIP   : /, ""); print "  " test ": " $0 }' "$1" 2>/dev/null || true
}
# The build's warnings, then ctest's verdicts again, last; ends the command
# with its status.
finish() {
  if [ -n "$warnings" ]; then
    echo
    echo "The test build's compiler warnings, with Debian's build flags:"
    echo "$warnings"
    verdicts+=("build: $(wc -l <<<"$warnings") compiler warning(s) with Debian's build flags")
    [ "$status" -ne 0 ] || status=1
  fi
  echo
  printf '%s\n' "${verdicts[@]}"
  exit "$status"
}
# run name, ctest's status, its output, its log: the skipped rows, then its
# verdict. A ctest that gave no verdict (interrupted, killed: a status above
# 128) ends the command: what its run skipped is not known, and no further
# run starts.
report() {
  local skipped verdict
  verdict=$(grep -E '^[0-9]+% tests passed' "$3" || true)
  if [ -z "$verdict" ] || [ "$2" -gt 128 ]; then
    echo
    echo "The run$1 was cut short: ctest ended with status $2, without a verdict."
    verdicts+=("${1:+${1# }: }no verdict: ctest did not finish (status $2)")
    [ "$2" -eq 0 ] || status=$2
    [ "$status" -ne 0 ] || status=1
    finish
  fi
  skipped=$(skipped_rows "$4")
  echo
  if [ -n "$skipped" ]; then
    echo "Skipped rows$1 ($(wc -l <<<"$skipped")), with their reasons:"
    echo "$skipped"
  else
    echo "No row skipped$1."
  fi
  verdicts+=("${1:+${1# }: }$verdict")
}

verdicts=()
status=0
as_root=
if [ "$(id -u)" -eq 0 ]; then as_root=" as root"; fi
# ctest takes an interrupt as the terminal gives it, even where this command
# was started with SIGINT ignored (by a script's "&"): an interrupt ends the
# run, and the command with it.
first_status=0
(cd build-test && QT_QPA_PLATFORM=offscreen env --default-signal=INT ctest --output-on-failure --parallel "$jobs") |
  tee "$work/first-output" || first_status=$?
status=$first_status
report "$as_root" "$first_status" "$work/first-output" build-test/Testing/Temporary/LastTest.log

if [ -n "$as_root" ]; then
  echo
  echo "The suite again, as an ordinary user (nobody), from a copy of build-test of its own:"
  # Under /tmp, which the user can pass.
  # Short: the suite's sockets lie a few levels under its temporary folder.
  ordinary=$(mktemp -d -p /tmp bx.XXXXXX)
  trap 'rm -rf "$work" "$ordinary"' EXIT
  ordinary_status=0
  bash scripts/ordinary-user-run.sh "$ordinary" "$jobs" | tee "$work/nobody-output" || ordinary_status=$?
  [ "$ordinary_status" -eq 0 ] || status=$ordinary_status
  report " as nobody" "$ordinary_status" "$work/nobody-output" "$ordinary/build-test/Testing/Temporary/LastTest.log"
fi

finish

#!/usr/bin/env bash
# scripts/test.sh when its first run of the suite is cut short, on a clone of
# its own: the set-up, cmake, the run as nobody (ordinary-user-run.sh) and id
# are fakes (id says root, so that a second run would follow), ctest is the
# real one, on a test list of one test that holds. test.sh is started as a
# script's "&" starts it, with SIGINT and SIGQUIT ignored, in a process group
# of its own.
#   - An interrupt of its whole group: ctest ends, and the command with it.
#   - ctest killed alone: the command ends.
#   - A run that ends with a failing test: the second run follows.
# A run that gave no verdict ends the command with a failure, without saying
# of it that no row skipped, and without a second run.
#   test_command_check.sh SCRIPTS_DIR WORK_DIR
set -u
scripts=$1
work=$2
rm -rf "$work"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

clone=$work/clone
mkdir -p "$clone/scripts" "$clone/build-test" "$work/bin"
cp "$scripts/test.sh" "$clone/scripts/"
printf '#!/bin/sh\nexit 0\n' >"$clone/scripts/setup.sh"
printf '#!/bin/sh\necho called >>"%s"\nexit 0\n' "$work/second-run" >"$clone/scripts/ordinary-user-run.sh"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/cmake"
printf '#!/bin/sh\necho 0\n' >"$work/bin/id"
chmod +x "$work/bin/cmake" "$work/bin/id"
ctest=$(command -v ctest)
ln -s "$ctest" "$work/bin/ctest"

alive() { [ -r "/proc/$1/stat" ] && ! grep -q '^[0-9]* (.*) Z' "/proc/$1/stat" 2>/dev/null; }
ended() { ! alive "$1"; }
# Waits up to 30 s for the command to hold.
within() {
  local _
  for _ in $(seq 300); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# how (interrupt, killed, fails), then whether the command must end at the
# run's end.
for case in "interrupt|ends" "killed|ends" "fails|goes on"; do
  how=${case%%|*} wanted=${case#*|}
  test_pid=
  rm -rf "$clone/build-test"/* "$work/second-run" "$work/test"
  if [ "$how" = fails ]; then
    command="exit 1"
  else
    command="echo \$\$ >$work/test; exec sleep 600"
  fi
  cat >"$clone/build-test/CTestTestfile.cmake" <<EOF
add_test(the_test /bin/sh -c [=[$command]=])
EOF
  # As a script's "&" starts it: SIGINT and SIGQUIT ignored.
  PATH=$work/bin:$PATH CTEST_PARALLEL_LEVEL=1 setsid bash "$clone/scripts/test.sh" >"$work/output" 2>&1 &
  started=$!
  if [ "$how" != fails ]; then
    if ! within test -s "$work/test"; then
      fail "$how: the test did not start: $(cat "$work/output")"
      kill -KILL -- "-$started" 2>/dev/null
      continue
    fi
    test_pid=$(cat "$work/test")
    group=$(awk '{ print $5 }' "/proc/$test_pid/stat")
    ctest_pid=$(awk '/^PPid:/ { print $2 }' "/proc/$test_pid/status")
    if [ "$how" = interrupt ]; then kill -INT -- "-$group"; else kill -KILL "$ctest_pid"; fi
  fi
  within ended "$started" || fail "$how: test.sh still runs 30 s on: $(cat "$work/output")"
  wait "$started"
  status=$?
  [ -z "$test_pid" ] || kill -KILL "$test_pid" 2>/dev/null
  output=$(cat "$work/output")
  if [ "$wanted" = ends ]; then
    [ "$status" -ne 0 ] || fail "$how: test.sh passed: $output"
    [ ! -e "$work/second-run" ] || fail "$how: the second run started after a run without a verdict: $output"
    if grep -q 'No row skipped' <<<"$output"; then fail "$how: a run without a verdict said that no row skipped: $output"; fi
    grep -q 'no verdict' <<<"$output" || fail "$how: test.sh did not say that the run gave no verdict: $output"
  else
    [ "$status" -ne 0 ] || fail "$how: test.sh passed a failing run: $output"
    [ -e "$work/second-run" ] || fail "$how: the second run did not follow a run that finished: $output"
    grep -q 'No row skipped as root\.' <<<"$output" || fail "$how: the finished run's skipped rows not told: $output"
  fi
done

rm -rf "$work"
if [ "$failures" -gt 0 ]; then
  echo "$failures case(s) of the cut run's check failed"
  exit 1
fi
echo "test.sh: every case holds"

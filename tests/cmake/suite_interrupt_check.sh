#!/usr/bin/env bash
# A run of the suite that is interrupted, on small ctest runs of their own
# that have the suite's fixtures (suite_tmpdir.cmake, temp_leftovers.cmake):
# its test has started a child in a session of its own (which no interrupt
# of the terminal reaches), made a file in its TMPDIR, and is still running.
#   - Ctrl+C (the terminal's interrupt, to ctest's whole process group), or
#     an interrupt of ctest alone: the test and its child end, and the run's
#     folder is gone, while another run that still goes on beside it keeps
#     its own.
#   - Killed outright, with what watches it: the next run ends the child and
#     removes the folder, and passes; a folder without the run's mark, or
#     another user's (as root), it leaves alone.
#   suite_interrupt_check.sh SUITE_DIR WORK_DIR
set -u
suite=$1
work=$2
rm -rf "$work"
shared=$work/shared
mkdir -p "$shared"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# A ctest folder: the fixtures and one test, which holds (starts a child in
# a session of its own, makes a file, then waits) or passes at once.
project() {
  local at=$work/$1 command
  mkdir -p "$at"
  if [ "$2" = holds ]; then
    command="setsid sleep 600 </dev/null >/dev/null 2>&1 & echo \$! >$at/child; touch \"\$TMPDIR/made\"; echo \$\$ >$at/test; exec sleep 600"
  else
    command="touch \"\$TMPDIR/made\"; rm \"\$TMPDIR/made\""
  fi
  cat >"$at/CTestTestfile.cmake" <<EOF
include("$suite/suite_tmpdir.cmake")
add_test(temp_before "$(command -v cmake)" -DMODE=before -P "$suite/temp_leftovers.cmake")
set_tests_properties(temp_before PROPERTIES FIXTURES_SETUP temp_folder)
add_test(the_test /bin/sh -c [=[$command]=])
set_tests_properties(the_test PROPERTIES FIXTURES_REQUIRED temp_folder)
add_test(temp_leftovers "$(command -v cmake)" -DMODE=after -P "$suite/temp_leftovers.cmake")
set_tests_properties(temp_leftovers PROPERTIES FIXTURES_CLEANUP temp_folder)
EOF
}

alive() { [ -r "/proc/$1/stat" ] && ! grep -q '^[0-9]* (.*) Z' "/proc/$1/stat"; }
# Waits up to 30 s for the command to hold.
within() {
  local _
  for _ in $(seq 300); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
gone() {
  local pid
  for pid in "$@"; do ! alive "$pid" || return 1; done
}
folders() { find "$shared" -mindepth 1 -maxdepth 1 -name 'brixolan-suite-*' | sort; }

# Starts the holding run of folder $1 in a session of its own; waits for its
# test to hold. Sets held (ctest's pid), child, test and folder.
hold() {
  local at=$work/$1 before
  project "$1" holds
  rm -f "$at/test" "$at/child"
  before=$(folders)
  (cd "$at" && TMPDIR=$shared exec setsid ctest >"$at/output" 2>&1) &
  held=$!
  if ! within test -s "$at/test"; then
    fail "$1: the test did not start: $(cat "$at/output")"
    return 1
  fi
  child=$(cat "$at/child")
  test=$(cat "$at/test")
  folder=$(comm -13 <(echo "$before") <(folders))
  [ -f "$folder/made" ] || fail "$1: no file made in the run's folder '$folder'"
}

# Runs a run that passes at once, in folder $1; it must pass.
next_run() {
  project "$1" passes
  (cd "$work/$1" && TMPDIR=$shared ctest --output-on-failure >"$work/$1/output" 2>&1) ||
    fail "$1: the next run failed: $(cat "$work/$1/output")"
}

# What watches the run of folder $1.
watcher_of() {
  local cmdline
  for cmdline in $(grep -lzxF "$1" /proc/[0-9]*/cmdline 2>/dev/null); do
    grep -qzxF watching "$cmdline" && cmdline=${cmdline#/proc/} && echo "${cmdline%/cmdline}"
  done
}

# Interrupted: by the terminal (its whole process group) or ctest alone.
for how in terminal ctest; do
  hold "interrupted-$how" || continue
  # A run beside it, from start to end, leaves it alone.
  next_run "beside-$how"
  alive "$child" && [ -d "$folder" ] || fail "$how: a run beside it ended the held run's child or removed its folder"
  if [ "$how" = terminal ]; then kill -INT -- "-$held"; else kill -INT "$held"; fi
  wait "$held" 2>/dev/null
  within gone "$test" "$child" || fail "$how: the run's test or its child still runs after the interrupt"
  within test ! -e "$folder" || fail "$how: the run's folder $folder is still there"
  kill -KILL "$test" "$child" 2>/dev/null
done

# Killed outright, its watcher too: what the next run does with the folder,
# as the run left it, without its mark, or given to another user.
for variant in left unmarked others; do
  if [ "$variant" = others ] && [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: another user's folder: only root can give one to another user"
    continue
  fi
  hold "killed-$variant" || continue
  kill -KILL -- "-$held" $(watcher_of "$folder")
  wait "$held" 2>/dev/null
  alive "$child" && [ -d "$folder" ] || fail "$variant: the child or the folder went with the run"
  case $variant in
  unmarked) rm "$folder/.suite-run" ;;
  others) chown -R nobody "$folder" ;;
  esac
  next_run "after-$variant"
  if [ "$variant" = left ]; then
    within gone "$child" || fail "left: the next run did not end the gone run's child"
    [ ! -e "$folder" ] || fail "left: the next run did not remove the gone run's folder"
  else
    alive "$child" && [ -d "$folder" ] || fail "$variant: the next run ended the child or removed the folder"
  fi
  kill -KILL "$child" 2>/dev/null
  rm -rf "$folder"
done

left=$(folders)
[ -z "$left" ] || fail "folders left in the shared folder: $left"
rm -rf "$work"
if [ "$failures" -gt 0 ]; then
  echo "$failures case(s) of the interrupted run's check failed"
  exit 1
fi

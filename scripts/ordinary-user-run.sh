#!/usr/bin/env bash
# Run by root from the clone's root after the suite's own run (scripts/test.sh):
# runs the suite again as an ordinary user (nobody), from a copy of build-test
# that the user owns (ctest writes Testing/ in its build folder), with a home,
# a runtime folder and a temporary folder of the user's own.
#
#   bash scripts/ordinary-user-run.sh WORK JOBS
#
# WORK is an empty folder of root's under /tmp; the copy and the user's
# folders go there, and ctest's log ends in WORK/build-test/Testing. The exit
# status is ctest's.
#
# The copy is mounted over build-test in a mount namespace of its own, so that
# every path the build wrote into the tests stays true. Where the clone is out
# of the user's reach (a clone in /root, mode 0700), the namespace also puts a
# passable folder over the first folder the user cannot pass, and the clone
# back at its place inside it. Nothing changes outside the namespace.
set -euo pipefail

user=nobody
group=$(id -gn "$user")

# The suite, as the user, in the build folder given; an interrupt ends
# ctest even where this run was started with SIGINT ignored, as
# scripts/test.sh's first run.
run_suite() {
  cd "$1"
  exec env --default-signal=INT -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_STATE_HOME -u XDG_CACHE_HOME \
    HOME="$work/home" USER="$user" LOGNAME="$user" XDG_RUNTIME_DIR="$work/runtime" TMPDIR="$work/t" \
    QT_QPA_PLATFORM=offscreen \
    setpriv --reuid="$user" --regid="$group" --clear-groups \
    ctest --output-on-failure --parallel "$jobs"
}

if [ "${1:-}" = --in-namespace ]; then
  work=$2 jobs=$3 clone=$4 blocked=$5
  if [ -n "$blocked" ]; then
    mount --bind "$clone" "$work/clone"
    mount -t tmpfs -o mode=0755 brixolan-ordinary-run "$blocked"
    mkdir -p "$clone"
    mount --bind "$work/clone" "$clone"
  fi
  mount --bind "$work/build-test" "$clone/build-test"
  run_suite "$clone/build-test"
fi

work=$1
jobs=$2
clone=$(pwd -P)

# Whether the user can pass the folder (and read it, with -r).
user_can_pass() {
  setpriv --reuid="$user" --regid="$group" --clear-groups test -x "$1" ${2:+-a "$2" "$1"} 2>/dev/null
}

chmod 0755 "$work"
cp -a --reflink=auto build-test "$work/build-test"
rm -rf "$work/build-test/Testing"
mkdir "$work/home" "$work/runtime" "$work/t" "$work/clone"
chown -R "$user:$group" "$work/build-test" "$work/home" "$work/runtime" "$work/t"
chmod 0700 "$work/home" "$work/runtime" "$work/t"

# The first folder on the way to the clone that the user cannot pass.
blocked=
if ! user_can_pass "$clone" -r; then
  at=
  IFS=/ read -ra names <<<"${clone#/}"
  for name in "${names[@]}"; do
    at="$at/$name"
    if ! user_can_pass "$at"; then blocked=$at; break; fi
  done
fi

if unshare --mount --propagation private true 2>/dev/null; then
  exec unshare --mount --propagation private bash "$0" --in-namespace "$work" "$jobs" "$clone" "$blocked"
fi

# No mount namespace here (a container without the right): the copy's tests
# and install steps are pointed at the copy, which needs the clone within the
# user's reach.
if [ -n "$blocked" ]; then
  echo "ordinary-user-run.sh: $user cannot pass $blocked, and this system gives no mount namespace" \
    "to run the suite as $user from this clone: clone into a folder that $user can pass." >&2
  exit 1
fi
find "$work/build-test" \( -name CTestTestfile.cmake -o -name cmake_install.cmake \) \
  -exec sed -i "s|$clone/build-test|$work/build-test|g" {} +
run_suite "$work/build-test"

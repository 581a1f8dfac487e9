#!/usr/bin/env bash
# The runs of the suite that are gone, and what they leave: a run's
# temporary folder (brixolan-suite-*, the TMPDIR of its tests) and the
# processes its tests started, each with BRIXOLAN_SUITE_RUN naming that
# folder in its environment (suite_tmpdir.cmake sets it for every test, and
# the tests' children inherit it).
#
#   suite_runs.sh watch FOLDER CTEST_PID
#     Leaves the run's mark in FOLDER (the ctest that runs it, by its pid,
#     its start and the boot), then watches that ctest from a session of its
#     own, which an interrupt of the terminal does not reach: once ctest has
#     ended, however it ended, the run's processes are ended and FOLDER is
#     removed (after a normal end temp_leftovers has removed it already).
#   suite_runs.sh sweep SHARED
#     Does the same, at once, for every folder of a gone run in SHARED: the
#     user's own folders, marked by a ctest that no longer runs. A folder
#     without a mark, another user's, or one whose ctest runs in another PID
#     namespace is left alone.
set -u

mark_name=.suite-run

boot_id() { cat /proc/sys/kernel/random/boot_id 2>/dev/null; }

# The start of process $1 since the boot, in clock ticks (field 22 of its
# stat, counted after the command's name, which may hold blanks).
start_of() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  set -- ${stat##*) }
  echo "${20}"
}

pid_namespace() { readlink "/proc/$1/ns/pid" 2>/dev/null; }

# The run of folder $1 is gone: its mark is the user's own and names a ctest
# that no longer runs (another boot, no such process, or another process by
# that pid).
run_gone() {
  local mark=$1/$mark_name word pid start boot namespace now
  [ -f "$mark" ] && [ ! -L "$mark" ] && [ -O "$mark" ] || return 1
  read -r word pid start boot namespace <"$mark" || return 1
  [ "$word" = run ] && [ -n "$pid" ] || return 1
  [ "$boot" = "$(boot_id)" ] || return 0
  [ "$namespace" = "$(pid_namespace self)" ] || return 1
  now=$(start_of "$pid") || return 0
  [ "$now" != "$start" ]
}

# The processes of the run of folder $1 that this user may signal.
run_processes() {
  grep -lzxF "BRIXOLAN_SUITE_RUN=$1" /proc/[0-9]*/environ 2>/dev/null | sed -n 's|^/proc/\([0-9]*\)/environ$|\1|p' |
    grep -vx $$
}

# Ends the run's processes, TERM first, KILL for those still there 3 s on
# (a stopped one, one that ignores TERM), then removes its folder. Says what
# it could not remove.
end_run() {
  local folder=$1 pids round
  for round in 1 2 3; do
    pids=$(run_processes "$folder")
    [ -n "$pids" ] || break
    # shellcheck disable=SC2086
    kill -TERM $pids 2>/dev/null
    # shellcheck disable=SC2086
    kill -CONT $pids 2>/dev/null
    for _ in $(seq 30); do
      pids=$(run_processes "$folder")
      [ -n "$pids" ] || break
      sleep 0.1
    done
    # shellcheck disable=SC2086
    [ -z "$pids" ] || kill -KILL $pids 2>/dev/null
  done
  # A test may have left a folder of its own without access.
  chmod -R u+rwx -- "$folder" 2>/dev/null
  rm -rf -- "$folder" 2>/dev/null
  if [ -e "$folder" ] || [ -L "$folder" ]; then
    echo "suite_runs.sh: could not remove $folder, left by a run of the suite that is gone" >&2
    return 1
  fi
}

case ${1-} in
watch)
  folder=$2 ctest=$3
  start=$(start_of "$ctest") || { echo "suite_runs.sh: no process $ctest to watch" >&2; exit 1; }
  echo "run $ctest $start $(boot_id) $(pid_namespace "$ctest")" >"$folder/$mark_name" || exit 1
  # The watcher's own environment names no run: it is not one of the run's
  # processes it ends.
  env -u BRIXOLAN_SUITE_RUN setsid bash "$0" watching "$folder" "$ctest" </dev/null >/dev/null 2>&1 &
  ;;
watching)
  folder=$2 ctest=$3
  tail --pid="$ctest" -s 0.2 -f /dev/null
  if [ -d "$folder" ] && [ ! -L "$folder" ]; then end_run "$folder"; fi
  ;;
sweep)
  status=0
  for folder in "$2"/brixolan-suite-*; do
    [ -d "$folder" ] && [ ! -L "$folder" ] && [ -O "$folder" ] || continue
    if run_gone "$folder"; then end_run "$folder" || status=1; fi
  done
  exit $status
  ;;
*)
  echo "usage: suite_runs.sh watch FOLDER CTEST_PID | sweep SHARED" >&2
  exit 2
  ;;
esac

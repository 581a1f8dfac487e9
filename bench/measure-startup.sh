#!/usr/bin/env bash
# Launch-to-window time, the CPU time used until then, and resident memory of
# Brixolan beside a bare Qt window of the same size with a menu bar
# (bench/bare_window.cpp), in one run on one private Xvfb display.
#
# Usage: bench/measure-startup.sh [--build] [--runs N] [--display :NN] [BUILD_DIR]
#   BUILD_DIR   a build folder holding bin/brixolan and bin/bare_window (default:
#               build-test beside bench/, the RelWithDebInfo build with the tests that
#               scripts/test.sh makes); measure a RelWithDebInfo or Release build.
#   --build     build those two targets in BUILD_DIR first (it must be configured,
#               with -DBRIXOLAN_BUILD_TESTS=ON for the bare window);
#   --runs N    launches of each program per case (default 5);
#   --display   the Xvfb display to use (default: one Xvfb picks itself).
# Needs Xvfb, xdotool and xev: bash scripts/setup.sh --with-bench.
#
# The two programs are launched alternately, each with a fresh home (and fresh
# XDG and temporary folders, so no launch sees an earlier one). Two cases:
# a first launch (nothing in the home), and a launch with a game in progress
# (the home holds the preferences file bench/game-in-progress-prefs.txt).
# Time: from the launch to the first top-level window of the process that the
# X server maps (stamped by an xev watcher as the event arrives; xdotool tells
# whose window it is). CPU time: user + system time of the whole process (its
# threads, ended ones included), the counters getrusage reports, read from
# /proc/<pid>/stat as soon as the window is seen, and again 3 s after it (in
# clock ticks of the kernel: 10 ms steps). Memory: VmRSS 3 s after the window.
# Prints the medians of both programs, their difference (and the median of the
# launch-by-launch differences), the CPU times and the memory.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build_dir=$(dirname "$here")/build-test
runs=5
do_build=0
display=
while [ $# -gt 0 ]; do
  case $1 in
  --build) do_build=1 ;;
  --runs) runs=$2; shift ;;
  --display) display=$2; shift ;;
  -h | --help) awk 'NR > 1 && !/^#/ {exit} NR > 1 {sub(/^# ?/, ""); print}' "$0"; exit 0 ;;
  -*) echo "unknown option: $1" >&2; exit 2 ;;
  *) build_dir=$1 ;;
  esac
  shift
done
build_dir=$(cd "$build_dir" 2>/dev/null && pwd) || { echo "no build folder: $build_dir" >&2; exit 1; }

if [ "$do_build" = 1 ]; then
  cmake --build "$build_dir" --target brixolan bare_window
fi
brixolan=$build_dir/bin/brixolan
bare=$build_dir/bin/bare_window
for exe in "$brixolan" "$bare"; do
  [ -x "$exe" ] || { echo "missing: $exe (build it, or pass --build)" >&2; exit 1; }
done
for tool in Xvfb xdotool xev stdbuf; do
  command -v "$tool" >/dev/null || { echo "missing: $tool (bash scripts/setup.sh --with-bench)" >&2; exit 1; }
done
fixture=$here/game-in-progress-prefs.txt
[ -f "$fixture" ] || { echo "missing: $fixture" >&2; exit 1; }
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build_dir/CMakeCache.txt" 2>/dev/null || true)
case $build_type in
Release | RelWithDebInfo) ;;
*) echo "note: $build_dir is a '${build_type:-unknown}' build; measure a RelWithDebInfo one" >&2 ;;
esac

work=$(mktemp -d)
xvfb=
watcher=
cleanup() {
  # The watcher ends with the X server.
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  [ -n "$watcher" ] && wait "$watcher" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# A private X server; without --display it picks a free number itself.
if [ -n "$display" ]; then
  [ -e "/tmp/.X${display#:}-lock" ] && { echo "display $display is in use" >&2; exit 1; }
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb=$!
else
  Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp 9>"$work/displayfd" >"$work/xvfb.log" 2>&1 &
  xvfb=$!
fi
for _ in $(seq 200); do
  if [ -z "$display" ] && [ -s "$work/displayfd" ]; then display=:$(head -n1 "$work/displayfd"); fi
  [ -n "$display" ] && DISPLAY=$display xdotool getdisplaygeometry >/dev/null 2>&1 && break
  kill -0 "$xvfb" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
  sleep 0.05
done
export DISPLAY=$display
# Same conditions for both programs; nothing from the caller's session.
unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_QPA_PLATFORM SESSION_MANAGER
export QT_QPA_PLATFORM=xcb

# One watcher for the whole run stamps every top-level window the server maps,
# the moment the event arrives: "<seconds> <window id>" per line in $work/maps.
: >"$work/maps"
stdbuf -oL xev -root -event substructure 2>/dev/null | while IFS= read -r line; do
  case $line in
  MapNotify*) stamp=${EPOCHREALTIME/,/.} ;;
  *"override NO"*)
    win=${line##*window }
    [ -n "${stamp:-}" ] && echo "$stamp ${win%%,*}" >>"$work/maps"
    stamp=
    ;;
  *) stamp= ;;
  esac
done &
watcher=$!
sleep 0.3

# CPU time (user + system) that process PID has used so far, in ms.
clk_tck=$(getconf CLK_TCK)
cpu_ms() {
  # The command name, in parentheses, may hold spaces: count the fields after it.
  awk -v hz="$clk_tck" '{sub(/^.*\) /, ""); printf "%d", ($12 + $13) * 1000 / hz}' "/proc/$1/stat"
}

# launch CASE EXE: prints "ms kB cpu-ms cpu3-ms" for one launch with a fresh
# home: CPU time until the window was seen, and until 3 s after it.
launch() {
  local case=$1 exe=$2 home start end pid rss ms cpu cpu3
  home=$(mktemp -d "$work/home.XXXXXX")
  mkdir -p "$home/data" "$home/config" "$home/cache" "$home/run" "$home/tmp"
  chmod 700 "$home/run"
  if [ "$case" = game ]; then
    mkdir -p "$home/data/org.brixolan.Brixolan Datas"
    cp "$fixture" "$home/data/org.brixolan.Brixolan Datas/Brixolan Prefs.txt"
  fi
  local before
  before=$(wc -l <"$work/maps")
  start=${EPOCHREALTIME/,/.}
  HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache \
    XDG_RUNTIME_DIR=$home/run TMPDIR=$home/tmp "$exe" >"$home/out.log" 2>&1 &
  pid=$!
  end=
  # The first window of this process that the server maps, as the watcher
  # stamped it when the event came in.
  local deadline=$((${start%.*} + 30)) stamp win
  while [ -z "$end" ] && [ "${EPOCHREALTIME%.*}" -lt "$deadline" ]; do
    while read -r stamp win; do
      [ "$(xdotool getwindowpid "$win" 2>/dev/null)" = "$pid" ] && { end=$stamp; break; }
    done < <(tail -n +"$((before + 1))" "$work/maps")
    [ -n "$end" ] && { cpu=$(cpu_ms "$pid"); break; }
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.01
  done
  if [ -z "$end" ]; then
    echo "no window from $exe ($case):" >&2
    cat "$home/out.log" >&2
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    return 1
  fi
  sleep 3
  rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
  cpu3=$(cpu_ms "$pid")
  kill "$pid" 2>/dev/null || true
  for _ in $(seq 40); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  rm -rf "$home"
  ms=$(awk -v a="$start" -v b="$end" 'BEGIN {printf "%d", (b - a) * 1000 + 0.5}')
  echo "$ms $rss $cpu $cpu3"
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2)}'; }

report() {
  local case=$1 title=$2 i bt bm gt gm pd
  : >"$work/bare.$case"
  : >"$work/game.$case"
  # One launch of each program not counted: the first launch warms the disk cache.
  launch "$case" "$bare" >/dev/null
  launch "$case" "$brixolan" >/dev/null
  for i in $(seq "$runs"); do
    launch "$case" "$bare" >>"$work/bare.$case"
    launch "$case" "$brixolan" >>"$work/game.$case"
  done
  bt=$(cut -d' ' -f1 "$work/bare.$case" | median)
  bm=$(cut -d' ' -f2 "$work/bare.$case" | median)
  gt=$(cut -d' ' -f1 "$work/game.$case" | median)
  gm=$(cut -d' ' -f2 "$work/game.$case" | median)
  echo "$title (median of $runs, launch to window; resident memory 3 s after it):"
  printf '  %-12s %5d ms  %6.1f MB   (each: %s ms)\n' "bare window" "$bt" "$(echo "$bm" | awk '{print $1 / 1024}')" \
    "$(cut -d' ' -f1 "$work/bare.$case" | paste -sd' ')"
  printf '  %-12s %5d ms  %6.1f MB   (each: %s ms)\n' brixolan "$gt" "$(echo "$gm" | awk '{print $1 / 1024}')" \
    "$(cut -d' ' -f1 "$work/game.$case" | paste -sd' ')"
  printf '  %-12s %+5d ms  %+6.1f MB\n' difference "$((gt - bt))" "$(echo "$gm $bm" | awk '{print ($1 - $2) / 1024}')"
  # Each launch of the game against the bare window's just before it: steadier
  # on a busy machine than the difference of the two medians.
  pd=$(paste -d' ' "$work/game.$case" "$work/bare.$case" | awk '{print $1 - $3}' | median)
  printf '  %-12s %+5d ms   (median of the %d launch-by-launch differences)\n' "" "$pd" "$runs"
  echo "  CPU time (user + system; median of $runs) until the window, and until 3 s after it:"
  local name file
  for name in bare brixolan; do
    file=$work/game.$case
    [ "$name" = bare ] && file=$work/bare.$case
    printf '  %-12s %5d ms  %5d ms   (each, until the window: %s ms)\n' "$name" "$(cut -d' ' -f3 "$file" | median)" \
      "$(cut -d' ' -f4 "$file" | median)" "$(cut -d' ' -f3 "$file" | paste -sd' ')"
  done
  # CPU times move with the machine's load as much as wall times do.
  printf '  %-12s %+5d ms  %+5d ms   (medians of the launch-by-launch differences)\n' difference \
    "$(paste -d' ' "$work/game.$case" "$work/bare.$case" | awk '{print $3 - $7}' | median)" \
    "$(paste -d' ' "$work/game.$case" "$work/bare.$case" | awk '{print $4 - $8}' | median)"
}

echo "display $DISPLAY, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg), build $build_dir"
report first "First launch (fresh home)"
report game "Game in progress (preferences from bench/game-in-progress-prefs.txt)"

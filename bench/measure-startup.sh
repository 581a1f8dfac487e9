#!/usr/bin/env bash
# Launch-to-window wall time, the CPU time used until the window, and memory
# of Brixolan beside a bare Qt window of the same size with a menu bar
# (bench/bare_window.cpp), in one run on one private Xvfb display.
#
# Usage: bench/measure-startup.sh [--build] [--runs N] [--display :NN]
#                                 [--only CASE] [--program NAME=PATH]... [BUILD_DIR]
#   BUILD_DIR   a build folder holding bin/brixolan, bin/bare_window and
#               bin/map_probe (default: build-test beside bench/); measure an
#               optimised build: the player's (type None with Debian's flags,
#               as play.sh and the test build make it), Release or
#               RelWithDebInfo.
#   --build     build those targets in BUILD_DIR first (it must be configured,
#               with -DBRIXOLAN_BUILD_TESTS=ON for the bench programs);
#   --runs N    rounds per case (default 7);
#   --display   the Xvfb display to use (default: one Xvfb picks itself);
#   --only CASE one case alone: first, player, closed, game or sounds;
#   --program   one more program launched in every round, after the game
#               (another build of it, to compare two builds in one run).
# Needs Xvfb and pulseaudio: bash scripts/setup.sh --with-bench.
#
# Each round launches the bare window, then the game, then each --program, in
# turn, each with a fresh home (and fresh XDG and temporary folders, so no
# launch sees an earlier one). Five cases: a first launch (nothing in the
# home), its about box open; the same as a player meets it: a fresh home and
# no XDG_* variable nor TMPDIR (the sound server's address given, the
# peak read 1 s after the window maps); the same launch, the box closed by its button
# (which loads the sound module) and then the eraser pressed, which plays a
# sound (the bare window, read as in the first case, is clicked nowhere: its
# CPU +3 s there covers 2 s less); and a launch with a game in progress (the
# home holds bench/game-in-progress-prefs.txt) with sound effects off, then
# on. With them on, the sounds play on a private sound server with a null
# output (pulseaudio, reached through PULSE_SERVER); without pulseaudio the
# cases with sounds are left out.
# bin/map_probe launches each program and, when the X server maps the
# process's first top-level window (its _NET_WM_PID), reads the wall time
# since the launch and the process's CPU clock (user + system time of all its
# threads, in ns). 3 s later (after the last click, where the case clicks)
# it reads the CPU clock again, the resident memory (VmRSS), the peak (VmHWM)
# and how many shared libraries the process has mapped (the sound module's
# included, loaded once the window shows or the about box closes). The
# private sound server's own CPU (its threads' run time) over each launch,
# from the launch to those readings, is the last column: what the program
# costs the sound server while it starts and idles.
# Printed: each program's medians (MB: MiB, 1024 kB), the peak's lowest and
# highest, and against the bare window of the same round, the ratio and the
# difference per round with their medians (steadier on a busy machine than
# the medians' ratio).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build_dir=$(dirname "$here")/build-test
runs=7
do_build=0
display=
only=
extra_names=()
extra_paths=()
while [ $# -gt 0 ]; do
  case $1 in
  --build) do_build=1 ;;
  --runs) runs=$2; shift ;;
  --display) display=$2; shift ;;
  --only) only=$2; shift ;;
  --program) extra_names+=("${2%%=*}"); extra_paths+=("${2#*=}"); shift ;;
  -h | --help) awk 'NR > 1 && !/^#/ {exit} NR > 1 {sub(/^# ?/, ""); print}' "$0"; exit 0 ;;
  -*) echo "unknown option: $1" >&2; exit 2 ;;
  *) build_dir=$1 ;;
  esac
  shift
done
build_dir=$(cd "$build_dir" 2>/dev/null && pwd) || { echo "no build folder: $build_dir" >&2; exit 1; }

if [ "$do_build" = 1 ]; then
  cmake --build "$build_dir" --target brixolan bare_window map_probe
fi
probe=$build_dir/bin/map_probe
names=(bare brixolan "${extra_names[@]}")
paths=("$build_dir/bin/bare_window" "$build_dir/bin/brixolan" "${extra_paths[@]}")
for exe in "$probe" "${paths[@]}"; do
  [ -x "$exe" ] || { echo "missing: $exe (build it, or pass --build)" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "missing: Xvfb (bash scripts/setup.sh --with-bench)" >&2; exit 1; }
fixture=$here/game-in-progress-prefs.txt
[ -f "$fixture" ] || { echo "missing: $fixture" >&2; exit 1; }
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build_dir/CMakeCache.txt" 2>/dev/null || true)
cxx_flags=$(sed -n 's/^CMAKE_CXX_FLAGS:[A-Z]*=//p' "$build_dir/CMakeCache.txt" 2>/dev/null || true)
case $build_type in
Release | RelWithDebInfo) ;;
None | '') [[ " $cxx_flags " == *" -O2 "* ]] ||
  echo "note: $build_dir is built without optimisation; measure the player's build (play.sh's flags)" >&2 ;;
*) echo "note: $build_dir is a '$build_type' build; measure the player's build (play.sh's flags)" >&2 ;;
esac

work=$(mktemp -d)
xvfb=
pulse=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  [ -n "$pulse" ] && kill "$pulse" 2>/dev/null && wait "$pulse" 2>/dev/null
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
  [ -n "$display" ] && [ -S "/tmp/.X11-unix/X${display#:}" ] && break
  kill -0 "$xvfb" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
  sleep 0.05
done
export DISPLAY=$display
# Same conditions for every program; nothing from the caller's session.
unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_QPA_PLATFORM SESSION_MANAGER
export QT_QPA_PLATFORM=xcb

# A private sound server with a null output, for the case with sounds on.
pulse_server=
if command -v pulseaudio >/dev/null; then
  mkdir -m 700 "$work/pulse"
  HOME=$work/pulse XDG_RUNTIME_DIR=$work/pulse pulseaudio -n --daemonize=no --exit-idle-time=-1 \
    --log-level=error --load=module-null-sink \
    --load="module-native-protocol-unix auth-anonymous=1 socket=$work/pulse/native" >"$work/pulse.log" 2>&1 &
  pulse=$!
  for _ in $(seq 200); do [ -S "$work/pulse/native" ] && break; sleep 0.05; done
  [ -S "$work/pulse/native" ] && pulse_server=unix:$work/pulse/native
fi
[ -n "$pulse_server" ] || echo "note: no sound server (pulseaudio): the case with sounds on is left out" >&2

# The private sound server's CPU so far, in ms (0 without one).
server_cpu() {
  if [ -z "$pulse" ]; then echo 0; return; fi
  cat /proc/"$pulse"/task/*/schedstat 2>/dev/null | awk '{ns += $1} END {printf "%.3f\n", ns / 1e6}'
}

# The first launch's clicks, one second apart: the about box's button (the
# box is 430 x 480, its button at 336,440, 74 x 20: src/dialogs/WinInfos.cpp),
# then the eraser in the game's window of 266 x 478, which refuses with a
# sound on an empty row.
box_closed_clicks=(--click 430x480:373,450 --click 266x478:232,410)

# launch CASE EXE: prints map_probe's line "wall cpu cpu3 rss peak libraries"
# and the sound server's CPU over the launch, for one launch with a fresh home.
launch() {
  local case=$1 exe=$2 home line server0 clicks=()
  home=$(mktemp -d "$work/home.XXXXXX")
  mkdir -p "$home/data" "$home/config" "$home/cache" "$home/run" "$home/tmp"
  chmod 700 "$home/run"
  case $case in
  game | sounds)
    mkdir -p "$home/data/org.brixolan.Brixolan Datas"
    if [ "$case" = sounds ]; then
      sed 's/^Option Sons :@: False\r$/Option Sons :@: True\r/' "$fixture"
    else
      cat "$fixture"
    fi >"$home/data/org.brixolan.Brixolan Datas/Brixolan Prefs.txt"
    ;;
  closed) [ "$exe" = "${paths[0]}" ] || clicks=("${box_closed_clicks[@]}") ;;
  esac
  # Where each launch keeps its files: folders of its own, except in the
  # player's case, where nothing but HOME says it (Qt and the game fall back
  # to ~/.local/share, ~/.config, ~/.cache and /tmp, as on a desktop without
  # those variables), and the reading comes 1 s after the window maps.
  local places=(XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache"
    XDG_RUNTIME_DIR="$home/run" TMPDIR="$home/tmp") unset=() settle=()
  if [ "$case" = player ]; then
    places=()
    for name in $(compgen -e); do case $name in XDG_* | TMPDIR) unset+=(-u "$name") ;; esac; done
    settle=(--settle 1)
  fi
  server0=$(server_cpu)
  if ! line=$(env "${unset[@]}" HOME="$home" "${places[@]}" PULSE_SERVER="$pulse_server" "$probe" "${settle[@]}" \
    "${clicks[@]}" -- "$exe" 2>"$home/err.log"); then
    echo "no window from $exe ($case):" >&2
    cat "$home/err.log" >&2
    return 1
  fi
  rm -rf "$home"
  echo "$line $(awk -v a="$server0" -v b="$(server_cpu)" 'BEGIN {printf "%.3f", b - a}')"
}

median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
column() { cut -d' ' -f"$1" "$2"; }

report() {
  local case=$1 title=$2 i n
  [ -z "$only" ] || [ "$only" = "$case" ] || return 0
  for n in "${!names[@]}"; do : >"$work/${names[n]}.$case"; done
  # One launch of each not counted: the first launch warms the disk cache.
  for n in "${!names[@]}"; do launch "$case" "${paths[n]}" >/dev/null; done
  for i in $(seq "$runs"); do
    for n in "${!names[@]}"; do launch "$case" "${paths[n]}" >>"$work/${names[n]}.$case"; done
  done
  echo "$title: medians of $runs rounds"
  printf '  %-10s %9s %9s %11s %8s %8s %13s %6s %10s\n' "" "wall ms" "CPU ms" "CPU +3 s" "RSS MB" "peak MB" \
    "peak range" "libs" "server ms"
  local file
  for n in "${!names[@]}"; do
    file=$work/${names[n]}.$case
    printf '  %-10s %9.1f %9.1f %11.1f %8.1f %8.1f %13s %6d %10.2f\n' "${names[n]}" "$(column 1 "$file" | median)" \
      "$(column 2 "$file" | median)" "$(column 3 "$file" | median)" \
      "$(column 4 "$file" | median | awk '{print $1 / 1024}')" \
      "$(column 5 "$file" | median | awk '{print $1 / 1024}')" \
      "$(column 5 "$file" | sort -g | awk 'NR == 1 {low = $1} {high = $1} END {printf "%.2f-%.2f", low / 1024, high / 1024}')" \
      "$(column 6 "$file" | median)" "$(column 7 "$file" | median)"
  done
  echo "  against the bare window of the same round (ratio, difference):"
  local bare=$work/bare.$case pairs
  for n in "${!names[@]}"; do
    [ "$n" = 0 ] && continue
    pairs=$work/pairs
    paste -d' ' "$work/${names[n]}.$case" "$bare" >"$pairs"
    printf '  %-10s wall x%.2f %+7.1f ms   CPU x%.2f %+7.1f ms   CPU +3 s %+7.1f ms   peak %+5.1f MB\n' \
      "${names[n]}" \
      "$(awk '{print $1 / $8}' "$pairs" | median)" "$(awk '{print $1 - $8}' "$pairs" | median)" \
      "$(awk '{print $2 / $9}' "$pairs" | median)" "$(awk '{print $2 - $9}' "$pairs" | median)" \
      "$(awk '{print $3 - $10}' "$pairs" | median)" "$(awk '{print ($5 - $12) / 1024}' "$pairs" | median)"
    printf '  %-10s   wall, per round: %s\n' "" "$(awk '{printf "x%.2f ", $1 / $8}' "$pairs")"
    printf '  %-10s   CPU, per round:  %s\n' "" "$(awk '{printf "x%.2f ", $2 / $9}' "$pairs")"
  done
}

echo "display $DISPLAY, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg), build $build_dir"
report first "First launch (fresh home), the about box open"
if [ -n "$pulse_server" ]; then
  report player "First launch as a player meets it (fresh home, no XDG_* nor TMPDIR, a sound server running), the about box open, read 1 s after the window"
fi
if [ -n "$pulse_server" ]; then
  report closed "First launch, the about box closed (the sound module loads), then the eraser pressed (a sound)"
fi
report game "Game in progress (bench/game-in-progress-prefs.txt, sound effects off)"
if [ -n "$pulse_server" ]; then
  report sounds "Game in progress, sound effects on (a private sound server with a null output)"
fi

#!/usr/bin/env bash
# A launch on a slow display: the game against a bare Qt window
# (bench/bare_window.cpp), each launched through a relay that holds every
# answer of the X server back DELAY ms (bench/slow_display_relay.py), as a
# remote display's line would. Prints the medians, over the rounds, of the
# launch-to-map wall time of each (bin/map_probe, which watches the server
# itself), then what bin/probe_cost finds through the relay: the launch's
# look alone, and Qt's platform with and without it.
#
# Usage: bench/measure-slow-display.sh [--runs N] [--delay MS] [BUILD_DIR]
#   BUILD_DIR  holds bin/brixolan, bin/bare_window, bin/map_probe and
#              bin/probe_cost (default: build-test beside bench/).
# Needs Xvfb and python3.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=7 delay=100
while [ $# -gt 0 ]; do
  case $1 in
  --runs) runs=$2; shift 2 ;;
  --delay) delay=$2; shift 2 ;;
  *) break ;;
  esac
done
build=$(cd "${1:-build-test}" && pwd)
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The server, and a client of its own meanwhile, so that it never resets
# between launches.
mkfifo "$work/number"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$work/number" 2>/dev/null &
pids+=($!)
server=$(head -n1 "$work/number")
relay=$((server + 100))
while [ -e "/tmp/.X11-unix/X$relay" ] || grep -q "@/tmp/.X11-unix/X$relay$" /proc/net/unix; do relay=$((relay + 1)); done
python3 bench/slow_display_relay.py "$server" "$relay" "$delay" >"$work/relay" &
pids+=($!)
until grep -q ready "$work/relay"; do sleep 0.1; done
DISPLAY=":$server" "$build/bin/bare_window" >/dev/null 2>&1 &
pids+=($!)
sleep 1

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
for name in bare_window brixolan; do
  times=()
  for _ in $(seq "$runs"); do
    home=$(mktemp -d "$work/home.XXXXXX")
    mkdir -p "$home/run" && chmod 0700 "$home/run"
    times+=("$(DISPLAY=":$server" "$build/bin/map_probe" --settle 0 --timeout 60 -- env DISPLAY=":$relay" \
      HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run" \
      QT_QPA_PLATFORM=xcb "$build/bin/$name" | awk '{ print $1 }')")
  done
  printf '%-12s window mapped at %s ms (median of %s: %s)\n' "$name" \
    "$(printf '%s\n' "${times[@]}" | median)" "$runs" "${times[*]}"
done
echo "Through the relay, $delay ms an answer (bin/probe_cost):"
DISPLAY=":$relay" QT_QPA_PLATFORM=xcb "$build/bin/probe_cost" "$runs"

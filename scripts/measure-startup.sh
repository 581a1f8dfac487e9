#!/usr/bin/env bash
# Launch-to-window time and idle memory of Brixolan against a peer game
# (bovo, a small Qt board game from Debian), each on its own Xvfb display.
# Needs: xvfb (scripts/setup.sh --with-display), xdotool, bovo and dbus
# (apt-get install xdotool bovo dbus). Usage: scripts/measure-startup.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
# The peer, a KDE game, quits without a session bus: give the run one.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then exec dbus-run-session -- bash "$0" "$@"; fi
build=${1:-build}
brixolan=$build/bin/brixolan
peer=${PEER:-/usr/games/bovo}
for tool in Xvfb xdotool "$peer" "$brixolan"; do
  command -v "$tool" >/dev/null || [ -x "$tool" ] || { echo "missing: $tool" >&2; exit 1; }
done

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x800x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 1
export DISPLAY=$display
# A fresh home: first launch, no preferences, no earlier window state.
home=$(mktemp -d)
export HOME=$home XDG_DATA_HOME=$home/share XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/run
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# measure NAME WM-CLASS COMMAND...: prints "NAME ms kB"
measure() {
  local name=$1 class=$2; shift 2
  local start end pid rss
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 &
  pid=$!
  timeout 60 xdotool search --sync --onlyvisible --class "$class" >/dev/null
  end=$(date +%s%N)
  sleep 3 # idle
  rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$name $(((end - start) / 1000000)) $rss"
}

a=$(measure brixolan '^brixolan$' "$brixolan")
b=$(measure bovo '^bovo$' "$peer")
echo "$a" | awk '{printf "brixolan: %5d ms to window, %6d kB idle RSS\n", $2, $3}'
echo "$b" | awk '{printf "bovo:     %5d ms to window, %6d kB idle RSS\n", $2, $3}'
echo "$a $b" | awk '{printf "ratio brixolan/bovo: time %.2f, memory %.2f\n", $2/$5, $3/$6}'
rm -rf "$home"

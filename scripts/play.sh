#!/usr/bin/env bash
# Sets up, builds in Release and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  cat <<EOF
Usage: bash scripts/play.sh [-h | --help]

Builds Brixolan in Release into build/ and starts it. First it installs with
apt (through sudo when not root) whichever of these Debian packages is
missing, what builds and runs the game:
$(bash scripts/setup.sh --list | fold -s -w 72 | sed -e 's/ *$//' -e 's/^/  /')
Later runs compile only what changed; ./build/bin/brixolan starts the game
without the set-up. CMAKE_BUILD_PARALLEL_LEVEL caps the build's jobs.
See README.md.
EOF
}
for argument in "$@"; do
  case $argument in
  -h | --help) usage; exit 0 ;;
  *) echo "play.sh: unknown option \"$argument\"; see bash scripts/play.sh --help" >&2; exit 2 ;;
  esac
done

bash scripts/setup.sh
# CMAKE_BUILD_PARALLEL_LEVEL caps the build's jobs when set.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRIXOLAN_BUILD_TESTS=OFF
cmake --build build
exec ./build/bin/brixolan

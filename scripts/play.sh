#!/usr/bin/env bash
# Sets up, builds with Debian's build flags and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  cat <<EOF
Usage: bash scripts/play.sh [-h | --help]

Builds Brixolan into build/ with Debian's build flags (those of a package's
build, and of the test build: hardened, at -O2) and starts it. First it
installs with apt (through sudo when not root) whichever of these Debian
packages is missing, what builds and runs the game:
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
# Debian's build flags, as the test build's (cmake/DebianBuildFlags.cmake).
cmake -C cmake/DebianBuildFlags.cmake -S . -B build -G Ninja -DBRIXOLAN_BUILD_TESTS=OFF
cmake --build build
exec ./build/bin/brixolan

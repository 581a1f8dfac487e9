#!/usr/bin/env bash
# Sets up, builds in Release and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# CMAKE_BUILD_PARALLEL_LEVEL caps the build's jobs when set.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRIXOLAN_BUILD_TESTS=OFF
cmake --build build
exec ./build/bin/brixolan

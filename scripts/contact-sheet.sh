#!/usr/bin/env bash
# Builds the pictures and a contact sheet of them: every picture at 1x and 3x,
# the letters and symbols on every pawn colour, each skin's board with its
# cover, and the six covers at 3x. Prints the sheet's path.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  # Configured as scripts/play.sh does, so that playing afterwards builds nothing more.
  cmake -C cmake/DebianBuildFlags.cmake -S . -B "$build" -G Ninja -DBRIXOLAN_BUILD_TESTS=OFF >/dev/null
fi
cmake --build "$build" --target brixolan_contact_sheet >/dev/null
echo "$build/contact-sheet.png"

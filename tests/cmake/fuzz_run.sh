#!/usr/bin/env bash
# One fuzz target run as a row of the suite, for a bounded time, from the
# small corpus kept in fuzz/corpus/<name> (copied: libFuzzer adds to the
# corpus it is given), with the target's dictionary where it has one. A
# finding fails the row, with libFuzzer's report and the input that found
# it. Where the target is not built (the fuzz build is scripts/test.sh's,
# with clang, into build-fuzz/: see fuzz/CMakeLists.txt), the row is skipped
# and says so.
#
#   bash fuzz_run.sh TARGET FUZZ_SOURCE_DIR SECONDS
set -euo pipefail
target=$1 sources=$2 seconds=$3
name=$(basename "$target")
name=${name#fuzz_}
if [ ! -x "$target" ]; then
  echo "SKIP   : fuzz_$name: the fuzz target is not built ($target is missing): scripts/test.sh builds" \
    "it into build-fuzz/ with clang, as fuzz/CMakeLists.txt says"
  exit 77
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/fuzz-$name.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus" "$work/found"
cp -- "$sources/corpus/$name"/* "$work/corpus/"
options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$work/found/"
  -print_final_stats=1)
if [ -f "$sources/$name.dict" ]; then options+=(-dict="$sources/$name.dict"); fi
status=0
"$target" "${options[@]}" "$work/corpus" >"$work/log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  echo "fuzz_$name: a finding (status $status); libFuzzer's report:"
  tail -n 60 "$work/log"
  for found in "$work/found"/*; do
    [ -f "$found" ] || continue
    echo "The input, $(basename "$found"), base64:"
    base64 "$found"
  done
  exit 1
fi
grep -E '^(stat::number_of_executed_units|Done )' "$work/log" || true
echo "fuzz_$name: no finding in $seconds s, from $(ls "$sources/corpus/$name" | wc -l) seeds"

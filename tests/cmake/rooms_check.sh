#!/usr/bin/env bash
# scripts/rooms.sh on small trees of its own: an arrow up from a room below
# the windows fails the check and is named; the arrows the windows mean pass.
#   bash rooms_check.sh <rooms.sh> <work folder>
set -euo pipefail
rooms=$1 work=$2
rm -rf "$work"
fail() { echo "FAIL: $*"; exit 1; }

tree() { # tree NAME FILE:INCLUDE...
  local root=$work/$1; shift
  mkdir -p "$root/src" "$root/modules"
  for item in "$@"; do
    local file=$root/src/${item%%:*} body=${item#*:}
    mkdir -p "$(dirname "$file")"
    printf '%b\n' "$body" >>"$file"
  done
  echo "$root"
}

down=$(tree down 'app/A.cpp:#include "util/U.h"' 'util/U.cpp:#include "core/storage/S.h"' \
  'launch/L.cpp:#include "core/session/R.h"')
out=$(bash "$rooms" --check "$down") || fail "arrows down refused: $out"

up=$(tree up 'util/U.cpp:#include "app/App.h"' 'core/values/V.cpp:#include "core/storage/S.h"')
if out=$(bash "$rooms" --check "$up"); then fail "arrows up passed: $out"; fi
grep -q 'src/util/U.cpp -> app/App.h' <<<"$out" || fail "util's arrow not named: $out"
grep -q 'src/core/values/V.cpp -> core/storage/S.h' <<<"$out" || fail "the core's arrow not named: $out"

meant=$(tree meant 'board/B.cpp:#include "mainwindow/WinMain.h"\n#include "app/Menubar.h"' \
  'pieces/P.cpp:#include "game/G.h"\nvoid WinMain::RetPion() {}' 'dialogs/D.cpp:#include "app/Other.h"')
if out=$(bash "$rooms" --check "$meant"); then fail "a window's arrow to a room above passed: $out"; fi
grep -q 'src/dialogs/D.cpp -> app/Other.h' <<<"$out" || fail "the dialog's arrow not named: $out"
if grep -q 'B.cpp\|P.cpp' <<<"$out"; then fail "meant arrows counted: $out"; fi
rm -rf "$work"
echo "rooms.sh: every case holds"

#!/usr/bin/env bash
# scripts/rooms.sh on small trees of its own: an arrow up from a room below
# the windows fails the check and is named, whether its include is written
# with quotes or angle brackets; the arrows the windows mean pass, and a file
# is part of WinMain or App by a definition of their methods alone, not by a
# call of one.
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

up=$(tree up 'util/U.cpp:#include "app/App.h"' 'core/values/V.cpp:#include "core/storage/S.h"' \
  'util/W.cpp:#include <app/App.h>')
if out=$(bash "$rooms" --check "$up"); then fail "arrows up passed: $out"; fi
grep -q 'src/util/U.cpp -> app/App.h' <<<"$out" || fail "util's arrow not named: $out"
grep -q 'src/core/values/V.cpp -> core/storage/S.h' <<<"$out" || fail "the core's arrow not named: $out"
grep -q 'src/util/W.cpp -> app/App.h' <<<"$out" || fail "the arrow in angle brackets not named: $out"

meant=$(tree meant 'board/B.cpp:#include "mainwindow/WinMain.h"\n#include "app/Menubar.h"' \
  'pieces/P.cpp:#include "game/G.h"\nvoid WinMain::RetPion() {}' 'dialogs/D.cpp:#include "app/Other.h"' \
  'game/S.cpp:#include <documents/Doc.h>\nstd::optional<QList<int>> App::Lire(const QString& nom) const {}' \
  'dialogs/F.cpp:#include "app/Other.h"\nF::F(QWidget* parent) : QDialog(parent ? parent : WinMain::current()) {}\nstatic QRect zone = WinMain::Zone();')
if out=$(bash "$rooms" --check "$meant"); then fail "a window's arrow to a room above passed: $out"; fi
grep -q 'src/dialogs/D.cpp -> app/Other.h' <<<"$out" || fail "the dialog's arrow not named: $out"
grep -q 'src/dialogs/F.cpp -> app/Other.h' <<<"$out" || fail "a call of WinMain's counted as its definition: $out"
if grep -q 'B.cpp\|P.cpp\|S.cpp' <<<"$out"; then fail "meant arrows counted: $out"; fi
rm -rf "$work"
echo "rooms.sh: every case holds"

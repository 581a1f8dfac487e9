#!/usr/bin/env bash
# The rooms of the code, bottom to top, and the arrows between them, read
# from the code's own includes: a file of src/<room> (src/core/<room> in the
# core, modules/<name> for a module) that includes a header of another room
# draws an arrow to it. A room reaches only down, but for the arrows the
# windows mean (docs/DEVELOPMENT.md, "The rooms"):
#   - a file that holds methods of WinMain or App is part of those objects,
#     which stand at the top, wherever its job puts it;
#   - the game's single objects, reached through their accessors, are seen
#     from every room of the windows: the main window (mainwindow/WinMain.h),
#     the application (app/App.h), the menus' items (app/Menubar.h) and the
#     control window (mainwindow/WinControle.h).
#
#   bash scripts/rooms.sh [--check] [--all] [SOURCE-FOLDER]
#
# Prints each arrow that reaches up, file by file, and what it counts; with
# --all, the meant ones too. With --check, the status is 1 when an arrow
# reaches up that is not meant.
set -euo pipefail

check=0 all=0 source=.
for arg in "$@"; do
  case $arg in
    --check) check=1 ;;
    --all) all=1 ;;
    -h|--help) sed -n '2,18p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "rooms.sh: unknown option $arg" >&2; exit 2 ;;
    *) source=$arg ;;
  esac
done
cd "$source"
[ -d src ] || { echo "rooms.sh: no src folder in $source" >&2; exit 2; }

# Bottom to top.
rooms="core/report core/game core/values core/storage core/lock core/session
  launch util audio modules/sound pieces board game dialogs documents mainwindow modules/network app main"
windows="pieces board game dialogs documents mainwindow app"
hubs="mainwindow/WinMain.h app/App.h app/Menubar.h mainwindow/WinControle.h"

mapfile -t sources < <(find src modules -name '*.h' -o -name '*.cpp' | LC_ALL=C sort)
awk -v rooms="$rooms" -v windows="$windows" -v hubs="$hubs" -v all="$all" -v check="$check" '
    BEGIN {
      n = split(rooms, list, /[ \n]+/)
      for (i = 1; i <= n; i++) if (list[i] != "") rank[list[i]] = i
      split(windows, w, " "); for (i in w) window[w[i]] = 1
      split(hubs, h, " "); for (i in h) hub[h[i]] = 1
    }
    function roomOf(path,   p) {
      split(path, p, "/")
      if (p[1] == "src" && p[2] == "core") return "core/" p[3]
      if (p[1] == "src") return (p[3] == "") ? "main" : p[2]
      return "modules/" p[2]
    }
    function roomOfHeader(header,   p) {
      split(header, p, "/")
      if (p[1] == "core" || p[1] == "modules") return p[1] "/" p[2]
      return p[1]
    }
    FNR == 1 { file = FILENAME; from = roomOf(file); files[file] = from }
    # A method of the two objects defined here: the head of its definition,
    # a line that opens with the qualified name of the method (a constructor) or
    # with its return type alone before it; a call of one (after a "(", a
    # "=" or a "?") is not.
    /^([A-Za-z_][A-Za-z_0-9:<>,*& \t]*[ \t*&])?(WinMain|App)::~?[A-Za-z_][A-Za-z_0-9]*[ \t]*\(/ { holds[file] = 1 }
    # An include of a header in a folder, in quotes or angle brackets.
    /^[ \t]*#[ \t]*include[ \t]*("[^"]*\/[^"]*"|<[^>]*\/[^>]*>)/ {
      header = $0; sub(/^[^"<]*["<]/, "", header); sub(/[">].*$/, "", header)
      to = roomOfHeader(header)
      if (!(to in rank) || to == from) next
      k++; arrowFile[k] = file; arrowHeader[k] = header; arrowFrom[k] = from; arrowTo[k] = to
      pair[from " -> " to] = 1
    }
    END {
      for (f in files) if (!(files[f] in rank)) { print "rooms.sh: " f " lies in no room" > "/dev/stderr"; bad = 1 }
      for (i = 1; i <= k; i++) {
        from = arrowFrom[i]; to = arrowTo[i]
        if (rank[to] < rank[from]) continue
        up++; why = ""
        if ((from in window) && (to in window)) {
          if (holds[arrowFile[i]]) why = "part of WinMain or App"
          else if (arrowHeader[i] in hub) why = "a single object, reached through its accessor"
        }
        if (why != "") { meant++; if (!all) continue; why = "  (meant: " why ")" }
        else unmeant++
        printf "%-16s -> %-16s %s -> %s%s\n", from, to, arrowFile[i], arrowHeader[i], why
      }
      for (p in pair) pairs++
      printf "%d rooms, %d arrows between them; %d includes reach up, %d of them meant\n",
        length(rank), pairs, up + 0, meant + 0
      if (bad || (check && unmeant)) exit 1
    }' "${sources[@]}"

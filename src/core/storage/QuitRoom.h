#pragma once

// The room the quit's write of the game will need, taken once the start has
// read it: a new file of the largest size a game's file may have, its blocks
// allocated now, kept open (and unnamed where the system has unnamed files)
// until the quit writes the game into it. A disk that fills up during the
// game then still takes the whole new game. Where the room goes (the
// preferences' folder, or the journal's, with room for the file to grow in
// place) is decided here too.

#include "core/storage/FileOpen.h"

#include <QString>
#include <QtGlobal>

#include <sys/types.h>

namespace brixolan::QuitRoom {

// Takes the room in the open folder `folder` (an O_PATH descriptor will do):
// `size` bytes, for a new file of mode `mode` (0600 while a file it replaces
// lends it its rights later, else 0666 less the umask). Any room kept before
// is let go. 0, or the errno that kept it from being taken.
int take(int folder, qint64 size, mode_t mode);
// Whether a room is kept.
bool kept();
// The room as a new file for a write in `folder`, made with `mode`: taken
// from the reserve (which is then empty) when it was taken there, with that
// mode, and is still whole (on the named road, still at its name); else
// none (fd -1). Its size is the room's: the write cuts it to its own.
FileOpen::NewFile spend(int folder, mode_t mode);
// Lets the room go (its file removed where it has a name).
void release();

// What the quit's write will need, taken once the start has read the game
// in the data folder `dataFolder` (its own needs met first): descriptors in
// reserve (FileOpen::keepReserve), and the room of the new file in the
// preferences' folder (behind a link, beside its target), or, where that
// folder takes no new file, the journal's room in its folder and room for
// the file to grow in place. Where no room can be had (the disk is full
// already), one line on stderr says so, once a run. Again after a write that
// spent it, where the program goes on.
void keepForTheQuit(const QString& dataFolder);

} // namespace brixolan::QuitRoom

#pragma once

// The data folder as the start's one walk found it, held open for the whole
// run: the lock, the leftover sweep, the preferences' read and set-aside and
// the journal's replay all work on its descriptor, never on its path again.
// Another user who swaps the folder's name for a link meanwhile (root run
// with that user's HOME) changes nothing of what they reach. A folder moved
// away is followed wherever it went; one removed (rm -rf, a move onto
// another file system) gives way to the folder at its path, walked again as
// the start walks it.

#include "core/storage/TrustedLinkWalk.h"

#include <QString>

#include <sys/stat.h>

namespace brixolan::DataFolderHandle {

struct Folder {
    // O_RDONLY | O_DIRECTORY (for the *at() calls, flock, listing, fsync),
    // or O_PATH where the folder cannot be read.
    TrustedLinkWalk::Descriptor fd;
    // The folder that holds it under `name` (never through a link).
    TrustedLinkWalk::Descriptor parent;
    QByteArray name;
    QString path; // its real path now (RawPaths text), to name its items in messages
    // Where the start found it, when the folder is no longer there: moved
    // since (renamed, or a folder on its path moved), or removed, and the
    // folder at its path held in its place (`remade`). Empty otherwise.
    QString foundAt;
    bool remade = false;
    struct stat info = {};
    int error = 0; // not open: why
    bool isOpen() const { return fd.get() >= 0; }
    // Whether another folder took its name in its parent since (a link
    // there, swapped in by someone else, is no folder of this user's taking
    // its place: the held one stays the data folder).
    bool replacedByAnotherFolder() const;
};

// The data folder at `asked`, walked as the start walks it: each missing
// folder on the way made, the data folder too (TrustedLinkWalk::makeFolders:
// through the links the user may trust only; made by root in another user's
// folder, that user's); an item there that is no folder, or a folder the
// user cannot enter, is refused (Unusable). `made` gets the folders made.
TrustedLinkWalk::Item walk(const QString& asked, TrustedLinkWalk::MadeFolders* made = nullptr);
// Holds the folder that a careful walk for `asked` found (Found, a folder),
// in place of any held before. False, holding nothing, when it cannot be
// opened.
bool hold(const TrustedLinkWalk::Item& found, const QString& asked);
void release();
// The held folder's path when it was found for `asked` and is still there
// (not removed); empty otherwise.
QString heldFor(const QString& asked);
// Descriptors of their own on the folder at `path`: the held folder's when
// `path` is its path, wherever that folder has gone since, else those of
// what a careful walk finds there now (not open when that is no folder).
// Where the held folder was removed, the folder at the path it was asked
// for is walked (walk), locked as the launch locks it, and held in its
// place: never one whose lock another copy holds (ENOENT then, as for a
// folder gone).
Folder open(const QString& path);
// The folder at `path` found again by a careful walk, where another folder
// took its name (one restored from a backup while a launch waited); when
// `path` is the held folder's, that new folder is held in its place.
Folder reopen(const QString& path);

} // namespace brixolan::DataFolderHandle

#pragma once

// Reading the preferences at the start, in the data folder the start holds:
// what the careful walk refused (another user's link to what that user does
// not own) is told apart from a file that could not be read, which alone is
// set aside, and from a read that failed for a passing reason (no descriptor
// or memory left), which says nothing of the file.

#include "core/storage/DataFolderHandle.h"

#include <QByteArray>
#include <QString>

namespace brixolan::Prefs {

struct PrefsRead {
    enum State {
        Missing,     // no file at the name (or a link that leads nowhere)
        Read,        // read whole
        Unreadable,  // there, and could not be read, or holds nothing of the format: set aside
        Refused,     // the walk does not follow it: neither read nor set aside
        Unavailable, // not read for a passing reason (`error`): left as it is
    };
    State state = Missing;
    int error = 0; // Unreadable, Unavailable: the system's reason, where there is one
    // Unreadable: read whole, and not one line of the format in it (random
    // bytes, another program's file).
    bool noKnownLine = false;
    QByteArray bytes; // what was read (possibly part of the file after an error)
    DataFolderHandle::Folder folder; // the folder `name` was looked up in
    QByteArray name;
};
// The preferences file `file`, looked up once from its folder's descriptor
// (the data folder the start holds, when it is there).
PrefsRead ReadPreferences(const QString& file);
// Renames unreadable preferences inside the folder they were read in, under
// the first set-aside name free ("Brixolan Prefs.unreadable.txt", then
// "Brixolan Prefs.unreadable 2.txt"...), never over one set aside before.
// The name taken, or empty (*error set) when they could not be set aside.
QByteArray SetAsideUnreadable(const PrefsRead& read, int* error = nullptr);

} // namespace brixolan::Prefs

#pragma once

// Reading the preferences at the start, in the data folder the start holds:
// what the careful walk refused (another user's link to what that user does
// not own) is told apart from a file that could not be read, which alone is
// set aside.

#include "core/storage/DataFolderHandle.h"

#include <QByteArray>
#include <QString>

namespace brixolan::Prefs {

struct PrefsRead {
    enum State {
        Missing,    // no file at the name (or a link that leads nowhere)
        Read,       // read whole
        Unreadable, // there, and could not be read: set aside
        Refused,    // the walk does not follow it: neither read nor set aside
    };
    State state = Missing;
    QByteArray bytes; // what was read (possibly part of the file after an error)
    DataFolderHandle::Folder folder; // the folder `name` was looked up in
    QByteArray name;
};
// The preferences file `file`, looked up once from its folder's descriptor
// (the data folder the start holds, when it is there).
PrefsRead ReadPreferences(const QString& file);
// Renames unreadable preferences to the set-aside name, inside the folder
// they were read in (one renameat, which replaces what was set aside before).
void SetAsideUnreadable(const PrefsRead& read);

} // namespace brixolan::Prefs

#pragma once

// The user's folders as the environment names them: bytes, which need not be
// UTF-8 (a HOME named in Latin-1). Qt's own locations turn such a byte into
// U+FFFD, a folder beside HOME. A relative XDG_* variable names no place of
// its own (it would follow the working folder), and is ignored.

#include "core/storage/TrustedLinkWalk.h"

#include <QByteArray>

namespace brixolan::UserFolders {

// $HOME when absolute, else the account's home folder.
QByteArray home();
// $XDG_DATA_HOME, else ~/.local/share.
QByteArray dataHome();
// $XDG_CONFIG_HOME, else ~/.config.
QByteArray configHome();
// $XDG_STATE_HOME, else ~/.local/state: it outlives a power cut, where the
// runtime folder does not. Empty when neither can be had.
QByteArray stateHome();
// $XDG_RUNTIME_DIR when absolute, else empty.
QByteArray runtimeFolder();

// A folder as one walk found it: every later step works on `fd` (open
// O_RDONLY | O_DIRECTORY, for the *at() calls, flock and fsync); `path` is
// its real path, to name it in a message only.
struct OpenFolder {
    TrustedLinkWalk::Descriptor fd;
    QByteArray path;
    int error = 0; // not open: why (EACCES for another user's folder)
    bool isOpen() const { return fd.get() >= 0; }
};

// Our folder in the state folder, for the journals of writes in place:
// reached through the links the user may trust only (TrustedLinkWalk), made
// (mode 0700, with what is missing on the way) when `create`, the folders
// made told to `made` when given. Not open when there is none that is a
// folder of the running user's; its `path` is then where it was looked for
// (empty with no home at all), `error` why.
OpenFolder journalFolder(bool create, TrustedLinkWalk::MadeFolders* made = nullptr);

} // namespace brixolan::UserFolders

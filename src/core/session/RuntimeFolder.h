#pragma once

// The user's runtime folder, where the running copy's socket lives, as
// bytes from the environment (a name need not be UTF-8). XDG_RUNTIME_DIR
// when it is an absolute name (a relative one would put the socket in
// whatever the working folder is, so it is ignored, as XDG_STATE_HOME's
// is), made 0700 if missing; an existing one is used only when it is this
// user's and 0700 already, and is never changed. Otherwise the process
// makes a folder of its own in the temporary folder, fresh, under a name
// nobody can guess: a name known in advance there could be another user's
// folder, or a link, made first.

#include <QByteArray>

#include <functional>

namespace brixolan::RuntimeFolder {

// The environment's folder when it is used; empty otherwise.
QByteArray fromEnvironment();
// The environment's folder when it is used, else this process's own, made
// at the first call (again if it has gone), and held (a shared flock on it)
// until it is removed; empty when there is none.
QByteArray path();
// This process's own folder removed, once empty; nothing when it made none.
void removeOwn();
// The own folders that processes of this user's left in the temporary
// folder when they were killed outright: each `runtime-<user>.XXXXXX` there
// that is this user's, 0700, held by no process, and holds only files and
// sockets that `leftBehind` says a process gone left, is removed with them.
// Any other (another user's, a link, another mode, one holding a folder or
// an item still used) is left as it is.
void removeLeftBehind(const std::function<bool(const QByteArray& item)>& leftBehind);

} // namespace brixolan::RuntimeFolder

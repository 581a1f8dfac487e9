#pragma once

// The user's runtime folder, where the running copy's socket lives, as
// bytes from the environment (a name need not be UTF-8). XDG_RUNTIME_DIR
// when it is an absolute name (a relative one would put the socket in
// whatever the working folder is, so it is ignored, as XDG_STATE_HOME's
// is); otherwise, as Qt does, runtime-<user> in the temporary folder. The
// folder is made 0700 if missing; an existing one is used only when it is
// this user's and 0700 already, and is never changed. Empty
// when there is none: the copy then cannot be reached, but its lock still
// keeps a second one out.

#include <QByteArray>

namespace brixolan::RuntimeFolder {

QByteArray path();

} // namespace brixolan::RuntimeFolder

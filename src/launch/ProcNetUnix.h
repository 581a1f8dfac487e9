#pragma once

// The kernel's list of local sockets (/proc/net/unix): whether a process
// listens on a socket bound at a path, asked without connecting, so that
// another program's socket never sees a connection of ours.

#include <QByteArray>

namespace brixolan::ProcNetUnix {

// True where it cannot tell: the name is then left to whoever holds it.
bool listenedAt(const QByteArray& path);

} // namespace brixolan::ProcNetUnix

#pragma once

// The mark a running copy of ours holds beside the socket it listens on:
// a record lock on byte 1 of `<name>.lock` (src/launch/NameClaim), for as
// long as the descriptor stays open. For a test's own stand-in of a copy.

#include "launch/NameClaim.h"

#include <QString>

#include <fcntl.h>
#include <unistd.h>

namespace brixolan::test {

// The mark's descriptor, holding it; -1 where it cannot be had.
inline int holdCopysMark(const QString& socket) {
    const int fd = ::open(NameClaim::markFileOf(socket).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    struct flock byte = {};
    byte.l_type = F_RDLCK;
    byte.l_whence = SEEK_SET;
    byte.l_start = 1;
    byte.l_len = 1;
    if (::fcntl(fd, F_OFD_SETLK, &byte) == 0) return fd;
    ::close(fd);
    return -1;
}

} // namespace brixolan::test

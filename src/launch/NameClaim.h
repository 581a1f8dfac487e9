#pragma once

// The claim of a name in the runtime folder, where the running copy listens
// for later launches. Each name has a mark beside it (`<name>.lock`), a
// record lock the copy holds for its whole run on byte 1 of that file: a
// launch connects only to a socket that bears the mark, and a copy whose
// name cannot be marked takes the next. Claims of a copy's names are taken
// one at a time, under byte 0 of the first name's file.

#include <QByteArray>
#include <QString>

namespace brixolan::NameClaim {

// Whether a copy of ours listens under the name. One whose mark cannot be
// read is not ours.
bool markedAsOurs(const QString& name);
// The file that holds the name's mark.
QByteArray markFileOf(const QString& name);

// Whether an item of a runtime folder is one a copy of ours left there
// that no process uses any more: a socket, a name's mark or one set aside
// by a claim, with no listener on it and no lock held on it. A living copy
// of ours is known by its mark's lock (the kernel lists its socket under the
// name it was bound to, set aside). False where it cannot tell.
bool leftBehind(const QByteArray& item);

// Held while a launch claims one of the names of a first name: two launches
// that find no copy never both take a name, nor one of them remove the
// other's socket. -1 where it cannot be had, and the claim goes on without.
int lockClaims(const QString& firstName);

struct Claimed {
    enum class Result {
        Listening, // the name is this copy's
        Alive,     // a living copy of ours listens under it
        Blocked,   // something that cannot be removed is in the way
    };
    Result result = Result::Blocked;
    // When listening: the listening socket (non-blocking), the descriptor
    // that holds the mark, and the socket file's identity at the name.
    int listeningFd = -1;
    int markFd = -1;
    quint64 device = 0;
    quint64 inode = 0;
};
// Claims the name: what is in the way goes where it may, a living copy of
// ours is left to answer, and another program's socket keeps its name.
Claimed claim(const QString& name, int backlog);

} // namespace brixolan::NameClaim

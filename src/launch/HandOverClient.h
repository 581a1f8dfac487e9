#pragma once

// A launch's side of the hand-over: its message sent to the copy of ours
// that listens under one of the names, and that copy's answer awaited.
// Only a socket of this user's that bears our mark, at the name itself, is
// connected to, and only a peer of this user's is sent the documents.

#include <QByteArray>
#include <QHash>
#include <QStringList>

#include <mutex>

namespace brixolan {

class LaunchWait;

namespace HandOverClient {

// What a launch's message met.
enum class Reach {
    Nobody,   // no copy listens: every name refused or missing
    Answered, // the documents are the running copy's
    Closed,   // a copy closed the connection unanswered (it is quitting)
    Alive,    // a copy is there (its queue was full, or it took the
              // connection) and neither answered nor closed by the deadline
};

// How often a name may close a launch's message unanswered, over the
// launch's whole life: such a copy is tried again a few times (it was quitting,
// or busy), never without end.
class NameTries {
public:
    static constexpr int kPerName = 8;
    // Whether the name has had its tries.
    bool spent(const QByteArray& path);
    void count(const QByteArray& path);

private:
    std::mutex m_mutex;
    QHash<QByteArray, int> m_tries;
};

// Whether a living copy listens under the name (a connection is accepted,
// or its queue is full).
bool aliveAt(const QByteArray& path);

// To the names in order, or only to names[only].
Reach handOff(const QByteArray& message, const QStringList& names, int only, LaunchWait& wait,
              NameTries& tries);
// Where the record of the copy that holds the lock says it listens,
// whatever this launch's runtime folder is; without a word from it (or a
// word that leads to no copy of ours), to the launch's own names.
Reach handOff(const QByteArray& message, const QStringList& ownNames, LaunchWait& wait, NameTries& tries);

} // namespace HandOverClient
} // namespace brixolan

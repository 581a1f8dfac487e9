#pragma once

// How long a launch waits for the copy that holds its data folder's lock to
// answer: the launch's wait, given again each time that copy's record says
// it is still starting (read every turn), up to a bound. The one rule of
// every road a launch takes: with a display, without one, and under the
// failure box.

#include "core/lock/LaunchLock.h"
#include "launch/CopyRecord.h"

#include <QDeadlineTimer>

#include <optional>

namespace brixolan {

class LaunchWait {
public:
    // A launch's turn: how often it tries again, and reads the record.
    static constexpr int kTurnMs = 50;

    LaunchWait(const LaunchLock& lock, int waitMs);

    // Whether another copy holds the lock: only then is its record read.
    void lockHeldByOther(bool held);
    // The record of the copy that holds the lock, read at most once a turn.
    const std::optional<CopyRecord>& record();
    // Whether that record says no launch can reach its copy: up, and
    // listening nowhere.
    bool copyUnreachable();
    // What is left of the wait, at most a turn: 0 once it is over.
    int remainingMs();
    bool expired() { return remainingMs() == 0; }
    // Waits for the events on the descriptor: false once the wait is over.
    bool waitFor(int fd, short events);

private:
    const LaunchLock& m_lock;
    const int m_waitMs;
    QDeadlineTimer m_deadline;
    const QDeadlineTimer m_bound;
    bool m_readRecord = false;
    std::optional<CopyRecord> m_record;
    QDeadlineTimer m_lastRead;
};

} // namespace brixolan

#include "launch/LaunchWait.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>

namespace brixolan {

namespace {

// A copy that says it is starting is waited for while it says so, up to
// this many times the launch's wait (a minute for its 5 s): a cold start on
// a slow disk takes that long, a copy that hangs in its start-up longer.
constexpr int kStartingWaitFactor = 12;

} // namespace

LaunchWait::LaunchWait(const LaunchLock& lock, int waitMs)
    : m_lock(lock), m_waitMs(waitMs), m_deadline(waitMs), m_bound(qint64(waitMs) * kStartingWaitFactor) {}

void LaunchWait::lockHeldByOther(bool held) {
    m_readRecord = held;
    m_record.reset();
    m_lastRead = QDeadlineTimer(0);
}

const std::optional<CopyRecord>& LaunchWait::record() {
    if (m_readRecord && m_lastRead.hasExpired()) {
        m_record = CopyRecord::parse(m_lock.read(CopyRecord::kMaxBytes));
        m_lastRead = QDeadlineTimer(kTurnMs);
        if (m_record && m_record->state == CopyRecord::State::Starting && !m_bound.hasExpired())
            m_deadline = std::min(QDeadlineTimer(m_waitMs), m_bound);
    }
    return m_record;
}

bool LaunchWait::copyUnreachable() {
    const std::optional<CopyRecord>& copy = record();
    return copy && copy->state == CopyRecord::State::Up && copy->firstName.isEmpty();
}

int LaunchWait::remainingMs() {
    record();
    return int(qBound(qint64(0), m_deadline.remainingTime(), qint64(kTurnMs)));
}

bool LaunchWait::waitFor(int fd, short events) {
    for (;;) {
        const int ms = remainingMs();
        if (ms == 0) return false;
        pollfd p = {fd, events, 0};
        const int n = ::poll(&p, 1, ms);
        if (n > 0) return true;
        if (n < 0 && errno != EINTR) return true; // the call that follows says what is wrong
    }
}

} // namespace brixolan

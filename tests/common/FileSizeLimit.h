#pragma once

#include <QtGlobal>

#include <csignal>
#include <sys/resource.h>

namespace brixolan::test {

// A full disk without root or a real full disk: while it lives, a write past
// `bytes` in any file fails with EFBIG, once the program's start-up has
// caught the signal that would kill it. Keep it around the one write under
// test only.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        m_ok = ::getrlimit(RLIMIT_FSIZE, &m_old) == 0;
        rlimit lowered = m_old;
        lowered.rlim_cur = bytes;
        m_ok = m_ok && ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit() {
        if (m_ok) ::setrlimit(RLIMIT_FSIZE, &m_old);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool active() const { return m_ok; }

private:
    rlimit m_old{};
    bool m_ok = false;
};

// What the program's start-up does about the limit's signal, for a test
// without the program: a handler that does nothing, so that a write past the
// limit fails with EFBIG instead of ending the process.
inline void catchFileSizeLimitSignal() {
    struct sigaction action = {};
    action.sa_handler = [](int) {};
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGXFSZ, &action, nullptr);
}

} // namespace brixolan::test

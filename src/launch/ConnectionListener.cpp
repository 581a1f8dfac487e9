#include "launch/ConnectionListener.h"

#include "launch/LocalConnection.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace brixolan {

namespace {

// Connections taken in one turn of the event loop, so that a flood never
// holds the loop up.
constexpr int kPerTurn = 64;
// A wait before trying again where nothing can be taken now (no spare
// descriptor, the kernel out of memory): the notifier would fire at once.
constexpr int kPauseMs = 100;

// Any descriptor will do as a spare: a copy of the listening one is at hand.
int spareOf(int fd) {
    return ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
}

} // namespace

ConnectionListener::ConnectionListener(int listeningFd, int maxHeld, QObject* parent)
    : QObject(parent), m_fd(listeningFd), m_spare(spareOf(listeningFd)), m_maxHeld(maxHeld) {
    m_notifier = new QSocketNotifier(qintptr(m_fd), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ConnectionListener::acceptWaiting);
}

ConnectionListener::~ConnectionListener() {
    close();
}

void ConnectionListener::close() {
    if (m_fd < 0) return;
    delete m_notifier;
    m_notifier = nullptr;
    ::close(m_fd);
    m_fd = -1;
    if (m_spare >= 0) ::close(m_spare);
    m_spare = -1;
}

void ConnectionListener::pause() {
    m_notifier->setEnabled(false);
    QTimer::singleShot(kPauseMs, this, [this] {
        if (m_notifier) m_notifier->setEnabled(true);
    });
}

// Out of descriptors: the spare one makes room for the connection, which is
// closed at once, so that it leaves the queue; the launch behind it tries
// again.
bool ConnectionListener::dropOne() {
    if (m_spare < 0) m_spare = spareOf(m_fd);
    if (m_spare < 0) return false;
    ::close(m_spare);
    const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd >= 0) ::close(fd);
    m_spare = spareOf(m_fd);
    return fd >= 0 || errno == EAGAIN || errno == EWOULDBLOCK;
}

void ConnectionListener::acceptWaiting() {
    for (int turn = 0; turn < kPerTurn && m_fd >= 0; ++turn) {
        const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            switch (errno) {
            case EAGAIN:
#if EWOULDBLOCK != EAGAIN
            case EWOULDBLOCK:
#endif
                return;
            case EINTR:
            case ECONNABORTED:
            case EPROTO:
                continue;
            case EMFILE:
            case ENFILE:
                if (dropOne()) continue;
                pause();
                return;
            default:
                pause();
                return;
            }
        }
        // Over the bound: closed at once, as a busy copy's; the launch tries again.
        if (m_held >= m_maxHeld) {
            ::close(fd);
            continue;
        }
        auto* connection = new LocalConnection(fd, this);
        ++m_held;
        connect(connection, &QObject::destroyed, this, [this] { --m_held; });
        emit connectionTaken(connection);
    }
}

} // namespace brixolan

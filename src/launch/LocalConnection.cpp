#include "launch/LocalConnection.h"

#include <QSocketNotifier>

#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace brixolan {

namespace {

// Read at each turn of the event loop: a message longer than this comes in
// several turns, and a peer that floods never holds the loop up.
constexpr qsizetype kChunkBytes = 16 * 1024;

} // namespace

LocalConnection::LocalConnection(int fd, QObject* parent) : QObject(parent), m_fd(fd) {
    m_notifier = new QSocketNotifier(qintptr(m_fd), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &LocalConnection::readSome);
}

LocalConnection::~LocalConnection() {
    if (m_fd >= 0) ::close(m_fd);
}

bool LocalConnection::sendAtOnce(const QByteArray& bytes) {
    if (m_fd < 0) return false;
    // MSG_NOSIGNAL: a peer gone is an answer, not a SIGPIPE.
    ssize_t n = -1;
    do {
        n = ::send(m_fd, bytes.constData(), size_t(bytes.size()), MSG_DONTWAIT | MSG_NOSIGNAL);
    } while (n < 0 && errno == EINTR);
    return n == bytes.size();
}

void LocalConnection::close() {
    if (m_fd < 0) return;
    // Disabled, not deleted: this may run from its own activation.
    m_notifier->setEnabled(false);
    ::close(m_fd);
    m_fd = -1;
    emit closed();
}

void LocalConnection::readSome() {
    QByteArray bytes(kChunkBytes, Qt::Uninitialized);
    const ssize_t n = ::recv(m_fd, bytes.data(), size_t(bytes.size()), 0);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
    if (n <= 0) {
        close();
        return;
    }
    bytes.truncate(n);
    emit received(bytes);
}

} // namespace brixolan

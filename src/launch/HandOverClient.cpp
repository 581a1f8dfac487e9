#include "launch/HandOverClient.h"

#include "launch/HandOverMessage.h"
#include "launch/LaunchWait.h"
#include "launch/NameClaim.h"
#include "launch/SingleInstance.h"
#include "launch/SocketAddress.h"

#include "core/storage/RawPaths.h"

#include <QScopeGuard>

#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brixolan::HandOverClient {

namespace {

// What connecting to a name meets.
enum class Connect { Connected, QueueFull, Refused };

// A connection to the name, without waiting: fd is the connected socket.
Connect connectTo(const QByteArray& path, int& fd) {
    fd = -1;
    const SocketAddress address(path);
    if (!address.valid()) return Connect::Refused;
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (s < 0) return Connect::Refused;
    if (::connect(s, address.address(), address.size()) == 0) {
        fd = s;
        return Connect::Connected;
    }
    // A copy is there, its queue full: it has not taken connections for a
    // while. Anything else (refused, nothing there, not a socket) is nobody:
    // a dead copy's socket refuses.
    const Connect result = errno == EAGAIN ? Connect::QueueFull : Connect::Refused;
    ::close(s);
    return result;
}

// Whether the peer is a process of this user's: nothing else is handed a
// document, whatever a name or a record leads to.
bool peerIsThisUser(int fd) {
    ucred peer = {};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
}

// The message sent, and the answer awaited for the rest of the wait.
Reach sendAndAwait(int fd, const QByteArray& message, LaunchWait& wait) {
    for (qsizetype sent = 0; sent < message.size();) {
        if (!wait.waitFor(fd, POLLOUT)) return Reach::Alive;
        const ssize_t n = ::send(fd, message.constData() + sent, size_t(message.size() - sent), MSG_NOSIGNAL);
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        if (n <= 0) return Reach::Closed;
        sent += n;
    }
    QByteArray answer;
    while (answer.size() < HandOverMessage::kAck.size()) {
        if (!wait.waitFor(fd, POLLIN)) return Reach::Alive;
        char buffer[8];
        const ssize_t n = ::recv(fd, buffer, size_t(HandOverMessage::kAck.size() - answer.size()), 0);
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        if (n <= 0) return Reach::Closed;
        answer.append(buffer, n);
    }
    return answer == HandOverMessage::kAck ? Reach::Answered : Reach::Closed;
}

} // namespace

bool NameTries::spent(const QByteArray& path) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_tries.value(path) >= kPerName;
}

void NameTries::count(const QByteArray& path) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    ++m_tries[path];
}

bool aliveAt(const QByteArray& path) {
    int fd = -1;
    const Connect c = connectTo(path, fd);
    if (fd >= 0) ::close(fd);
    return c != Connect::Refused;
}

Reach handOff(const QByteArray& message, const QStringList& names, int only, LaunchWait& wait,
              NameTries& tries) {
    // The names in their order: the first that a copy of ours holds is its.
    for (int i = 0; i < names.size(); ++i) {
        if (only >= 0 && i != only) continue;
        if (!NameClaim::markedAsOurs(names[i])) continue;
        // A socket of this user's at the name itself: a link there is never followed.
        const QByteArray path = RawPaths::bytes(names[i]);
        struct stat st = {};
        if (::lstat(path.constData(), &st) != 0 || !S_ISSOCK(st.st_mode) || st.st_uid != ::geteuid())
            continue;
        // Sent a few times at most: a copy that closes the connection
        // unanswered (it is quitting, or busy with other connections) took
        // nothing and is tried again at a later turn; one that has done so
        // every time is a copy that never answers, which is alive.
        if (tries.spent(path)) return Reach::Alive;
        int fd = -1;
        const Connect c = connectTo(path, fd);
        if (c == Connect::Refused) continue;
        const auto closeIt = qScopeGuard([fd] {
            if (fd >= 0) ::close(fd);
        });
        if (c == Connect::QueueFull) return Reach::Alive;
        if (!peerIsThisUser(fd)) continue;
        const Reach reach = sendAndAwait(fd, message, wait);
        if (reach == Reach::Closed) tries.count(path);
        return reach;
    }
    return Reach::Nobody;
}

Reach handOff(const QByteArray& message, const QStringList& ownNames, LaunchWait& wait, NameTries& tries) {
    // A record edited to lead elsewhere (to no copy of ours) is no word.
    if (const std::optional<CopyRecord>& record = wait.record(); record && !record->firstName.isEmpty()) {
        const QStringList names = SingleInstance::serverNames(RawPaths::text(record->firstName));
        const Reach reach = handOff(message, names, record->nameIndex, wait, tries);
        if (reach != Reach::Nobody) return reach;
    }
    return handOff(message, ownNames, -1, wait, tries);
}

} // namespace brixolan::HandOverClient

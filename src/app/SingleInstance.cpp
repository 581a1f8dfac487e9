// The hand-over channel: a later launch's documents sent over a local socket
// to the running copy, which listens, reads them and answers.

#include "app/SingleInstance.h"

#include "files/FileOpen.h"
#include "files/FnctsFiles.h"
#include "files/RawPaths.h"
#include "util/Fncts.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace brixolan {

namespace {

// One message: the greeting line, then the launch's token (its activation
// token and its startup id, each when it has one, as "NAME=" and the bytes),
// then each document's absolute path as its bytes, each field ended by a NUL
// byte (which neither holds), then a NUL byte. The answer is the
// acknowledgement line. Both ends are the same build.
const QByteArray kGreeting = QByteArrayLiteral("brixolan-documents-2\n");
const QByteArray kAck = QByteArrayLiteral("ok\n");
const QByteArray kActivationField = QByteArrayLiteral("XDG_ACTIVATION_TOKEN=");
const QByteArray kStartupIdField = QByteArrayLiteral("DESKTOP_STARTUP_ID=");
constexpr qint64 kMaxMessageBytes = 64 * 1024;
constexpr int kMaxDocuments = 64;
constexpr int kServerReadMs = 2000;
constexpr int kTurnMs = 50;
// Connections waiting to be taken, as Qt's own listening has it.
constexpr int kListenBacklog = 50;
// The first name and this many more.
constexpr int kFallbackNames = 3;

// Parses a whole message; false when it is not one (yet).
bool parseMessage(const QByteArray& bytes, QStringList& documents, LaunchToken& token) {
    if (!bytes.startsWith(kGreeting)) return false;
    documents.clear();
    token = {};
    qsizetype at = kGreeting.size();
    for (;;) {
        const qsizetype end = bytes.indexOf('\0', at);
        if (end < 0) return false;
        if (end == at) return end + 1 == bytes.size(); // the last NUL ends it, nothing after
        const QByteArray path = bytes.mid(at, end - at);
        // A token beyond its bound is none.
        QByteArray* field = path.startsWith(kActivationField) ? &token.activation
                            : path.startsWith(kStartupIdField) ? &token.startupId
                                                               : nullptr;
        if (field) {
            const QByteArray value = path.mid(path.indexOf('=') + 1);
            if (value.size() <= LaunchToken::kMaxBytes) *field = value;
            at = end + 1;
            continue;
        }
        if (!path.startsWith('/') || documents.size() >= kMaxDocuments) return false;
        documents << RawPaths::text(path);
        at = end + 1;
    }
}

// Only what the running program takes: absolute paths, at most
// kMaxDocuments in kMaxMessageBytes, the last ones kept (of several
// documents handed over during start-up only the last is opened). Anything
// more would never be answered; `leftOut`, when given, receives it.
QByteArray buildMessage(const QStringList& documents, const LaunchToken& token, QStringList* leftOut = nullptr) {
    QByteArray head = kGreeting;
    // Taken from the environment within their bound, and without a NUL.
    if (!token.activation.isEmpty()) head += kActivationField + token.activation + '\0';
    if (!token.startupId.isEmpty()) head += kStartupIdField + token.startupId + '\0';
    QStringList kept;
    for (const QString& doc : documents) {
        const QByteArray path = RawPaths::bytes(doc);
        if (path.startsWith('/') && !path.contains('\0') && head.size() + path.size() + 2 <= kMaxMessageBytes)
            kept << doc;
        else if (leftOut)
            *leftOut << doc;
    }
    QList<QByteArray> paths;
    for (const QString& doc : std::as_const(kept))
        paths << RawPaths::bytes(doc);
    qint64 size = head.size() + 1;
    for (const QByteArray& path : std::as_const(paths)) size += path.size() + 1;
    while (!paths.isEmpty() && (paths.size() > kMaxDocuments || size > kMaxMessageBytes)) {
        size -= paths.first().size() + 1;
        paths.removeFirst();
        if (leftOut) *leftOut << kept.takeFirst();
    }
    QByteArray message = head;
    for (const QByteArray& path : std::as_const(paths)) message += path + '\0';
    message += '\0';
    return message;
}

// A socket address for a path; false when the path does not fit.
bool addressOf(const QByteArray& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || size_t(path.size()) >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return true;
}

int remainingMs(const QDeadlineTimer& deadline) {
    return int(qBound(qint64(0), deadline.remainingTime(), qint64(60000)));
}

// What connecting to a name meets.
enum class Connect { Connected, QueueFull, Refused };

// A connection to the name, without waiting: fd is the connected socket.
Connect connectTo(const QByteArray& path, int& fd) {
    fd = -1;
    sockaddr_un address;
    if (!addressOf(path, address)) return Connect::Refused;
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (s < 0) return Connect::Refused;
    if (::connect(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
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

// Whether a living copy listens under the name.
bool aliveAt(const QByteArray& path) {
    int fd = -1;
    const Connect c = connectTo(path, fd);
    if (fd >= 0) ::close(fd);
    return c != Connect::Refused;
}

bool waitFor(int fd, short events, const QDeadlineTimer& deadline) {
    for (;;) {
        pollfd p = {fd, events, 0};
        const int n = ::poll(&p, 1, remainingMs(deadline));
        if (n > 0) return true;
        if (n == 0) return false;
        if (errno != EINTR) return true; // the call that follows says what is wrong
    }
}

// Hex digits of the first bytes of the path's digest.
QString digestOf(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).left(8).toHex());
}

} // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent), m_lock(defaultLockPath()) {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    m_serverPath = serverPathFor(runtime, Fncts::DossierPref);
    m_names = serverNames(m_serverPath);
}

SingleInstance::SingleInstance(QString serverPath, QString lockPath, QObject* parent)
    : QObject(parent), m_serverPath(std::move(serverPath)), m_names(serverNames(m_serverPath)),
      m_lock(std::move(lockPath)) {}

SingleInstance::~SingleInstance() {
    removeName();
    if (m_server) m_server->close();
}

QString SingleInstance::serverPathFor(const QString& runtimeFolder, const QString& dataFolder) {
    if (runtimeFolder.isEmpty()) return {};
    // Resolved where it can be: the folder reached through a link is the
    // same folder, and one put in place of another takes its name.
    QByteArray folder = RawPaths::bytes(dataFolder);
    if (char* resolved = ::realpath(folder.constData(), nullptr)) {
        folder = resolved;
        std::free(resolved);
    }
    return QDir(runtimeFolder).filePath(QLatin1String(Fncts::AppIdentifier) + QLatin1Char('-') + digestOf(folder) +
                                        QStringLiteral(".socket"));
}

QStringList SingleInstance::serverNames(const QString& serverPath) {
    if (serverPath.isEmpty()) return {};
    QStringList names{serverPath};
    for (int i = 1; i <= kFallbackNames; ++i) names << serverPath + QLatin1Char('.') + QString::number(i);
    return names;
}

QString SingleInstance::defaultLockPath() {
    // The data folder, made now if needed (its own rules apply: an older
    // folder is taken over the same way as at the window's opening), so that
    // a first launch is locked too.
    if (!Fncts::DefDossAppDataPref()) return {};
    return QDir(Fncts::DossierPref).filePath(QStringLiteral(".running.lock"));
}

bool SingleInstance::listening() const { return m_server && m_server->isListening(); }

QString SingleInstance::listeningName() const { return listening() ? m_listeningName : QString(); }

SingleInstance::Reach SingleInstance::handOff(const QByteArray& message, const QDeadlineTimer& deadline) const {
    // The names in their order: the first that a copy holds is its.
    for (const QString& name : m_names) {
        int fd = -1;
        const Connect c = connectTo(RawPaths::bytes(name), fd);
        if (c == Connect::Refused) continue;
        if (c == Connect::QueueFull) return Reach::Alive;
        const auto closeIt = qScopeGuard([fd] { ::close(fd); });
        // Sent: the answer is awaited on this connection for the rest of the
        // wait, and the documents are never sent to this copy again. A copy
        // that closes the connection unanswered (it is quitting) took
        // nothing: the next turns wait for its lock.
        for (qsizetype sent = 0; sent < message.size();) {
            if (!waitFor(fd, POLLOUT, deadline)) return Reach::Alive;
            const ssize_t n = ::send(fd, message.constData() + sent, size_t(message.size() - sent), MSG_NOSIGNAL);
            if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
            if (n <= 0) return Reach::Closed;
            sent += n;
        }
        QByteArray answer;
        while (answer.size() < kAck.size()) {
            if (!waitFor(fd, POLLIN, deadline)) return Reach::Alive;
            char buffer[8];
            const ssize_t n = ::recv(fd, buffer, size_t(kAck.size() - answer.size()), 0);
            if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
            if (n <= 0) return Reach::Closed;
            answer.append(buffer, n);
        }
        return answer == kAck ? Reach::Answered : Reach::Closed;
    }
    return Reach::Nobody;
}

QStringList SingleInstance::leftOutOfHandOver(const QStringList& documents) {
    QStringList leftOut;
    buildMessage(documents, WindowActivation::launchToken(), &leftOut);
    return leftOut;
}

bool SingleInstance::handOver(const QStringList& documents, int waitMs) const {
    const QByteArray message = buildMessage(documents, WindowActivation::launchToken());
    return handOff(message, QDeadlineTimer(waitMs)) == Reach::Answered;
}

SingleInstance::Outcome SingleInstance::settle(const QStringList& documents, int waitMs) {
    const QByteArray message = buildMessage(documents, WindowActivation::launchToken());
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        // A running copy answers; one that is starting listens soon after it
        // has taken the lock.
        const Reach reach = handOff(message, deadline);
        if (reach == Reach::Answered) return Outcome::HandedOff;
        // A copy that was heard and neither answered nor closed is alive,
        // whatever the lock says (its folder may have been replaced under
        // it): this launch never starts beside it, nor removes its socket.
        // A dead copy's socket refuses, so a crash still leads here.
        if (reach != Reach::Alive) {
            // On a file system that refuses every lock the socket alone decides.
            if (m_lock.tryTake() != LaunchLock::Result::Held && listen()) return Outcome::Primary;
        }
        if (deadline.hasExpired()) {
            qWarning("Brixolan: another copy holds the lock or the socket and does not answer.");
            return Outcome::Failed;
        }
        QThread::msleep(kTurnMs);
    }
}

namespace {

// Names are claimed one at a time in a runtime folder, where a file there
// can be locked (a local folder, even when the data folder's file system
// refuses every lock): two launches that find no copy never both take a
// name, nor one of them remove the other's socket. A record lock, held for
// the claim alone; -1 where there is none, and the claim goes on without.
int lockClaims(const QString& serverPath) {
    const QByteArray path = RawPaths::bytes(serverPath) + ".lock";
    const int fd = FileOpen::regular(path, O_RDWR | O_CREAT, 0600);
    if (fd < 0) return -1;
    struct flock whole = {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    // A claim takes microseconds; a copy stopped in the middle of one is
    // waited for a second at most.
    for (int turn = 0; turn < 100; ++turn) {
        if (::fcntl(fd, F_OFD_SETLK, &whole) == 0) return fd;
        if (errno != EAGAIN && errno != EACCES && errno != EINTR) break;
        QThread::msleep(10);
    }
    ::close(fd);
    return -1;
}

} // namespace

bool SingleInstance::listen() {
    if (m_names.isEmpty()) return true;
    const int claims = lockClaims(m_serverPath);
    const auto unlockClaims = qScopeGuard([claims] {
        if (claims >= 0) ::close(claims);
    });
    // The lock is kept even when no socket can exist.
    for (const QString& name : std::as_const(m_names)) {
        switch (claim(name)) {
        case Claim::Listening: return true;
        case Claim::Alive: return false;
        case Claim::Blocked: break;
        }
    }
    qWarning("Brixolan: no name to listen under; later launches cannot reach this copy.");
    return true;
}

SingleInstance::Claim SingleInstance::claim(const QString& name) {
    const QByteArray path = RawPaths::bytes(name);
    const QByteArray folder = QFile::encodeName(QFileInfo(m_serverPath).absolutePath());
    static std::atomic<int> serial = 0;
    const QByteArray aside = folder + "/.brixolan-" + QByteArray::number(::getpid()) + '-' +
                             QByteArray::number(++serial);
    // What is in the way goes, unless it cannot: a folder that is not this
    // user's or not empty, or what this user may not remove. A living copy's
    // socket stays, and that copy is handed the documents. What is removed
    // is first set aside and looked at there, so that a socket another
    // launch has just put at the name (where no lock decides) is given back.
    struct stat st = {};
    if (::lstat(path.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            if (st.st_uid != ::geteuid() || ::rmdir(path.constData()) != 0) return Claim::Blocked;
        } else {
            if (S_ISSOCK(st.st_mode) && aliveAt(path)) return Claim::Alive;
            if (::rename(path.constData(), aside.constData()) == 0) {
                struct stat moved = {};
                if (::lstat(aside.constData(), &moved) == 0 && S_ISSOCK(moved.st_mode) && aliveAt(aside)) {
                    ::link(aside.constData(), path.constData());
                    ::unlink(aside.constData());
                    return Claim::Alive;
                }
                ::unlink(aside.constData());
            } else if (errno != ENOENT) {
                return Claim::Blocked;
            }
        }
    }
    // Listening first under a name of its own, reachable by this user only,
    // then given the name in one step that fails if the name is taken
    // meanwhile: a launch never meets a socket that does not answer yet, and
    // two launches never both take the name.
    sockaddr_un address;
    if (!addressOf(path, address) || !addressOf(aside, address)) return Claim::Blocked;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return Claim::Blocked;
    auto closeIt = qScopeGuard([fd] { ::close(fd); });
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return Claim::Blocked;
    const auto removeAside = qScopeGuard([&aside] { ::unlink(aside.constData()); });
    if (::chmod(aside.constData(), 0600) != 0 || ::listen(fd, kListenBacklog) != 0) return Claim::Blocked;
    if (::link(aside.constData(), path.constData()) != 0)
        return errno == EEXIST ? Claim::Alive : Claim::Blocked;
    struct stat named = {};
    ::lstat(path.constData(), &named);
    m_server = new QLocalServer(this);
    if (!m_server->listen(qintptr(fd))) {
        ::unlink(path.constData());
        delete m_server;
        m_server = nullptr;
        return Claim::Blocked;
    }
    closeIt.dismiss();
    m_listeningName = name;
    m_socketDevice = named.st_dev;
    m_socketInode = named.st_ino;
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    return Claim::Listening;
}

void SingleInstance::removeName() {
    if (m_listeningName.isEmpty()) return;
    // Only while the name still leads to this copy's socket.
    const QByteArray path = RawPaths::bytes(m_listeningName);
    struct stat st = {};
    if (::lstat(path.constData(), &st) == 0 && st.st_dev == m_socketDevice && st.st_ino == m_socketInode)
        ::unlink(path.constData());
    m_listeningName.clear();
}

void SingleInstance::stopListening() {
    if (!m_server) return;
    // The name goes, and the connections not taken yet are refused.
    removeName();
    m_server->close();
    // A launch still sending its message is cut off now, and goes back to
    // waiting for the lock. One whose message was read is left to its
    // answer, which finds this copy no longer listening.
    for (QLocalSocket* socket : m_server->findChildren<QLocalSocket*>(Qt::FindDirectChildrenOnly))
        socket->abort();
}

namespace {

// Whether the launch still waits for its answer. It may have given up (its
// wait is over) and closed its end, which Qt shows only once it has read
// the close: the socket itself says so without reading.
bool launchStillWaits(const QLocalSocket& socket) {
    const qintptr fd = socket.socketDescriptor();
    if (socket.state() != QLocalSocket::ConnectedState || fd < 0) return false;
    char byte = 0;
    // 0: closed. A byte: more than one message, which no launch sends.
    return ::recv(int(fd), &byte, 1, MSG_PEEK | MSG_DONTWAIT) < 0 &&
           (errno == EAGAIN || errno == EWOULDBLOCK);
}

} // namespace

void SingleInstance::acceptConnections() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // A client that never finishes its message is dropped.
        QTimer::singleShot(kServerReadMs, socket, [socket] { socket->abort(); });
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer] {
            *buffer += socket->read(kMaxMessageBytes + 1 - buffer->size());
            if (buffer->size() > kMaxMessageBytes) {
                socket->abort();
                return;
            }
            QStringList documents;
            LaunchToken token;
            if (!parseMessage(*buffer, documents, token)) return;
            disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
            // From here the connection is its answer's alone.
            socket->setParent(this);
            // Answered and opened in one call from the event loop: a quit
            // taken before it, or a launch that has given up meanwhile,
            // leaves the message unanswered and changes nothing; once
            // answered the documents are this copy's. The launch has its
            // answer before anything opens.
            QTimer::singleShot(0, this, [this, socket = QPointer<QLocalSocket>(socket), documents, token] {
                if (!socket) return;
                if (!listening() || !launchStillWaits(*socket)) {
                    socket->abort();
                    return;
                }
                socket->write(kAck);
                socket->flush();
                socket->disconnectFromServer();
                emit documentsReceived(documents, token);
            });
        });
    }
}

} // namespace brixolan

// The hand-over channel: a later launch's documents sent over a local socket
// to the running copy, which listens, reads them and answers.

#include "launch/SingleInstance.h"

#include "launch/ConnectionListener.h"
#include "launch/CopyRecord.h"
#include "launch/HandOverMessage.h"
#include "launch/LocalConnection.h"
#include "launch/SocketAddress.h"

#include "core/storage/FileOpen.h"
#include "core/storage/DataFolderNames.h"
#include "documents/DataFolder.h"
#include "util/Fncts.h"
#include "core/storage/RawPaths.h"
#include "core/storage/RuntimeFolder.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QScopeGuard>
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
#include <unistd.h>

namespace brixolan {

namespace {

constexpr int kServerReadMs = 2000;
constexpr int kTurnMs = 50;
// Connections waiting to be taken, as Qt's own listening has it, and those
// held at once (a launch's lasts milliseconds; a client that holds more
// gets nothing more).
constexpr int kListenBacklog = 50;
constexpr int kMaxConnections = 32;
// A copy that says it is starting is waited for while it says so, up to
// this many times the launch's wait (a minute for its 5 s): a cold start on
// a slow disk takes that long, a copy that hangs in its start-up longer.
constexpr int kStartingWaitFactor = 12;
// The first name and this many more.
constexpr int kFallbackNames = 3;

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

// Whether a living copy listens under the name.
bool aliveAt(const QByteArray& path) {
    int fd = -1;
    const Connect c = connectTo(path, fd);
    if (fd >= 0) ::close(fd);
    return c != Connect::Refused;
}

// Whether the peer is a process of this user's: nothing else is handed a
// document, whatever a name or a record leads to.
bool peerIsThisUser(int fd) {
    ucred peer = {};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
}

// The file whose record locks serialise the claims of a first name's names
// (byte 0) and say which of them a copy of ours listens under (byte 1 + i,
// held for the copy's whole run). In the runtime folder: local, where locks
// work even when the data folder's file system refuses them.
QByteArray claimsFileOf(const QString& firstName) { return RawPaths::bytes(firstName) + ".lock"; }

flock byteOf(short type, int index) {
    flock range = {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = index;
    range.l_len = 1;
    return range;
}

// Whether a copy of ours listens under the name of that index: only a
// socket that bears the mark is ever connected to. One whose mark cannot be
// read is not ours.
bool markedAsOurs(const QString& firstName, int index) {
    const int fd = FileOpen::regular(claimsFileOf(firstName), O_RDONLY);
    if (fd < 0) return false;
    flock probe = byteOf(F_WRLCK, 1 + index);
    const int got = ::fcntl(fd, F_OFD_GETLK, &probe);
    ::close(fd);
    return got == 0 && probe.l_type != F_UNLCK;
}

// Whether a process listens on a socket bound at the path, as the kernel
// lists them: asked without connecting, so that another program's socket
// never sees a connection of ours.
bool listenedAt(const QByteArray& path) {
    QFile sockets(QStringLiteral("/proc/net/unix"));
    if (!sockets.open(QIODevice::ReadOnly)) return true; // cannot tell: its name is left to it
    const QByteArray table = sockets.readAll();
    // Num RefCount Protocol Flags Type St Inode Path; __SO_ACCEPTCON in Flags.
    constexpr uint kAcceptConnections = 0x10000;
    for (const QByteArray& line : table.split('\n')) {
        // Seven fields, then one space and the path, which may hold spaces.
        QList<QByteArray> fields;
        qsizetype at = 0;
        while (fields.size() < 7 && at < line.size()) {
            while (at < line.size() && line[at] == ' ')
                ++at;
            const qsizetype start = at;
            while (at < line.size() && line[at] != ' ')
                ++at;
            fields << line.mid(start, at - start);
        }
        if (fields.size() < 7 || !(fields[3].toUInt(nullptr, 16) & kAcceptConnections)) continue;
        if (line.mid(at + 1) == path) return true;
    }
    return false;
}

} // namespace

// How long a launch waits: its wait, given again each time the copy that
// holds the lock says it is still starting (its record is read every turn),
// up to the starting bound.
class LaunchWait {
public:
    LaunchWait(const LaunchLock& lock, int waitMs)
        : m_lock(lock), m_waitMs(waitMs), m_deadline(waitMs),
          m_bound(qint64(waitMs) * kStartingWaitFactor) {}

    // Whether another copy holds the lock: only then is its record read.
    void lockHeldByOther(bool held) {
        m_readRecord = held;
        m_record.reset();
        m_lastRead = QDeadlineTimer(0);
    }
    const std::optional<CopyRecord>& record() {
        if (m_readRecord && m_lastRead.hasExpired()) {
            m_record = CopyRecord::parse(m_lock.read(CopyRecord::kMaxBytes));
            m_lastRead = QDeadlineTimer(kTurnMs);
            if (m_record && m_record->state == CopyRecord::State::Starting && !m_bound.hasExpired())
                m_deadline = std::min(QDeadlineTimer(m_waitMs), m_bound);
        }
        return m_record;
    }
    int remainingMs() {
        record();
        return int(qBound(qint64(0), m_deadline.remainingTime(), qint64(kTurnMs)));
    }
    bool expired() { return remainingMs() == 0; }

private:
    const LaunchLock& m_lock;
    const int m_waitMs;
    QDeadlineTimer m_deadline;
    const QDeadlineTimer m_bound;
    bool m_readRecord = false;
    std::optional<CopyRecord> m_record;
    QDeadlineTimer m_lastRead;
};

namespace {

bool waitFor(int fd, short events, LaunchWait& wait) {
    for (;;) {
        const int ms = wait.remainingMs();
        if (ms == 0) return false;
        pollfd p = {fd, events, 0};
        const int n = ::poll(&p, 1, ms);
        if (n > 0) return true;
        if (n < 0 && errno != EINTR) return true; // the call that follows says what is wrong
    }
}

// Hex digits of the first bytes of the path's digest.
QString digestOf(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).left(8).toHex());
}

} // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent), m_lock(defaultLockPath()) {
    m_serverPath = serverPathFor(RawPaths::text(RuntimeFolder::path()), Fncts::DossierPref);
    m_names = serverNames(m_serverPath);
}

SingleInstance::SingleInstance(QString serverPath, QString lockPath, QObject* parent)
    : QObject(parent), m_serverPath(std::move(serverPath)), m_names(serverNames(m_serverPath)),
      m_lock(std::move(lockPath)) {}

SingleInstance::~SingleInstance() { stopListening(); }

QString SingleInstance::serverPathFor(const QString& runtimeFolder, const QString& dataFolder) {
    if (runtimeFolder.isEmpty()) return {};
    // Resolved where it can be: the folder reached through a link is the
    // same folder, and one put in place of another takes its name.
    QByteArray folder = RawPaths::bytes(dataFolder);
    if (char* resolved = ::realpath(folder.constData(), nullptr)) {
        folder = resolved;
        std::free(resolved);
    }
    QByteArray runtime = RawPaths::bytes(runtimeFolder);
    while (runtime.size() > 1 && runtime.endsWith('/')) runtime.chop(1);
    return RawPaths::text(runtime + (runtime == "/" ? "" : "/") + Fncts::AppIdentifier + '-' +
                          digestOf(folder).toLatin1() + ".socket");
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

bool SingleInstance::listening() const { return m_listener && m_listener->isListening(); }

QString SingleInstance::listeningName() const { return listening() ? m_listeningName : QString(); }

SingleInstance::Reach SingleInstance::handOff(const QByteArray& message, const QStringList& names, int only,
                                              LaunchWait& wait) const {
    // The names in their order: the first that a copy of ours holds is its.
    for (int i = 0; i < names.size(); ++i) {
        if (only >= 0 && i != only) continue;
        if (!markedAsOurs(names.first(), i)) continue;
        // A socket of this user's at the name itself: a link there is never followed.
        const QByteArray path = RawPaths::bytes(names[i]);
        struct stat st = {};
        if (::lstat(path.constData(), &st) != 0 || !S_ISSOCK(st.st_mode) || st.st_uid != ::geteuid())
            continue;
        int fd = -1;
        const Connect c = connectTo(path, fd);
        if (c == Connect::Refused) continue;
        if (c == Connect::QueueFull) return Reach::Alive;
        const auto closeIt = qScopeGuard([fd] { ::close(fd); });
        if (!peerIsThisUser(fd)) continue;
        // Sent: the answer is awaited on this connection for the rest of the
        // wait, and the documents are never sent to this copy again. A copy
        // that closes the connection unanswered (it is quitting, or busy with
        // other connections) took nothing: the next turns try again.
        for (qsizetype sent = 0; sent < message.size();) {
            if (!waitFor(fd, POLLOUT, wait)) return Reach::Alive;
            const ssize_t n =
                ::send(fd, message.constData() + sent, size_t(message.size() - sent), MSG_NOSIGNAL);
            if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
            if (n <= 0) return Reach::Closed;
            sent += n;
        }
        QByteArray answer;
        while (answer.size() < HandOverMessage::kAck.size()) {
            if (!waitFor(fd, POLLIN, wait)) return Reach::Alive;
            char buffer[8];
            const ssize_t n = ::recv(fd, buffer, size_t(HandOverMessage::kAck.size() - answer.size()), 0);
            if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
            if (n <= 0) return Reach::Closed;
            answer.append(buffer, n);
        }
        return answer == HandOverMessage::kAck ? Reach::Answered : Reach::Closed;
    }
    return Reach::Nobody;
}

SingleInstance::Reach SingleInstance::handOff(const QByteArray& message, LaunchWait& wait) const {
    // The copy that holds the lock says where it listens, whatever this
    // launch's runtime folder is; without a word from it, the names.
    // A record edited to lead elsewhere (to no copy of ours) is no word.
    if (const std::optional<CopyRecord>& record = wait.record(); record && !record->firstName.isEmpty()) {
        const Reach reach =
            handOff(message, serverNames(RawPaths::text(record->firstName)), record->nameIndex, wait);
        if (reach != Reach::Nobody) return reach;
    }
    return handOff(message, m_names, -1, wait);
}

QStringList SingleInstance::leftOutOfHandOver(const QStringList& documents) {
    QStringList leftOut;
    HandOverMessage::build(documents, WindowActivation::launchToken(), &leftOut);
    return leftOut;
}

bool SingleInstance::handOver(const QStringList& documents, int waitMs) const {
    const QByteArray message = HandOverMessage::build(documents, WindowActivation::launchToken());
    LaunchWait wait(m_lock, waitMs);
    wait.lockHeldByOther(true);
    return handOff(message, wait) == Reach::Answered;
}

SingleInstance::Outcome SingleInstance::settle(const QStringList& documents, int waitMs) {
    const QByteArray message = HandOverMessage::build(documents, WindowActivation::launchToken());
    LaunchWait wait(m_lock, waitMs);
    for (;;) {
        const LaunchLock::Result lock = m_lock.tryTake();
        // Said at once, before anything else: a launch meanwhile waits for
        // this copy's start-up, not for an earlier copy's record.
        if (lock == LaunchLock::Result::Taken && !m_recorded) record(CopyRecord::State::Starting);
        wait.lockHeldByOther(lock == LaunchLock::Result::Held);
        const Reach reach = handOff(message, wait);
        if (reach == Reach::Answered) return Outcome::HandedOff;
        // A copy that was heard and neither answered nor closed is alive,
        // whatever the lock says (its folder may have been replaced under
        // it): this launch never starts beside it, nor removes its socket.
        // A dead copy's socket refuses, so a crash still leads here. On a
        // file system that refuses every lock the socket alone decides.
        if (reach != Reach::Alive && lock != LaunchLock::Result::Held && listen()) {
            record(CopyRecord::State::Starting);
            // Up once its event loop runs, where launches are answered (and
            // where none can reach it, so that they wait no longer).
            QTimer::singleShot(0, this, [this] { record(CopyRecord::State::Up); });
            return Outcome::Primary;
        }
        if (wait.expired()) {
            qWarning("Brixolan: another copy holds the lock or the socket and does not answer.");
            return Outcome::Failed;
        }
        QThread::msleep(kTurnMs);
    }
}

void SingleInstance::record(CopyRecord::State state) {
    CopyRecord record;
    record.state = state;
    if (listening()) {
        record.firstName = RawPaths::bytes(m_names.first());
        record.nameIndex = int(m_names.indexOf(m_listeningName));
    }
    m_recorded = m_lock.write(record.encode()) || m_recorded;
}

namespace {

// Names are claimed one at a time in a runtime folder, where a file there
// can be locked (a local folder, even when the data folder's file system
// refuses every lock): two launches that find no copy never both take a
// name, nor one of them remove the other's socket, nor take another's
// socket not marked yet for a stranger's. A record lock, held for the claim
// alone; -1 where there is none, and the claim goes on without.
int lockClaims(const QString& firstName) {
    const int fd = FileOpen::regular(claimsFileOf(firstName), O_RDWR | O_CREAT, 0600);
    if (fd < 0) return -1;
    const flock claims = byteOf(F_WRLCK, 0);
    // A claim takes microseconds; a copy stopped in the middle of one is
    // waited for a second at most.
    for (int turn = 0; turn < 100; ++turn) {
        if (::fcntl(fd, F_OFD_SETLK, &claims) == 0) return fd;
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
    for (int i = 0; i < m_names.size(); ++i) {
        switch (claim(i)) {
        case Claim::Listening: return true;
        case Claim::Alive: return false;
        case Claim::Blocked: break;
        }
    }
    qWarning("Brixolan: no name to listen under; later launches cannot reach this copy.");
    return true;
}

SingleInstance::Claim SingleInstance::claim(int index) {
    const QString& name = m_names[index];
    const QByteArray path = RawPaths::bytes(name);
    const QByteArray first = RawPaths::bytes(m_serverPath);
    const QByteArray folder = first.left(std::max<qsizetype>(first.lastIndexOf('/'), 1));
    static std::atomic<int> serial = 0;
    const QByteArray aside = folder + "/.brixolan-" + QByteArray::number(::getpid()) + '-' +
                             QByteArray::number(++serial);
    // A live socket there is a copy of ours when it bears our mark, and
    // that copy is handed the documents; another program's keeps its name,
    // and this copy takes the next. Only a copy of ours is connected to:
    // whether another program listens is asked of the kernel's list, where
    // its socket is listed under the name it was bound to, this one.
    const auto living = [&](const QByteArray& at) -> std::optional<Claim> {
        if (markedAsOurs(m_names.first(), index)) {
            if (aliveAt(at)) return Claim::Alive;
            return std::nullopt;
        }
        if (listenedAt(path)) return Claim::Blocked;
        return std::nullopt;
    };
    // What is in the way goes, unless it cannot: a folder that is not this
    // user's or not empty, or what this user may not remove. What is removed
    // is first set aside and looked at there, so that a socket another
    // launch has just put at the name (where no lock decides) is given back.
    struct stat st = {};
    if (::lstat(path.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            if (st.st_uid != ::geteuid() || ::rmdir(path.constData()) != 0) return Claim::Blocked;
        } else {
            if (S_ISSOCK(st.st_mode))
                if (const std::optional<Claim> alive = living(path)) return *alive;
            if (::rename(path.constData(), aside.constData()) == 0) {
                struct stat moved = {};
                if (::lstat(aside.constData(), &moved) == 0 && S_ISSOCK(moved.st_mode)) {
                    if (const std::optional<Claim> alive = living(aside)) {
                        ::link(aside.constData(), path.constData());
                        ::unlink(aside.constData());
                        return *alive;
                    }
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
    const SocketAddress address(aside);
    if (!address.valid()) return Claim::Blocked;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return Claim::Blocked;
    auto closeIt = qScopeGuard([fd] { ::close(fd); });
    if (::bind(fd, address.address(), address.size()) != 0) return Claim::Blocked;
    const auto removeAside = qScopeGuard([&aside] { ::unlink(aside.constData()); });
    if (::chmod(aside.constData(), 0600) != 0 || ::listen(fd, kListenBacklog) != 0) return Claim::Blocked;
    if (::link(aside.constData(), path.constData()) != 0) {
        if (errno != EEXIST) return Claim::Blocked;
        return living(path).value_or(Claim::Blocked);
    }
    // Marked as ours while the claims are still this launch's: no other
    // launch meets it unmarked.
    const int mark = FileOpen::regular(claimsFileOf(m_names.first()), O_RDWR | O_CREAT, 0600);
    const flock marked = byteOf(F_RDLCK, 1 + index);
    if (mark >= 0 && ::fcntl(mark, F_OFD_SETLK, &marked) != 0)
        qWarning("Brixolan: the socket cannot be marked.");
    struct stat named = {};
    ::lstat(path.constData(), &named);
    closeIt.dismiss();
    m_listener = new ConnectionListener(fd, kMaxConnections, this);
    m_markFd = mark;
    m_listeningName = name;
    m_socketDevice = named.st_dev;
    m_socketInode = named.st_ino;
    connect(m_listener, &ConnectionListener::connectionTaken, this, &SingleInstance::take);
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
    if (!m_listener) return;
    // The name goes, and the connections not taken yet are refused.
    removeName();
    m_listener->close();
    if (m_markFd >= 0) ::close(m_markFd);
    m_markFd = -1;
    // A launch still sending its message is cut off now, and goes back to
    // waiting for the lock. One whose message was read is left to its
    // answer, which finds this copy no longer listening.
    for (LocalConnection* connection :
         m_listener->findChildren<LocalConnection*>(Qt::FindDirectChildrenOnly))
        connection->close();
}

namespace {

// Whether the copy has a descriptor for each document now: out of them, it
// could not read them, and the launch, left unanswered, tries again or says
// so. Whatever else the opening meets is the opening's to report.
bool documentsReachable(const QStringList& documents) {
    for (const QString& doc : documents) {
        const int fd = FileOpen::retrying(RawPaths::bytes(doc).constData(), O_PATH | O_CLOEXEC);
        if (fd >= 0) ::close(fd);
        else if (errno == EMFILE || errno == ENFILE) return false;
    }
    return true;
}

// Whether the launch still waits for its answer. It may have given up (its
// wait is over) and closed its end, which shows only once the close is
// read: the socket itself says so without reading.
bool launchStillWaits(const LocalConnection& connection) {
    const int fd = connection.descriptor();
    if (fd < 0) return false;
    char byte = 0;
    // 0: closed. A byte: more than one message, which no launch sends.
    return ::recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
}

} // namespace

void SingleInstance::take(LocalConnection* connection) {
    connect(connection, &LocalConnection::closed, connection, &QObject::deleteLater);
    // A client that never finishes its message is dropped.
    QTimer::singleShot(kServerReadMs, connection, [connection] { connection->close(); });
    auto buffer = std::make_shared<QByteArray>();
    const auto read = [this, connection, buffer](const QByteArray& bytes) {
        *buffer += bytes;
        if (buffer->size() > HandOverMessage::kMaxBytes) {
            connection->close();
            return;
        }
        QStringList documents;
        LaunchToken token;
        if (!HandOverMessage::parse(*buffer, documents, token)) return;
        disconnect(connection, &LocalConnection::received, this, nullptr);
        // From here the connection is its answer's alone.
        connection->setParent(this);
        // Answered and opened in one call from the event loop: a quit
        // taken before it, or a launch that has given up meanwhile,
        // leaves the message unanswered and changes nothing; once
        // answered the documents are this copy's. The launch has its
        // answer before anything opens; an answer the launch cannot
        // take leaves the documents to its next try.
        const QPointer<LocalConnection> answering(connection);
        QTimer::singleShot(0, this, [this, answering, documents, token] {
            if (!answering) return;
            const bool answered = listening() && launchStillWaits(*answering) &&
                                  documentsReachable(documents) && answering->sendAtOnce(HandOverMessage::kAck);
            answering->close();
            if (answered) emit documentsReceived(documents, token);
        });
    };
    connect(connection, &LocalConnection::received, this, read);
}

} // namespace brixolan

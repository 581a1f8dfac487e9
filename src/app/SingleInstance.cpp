#include "app/SingleInstance.h"

#include "app/App.h"
#include "files/FnctsFiles.h"
#include "mainwindow/WinMain.h"
#include "util/Fncts.h"
#include "util/Localisation.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brixolan {

namespace {

// One message: the greeting line, one absolute path per line, an empty line.
// The answer is the acknowledgement line.
const QByteArray kGreeting = QByteArrayLiteral("brixolan-documents-1\n");
const QByteArray kAck = QByteArrayLiteral("ok\n");
constexpr qint64 kMaxMessageBytes = 64 * 1024;
constexpr int kMaxDocuments = 64;
constexpr int kServerReadMs = 2000;
constexpr int kConnectMs = 1000;
constexpr int kTurnMs = 50;

// The running program's, once start-up has settled.
QPointer<SingleInstance> g_running;

QString socketName() { return QLatin1String(Fncts::AppIdentifier) + QStringLiteral(".socket"); }

// Parses a whole message; false when it is not one (yet).
bool parseMessage(const QByteArray& bytes, QStringList& documents) {
    if (!bytes.startsWith(kGreeting)) return false;
    const QByteArray rest = bytes.mid(kGreeting.size());
    documents.clear();
    if (rest == "\n") return true;
    if (!rest.endsWith("\n\n")) return false;
    for (const QByteArray& line : rest.chopped(2).split('\n')) {
        const QString path = QString::fromUtf8(line);
        if (path.isEmpty() || !QDir::isAbsolutePath(path) || documents.size() >= kMaxDocuments) return false;
        documents << path;
    }
    return true;
}

} // namespace

SingleInstance::SingleInstance(QObject* parent)
    : SingleInstance(defaultServerPath(), defaultLockPath(), parent) {}

SingleInstance::SingleInstance(QString serverPath, QString lockPath, QObject* parent)
    : QObject(parent), m_serverPath(std::move(serverPath)), m_lockPath(std::move(lockPath)) {}

SingleInstance::~SingleInstance() {
    if (m_server) m_server->close(); // removes the socket file
    // The file stays: a launch may have it open already, and would lock a
    // file that no longer has a name.
    if (m_lockFd >= 0) ::close(m_lockFd);
}

QString SingleInstance::defaultServerPath() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QString() : QDir(runtime).filePath(socketName());
}

QString SingleInstance::defaultLockPath() {
    // The data folder, made now if needed (its own rules apply: an older
    // folder is taken over the same way as at the window's opening), so that
    // a first launch is locked too.
    if (!Fncts::DefDossAppDataPref()) return {};
    return QDir(Fncts::DossierPref).filePath(QStringLiteral(".running.lock"));
}

SingleInstance* SingleInstance::running() { return g_running; }

bool SingleInstance::listening() const { return m_server && m_server->isListening(); }

bool SingleInstance::handOff(const QStringList& documents, const QDeadlineTimer& deadline) const {
    if (m_serverPath.isEmpty()) return false;
    QLocalSocket socket;
    socket.connectToServer(m_serverPath);
    // Nobody listening fails at once; a full backlog is a copy that does not
    // take connections: try again next turn.
    if (!socket.waitForConnected(int(qBound(qint64(1), deadline.remainingTime(), qint64(kConnectMs))))) return false;
    // Only what the running program takes: one absolute path a line, at most
    // kMaxDocuments in kMaxMessageBytes, the last ones kept (of several
    // documents handed over during start-up only the last is opened).
    // Anything more would never be answered.
    QList<QByteArray> lines;
    qint64 size = kGreeting.size() + 1;
    for (const QString& doc : documents) {
        const QByteArray line = doc.toUtf8();
        if (line.isEmpty() || line.contains('\n') || !QDir::isAbsolutePath(doc)) continue;
        if (kGreeting.size() + line.size() + 2 > kMaxMessageBytes) continue;
        lines << line;
        size += line.size() + 1;
    }
    while (!lines.isEmpty() && (lines.size() > kMaxDocuments || size > kMaxMessageBytes)) {
        size -= lines.first().size() + 1;
        lines.removeFirst();
    }
    QByteArray message = kGreeting;
    for (const QByteArray& line : std::as_const(lines)) message += line + '\n';
    message += '\n';
    socket.write(message);
    // Sent: the answer is awaited on this connection for the rest of the
    // wait, and the documents are never sent to this copy again. A copy that
    // closes the connection unanswered (it is quitting) took nothing: the
    // next turns wait for its lock.
    if (!socket.waitForBytesWritten(int(qMax<qint64>(1, deadline.remainingTime())))) return false;
    QByteArray answer;
    while (answer.size() < kAck.size()) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
            return false;
        answer += socket.read(kAck.size() - answer.size());
    }
    return answer == kAck;
}

SingleInstance::Outcome SingleInstance::settle(const QStringList& documents, int waitMs) {
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        // A running copy answers; one that is starting listens soon after it
        // has taken the lock.
        if (handOff(documents, deadline)) return Outcome::HandedOff;
        const Lock lock = tryLock();
        // Without a lock file (a read-only data folder) the socket alone
        // decides: no copy can write the preferences there either.
        if (lock != Lock::Held) {
            // Only the lock holder may remove a socket: one still there was
            // left by a crash. The lock is kept even when no socket can exist.
            if (!m_serverPath.isEmpty()) {
                QLocalServer::removeServer(m_serverPath);
                listen();
            }
            return Outcome::Primary;
        }
        if (deadline.hasExpired()) {
            qWarning("Brixolan: another copy holds the lock and does not answer.");
            return Outcome::Failed;
        }
        QThread::msleep(kTurnMs);
    }
}

namespace {

// Opens the lock file, made if needed, for reading and writing, else for
// reading only (a file of another user that this one may read). Never
// inherited by a program that this one starts.
int openLockFile(const QByteArray& path) {
    int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0 && errno != ENOENT) fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    return fd;
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether the kernel's list of locks (readable by every user) holds a lock
// on this inode. The device is not compared: btrfs and overlay file systems
// give the list another device number than stat() does, and a lock on
// another device's file of that number only keeps the file, which is safe.
// An unreadable list counts as a lock. Within a process-number namespace of
// its own the list shows only that namespace's locks.
bool inodeLocked(ino_t inode) {
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly)) return true;
    const QByteArray suffix = ':' + QByteArray::number(quint64(inode));
    // "1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF": the field
    // major:minor:inode, its first two in hexadecimal.
    for (const QByteArray& line : locks.readAll().split('\n')) {
        for (const QByteArray& field : line.simplified().split(' ')) {
            if (field.count(':') == 2 && field.endsWith(suffix)) return true;
        }
    }
    return false;
}

enum class Removal { Removed, Busy, Impossible };

// A lock file this user cannot open, in a data folder this user can write:
// a crash of a copy run by another user (root with this HOME) left it.
// Removed when no process holds a lock on it, one launch at a time (under a
// lock on the folder itself), and only if the name still leads to the file
// that was checked.
Removal removeUnopenableLock(const QByteArray& path) {
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(path)).absolutePath());
    if (::access(folder.constData(), W_OK) != 0) return Removal::Impossible;
    const int guard = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (guard < 0) return Removal::Impossible;
    Removal result = Removal::Busy;
    struct stat checked = {};
    struct stat now = {};
    if (::flock(guard, LOCK_EX | LOCK_NB) != 0) {
        // Another launch is replacing it.
    } else if (::stat(path.constData(), &checked) != 0) {
        result = Removal::Removed; // gone already
    } else if (!inodeLocked(checked.st_ino) && ::stat(path.constData(), &now) == 0 && sameFile(checked, now)) {
        result = ::unlink(path.constData()) == 0 ? Removal::Removed : Removal::Impossible;
    }
    ::close(guard); // releases the guard
    return result;
}

} // namespace

SingleInstance::Lock SingleInstance::tryLock() {
    if (m_lockHeld) return Lock::Taken;
    if (m_lockPath.isEmpty()) return Lock::Unavailable;
    const QByteArray path = QFile::encodeName(m_lockPath);
    // A flock, not a classic fcntl lock, which any close() of that file in
    // the process would drop. On NFS, Linux emulates flock with fcntl locks
    // on the server, so the lock reaches other machines too, provided the
    // file is open for writing and the mount uses neither nolock nor
    // local_lock.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (m_lockFd < 0) m_lockFd = openLockFile(path);
        if (m_lockFd < 0) {
            // No lock file can be made (a read-only folder): none is used.
            if (errno == ENOENT) return Lock::Unavailable;
            switch (removeUnopenableLock(path)) {
            case Removal::Removed: continue; // made again
            case Removal::Busy: return Lock::Held;
            case Removal::Impossible: return Lock::Unavailable;
            }
        }
        if (::flock(m_lockFd, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK || errno == EINTR) return Lock::Held;
            return Lock::Unavailable; // a file system without locks
        }
        // Locked; but a launch that removed an unopenable file meanwhile
        // leaves this one a file without a name: lock the new one.
        struct stat locked = {};
        struct stat named = {};
        if (::fstat(m_lockFd, &locked) == 0 && ::stat(path.constData(), &named) == 0 && sameFile(locked, named)) {
            m_lockHeld = true;
            return Lock::Taken;
        }
        ::close(m_lockFd);
        m_lockFd = -1;
    }
    return Lock::Held;
}

bool SingleInstance::listen() {
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_serverPath)) return false;
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    return true;
}

void SingleInstance::stopListening() {
    if (!listening()) return;
    // Removes the socket file and refuses the connections not taken yet.
    m_server->close();
    // A launch whose message is not answered yet gets no answer.
    for (QLocalSocket* socket : m_server->findChildren<QLocalSocket*>()) socket->abort();
}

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
            if (!parseMessage(*buffer, documents)) return;
            disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
            // Answered and opened in one call from the event loop: a quit
            // decided before it leaves the launch unanswered, and once
            // answered the documents are this copy's. The launch has its
            // answer before anything opens.
            QTimer::singleShot(0, this, [this, socket = QPointer<QLocalSocket>(socket), documents] {
                if (!listening() || !socket || socket->state() != QLocalSocket::ConnectedState) return;
                socket->write(kAck);
                socket->flush();
                socket->disconnectFromServer();
                emit documentsReceived(documents);
            });
        });
    }
}

std::optional<int> SettleLaunch(SingleInstance& instance, const QStringList& documents, int waitMs) {
    switch (instance.settle(documents, waitMs)) {
    case SingleInstance::Outcome::Primary:
        g_running = &instance;
        return std::nullopt;
    case SingleInstance::Outcome::HandedOff: return 0;
    case SingleInstance::Outcome::Failed: break;
    }
    // Its text is true on both roads: the other copy is hung, or this launch
    // cannot reach it (no runtime folder).
    Fncts::MyDialogBox(Localisation::Txt_LancementImposs(), QString(), Localisation::Btn_Quit(), QString(), QString(),
                       Fncts::DiagStop);
    return 1;
}

void ShowAndOpenHandedDocuments(const QStringList& documents) {
    if (WinMain* wm = WinMain::current()) {
        if (wm->isMinimized()) wm->showNormal();
        wm->raise();
        wm->activateWindow();
    }
    App* app = App::current();
    if (!app) return;
    for (const QString& doc : documents) app->Event_DocumentOpened(doc);
}

} // namespace brixolan

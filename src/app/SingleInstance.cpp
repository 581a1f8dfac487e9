#include "app/SingleInstance.h"

#include "app/App.h"
#include "files/FnctsFiles.h"
#include "mainwindow/WinMain.h"
#include "util/Fncts.h"
#include "util/Localisation.h"

#include <QApplication>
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
#include <sys/socket.h>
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
    if (m_folderFd >= 0) ::close(m_folderFd);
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
        // On a file system that refuses every lock the socket alone decides.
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

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The data folder itself: nothing to make, to own, to follow or to fill, and
// it can be locked where no file can be made (a read-only folder).
int openFolder(const QByteArray& path) {
    return ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// The lock file, made if needed, for reading and writing, else for reading
// only. Never through a link (a game run as root with this user's HOME would
// make or open whatever it points at), never waiting (a FIFO without a
// writer), and only a regular file: anything else is a file this user
// cannot use. Never inherited by a program that this one starts.
int openLockFile(const QByteArray& path) {
    constexpr int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(path.constData(), O_RDWR | O_CREAT | flags, 0600);
    if (fd < 0) fd = ::open(path.constData(), O_RDONLY | flags);
    struct stat st = {};
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        fd = -1;
    }
    return fd;
}

} // namespace

SingleInstance::Lock SingleInstance::tryLock() {
    if (m_lockHeld) return Lock::Taken;
    if (m_lockPath.isEmpty()) return Lock::Unavailable;
    // A flock, not a classic fcntl lock, which any close() of that file in
    // the process would drop. Locks what the name leads to, through fd
    // (opened now if it is not yet); taken only if the name still leads to
    // the locked item: one replaced while this launch waited would leave it
    // locking what no later launch opens, so the new one is locked instead.
    const auto lockByName = [](int& fd, const QByteArray& path, int (*open)(const QByteArray&)) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (fd < 0) fd = open(path);
            if (fd < 0) return Lock::Unavailable;
            if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
                return errno == EWOULDBLOCK || errno == EINTR ? Lock::Held : Lock::Unavailable;
            struct stat locked = {};
            struct stat named = {};
            if (::fstat(fd, &locked) == 0 && ::stat(path.constData(), &named) == 0 && sameFile(locked, named))
                return Lock::Taken;
            ::close(fd);
            fd = -1;
        }
        return Lock::Held;
    };
    // The folder decides on this machine: another user's file, a link or a
    // FIFO in it changes nothing, and no lock list has to be trusted.
    const Lock folder =
        lockByName(m_folderFd, QFile::encodeName(QFileInfo(m_lockPath).absolutePath()), openFolder);
    if (folder == Lock::Held) return Lock::Held;
    // The file too: copies of earlier versions lock it alone, and on NFS a
    // lock on a folder stays on its machine, while Linux emulates a flock on
    // a file open for writing with a lock on the server that reaches other
    // machines too (unless the mount uses nolock or local_lock). A file this
    // user cannot open leaves the folder's lock alone.
    const Lock file = lockByName(m_lockFd, QFile::encodeName(m_lockPath), openLockFile);
    if (file == Lock::Held) {
        // Its copy runs: the other launches may take their turns meanwhile.
        if (folder == Lock::Taken) ::flock(m_folderFd, LOCK_UN);
        return Lock::Held;
    }
    // A file system that refuses every lock.
    if (folder == Lock::Unavailable && file == Lock::Unavailable) return Lock::Unavailable;
    m_lockHeld = true;
    return Lock::Taken;
}

bool SingleInstance::listen() {
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_serverPath)) return false;
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    return true;
}

void SingleInstance::stopListening() {
    if (!m_server) return;
    // Removes the socket file and refuses the connections not taken yet.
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
            if (!parseMessage(*buffer, documents)) return;
            disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
            // From here the connection is its answer's alone.
            socket->setParent(this);
            // Answered and opened in one call from the event loop: a quit
            // taken before it, or a launch that has given up meanwhile,
            // leaves the message unanswered and changes nothing; once
            // answered the documents are this copy's. The launch has its
            // answer before anything opens.
            QTimer::singleShot(0, this, [this, socket = QPointer<QLocalSocket>(socket), documents] {
                if (!socket) return;
                if (!listening() || !launchStillWaits(*socket)) {
                    socket->abort();
                    return;
                }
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
    WinMain* wm = WinMain::current();
    if (wm && wm->isMinimized()) wm->showNormal();
    // A modal up comes forward itself: the main window raised over it would
    // hide it where the window manager does not keep modals on top, and the
    // game would look frozen.
    QWidget* front = QApplication::activeModalWidget();
    if (!front) front = wm;
    if (front) {
        front->raise();
        front->activateWindow();
    }
    App* app = App::current();
    if (!app) return;
    for (const QString& doc : documents) app->Event_DocumentOpened(doc);
}

} // namespace brixolan

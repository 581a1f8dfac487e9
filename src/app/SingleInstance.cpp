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
#include <QLockFile>
#include <QPointer>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <QTimer>

namespace brixolan {

namespace {

// One message: the greeting line, one absolute path per line, an empty line.
// The answer is the acknowledgement line.
const QByteArray kGreeting = QByteArrayLiteral("brixolan-documents-1\n");
const QByteArray kAck = QByteArrayLiteral("ok\n");
constexpr qint64 kMaxMessageBytes = 64 * 1024;
constexpr int kMaxDocuments = 64;
constexpr int kServerReadMs = 2000;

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

SingleInstance::SingleInstance(QString serverPath, QString lockPath, QObject* parent)
    : QObject(parent),
      m_serverPath(serverPath.isEmpty() ? defaultServerPath() : serverPath),
      m_lockPath(lockPath.isEmpty() ? defaultLockPath() : lockPath) {}

SingleInstance::~SingleInstance() {
    if (m_server) m_server->close(); // removes the socket file
}

QString SingleInstance::defaultServerPath() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QString() : QDir(runtime).filePath(socketName());
}

QString SingleInstance::defaultLockPath() {
    // The data folder, made now if needed (its own rules apply: an older
    // folder is taken over the same way as at the window's opening).
    if (!Fncts::DefDossAppDataPref()) return {};
    return QDir(Fncts::DossierPref).filePath(QStringLiteral(".running.lock"));
}

bool SingleInstance::listening() const { return m_server && m_server->isListening(); }

bool SingleInstance::handOff(const QString& serverPath, const QStringList& documents, int timeoutMs) {
    if (serverPath.isEmpty()) return false;
    QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(serverPath);
    if (!socket.waitForConnected(int(qMax<qint64>(1, deadline.remainingTime())))) return false;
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
    if (!socket.waitForBytesWritten(int(qMax<qint64>(1, deadline.remainingTime())))) return false;
    QByteArray answer;
    while (answer.size() < kAck.size()) {
        if (!socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())))) return false;
        answer += socket.read(kAck.size() - answer.size());
    }
    return answer == kAck;
}

SingleInstance::Outcome SingleInstance::settle(const QStringList& documents, int waitMs) {
    if (m_serverPath.isEmpty()) return Outcome::Primary; // no runtime folder: nothing to share
    if (!m_lockPath.isEmpty()) {
        m_lock = std::make_unique<QLockFile>(m_lockPath);
        // Held for the whole run; a lock left by a crash names a dead process
        // and is taken over.
        m_lock->setStaleLockTime(0);
    }
    QDeadlineTimer deadline(waitMs);
    for (;;) {
        if (handOff(m_serverPath, documents, 2000)) return Outcome::HandedOff;
        const bool locked = !m_lock || m_lock->tryLock(0);
        // A lock that cannot be made at all (read-only folder) protects nothing.
        if (locked || (m_lock && m_lock->error() != QLockFile::LockFailedError)) {
            // No program answered and none can be starting: a socket still
            // there was left by a crash.
            QLocalServer::removeServer(m_serverPath);
            listen();
            return Outcome::Primary;
        }
        // Another launch holds the lock: it is starting and listens soon.
        if (deadline.hasExpired()) {
            if (takeOverUnknownLock()) {
                QLocalServer::removeServer(m_serverPath);
                listen();
                return Outcome::Primary;
            }
            qWarning("Brixolan: another launch is starting and does not answer; try again.");
            return Outcome::Failed;
        }
        QThread::msleep(50);
    }
}

bool SingleInstance::lockOwnerUnknown() const {
    qint64 pid = 0;
    QString host;
    QString appName;
    if (!m_lock->getLockInfo(&pid, &host, &appName)) return true;
    // A process of another host cannot be looked up from here.
    return !host.isEmpty() && host != QSysInfo::machineHostName();
}

bool SingleInstance::takeOverUnknownLock() {
    // Only once the whole wait has passed with nobody answering: a starting
    // launch creates the lock file before it writes its owner into it. A
    // lock that names a process of this host is left to QLockFile, which
    // takes it over only when that process is gone.
    if (!m_lock || !lockOwnerUnknown()) return false;
    // One launch at a time looks at the lock and replaces it.
    QLockFile guard(m_lockPath + QStringLiteral(".rmlock"));
    if (!guard.tryLock(0) || !lockOwnerUnknown()) return false;
    // The removal refuses a file that a running process still holds locked,
    // whatever it holds. A file its owner cannot even open is made readable
    // and writable first, so that this check still runs.
    if (!m_lock->removeStaleLockFile() && QFileInfo::exists(m_lockPath)) {
        if (QFileInfo(m_lockPath).isWritable()) return false; // held
        if (!QFile::setPermissions(m_lockPath, QFile::ReadOwner | QFile::WriteOwner)) return false;
        if (!m_lock->removeStaleLockFile()) return false;
    }
    return m_lock->tryLock(0);
}

bool SingleInstance::listen() {
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_serverPath)) return false;
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    return true;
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
            socket->write(kAck);
            socket->flush();
            socket->disconnectFromServer();
            // Opened from the event loop, once the launch has its answer.
            QTimer::singleShot(0, this, [this, documents] { emit documentsReceived(documents); });
        });
    }
}

namespace {
// In French only: it comes before the translator is installed.
QString cannotStartText() {
    return QStringLiteral(
        "Brixolan ne peut pas démarrer : une autre copie de Brixolan est déjà ouverte ou en cours de "
        "lancement, et elle ne répond pas.\nQuittez-la, ou attendez qu'elle ait fini de démarrer, puis "
        "relancez Brixolan.");
}
} // namespace

std::optional<int> SettleLaunch(SingleInstance& instance, const QStringList& documents, int waitMs) {
    switch (instance.settle(documents, waitMs)) {
    case SingleInstance::Outcome::Primary: return std::nullopt;
    case SingleInstance::Outcome::HandedOff: return 0;
    case SingleInstance::Outcome::Failed: break;
    }
    Fncts::MyDialogBox(cannotStartText(), QString(), Localisation::Btn_Quit(), QString(), QString(), Fncts::DiagStop);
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

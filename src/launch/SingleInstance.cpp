// The single-copy claim: a launch takes the data folder's lock and listens
// for later launches, or hands its documents to the copy that holds it.

#include "launch/SingleInstance.h"

#include "launch/HandOverMessage.h"
#include "launch/HandOverReceiver.h"
#include "launch/LaunchWait.h"
#include "launch/NameClaim.h"

#include "core/storage/DataFolderNames.h"
#include "core/storage/RawPaths.h"
#include "core/session/RuntimeFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace brixolan {

namespace {

// Connections waiting to be taken, as Qt's own listening has it.
constexpr int kListenBacklog = 50;
// The first name and this many more.
constexpr int kFallbackNames = 3;

// Hex digits of the first bytes of the path's digest.
QString digestOf(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).left(8).toHex());
}

} // namespace

SingleInstance::SingleInstance(const QString& dataFolder, QObject* parent)
    : QObject(parent), m_dataFolder(dataFolder), m_lock(lockPathIn(dataFolder)) {
    m_serverPath = serverPathFor(RawPaths::text(RuntimeFolder::fromEnvironment()), m_dataFolder);
    m_names = serverNames(m_serverPath);
    m_ownRuntimeFolder = m_names.isEmpty();
}

SingleInstance::SingleInstance(QString serverPath, QString lockPath, QObject* parent)
    : QObject(parent), m_serverPath(std::move(serverPath)), m_names(serverNames(m_serverPath)),
      m_lock(std::move(lockPath)) {}

SingleInstance::~SingleInstance() {
    stopListening();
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
    QByteArray runtime = RawPaths::bytes(runtimeFolder);
    while (runtime.size() > 1 && runtime.endsWith('/'))
        runtime.chop(1);
    return RawPaths::text(runtime + (runtime == "/" ? "" : "/") + Fncts::AppIdentifier + '-' +
                          digestOf(folder).toLatin1() + ".socket");
}

QStringList SingleInstance::serverNames(const QString& serverPath) {
    if (serverPath.isEmpty()) return {};
    QStringList names{serverPath};
    for (int i = 1; i <= kFallbackNames; ++i)
        names << serverPath + QLatin1Char('.') + QString::number(i);
    return names;
}

QString SingleInstance::lockPathIn(const QString& dataFolder) {
    if (dataFolder.isEmpty()) return {};
    return QDir(dataFolder).filePath(QStringLiteral(".running.lock"));
}

bool SingleInstance::listening() const {
    return m_receiver && m_receiver->isListening();
}

QString SingleInstance::listeningName() const {
    return listening() ? m_listeningName : QString();
}

QStringList SingleInstance::leftOutOfHandOver(const QStringList& documents) {
    QStringList leftOut;
    HandOverMessage::build(documents, LaunchToken::ofThisLaunch(), &leftOut);
    return leftOut;
}

SingleInstance::Try SingleInstance::handOver(const QStringList& documents, int waitMs) const {
    const QByteArray message = HandOverMessage::build(documents, LaunchToken::ofThisLaunch());
    LaunchWait wait(m_lock, waitMs);
    wait.lockHeldByOther(true);
    if (HandOverClient::handOff(message, m_names, wait, m_tries) == HandOverClient::Reach::Answered)
        return Try::Answered;
    // The copy awaited has ended when its lock is free: taken a moment to
    // know, and given back.
    LaunchLock probe(m_lock.path());
    return probe.tryTake() == LaunchLock::Result::Taken ? Try::CopyEnded : Try::NoAnswer;
}

SingleInstance::Outcome SingleInstance::settle(const QStringList& documents, int waitMs) {
    return settle(documents, waitMs, true);
}

SingleInstance::Outcome SingleInstance::handOverOnly(const QStringList& documents, int waitMs) {
    return settle(documents, waitMs, false);
}

SingleInstance::Outcome SingleInstance::settle(const QStringList& documents, int waitMs, bool mayRun) {
    using Reach = HandOverClient::Reach;
    const QByteArray message = HandOverMessage::build(documents, LaunchToken::ofThisLaunch());
    LaunchWait wait(m_lock, waitMs);
    for (;;) {
        const LaunchLock::Result lock = m_lock.tryTake();
        // Said at once, before anything else: a launch meanwhile waits for
        // this copy's start-up, not for an earlier copy's record.
        if (mayRun && lock == LaunchLock::Result::Taken && !m_recorded) record(CopyRecord::State::Starting);
        wait.lockHeldByOther(lock == LaunchLock::Result::Held);
        const Reach reach = HandOverClient::handOff(message, m_names, wait, m_tries);
        if (reach == Reach::Answered) return Outcome::HandedOff;
        if (reach == Reach::Nobody && lock == LaunchLock::Result::Held && wait.copyUnreachable())
            return Outcome::Unreachable;
        // A copy that was heard and neither answered nor closed is alive,
        // whatever the lock says (its folder may have been replaced under
        // it): this launch never starts beside it, nor removes its socket.
        // A dead copy's socket refuses, so a crash still leads here. On a
        // file system that refuses every lock the socket alone decides.
        if (reach != Reach::Alive && lock != LaunchLock::Result::Held) {
            // No copy runs: a launch that cannot run itself has no one to wait for.
            if (!mayRun) return Outcome::NoCopy;
            if (listen()) {
                record(CopyRecord::State::Starting);
                // Up once its event loop runs, where launches are answered (and
                // where none can reach it, so that they wait no longer).
                QTimer::singleShot(0, this, [this] { record(CopyRecord::State::Up); });
                return Outcome::Primary;
            }
        }
        if (wait.expired()) return Outcome::Failed;
        QThread::msleep(LaunchWait::kTurnMs);
    }
}

void SingleInstance::record(CopyRecord::State state) {
    CopyRecord record;
    record.state = state;
    // Where it listens, or listened before it stopped (it is quitting, or
    // cannot start): an empty name says it never had a socket, and no
    // launch can reach it.
    if (m_listenedIndex >= 0) {
        record.firstName = RawPaths::bytes(m_names.first());
        record.nameIndex = m_listenedIndex;
    }
    m_recorded = m_lock.write(record.encode()) || m_recorded;
}

void SingleInstance::sayUnreachable(const char* why) {
    static std::atomic<bool> said = false;
    if (said.exchange(true)) return;
    std::fprintf(stderr, "brixolan: later launches cannot reach this copy: %s\n", why);
    std::fflush(stderr);
}

bool SingleInstance::listen() {
    // A folder of its own, where the environment's is refused: made fresh,
    // under a name no other user can have taken first.
    if (m_names.isEmpty() && m_ownRuntimeFolder) {
        m_serverPath = serverPathFor(RawPaths::text(RuntimeFolder::path()), m_dataFolder);
        m_names = serverNames(m_serverPath);
        // Those of copies killed outright go: nothing else would remove them.
        if (!m_names.isEmpty()) RuntimeFolder::removeLeftBehind(NameClaim::leftBehind);
    }
    // The lock is kept even when no socket can exist.
    if (m_names.isEmpty()) {
        if (m_ownRuntimeFolder) sayUnreachable("no runtime folder to put its socket in");
        return true;
    }
    const int claims = NameClaim::lockClaims(m_serverPath);
    const auto unlockClaims = qScopeGuard([claims] {
        if (claims >= 0) ::close(claims);
    });
    for (const QString& name : std::as_const(m_names)) {
        const NameClaim::Claimed claimed = NameClaim::claim(name, kListenBacklog);
        switch (claimed.result) {
        case NameClaim::Claimed::Result::Listening:
            m_receiver = new HandOverReceiver(claimed.listeningFd, this);
            connect(m_receiver, &HandOverReceiver::documentsReceived, this,
                    &SingleInstance::documentsReceived);
            m_markFd = claimed.markFd;
            m_listeningName = name;
            m_listenedIndex = int(m_names.indexOf(name));
            m_socketDevice = claimed.device;
            m_socketInode = claimed.inode;
            return true;
        case NameClaim::Claimed::Result::Alive:
            return false;
        case NameClaim::Claimed::Result::Blocked:
            break;
        }
    }
    sayUnreachable("each name for its socket is taken, or cannot be marked as this game's");
    return true;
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
    if (!m_receiver) return;
    // The name goes, and the connections not taken yet are refused.
    removeName();
    m_receiver->close();
    if (m_markFd >= 0) ::close(m_markFd);
    m_markFd = -1;
    // A folder of its own goes with what it holds: later launches make theirs.
    if (m_ownRuntimeFolder) {
        for (const QString& name : std::as_const(m_names))
            ::unlink(NameClaim::markFileOf(name).constData());
        RuntimeFolder::removeOwn();
    }
}

} // namespace brixolan

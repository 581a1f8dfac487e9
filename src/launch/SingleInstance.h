#pragma once

// One running program per data folder. A later launch hands its documents
// to the running one over a local socket and exits before it creates any
// window or touches the preferences, so two processes never share one
// preferences file. The socket is a path in the user's runtime folder, named
// after the data folder, reachable by this user only. The running program
// holds a kernel lock on the data folder (and on a file in it) for its whole
// run: a crash or a kill releases it by itself.

#include "core/lock/LaunchLock.h"
#include "launch/CopyRecord.h"
#include "launch/HandOverClient.h"
#include "launch/LaunchToken.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace brixolan {

class HandOverReceiver;

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // Those of a data folder (empty when there is none): the socket in the
    // runtime folder, named after the data folder, and the lock in it.
    // Where the environment's runtime folder is refused, a copy listens in a
    // folder of its own, made when it starts to listen, that later launches
    // find through its record.
    explicit SingleInstance(const QString& dataFolder, QObject* parent = nullptr);
    // The paths as given; an empty one means there is none. The socket's
    // path is the first of its names (serverNames()). The lock is taken on
    // the lock file's folder and on the file.
    SingleInstance(QString serverPath, QString lockPath, QObject* parent = nullptr);
    ~SingleInstance() override; // releases the lock

    enum class Outcome {
        Primary,     // this launch is the running copy
        HandedOff,   // the documents went to the running copy
        Failed,      // no copy answered (see settle)
        NoCopy,      // no copy runs (a launch that may not run only)
        Unreachable, // the copy that holds the lock says no launch can reach
                     // it (it has no socket): said at once, without a wait
    };
    // How long a launch waits for a copy that holds the lock to answer.
    static constexpr int kLaunchWaitMs = 5000;
    // Hands the documents, and this launch's token (LaunchToken), to a
    // running program (Outcome::HandedOff), or
    // takes the lock, listens and goes on as the running program
    // (Outcome::Primary). Failed: for the whole of waitMs another copy held
    // the lock and did not answer (it is hung, or cannot be reached), or a
    // copy took the connection and neither answered nor closed it (it is
    // alive, whatever the lock says). A copy that says in the lock file that
    // it is starting is given waitMs again each time, up to a bound. Where
    // the lock's holder says it listens is where the launch connects.
    // Documents are folder items, their bytes kept as RawPaths does.
    Outcome settle(const QStringList& documents, int waitMs = kLaunchWaitMs);
    // The same for a launch that cannot run itself (no display): HandedOff,
    // Failed after the same wait, or NoCopy at once where no copy holds the
    // lock and none is heard.
    Outcome handOverOnly(const QStringList& documents, int waitMs = kLaunchWaitMs);
    enum class Try { Answered, NoAnswer, CopyEnded };
    // One more try, while this launch says it cannot start: Answered once a
    // running copy has answered and the documents are its, CopyEnded once no
    // copy holds the lock any more. Safe from another thread while the one
    // that settled waits.
    Try handOver(const QStringList& documents, int waitMs) const;
    // The documents that a hand-over cannot carry: a name that is not
    // absolute or too long, and the first ones beyond what one message holds.
    static QStringList leftOutOfHandOver(const QStringList& documents);

    // The lock file in a data folder; empty when there is none.
    static QString lockPathIn(const QString& dataFolder);
    // The socket of a data folder in a runtime folder: named after the data
    // folder's resolved path, so that copies of two data folders never meet,
    // and a folder put in place of a running copy's still leads to it.
    static QString serverPathFor(const QString& runtimeFolder, const QString& dataFolder);
    // The names a copy may listen under, in the order tried: the first, and
    // the next ones where something that cannot be removed is in the way, or
    // the name cannot be marked as ours.
    static QStringList serverNames(const QString& serverPath);
    QString serverPath() const { return m_serverPath; }
    // The name it listens under; empty when it does not listen.
    QString listeningName() const;
    bool listening() const;
    bool holdsLock() const { return m_lock.held(); }
    QString lockPath() const { return m_lock.path(); }

    // Called the moment a quit is taken that will not be cancelled, before
    // the preferences are written, and before a start-up failure is shown:
    // later launches are not answered any more (they wait for the lock,
    // which goes with this program, and start). Safe at any time, and more
    // than once.
    void stopListening();

signals:
    // A later launch asked to be the program, with its documents (maybe none)
    // and the token its desktop gave it (maybe none).
    void documentsReceived(const QStringList& documents, const brixolan::LaunchToken& token);

private:
    Outcome settle(const QStringList& documents, int waitMs, bool mayRun);
    // Said once, on stderr, by a copy that no later launch can reach.
    static void sayUnreachable(const char* why);
    // Says in the lock file, once this copy holds the lock, how far its
    // start-up is and where it listens.
    void record(CopyRecord::State state);
    // False when a living copy holds one of the names: it is handed the
    // documents instead. True otherwise, listening or not.
    bool listen();
    void removeName();

    // The data folder whose copy this is, when it is one; its socket's name
    // is made from it.
    QString m_dataFolder;
    QString m_serverPath;
    QStringList m_names;
    // The runtime folder is made for this copy when it starts to listen.
    bool m_ownRuntimeFolder = false;
    LaunchLock m_lock;
    // Each name's sends over the launch's whole life (settling and box).
    mutable HandOverClient::NameTries m_tries;
    HandOverReceiver* m_receiver = nullptr;
    // Holds the mark that says a copy of ours listens under its name.
    int m_markFd = -1;
    bool m_recorded = false;
    // The name listened under, and the socket file's identity there.
    QString m_listeningName;
    // Which of the names it listened under, once it has.
    int m_listenedIndex = -1;
    quint64 m_socketDevice = 0;
    quint64 m_socketInode = 0;
};

} // namespace brixolan

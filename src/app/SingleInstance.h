#pragma once

// One running program per user. A later launch hands its documents to the
// running one over a local socket and exits before it creates any window or
// touches the preferences, so two processes never share one preferences file.
// The socket is a path in the user's runtime folder, reachable by this user
// only. The running program holds a kernel lock on the data folder (and on a
// file in it) for its whole run: a crash or a kill releases it by itself.

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

class QDeadlineTimer;
class QLocalServer;

namespace brixolan {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // The defaults: the socket in the runtime folder (none without one), the
    // lock in the data folder (made now if needed).
    explicit SingleInstance(QObject* parent = nullptr);
    // The paths as given; an empty one means there is none. The lock is
    // taken on the lock file's folder and on the file.
    SingleInstance(QString serverPath, QString lockPath, QObject* parent = nullptr);
    ~SingleInstance() override; // releases the lock

    enum class Outcome { Primary, HandedOff, Failed };
    // Hands the documents to a running program (Outcome::HandedOff), or
    // takes the lock, listens and goes on as the running program
    // (Outcome::Primary). Failed: for the whole of waitMs another copy held
    // the lock and did not answer (it is hung, or cannot be reached).
    Outcome settle(const QStringList& documents, int waitMs = 5000);

    static QString defaultServerPath();
    static QString defaultLockPath();
    QString serverPath() const { return m_serverPath; }
    bool listening() const;
    bool holdsLock() const { return m_lockHeld; }

    // The running program's, once start-up settled as Primary; none before.
    static SingleInstance* running();
    // Called the moment a quit is taken that will not be cancelled, before
    // the preferences are written, and before a start-up failure is shown:
    // later launches are not answered any more (they wait for the lock,
    // which goes with this program, and start). Safe at any time, and more
    // than once.
    void stopListening();

signals:
    // A later launch asked to be the program, with its documents (maybe none).
    void documentsReceived(const QStringList& documents);

private:
    // True once the running program has acknowledged the documents.
    bool handOff(const QStringList& documents, const QDeadlineTimer& deadline) const;
    enum class Lock { Taken, Held, Unavailable };
    Lock tryLock();
    bool listen();
    void acceptConnections();

    QString m_serverPath;
    QString m_lockPath;
    int m_folderFd = -1;
    int m_lockFd = -1;
    bool m_lockHeld = false;
    QLocalServer* m_server = nullptr;
};

// Start-up's settling: no value when this launch goes on as the running
// program (the instance is then running()); otherwise its
// exit code, 0 once its documents went to the running program, 1 when it
// cannot start, after saying so in a message box.
std::optional<int> SettleLaunch(SingleInstance& instance, const QStringList& documents, int waitMs = 5000);

// Start-up's use of it: the running program's window comes forward and each
// document goes to App::Event_DocumentOpened.
void ShowAndOpenHandedDocuments(const QStringList& documents);

} // namespace brixolan

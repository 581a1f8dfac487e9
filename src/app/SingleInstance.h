#pragma once

// One running program per user. A later launch hands its documents to the
// running one over a local socket and exits before it creates any window or
// touches the preferences, so two processes never share one preferences file.
// The socket is a path in the user's runtime folder, reachable by this user
// only; a lock file in the data folder settles two launches at the same moment.

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QLocalServer;
class QLockFile;

namespace brixolan {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // Paths in use: empty serverPath or lockPath take the defaults (runtime
    // folder, data folder).
    explicit SingleInstance(QString serverPath = {}, QString lockPath = {}, QObject* parent = nullptr);
    ~SingleInstance() override;

    enum class Outcome { Primary, HandedOff, Failed };
    // Hands the documents to a running program (Outcome::HandedOff), or
    // becomes the running program and listens (Outcome::Primary). A lock
    // whose owner cannot be read or checked (cut short by a crash, or
    // written under another host name) is taken over once waitMs has passed
    // with nobody answering. Failed: a launch of this host holds the lock but
    // never answered.
    Outcome settle(const QStringList& documents, int waitMs = 5000);

    // Sends documents to the program listening at serverPath; true once it
    // has acknowledged them. Usable from any thread.
    static bool handOff(const QString& serverPath, const QStringList& documents, int timeoutMs);

    static QString defaultServerPath();
    static QString defaultLockPath();
    QString serverPath() const { return m_serverPath; }
    bool listening() const;

signals:
    // A later launch asked to be the program, with its documents (maybe none).
    void documentsReceived(const QStringList& documents);

private:
    bool lockOwnerUnknown() const;
    bool takeOverUnknownLock();
    bool listen();
    void acceptConnections();

    QString m_serverPath;
    QString m_lockPath;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
};

// Start-up's settling: no value when this launch goes on as the running
// program; otherwise its exit code, 0 once its documents went to the running
// program, 1 when it cannot start, after saying so in a message box.
std::optional<int> SettleLaunch(SingleInstance& instance, const QStringList& documents, int waitMs = 5000);

// Start-up's use of it: the running program's window comes forward and each
// document goes to App::Event_DocumentOpened.
void ShowAndOpenHandedDocuments(const QStringList& documents);

} // namespace brixolan

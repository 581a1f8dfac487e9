// The running copy's listening: it holds at most its bound of connections
// and closes the others at once, and out of descriptors it drops each
// connection through its spare one, however many come in a row.

#include "AsNobody.h"
#include "TestMain.h"
#include "launch/ConnectionListener.h"
#include "launch/LocalConnection.h"
#include "launch/SocketAddress.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

using namespace brixolan;

namespace {

constexpr int kMaxHeld = 32;

// Listening at the path, non-blocking as the copy's socket; -1 on failure.
int listeningAt(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const SocketAddress address(QFile::encodeName(path));
    if (fd < 0 || ::bind(fd, address.address(), address.size()) != 0 || ::listen(fd, 128) != 0) {
        if (fd >= 0) ::close(fd);
        return -1;
    }
    return fd;
}

bool connectTo(int fd, const QString& path) {
    const SocketAddress address(QFile::encodeName(path));
    return ::connect(fd, address.address(), address.size()) == 0;
}

// Whether the copy has closed the client's connection: its end is read now.
bool closedByTheCopy(int client) {
    char byte = 0;
    return ::recv(client, &byte, 1, MSG_DONTWAIT) == 0;
}

struct Clients {
    std::vector<int> fds;
    ~Clients() {
        for (int fd : fds)
            ::close(fd);
    }
    int add() {
        fds.push_back(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        return fds.back();
    }
};

} // namespace

class TestConnectionListener : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString socketPath() const { return dir.filePath(QStringLiteral("l.socket")); }

private slots:
    void cleanup() { QFile::remove(socketPath()); }

    // Idle clients past the bound: the first ones are held, each later one
    // closed at once; a connection that ends makes room for the next.
    void heldUpToTheBound() {
        const int fd = listeningAt(socketPath());
        QVERIFY(fd >= 0);
        ConnectionListener listener(fd, kMaxHeld);
        std::vector<LocalConnection*> taken;
        connect(&listener, &ConnectionListener::connectionTaken, this,
                [&taken](LocalConnection* c) { taken.push_back(c); });
        Clients clients;
        for (int i = 0; i < 40; ++i)
            QVERIFY(connectTo(clients.add(), socketPath()));
        QTRY_VERIFY_WITH_TIMEOUT(closedByTheCopy(clients.fds.back()), 10000);
        QCOMPARE(listener.held(), kMaxHeld);
        QCOMPARE(int(taken.size()), kMaxHeld);
        for (int i = 0; i < 40; ++i)
            QVERIFY2(closedByTheCopy(clients.fds[i]) == (i >= kMaxHeld),
                     qPrintable(QStringLiteral("connection %1 of 40").arg(i + 1)));

        delete taken.front();
        QCOMPARE(listener.held(), kMaxHeld - 1);
        const int next = clients.add();
        QVERIFY(connectTo(next, socketPath()));
        QTRY_COMPARE_WITH_TIMEOUT(listener.held(), kMaxHeld, 10000);
        QVERIFY(!closedByTheCopy(next));
    }

    // With every descriptor below the limit in use, each connection, one
    // after the other, is taken through the spare descriptor and closed: the
    // spare is taken again after each use. Run in a child, whose limit alone
    // is lowered.
    void outOfDescriptorsEachConnectionDropped() {
        BRIXOLAN_RUN_ROW_IN_A_CHILD();
        const int fd = listeningAt(socketPath());
        QVERIFY(fd >= 0);
        ConnectionListener listener(fd, kMaxHeld);
        Clients clients;
        for (int i = 0; i < 3; ++i)
            QVERIFY(clients.add() >= 0);
        int highest = 0;
        for (const QString& name :
             QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::System | QDir::Files))
            highest = std::max(highest, name.toInt());
        rlimit before = {};
        QCOMPARE(::getrlimit(RLIMIT_NOFILE, &before), 0);
        std::vector<int> fillers;
        const auto restore = qScopeGuard([&] {
            for (int f : fillers)
                ::close(f);
            ::setrlimit(RLIMIT_NOFILE, &before);
        });
        rlimit lowered = before;
        lowered.rlim_cur = rlim_t(highest) + 1;
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
        for (int f; (f = ::fcntl(fd, F_DUPFD_CLOEXEC, 0)) >= 0;)
            fillers.push_back(f);
        QCOMPARE(errno, EMFILE);

        for (int i = 0; i < 3; ++i) {
            QVERIFY(connectTo(clients.fds[i], socketPath()));
            QTRY_VERIFY2_WITH_TIMEOUT(closedByTheCopy(clients.fds[i]),
                                      qPrintable(QStringLiteral("connection %1 in a row").arg(i + 1)), 5000);
        }
        QCOMPARE(listener.held(), 0);
        QVERIFY(listener.isListening());
    }
};

BRIXOLAN_TEST_MAIN(TestConnectionListener)
#include "tst_connectionlistener.moc"

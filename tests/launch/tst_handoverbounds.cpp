// What crosses the hand-over stays within its bounds, each end on its own:
// one document a message, sent by a launch and taken by the copy; the
// running copy cuts off a message that never ends, a launch hands
// nothing to a listener that is not this user's, and a desktop's token past
// its bound is dropped by the launch as it reads it and by the copy as it
// receives it.

#include "CopyMark.h"
#include "RunningAsRoot.h"
#include "TestMain.h"
#include "launch/HandOverMessage.h"
#include "launch/LaunchToken.h"
#include "launch/SingleInstance.h"
#include "launch/SocketAddress.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <pwd.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace brixolan;

Q_DECLARE_METATYPE(brixolan::LaunchToken)

namespace {

// A launch's message as a raw client writes it: the greeting line, then
// fields ended by a NUL byte, then a NUL byte.
const QByteArray& kGreeting = HandOverMessage::kGreeting;

// A blocking connection to the path, each send and receive bounded by a
// generous deadline; -1 when refused.
int rawClientOf(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const timeval deadline = {10, 0};
    const SocketAddress address(QFile::encodeName(path));
    if (fd < 0 || ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &deadline, sizeof deadline) != 0 ||
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &deadline, sizeof deadline) != 0 ||
        ::connect(fd, address.address(), address.size()) != 0) {
        if (fd >= 0) ::close(fd);
        return -1;
    }
    return fd;
}

// Bytes of `bytes` the peer took before the connection failed.
qsizetype sendAll(int fd, const QByteArray& bytes) {
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        sent += n;
    }
    return sent;
}

// What the peer says until it closes; `ended` when the close was read
// (not a failure, nor the deadline).
QByteArray readToTheEnd(int fd, bool* ended = nullptr) {
    QByteArray got;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (ended) *ended = n == 0 || errno == ECONNRESET;
            return got;
        }
        got.append(buffer, n);
    }
}

} // namespace

class TestHandOverBounds : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString server() const { return dir.filePath(QStringLiteral("s.socket")); }
    QString lock() const { return dir.filePath(QStringLiteral(".running.lock")); }

    // Runs `launch` in a thread of its own while this thread runs the
    // copy's event loop.
    static void meanwhile(const std::function<void()>& launch) {
        QEventLoop loop;
        std::thread other([&] {
            launch();
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        });
        loop.exec();
        other.join();
    }

    // The copy's answer to `message`, sent whole by a raw client while the
    // copy runs; empty when it could not be sent whole.
    QByteArray sentWhole(const QByteArray& message) const {
        QByteArray answer;
        meanwhile([&] {
            const int fd = rawClientOf(server());
            if (fd < 0) return;
            if (sendAll(fd, message) == message.size()) answer = readToTheEnd(fd);
            ::close(fd);
        });
        return answer;
    }

private slots:
    void cleanup() {
        QFile::remove(lock());
        QFile::remove(server());
        QFile::remove(server() + QStringLiteral(".lock"));
        qunsetenv("XDG_ACTIVATION_TOKEN");
        qunsetenv("DESKTOP_STARTUP_ID");
        LaunchToken::take();
    }

    // A launch's message carries one document, the last of several; the
    // others are left out, for the launch to name.
    void aLaunchSendsOneDocument() {
        QStringList leftOut;
        const QByteArray message = HandOverMessage::build(
            {QStringLiteral("/games/a.brixolan"), QStringLiteral("/games/b.brixolan")}, {}, &leftOut);
        QStringList documents;
        LaunchToken token;
        QVERIFY(HandOverMessage::parse(message, documents, token));
        QCOMPARE(documents, QStringList{QStringLiteral("/games/b.brixolan")});
        QCOMPARE(leftOut, QStringList{QStringLiteral("/games/a.brixolan")});
    }

    // The copy answers a raw launch's message of one document, and takes
    // nothing from one that names two.
    void theCopyTakesOneDocument_data() {
        QTest::addColumn<int>("count");
        QTest::newRow("one") << 1;
        QTest::newRow("two") << 2;
    }
    void theCopyTakesOneDocument() {
        QFETCH(int, count);
        SingleInstance copy(server(), lock());
        QCOMPARE(copy.settle({}), SingleInstance::Outcome::Primary);
        QSignalSpy received(&copy, &SingleInstance::documentsReceived);
        QByteArray message = kGreeting;
        for (int i = 0; i < count; ++i)
            message += "/games/" + QByteArray::number(i) + ".brixolan" + '\0';
        message += '\0';
        const QByteArray answer = sentWhole(message);
        QCOMPARE(answer, count == 1 ? QByteArray("ok\n") : QByteArray());
        QCOMPARE(received.size(), count == 1 ? 1 : 0);
    }

    // A message of 1 MB without its end is cut off once it passes the
    // copy's bound, long before the last byte is sent and before the copy's
    // wait for a slow message is over; the copy takes nothing from it.
    void endlessMessageCutOff() {
        SingleInstance copy(server(), lock());
        QCOMPARE(copy.settle({}), SingleInstance::Outcome::Primary);
        QSignalSpy received(&copy, &SingleInstance::documentsReceived);
        const QByteArray endless = kGreeting + QByteArray(1024 * 1024 - kGreeting.size(), 'a');
        qsizetype sent = -1;
        bool ended = false;
        QElapsedTimer clock;
        qint64 cutAfterMs = -1;
        meanwhile([&] {
            const int fd = rawClientOf(server());
            if (fd < 0) return;
            clock.start();
            sent = sendAll(fd, endless);
            readToTheEnd(fd, &ended);
            cutAfterMs = clock.elapsed();
            ::close(fd);
        });
        QVERIFY(sent >= 0);
        QVERIFY(ended);
        QVERIFY2(sent < endless.size(),
                 qPrintable(QStringLiteral("all %1 bytes taken, cut after %2 ms").arg(sent).arg(cutAfterMs)));
        QVERIFY(received.isEmpty());
        QVERIFY(copy.listening());
    }

    // A socket file of this user's, at the copy's name and marked as a copy
    // of ours, whose listener runs as another user: the launch connects,
    // asks the peer who it is, and sends nothing. The same listener as this
    // user is handed the documents, which shows the fixture reaches it.
    void listenerOfAnotherUserGetsNothing_data() {
        QTest::addColumn<bool>("asNobody");
        QTest::newRow("this user's listener") << false;
        QTest::newRow("nobody's listener") << true;
    }
    void listenerOfAnotherUserGetsNothing() {
        QFETCH(bool, asNobody);
        if (asNobody && !test::runningAsRoot())
            QSKIP("only root can listen as another user on a socket file of its own");
        const passwd* nobody = ::getpwnam("nobody");
        if (asNobody && !nobody) QSKIP("there is no user nobody here");
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        QVERIFY(fd >= 0);
        const auto closeIt = qScopeGuard([fd] { ::close(fd); });
        const SocketAddress address(QFile::encodeName(server()));
        QCOMPARE(::bind(fd, address.address(), address.size()), 0);
        // The peer's credentials are the listener's when it starts listening.
        if (asNobody) QCOMPARE(::seteuid(nobody->pw_uid), 0);
        const int listened = ::listen(fd, 8);
        if (asNobody) QCOMPARE(::seteuid(0), 0);
        QCOMPARE(listened, 0);
        const int mark = test::holdCopysMark(server());
        QVERIFY(mark >= 0);
        const auto closeMark = qScopeGuard([mark] { ::close(mark); });

        // It answers every whole message as a copy would.
        std::atomic<bool> done = false;
        QByteArray heard;
        std::thread listener([&] {
            while (!done) {
                pollfd waiting = {fd, POLLIN, 0};
                if (::poll(&waiting, 1, 20) <= 0) continue;
                const int c = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
                if (c < 0) continue;
                QByteArray message;
                char buffer[4096];
                ssize_t n = 0;
                while (!message.endsWith(QByteArray(2, '\0')) &&
                       (n = ::recv(c, buffer, sizeof buffer, 0)) > 0)
                    message.append(buffer, n);
                if (!message.isEmpty()) ::send(c, "ok\n", 3, MSG_NOSIGNAL);
                heard += message;
                ::close(c);
            }
        });
        const bool handed =
            SingleInstance(server(), lock()).handOver({QStringLiteral("/games/g.brixolan")}, 2000) ==
            SingleInstance::Try::Answered;
        done = true;
        listener.join();
        QCOMPARE(handed, !asNobody);
        QCOMPARE(heard.isEmpty(), asNobody);
    }

    // The launch reads its token from the environment within the bound:
    // one past it is none, and never reaches the message.
    void tokenBoundAsTheLaunchReadsIt_data() {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<int>("size");
        for (const char* variable : {"XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"}) {
            QTest::addRow("%s at the bound", variable) << QByteArray(variable) << int(LaunchToken::kMaxBytes);
            QTest::addRow("%s past the bound", variable)
                << QByteArray(variable) << int(LaunchToken::kMaxBytes + 1);
        }
    }
    void tokenBoundAsTheLaunchReadsIt() {
        QFETCH(QByteArray, variable);
        QFETCH(int, size);
        const QByteArray value(size, 't');
        qputenv(variable.constData(), value);
        LaunchToken::take();
        const LaunchToken& token = LaunchToken::ofThisLaunch();
        const QByteArray& read = variable == "XDG_ACTIVATION_TOKEN" ? token.activation : token.startupId;
        QCOMPARE(read, size <= LaunchToken::kMaxBytes ? value : QByteArray());
    }

    // A raw launch sends a token past the bound: the copy takes the
    // documents and drops the token.
    void tokenBoundAsTheCopyReceivesIt_data() {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<int>("size");
        for (const char* field : {"XDG_ACTIVATION_TOKEN=", "DESKTOP_STARTUP_ID="}) {
            QTest::addRow("%s at the bound", field) << QByteArray(field) << int(LaunchToken::kMaxBytes);
            QTest::addRow("%s past the bound", field) << QByteArray(field) << int(LaunchToken::kMaxBytes + 1);
        }
    }
    void tokenBoundAsTheCopyReceivesIt() {
        QFETCH(QByteArray, field);
        QFETCH(int, size);
        SingleInstance copy(server(), lock());
        QCOMPARE(copy.settle({}), SingleInstance::Outcome::Primary);
        QSignalSpy received(&copy, &SingleInstance::documentsReceived);
        const QByteArray value(size, 't');
        const QByteArray message = kGreeting + field + value + '\0' + "/games/g.brixolan" + '\0' + '\0';
        const QByteArray answer = sentWhole(message);
        QCOMPARE(answer, QByteArray("ok\n"));
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.first().at(0).toStringList(), QStringList{QStringLiteral("/games/g.brixolan")});
        const LaunchToken token = received.first().at(1).value<LaunchToken>();
        const QByteArray expected = size <= LaunchToken::kMaxBytes ? value : QByteArray();
        QCOMPARE(field.startsWith("XDG") ? token.activation : token.startupId, expected);
        QCOMPARE(field.startsWith("XDG") ? token.startupId : token.activation, QByteArray());
    }
};

BRIXOLAN_TEST_MAIN(TestHandOverBounds)
#include "tst_handoverbounds.moc"

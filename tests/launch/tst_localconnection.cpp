// The running copy's end of a launch's connection: every byte the launch
// sends reaches the reader in order, however it is cut, before the end of
// the connection is told; the answer reaches the launch; an answer the
// launch cannot take says so at once and never ends the process.

#include "TestMain.h"
#include "launch/LocalConnection.h"

#include <QSignalSpy>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

using namespace brixolan;

namespace {

// The copy's end (a connection) and the launch's end (`peer`) of one pair.
struct Pair {
    int peer = -1;
    std::unique_ptr<LocalConnection> connection;

    Pair() {
        int fds[2] = {-1, -1};
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, fds) != 0) return;
        connection = std::make_unique<LocalConnection>(fds[0]);
        peer = fds[1];
    }
    ~Pair() {
        if (peer >= 0) ::close(peer);
    }
    void closePeer() {
        ::close(peer);
        peer = -1;
    }
    // What the peer reads now, without waiting; `ended` once it read the end.
    QByteArray peerReads(bool& ended) const {
        QByteArray got;
        ended = false;
        char buffer[256];
        for (;;) {
            const ssize_t n = ::recv(peer, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n <= 0) {
                ended = n == 0;
                return got;
            }
            got.append(buffer, n);
        }
    }
};

QByteArray patterned(int size) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i) bytes[i] = char(i * 7 + i / 251);
    return bytes;
}

} // namespace

class TestLocalConnection : public QObject {
    Q_OBJECT
private slots:
    // stepwise: each piece is read before the next is sent, so that none
    // of them comes in the same read as another.
    void piecesInOrderThenTheEnd_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("piece");
        QTest::addColumn<bool>("stepwise");
        QTest::newRow("a byte a read") << 300 << 1 << true;
        QTest::newRow("pieces longer than a read") << 100000 << 40000 << true;
        QTest::newRow("all sent, then the peer gone at once") << 200000 << 200000 << false;
    }
    void piecesInOrderThenTheEnd() {
        QFETCH(int, size);
        QFETCH(int, piece);
        QFETCH(bool, stepwise);
        Pair pair;
        QVERIFY(pair.connection);
        QByteArray got;
        QByteArray gotAtTheEnd;
        int ends = 0;
        connect(pair.connection.get(), &LocalConnection::received, this,
                [&](const QByteArray& bytes) { got += bytes; });
        connect(pair.connection.get(), &LocalConnection::closed, this, [&] {
            gotAtTheEnd = got;
            ++ends;
        });
        const QByteArray message = patterned(size);
        for (qsizetype at = 0; at < message.size();) {
            const qsizetype end = std::min(message.size(), at + piece);
            while (at < end) {
                const ssize_t n = ::send(pair.peer, message.constData() + at, size_t(end - at), MSG_NOSIGNAL);
                if (n > 0) at += n;
                else if (errno == EAGAIN) QCoreApplication::processEvents(); // the reader makes room
                else QFAIL(strerror(errno));
            }
            if (stepwise) QTRY_COMPARE(got.size(), at);
        }
        pair.closePeer();
        QTRY_COMPARE(ends, 1);
        QVERIFY(gotAtTheEnd == message);
        QVERIFY(!pair.connection->isOpen());
        QCOMPARE(pair.connection->descriptor(), -1);
        QCoreApplication::processEvents();
        QCOMPARE(ends, 1);
    }

    // Answered, then closed here: the peer reads the answer, then the end,
    // told here once.
    void answerReachesThePeer() {
        Pair pair;
        QVERIFY(pair.connection);
        QSignalSpy closed(pair.connection.get(), &LocalConnection::closed);
        QVERIFY(pair.connection->sendAtOnce(QByteArrayLiteral("ok\n")));
        pair.connection->close();
        pair.connection->close();
        QCOMPARE(closed.size(), 1);
        bool ended = false;
        QCOMPARE(pair.peerReads(ended), QByteArrayLiteral("ok\n"));
        QVERIFY(ended);
        QVERIFY(!pair.connection->sendAtOnce(QByteArrayLiteral("ok\n")));
    }

    // A connection closed while it tells what it read: nothing more is told
    // but the end, once.
    void closedWhileReading() {
        Pair pair;
        QVERIFY(pair.connection);
        int reads = 0;
        int ends = 0;
        LocalConnection* connection = pair.connection.get();
        connect(connection, &LocalConnection::received, this, [&] {
            ++reads;
            connection->close();
        });
        connect(connection, &LocalConnection::closed, this, [&] { ++ends; });
        QCOMPARE(::send(pair.peer, "a", 1, MSG_NOSIGNAL), ssize_t(1));
        QTRY_COMPARE(reads, 1);
        QCOMPARE(::send(pair.peer, "b", 1, MSG_NOSIGNAL), ssize_t(-1)); // the copy's end is closed
        pair.closePeer();
        QCoreApplication::processEvents();
        QCOMPARE(reads, 1);
        QCOMPARE(ends, 1);
    }

    void destroyedConnectionIsClosed() {
        Pair pair;
        QVERIFY(pair.connection);
        pair.connection.reset();
        bool ended = false;
        QVERIFY(pair.peerReads(ended).isEmpty());
        QVERIFY(ended);
    }

    // An answer the peer cannot take: false at once, and no SIGPIPE.
    void answerNotTaken_data() {
        QTest::addColumn<bool>("peerGone");
        QTest::newRow("the peer gone") << true;
        QTest::newRow("more than the peer's room, the peer reading nothing") << false;
    }
    void answerNotTaken() {
        QFETCH(bool, peerGone);
        Pair pair;
        QVERIFY(pair.connection);
        if (peerGone) pair.closePeer();
        const QByteArray answer = peerGone ? QByteArrayLiteral("ok\n") : patterned(16 * 1024 * 1024);
        QVERIFY(!pair.connection->sendAtOnce(answer));
    }
};

BRIXOLAN_TEST_MAIN(TestLocalConnection)
#include "tst_localconnection.moc"

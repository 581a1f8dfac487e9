// One running program per user: a later launch hands its documents to the
// running one; a socket left by a crash is replaced; a launch that finds
// another one starting but never answering gives up.

#include "TestMain.h"
#include "app/SingleInstance.h"

#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <thread>

using namespace brixolan;

class TestSingleInstance : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString server() const { return dir.filePath(QStringLiteral("s.socket")); }
    QString lock() const { return dir.filePath(QStringLiteral("running.lock")); }

private slots:
    void laterLaunchHandsItsDocumentOver() {
        SingleInstance first(server(), lock());
        QCOMPARE(first.settle({}), SingleInstance::Outcome::Primary);
        QVERIFY(first.listening());
        // Only this user may connect.
        QCOMPARE(QFileInfo(server()).permissions() & (QFile::ReadOther | QFile::WriteOther), QFile::Permissions());

        QSignalSpy received(&first, &SingleInstance::documentsReceived);
        // The later launch runs in a process of its own; a thread stands for it
        // here, so that this one can answer.
        SingleInstance::Outcome outcome = SingleInstance::Outcome::Failed;
        std::thread second([&] {
            SingleInstance later(server(), lock());
            outcome = later.settle({QStringLiteral("/home/me/My Game.brixolan"), QStringLiteral("/tmp/été.brixolan")});
        });
        QVERIFY(received.wait(5000));
        second.join();
        QCOMPARE(outcome, SingleInstance::Outcome::HandedOff);
        QCOMPARE(received.first().first().toStringList(),
                 (QStringList{QStringLiteral("/home/me/My Game.brixolan"), QStringLiteral("/tmp/été.brixolan")}));

        // A launch without a document only brings the program forward.
        received.clear();
        std::thread third([&] { outcome = SingleInstance(server(), lock()).settle({}); });
        QVERIFY(received.wait(5000));
        third.join();
        QCOMPARE(outcome, SingleInstance::Outcome::HandedOff);
        QVERIFY(received.first().first().toStringList().isEmpty());
    }

    void manyDocumentsStillHandedOver() {
        // More documents than one message carries: the launch still hands
        // over (the last ones, as only the last is kept during start-up)
        // instead of waiting for an answer that never comes.
        SingleInstance first(server(), lock());
        QCOMPARE(first.settle({}), SingleInstance::Outcome::Primary);
        QSignalSpy received(&first, &SingleInstance::documentsReceived);
        QStringList documents;
        for (int i = 0; i < 100; ++i) documents << QStringLiteral("/games/%1.brixolan").arg(i);
        documents << QStringLiteral("/") + QString(70000, QLatin1Char('x')) + QStringLiteral(".brixolan");
        documents << QStringLiteral("/games/last.brixolan");
        SingleInstance::Outcome outcome = SingleInstance::Outcome::Failed;
        std::thread second([&] { outcome = SingleInstance(server(), lock()).settle(documents, 200); });
        received.wait(5000);
        second.join();
        QCOMPARE(outcome, SingleInstance::Outcome::HandedOff);
        QCOMPARE(received.size(), 1);
        const QStringList got = received.first().first().toStringList();
        QVERIFY(!got.isEmpty());
        QCOMPARE(got.last(), QStringLiteral("/games/last.brixolan"));
        QCOMPARE(got.size(), 64);
        QCOMPARE(got.first(), QStringLiteral("/games/37.brixolan"));
    }

    void garbageIsNotADocument() {
        SingleInstance first(server(), lock());
        QCOMPARE(first.settle({}), SingleInstance::Outcome::Primary);
        QSignalSpy received(&first, &SingleInstance::documentsReceived);
        QLocalSocket socket;
        socket.connectToServer(server());
        QVERIFY(socket.waitForConnected(2000));
        socket.write("brixolan-documents-1\nrelative/path.brixolan\n\n");
        socket.flush();
        QSignalSpy gone(&socket, &QLocalSocket::disconnected);
        QVERIFY(gone.wait(5000)); // dropped unanswered after its time
        QVERIFY(received.isEmpty());
    }

    void socketLeftByACrashIsReplaced() {
        QFile stale(server());
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();
        SingleInstance first(server(), lock());
        QCOMPARE(first.settle({}), SingleInstance::Outcome::Primary);
        QVERIFY(first.listening());
    }

    void anotherLaunchStartingButSilent() {
        // Another launch holds the lock but does not listen (yet): this one
        // waits for it, then gives up rather than share the preferences.
        QLockFile held(lock());
        QVERIFY(held.tryLock(0));
        SingleInstance later(server(), lock());
        QCOMPARE(later.settle({}, 200), SingleInstance::Outcome::Failed);
        QVERIFY(!later.listening());
    }
};

BRIXOLAN_TEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"

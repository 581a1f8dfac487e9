// One running program per user: a later launch hands its documents to the
// running one; a socket left by a crash is replaced; a lock whose owner
// cannot be read or checked is taken over once nobody answered for the whole
// wait; a launch that finds another one of this host starting but never
// answering gives up and says so.

#include "TestMain.h"
#include "app/SingleInstance.h"
#include "util/Localisation.h"

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QLockFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <thread>
#include <unistd.h>

using namespace brixolan;
using brixolan::test::FakePlatform;

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An owner line set of a process that runs (this one) under another host name.
QByteArray ownerOnAnotherHost() {
    return QByteArray::number(QCoreApplication::applicationPid()) + "\nbrixolan\nanother-host.example\n";
}

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString server() const { return dir.filePath(QStringLiteral("s.socket")); }
    QString lock() const { return dir.filePath(QStringLiteral("running.lock")); }

private slots:
    void init() { FakePlatform::instance().reset(); }
    void cleanup() {
        QFile::remove(lock());
        QFile::remove(server());
    }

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

    // A crash between creating the lock file and writing its owner, or a
    // lock written under another host name, leaves a lock that nobody can
    // check. Once the whole wait has passed with nobody answering, it is
    // taken over and the launch starts.
    void lockWithoutACheckableOwner_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("unreadable");
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("not an owner") << QByteArray("brixolan\n\n\n") << false;
        QTest::newRow("another host") << ownerOnAnotherHost() << false;
        QTest::newRow("unreadable") << QByteArray::number(QCoreApplication::applicationPid()) + "\nbrixolan\n" +
                                           QSysInfo::machineHostName().toUtf8() + "\n"
                                    << true;
    }
    void lockWithoutACheckableOwner() {
        QFETCH(QByteArray, content);
        QFETCH(bool, unreadable);
        if (unreadable && geteuid() == 0) QSKIP("every file is readable to root");
        writeFile(lock(), content);
        if (unreadable) QVERIFY(QFile::setPermissions(lock(), QFile::Permissions()));
        SingleInstance later(server(), lock());
        QElapsedTimer waited;
        waited.start();
        QCOMPARE(SettleLaunch(later, {}, 300), std::nullopt);
        QVERIFY(waited.elapsed() >= 300); // never before the wait has passed
        QVERIFY(later.listening());
        QVERIFY(FakePlatform::instance().boxes.requests.isEmpty());
        // The lock is this launch's now, and the guard used to take it is gone.
        qint64 pid = 0;
        QString host, app;
        QVERIFY(QLockFile(lock()).getLockInfo(&pid, &host, &app));
        QCOMPARE(pid, QCoreApplication::applicationPid());
        QVERIFY(!QFileInfo::exists(lock() + QStringLiteral(".rmlock")));
    }

    // A lock still held by a running process is never taken over, whatever
    // its owner lines say: the launch gives up after the wait.
    void liveLockWithoutACheckableOwner_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("another host") << ownerOnAnotherHost();
    }
    void liveLockWithoutACheckableOwner() {
        QFETCH(QByteArray, content);
        QLockFile held(lock());
        QVERIFY(held.tryLock(0));
        writeFile(lock(), content);
        SingleInstance later(server(), lock());
        QCOMPARE(later.settle({}, 200), SingleInstance::Outcome::Failed);
        QVERIFY(!later.listening());
        QCOMPARE(readFile(lock()), content);
        QVERIFY(held.isLocked());
    }

    // A running program whose lock cannot be checked (the host was renamed
    // while it ran) still gets the documents, and keeps its lock.
    void answeringProgramKeepsItsLock() {
        SingleInstance first(server(), lock());
        QCOMPARE(first.settle({}), SingleInstance::Outcome::Primary);
        writeFile(lock(), ownerOnAnotherHost());
        QSignalSpy received(&first, &SingleInstance::documentsReceived);
        SingleInstance::Outcome outcome = SingleInstance::Outcome::Failed;
        std::thread second([&] {
            outcome = SingleInstance(server(), lock()).settle({QStringLiteral("/games/a.brixolan")}, 200);
        });
        QVERIFY(received.wait(5000));
        second.join();
        QCOMPARE(outcome, SingleInstance::Outcome::HandedOff);
        QCOMPARE(readFile(lock()), ownerOnAnotherHost());
    }

    // A launch that cannot start says so before it ends, in French (the
    // translator is not installed yet), in the form of the other start-up
    // failures.
    void launchThatCannotStartSaysSo() {
        QLockFile held(lock());
        QVERIFY(held.tryLock(0));
        SingleInstance later(server(), lock());
        QCOMPARE(SettleLaunch(later, {}, 200), std::optional<int>(1));
        const auto& boxes = FakePlatform::instance().boxes.requests;
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.first().message.startsWith(QStringLiteral("Brixolan ne peut pas démarrer : ")),
                 qPrintable(boxes.first().message));
        QCOMPARE(boxes.first().actionCaption, Localisation::Btn_Quit());
        QVERIFY(boxes.first().cancelCaption.isEmpty());
        QVERIFY(boxes.first().alternateCaption.isEmpty());
        QCOMPARE(boxes.first().icon, 3);
    }
};

BRIXOLAN_TEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"

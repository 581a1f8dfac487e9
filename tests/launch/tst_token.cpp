// A later launch's token from the desktop travels with its documents to
// the running copy, as the bytes the desktop gave, within its bound.

#include "TestMain.h"
#include "launch/LaunchToken.h"
#include "launch/SingleInstance.h"

#include <QEventLoop>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>

using namespace brixolan;

// Registers LaunchToken with Qt's meta-type system, so the spy's second signal argument can be
// read back with value<LaunchToken>().
Q_DECLARE_METATYPE(brixolan::LaunchToken)

class TestLaunchToken : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // Both paths are in the per-test temporary folder, so the first instance and the later one
    // meet at the same server and lock, apart from any other run.
    QString server() const { return dir.filePath(QStringLiteral("s.socket")); }
    QString lock() const { return dir.filePath(QStringLiteral(".running.lock")); }

    // A later launch in a thread of its own (the lock excludes a second
    // open in the same process too), while this thread answers.
    SingleInstance::Outcome settleMeanwhile(const QStringList& documents) {
        // The loop runs on this thread so the first instance can answer while the later launch
        // blocks in settle; the worker quits it with a queued call, which then runs on this
        // thread.
        QEventLoop loop;
        SingleInstance::Outcome outcome = SingleInstance::Outcome::Failed;
        std::thread later([&] {
            outcome = SingleInstance(server(), lock()).settle(documents, 5000);
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        });
        // The worker writes `outcome` before it posts the quit, and the value is read only after
        // join, so the read sees the worker's result.
        loop.exec();
        later.join();
        return outcome;
    }

private slots:
    // Runs after each row: both variables are unset and take() is called once more, so no row's
    // token reaches the next row.
    void cleanup() {
        qunsetenv("XDG_ACTIVATION_TOKEN");
        qunsetenv("DESKTOP_STARTUP_ID");
        LaunchToken::take();
    }

    void handedOverWithTheDocuments_data() {
        QTest::addColumn<QByteArray>("activation");
        QTest::addColumn<QByteArray>("startupId");
        QTest::addColumn<QStringList>("documents");
        QTest::addColumn<QByteArray>("activationReceived");
        QTest::addColumn<QByteArray>("startupIdReceived");
        // The copy answers once it holds the document open: one that is there.
        const QString game = dir.filePath(QStringLiteral("a.brixolan"));
        QFile file(game);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QStringList one{game};
        const QByteArray longest(LaunchToken::kMaxBytes, 'x');
        // One byte over the bound: the "beyond the bound" row expects both received fields to be
        // empty, while `longest` (exactly kMaxBytes) must arrive whole.
        const QByteArray tooLong(LaunchToken::kMaxBytes + 1, 'x');
        QTest::newRow("none") << QByteArray() << QByteArray() << one << QByteArray() << QByteArray();
        QTest::newRow("Wayland's, no document") << QByteArray("0123abcd") << QByteArray() << QStringList()
                                                << QByteArray("0123abcd") << QByteArray();
        QTest::newRow("X11's") << QByteArray() << QByteArray("launcher-1-host_TIME4242") << one
                               << QByteArray() << QByteArray("launcher-1-host_TIME4242");
        QTest::newRow("both, bytes that are not UTF-8")
            << QByteArray("t\xff\xfe=/x") << QByteArray("id \"quoted\"\\") << one
            << QByteArray("t\xff\xfe=/x") << QByteArray("id \"quoted\"\\");
        QTest::newRow("at the bound") << longest << longest << one << longest << longest;
        QTest::newRow("beyond the bound") << tooLong << tooLong << one << QByteArray() << QByteArray();
    }
    void handedOverWithTheDocuments() {
        QFETCH(QByteArray, activation);
        QFETCH(QByteArray, startupId);
        QFETCH(QStringList, documents);
        QFETCH(QByteArray, activationReceived);
        QFETCH(QByteArray, startupIdReceived);
        SingleInstance first(server(), lock());
        // The first settle claims the lock and becomes Primary; the spy is made afterwards, so it
        // counts only what the later launch hands over.
        QCOMPARE(first.settle({}), SingleInstance::Outcome::Primary);
        QSignalSpy received(&first, &SingleInstance::documentsReceived);
        // Only non-empty values are set, so the "none" row runs with neither variable set.
        if (!activation.isEmpty()) qputenv("XDG_ACTIVATION_TOKEN", activation);
        if (!startupId.isEmpty()) qputenv("DESKTOP_STARTUP_ID", startupId);
        // The token is taken from the variables just set, before the later launch settles with its
        // documents.
        LaunchToken::take();
        QCOMPARE(settleMeanwhile(documents), SingleInstance::Outcome::HandedOff);
        // Exactly one handover is expected: argument 0 holds the documents and argument 1 the
        // token.
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.first().at(0).toStringList(), documents);
        const LaunchToken token = received.first().at(1).value<LaunchToken>();
        QCOMPARE(token.activation, activationReceived);
        QCOMPARE(token.startupId, startupIdReceived);
    }
};

BRIXOLAN_TEST_MAIN(TestLaunchToken)
#include "tst_token.moc"

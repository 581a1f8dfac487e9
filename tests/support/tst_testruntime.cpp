// A test program started without a session's runtime folder (XDG_RUNTIME_DIR
// unset or empty, as in CI's run as root) lends its application object one of
// its own: Qt says nothing about the variable, and no runtime-<user> or other
// folder outlives the program in its temporary folder.

#include "TestMain.h"
#include "WithoutRuntimeFolder.h"

#include <QStandardPaths>

class TestTestRuntime : public QObject {
    Q_OBJECT
private slots:
    void runtimeFolderOfItsOwn() {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        QVERIFY(!runtime.isEmpty());
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation), runtime);
    }

    void nothingLeftBehind_data() {
        QTest::addColumn<bool>("setEmpty");
        QTest::newRow("XDG_RUNTIME_DIR unset") << false;
        QTest::newRow("XDG_RUNTIME_DIR empty") << true;
    }
    void nothingLeftBehind() {
        QFETCH(bool, setEmpty);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // This program again, as far as its application object and its
        // first test: the check of the folder it was lent.
        const brixolan::test::RunWithoutRuntimeFolder run = brixolan::test::runWithoutRuntimeFolder(
            dir, QCoreApplication::applicationFilePath(), {QStringLiteral("runtimeFolderOfItsOwn")}, setEmpty, 60000);
        QVERIFY(run.finished);
        QCOMPARE(run.exitStatus, QProcess::NormalExit);
        QVERIFY2(run.exitCode == 0, qPrintable(run.said));
        QVERIFY2(!run.said.contains(QLatin1String("XDG_RUNTIME_DIR")), qPrintable(run.said));
        QVERIFY2(run.left.isEmpty(), qPrintable(run.left.join(QLatin1Char(' '))));
    }
};

BRIXOLAN_TEST_MAIN(TestTestRuntime)
#include "tst_testruntime.moc"

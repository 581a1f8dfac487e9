// A test program started without a session's runtime folder (XDG_RUNTIME_DIR
// unset or empty, as in CI's run as root) lends its application object one of
// its own: Qt says nothing about the variable, and no runtime-<user> or other
// folder outlives the program in its temporary folder.

#include "TestMain.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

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
        const QString tmp = dir.filePath(QStringLiteral("tmp"));
        const QString home = dir.filePath(QStringLiteral("home"));
        QVERIFY(QDir().mkpath(tmp) && QDir().mkpath(home));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        if (setEmpty) env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString());
        env.insert(QStringLiteral("TMPDIR"), tmp);
        env.insert(QStringLiteral("HOME"), home);
        // This program again, as far as its application object and its
        // first test: the check of the folder it was lent.
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("runtimeFolderOfItsOwn")});
        QVERIFY(child.waitForFinished(60000));
        const QString said = QString::fromUtf8(child.readAllStandardOutput() + child.readAllStandardError());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2(child.exitCode() == 0, qPrintable(said));
        QVERIFY2(!said.contains(QLatin1String("XDG_RUNTIME_DIR")), qPrintable(said));
        const QStringList left = QDir(tmp).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
    }
};

BRIXOLAN_TEST_MAIN(TestTestRuntime)
#include "tst_testruntime.moc"

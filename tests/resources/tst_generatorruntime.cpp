// The picture generator keeps no runtime files. Run as in a package build,
// without a session's runtime folder, it says nothing about one and leaves
// no folder behind: neither Qt's fallback runtime-<user> in the temporary
// folder nor anything else.

#include "TestMain.h"
#include "WithoutRuntimeFolder.h"

class TestGeneratorRuntime : public QObject {
    Q_OBJECT
private slots:
    void noRuntimeFolder_data() {
        QTest::addColumn<bool>("setEmpty");
        QTest::newRow("XDG_RUNTIME_DIR unset") << false;
        QTest::newRow("XDG_RUNTIME_DIR empty") << true;
    }
    void noRuntimeFolder() {
        QFETCH(bool, setEmpty);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString out = dir.filePath(QStringLiteral("out"));
        const brixolan::test::RunWithoutRuntimeFolder run = brixolan::test::runWithoutRuntimeFolder(
            dir, QStringLiteral(BRIXOLAN_ASSETGEN), {QStringLiteral("--icons"), out}, setEmpty, 120000);
        QVERIFY(run.finished);
        QCOMPARE(run.exitStatus, QProcess::NormalExit);
        QVERIFY2(run.exitCode == 0, qPrintable(run.said));
        QVERIFY(!QDir(out).entryList({QStringLiteral("*.png")}, QDir::Files).isEmpty());
        QVERIFY2(!run.said.contains(QLatin1String("XDG_RUNTIME_DIR")) && !run.said.contains(QLatin1String("runtime")),
                 qPrintable(run.said));
        QVERIFY2(run.left.isEmpty(), qPrintable(run.left.join(QLatin1Char(' '))));
    }
};

BRIXOLAN_TEST_MAIN(TestGeneratorRuntime)
#include "tst_generatorruntime.moc"

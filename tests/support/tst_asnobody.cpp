// The helper that runs a row again as `nobody` reports what the child did:
// a row that fails only as nobody is reported failed, one that passes only
// as nobody is reported passed; and so it does from a build that nobody
// cannot reach.

#include "AsNobody.h"
#include "TestMain.h"
#include "util/ProgramData.h"

#include <QProcess>
#include <QTemporaryDir>

#include <pwd.h>
#include <unistd.h>

using namespace brixolan;

class TestAsNobody : public QObject {
    Q_OBJECT
private slots:
    void reportsTheChildsOutcome_data() {
        QTest::addColumn<bool>("passesAsNobody");
        QTest::newRow("a row that fails only as nobody") << false;
        QTest::newRow("a row that passes only as nobody") << true;
    }
    void reportsTheChildsOutcome() {
        QFETCH(bool, passesAsNobody);
        if (test::inChildRow()) {
            const passwd* nobody = ::getpwnam("nobody");
            QVERIFY(nobody);
            QCOMPARE(::geteuid() == nobody->pw_uid, passesAsNobody);
            return;
        }
        if (!test::runningAsRoot()) QSKIP("only root starts a child as nobody");
        const test::ChildRun run = test::runCurrentRowAsNobody();
        QVERIFY2(run.outcome != test::ChildRun::Unavailable, qPrintable(run.detail));
        QCOMPARE(run.outcome, passesAsNobody ? test::ChildRun::Passed : test::ChildRun::Failed);
        // The child ran the row and said so.
        QVERIFY2(run.detail.contains(QStringLiteral("reportsTheChildsOutcome(") + QString::fromUtf8(QTest::currentDataTag())),
                 qPrintable(run.detail));
    }

    // The rows above, from a build in a folder of root's alone (a checkout
    // in root's 0700 home): they still run as nobody, none is skipped.
    void runsWhereNobodyCannotReachTheBuild() {
        if (!test::runningAsRoot()) QSKIP("only root starts a child as nobody");
        QTemporaryDir hidden;
        QVERIFY(hidden.isValid());
        QCOMPARE(QFile::permissions(hidden.path()) & QFile::ExeOther, QFile::Permissions());
        const QString binary = hidden.filePath(QStringLiteral("support_asnobody"));
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), binary));
        QVERIFY(QFile::link(ProgramData::resourceDir(), hidden.filePath(QStringLiteral("resources"))));
        QProcess run;
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(binary, {QStringLiteral("reportsTheChildsOutcome")});
        QVERIFY(run.waitForFinished(120000));
        const QString said = QString::fromUtf8(run.readAll());
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, qPrintable(said));
        QVERIFY2(!said.contains(QStringLiteral("SKIP")), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("Totals: 4 passed")), qPrintable(said));
    }
};

BRIXOLAN_TEST_MAIN(TestAsNobody)
#include "tst_asnobody.moc"

// The helper that runs a row again as `nobody` reports what the child did:
// a row that fails only as nobody is reported failed, one that passes only
// as nobody is reported passed.

#include "AsNobody.h"
#include "TestMain.h"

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
};

BRIXOLAN_TEST_MAIN(TestAsNobody)
#include "tst_asnobody.moc"

// How the picture generator picks its thread count: the machine's cores when
// the build sets no number of jobs, never more than that number when it does.

#include "ThreadBudget.h"

#include <QtTest>

class TestThreadBudget : public QObject {
    Q_OBJECT
private slots:
    void picks_data() {
        QTest::addColumn<unsigned>("cores");
        QTest::addColumn<QString>("level"); // CMAKE_BUILD_PARALLEL_LEVEL; empty: not set
        QTest::addColumn<unsigned>("pictures");
        QTest::addColumn<unsigned>("perPicture");
        QTest::addColumn<unsigned>("qtPool"); // 0: Qt's own choice
        QTest::newRow("8 cores, no level") << 8u << "" << 8u << 4u << 0u;
        QTest::newRow("32 cores, no level: 16 pictures, 8 each") << 32u << "" << 16u << 8u << 0u;
        QTest::newRow("1 core") << 1u << "" << 1u << 1u << 0u;
        QTest::newRow("cores unknown") << 0u << "" << 1u << 1u << 0u;
        QTest::newRow("level 1: one thread at a time") << 8u << "1" << 1u << 1u << 1u;
        QTest::newRow("level 3 on 8 cores") << 8u << "3" << 3u << 1u << 1u;
        QTest::newRow("level 20 on 8 cores") << 8u << "20" << 8u << 2u << 2u;
        QTest::newRow("level 64 on 64 cores") << 64u << "64" << 16u << 4u << 4u;
        QTest::newRow("level above the machine's own use") << 8u << "200" << 8u << 4u << 4u;
        QTest::newRow("level 4 with cores unknown") << 0u << "4" << 1u << 1u << 1u;
        QTest::newRow("level 0 sets no limit") << 8u << "0" << 8u << 4u << 0u;
        QTest::newRow("a word sets no limit") << 8u << "three" << 8u << 4u << 0u;
        QTest::newRow("a number and more sets no limit") << 8u << "3j" << 8u << 4u << 0u;
        QTest::newRow("a negative number sets no limit") << 8u << "-2" << 8u << 4u << 0u;
    }
    void picks() {
        QFETCH(unsigned, cores);
        QFETCH(QString, level);
        const std::string text = level.toStdString();
        const gen::ThreadBudget budget = gen::threadBudget(cores, text);
        QTEST(budget.pictures, "pictures");
        QTEST(budget.perPicture, "perPicture");
        QTEST(budget.qtPool, "qtPool");
    }

    // Whatever the machine, a level is never exceeded, counting every
    // picture's own threads and Qt's.
    void levelBoundsEveryThread() {
        for (unsigned cores = 0; cores <= 96; ++cores)
            for (unsigned level = 1; level <= 48; ++level) {
                const gen::ThreadBudget b = gen::threadBudget(cores, std::to_string(level));
                QVERIFY(b.pictures >= 1 && b.perPicture >= 1);
                // Qt's pool works for a picture that waits: it takes no more than its share.
                QVERIFY(b.qtPool >= 1 && b.qtPool <= b.perPicture);
                if (b.pictures * b.perPicture > level)
                    QFAIL(qPrintable(QStringLiteral("%1 cores, level %2: %3 x %4")
                                         .arg(cores).arg(level).arg(b.pictures).arg(b.perPicture)));
            }
    }
};

QTEST_APPLESS_MAIN(TestThreadBudget)
#include "tst_threadbudget.moc"

// The running copy's record in its lock file is read as bad input: only a
// whole record, strictly formed, is one; a launch may meet it half
// rewritten, or edited by hand.

#include "TestMain.h"
#include "app/CopyRecord.h"

#include <QtTest>

using namespace brixolan;

// Each check runs CopyRecord::parse alone on bytes in memory, or on the output of encode; no lock
// file is opened.
class TestCopyRecord : public QObject {
    Q_OBJECT
private slots:
    void whatIsARecord_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("isOne");
        // A valid record is five lines in order: a header, a state, an absolute name, an index and
        // "end". This head stops before the end line, so rows can append a whole, cut or wrong
        // one.
        const QByteArray head = "brixolan-copy-1\nup\n/run/user/1000/b-0123.socket\n2\n";
        QTest::newRow("whole") << head + "end\n" << true;
        // With the state "starting", an empty name line and index 0 still make a record.
        QTest::newRow("starting, listening nowhere")
            << QByteArray("brixolan-copy-1\nstarting\n\n0\nend\n") << true;
        // Bytes after the first end line are ignored, so a shorter record written over a longer
        // one still reads.
        QTest::newRow("the tail of an older, longer record after its end") << head + "end\n/old/tail\nend\n"
                                                                           << true;
        QTest::newRow("no end line") << head << false;
        QTest::newRow("cut in its end line") << head + "en" << false;
        // A line where "end" belongs is what a record cut mid-rewrite looks like, and it is
        // refused.
        QTest::newRow("another line in place of the end") << head + "/half/rewritten\n" << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("another header") << QByteArray("brixolan-copy-2\nup\n/s\n0\nend\n") << false;
        QTest::newRow("another state") << QByteArray("brixolan-copy-1\ndown\n/s\n0\nend\n") << false;
        QTest::newRow("a relative name") << QByteArray("brixolan-copy-1\nup\ns.socket\n0\nend\n") << false;
        QTest::newRow("a NUL in the name") << QByteArray("brixolan-copy-1\nup\n/s%00x\n0\nend\n") << false;
        QTest::newRow("a name past 4,096 bytes")
            << "brixolan-copy-1\nup\n/" + QByteArray(4096, 'n') + "\n0\nend\n"
            << false;
        // The head row's index 2 passes while 4 is refused here, and -1, 01 and "one" fail too.
        QTest::newRow("an index past the names") << QByteArray("brixolan-copy-1\nup\n/s\n4\nend\n") << false;
        QTest::newRow("a negative index") << QByteArray("brixolan-copy-1\nup\n/s\n-1\nend\n") << false;
        QTest::newRow("an index with a zero before")
            << QByteArray("brixolan-copy-1\nup\n/s\n01\nend\n") << false;
        QTest::newRow("an index that is no number")
            << QByteArray("brixolan-copy-1\nup\n/s\none\nend\n") << false;
        // Bytes after the end line are otherwise ignored, but the input as a whole is refused once
        // it exceeds kMaxBytes.
        QTest::newRow("past its bound") << head + "end\n" + QByteArray(CopyRecord::kMaxBytes, '\n') << false;
    }
    void whatIsARecord() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, isOne);
        // Only whether parse succeeds is checked here; readBackWhole compares the fields.
        QCOMPARE(CopyRecord::parse(bytes).has_value(), isOne);
    }

    // What a copy writes is what a launch reads, whatever bytes the name holds.
    void readBackWhole() {
        CopyRecord record;
        record.state = CopyRecord::State::Up;
        // The name carries non-UTF-8 bytes, a newline that would split its line, a quote, spaces
        // and a literal "%41". All of them must come back unchanged through encode and parse.
        record.firstName = "/run/caf\xe9 d'\xe9t\xe9/two\nlines %41.socket";
        record.nameIndex = 3;
        const std::optional<CopyRecord> back = CopyRecord::parse(record.encode());
        QVERIFY(back);
        QCOMPARE(back->state, record.state);
        QCOMPARE(back->firstName, record.firstName);
        QCOMPARE(back->nameIndex, record.nameIndex);
    }
};

BRIXOLAN_TEST_MAIN(TestCopyRecord)
#include "tst_copyrecord.moc"

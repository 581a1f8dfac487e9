// What a running copy says of itself in its lock file, read back as any bad
// input: a whole record is read as written, anything else is no record.

#include "TestMain.h"
#include "launch/CopyRecord.h"

using namespace brixolan;

namespace {

// A record of the given lines, each ended by a line end, under the header
// the copy writes.
QByteArray recordOf(const QList<QByteArray>& lines) {
    // The header is the first line of an empty record's encoding, taken from encode itself so the
    // rows follow the header the copy writes.
    QByteArray bytes = CopyRecord().encode().split('\n').first() + '\n';
    for (const QByteArray& line : lines)
        bytes += line + '\n';
    return bytes;
}

} // namespace

class TestCopyRecord : public QObject {
    Q_OBJECT
private slots:
    // Rows cover a starting copy with an empty name and index 0, and indexes up to 3, the highest
    // one accepted.
    void readAsWritten_data() {
        QTest::addColumn<bool>("up");
        QTest::addColumn<QByteArray>("firstName");
        QTest::addColumn<int>("index");
        QTest::newRow("starting, not listening") << false << QByteArray() << 0;
        QTest::newRow("up, the last name") << true << QByteArray("/run/user/0/b.socket") << 3;
        // A line end, a "%20", a byte past ASCII and a carriage return inside the name must all
        // come back unchanged.
        QTest::newRow("bytes of any kind") << true << QByteArray("/r/a\nb%20c\xff\r end\n") << 1;
        // One slash and 4,095 bytes, 4,096 in all, the longest name read; one byte more is refused
        // in noRecord.
        QTest::newRow("the longest name") << true << '/' + QByteArray(4095, 'n') << 2;
    }
    void readAsWritten() {
        QFETCH(bool, up);
        QFETCH(QByteArray, firstName);
        QFETCH(int, index);
        CopyRecord written;
        written.state = up ? CopyRecord::State::Up : CopyRecord::State::Starting;
        written.firstName = firstName;
        written.nameIndex = index;
        const std::optional<CopyRecord> read = CopyRecord::parse(written.encode());
        QVERIFY(read);
        QCOMPARE(read->state, written.state);
        QCOMPARE(read->firstName, firstName);
        QCOMPARE(read->nameIndex, index);
        // The tail of a longer, older record after the end changes nothing.
        const std::optional<CopyRecord> overOlder =
            CopyRecord::parse(written.encode() + "/older/tail\n3\nend\n");
        // Parsing stops at the first end line, so whatever follows it, here a whole older tail, is
        // ignored.
        QVERIFY(overOlder);
        QCOMPARE(overOlder->firstName, firstName);
    }

    void noRecord_data() {
        QTest::addColumn<QByteArray>("bytes");
        // The whole record is checked first, so each row below is refused for its one change
        // alone.
        const QByteArray whole = recordOf({"up", "/r/s.socket", "1", "end"});
        QVERIFY(CopyRecord::parse(whole));
        QTest::newRow("nothing") << QByteArray();
        QTest::newRow("cut before the end") << recordOf({"up", "/r/s.socket", "1"});
        QTest::newRow("cut inside the end") << recordOf({"up", "/r/s.socket", "1", "en"});
        // The end line is there but its final line end is not.
        QTest::newRow("the end without its line end") << whole.chopped(1);
        QTest::newRow("another last line") << recordOf({"up", "/r/s.socket", "1", "END"});
        // The record has a fixed number of lines: an extra line puts "end" where the index's line
        // should follow.
        QTest::newRow("a line more before the end") << recordOf({"up", "/r/s.socket", "1", "1", "end"});
        QTest::newRow("another header")
            << QByteArray("brixolan-copy-0\n") + whole.mid(whole.indexOf('\n') + 1);
        QTest::newRow("no header") << whole.mid(whole.indexOf('\n') + 1);
        QTest::newRow("an unknown state") << recordOf({"down", "/r/s.socket", "1", "end"});
        QTest::newRow("a state with a space") << recordOf({"up ", "/r/s.socket", "1", "end"});
        QTest::newRow("a relative name") << recordOf({"up", "r/s.socket", "1", "end"});
        // By this row's name, "%00" counts as a NUL byte in the name, which is refused.
        QTest::newRow("a name holding a NUL") << recordOf({"up", "/r/s%00.socket", "1", "end"});
        // 4,097 bytes, one past the longest name read as written.
        QTest::newRow("a name too long") << recordOf({"up", '/' + QByteArray(4096, 'n'), "1", "end"});
        QTest::newRow("no index") << recordOf({"up", "/r/s.socket", "", "end"});
        QTest::newRow("an index not a number") << recordOf({"up", "/r/s.socket", "one", "end"});
        // The index must be bare decimal digits: no sign, no leading zero, no space.
        QTest::newRow("an index with a sign") << recordOf({"up", "/r/s.socket", "+1", "end"});
        QTest::newRow("an index with a zero before") << recordOf({"up", "/r/s.socket", "01", "end"});
        QTest::newRow("an index with a space") << recordOf({"up", "/r/s.socket", " 1", "end"});
        QTest::newRow("a negative index") << recordOf({"up", "/r/s.socket", "-1", "end"});
        // Indexes 0 to 3 are read, so 4 is past them.
        QTest::newRow("an index past the names") << recordOf({"up", "/r/s.socket", "4", "end"});
        QTest::newRow("longer than a record may be")
            << whole + QByteArray(CopyRecord::kMaxBytes - whole.size() + 1, '\n');
    }
    void noRecord() {
        QFETCH(QByteArray, bytes);
        QVERIFY(!CopyRecord::parse(bytes));
    }
};

BRIXOLAN_TEST_MAIN(TestCopyRecord)
#include "tst_copyrecord.moc"

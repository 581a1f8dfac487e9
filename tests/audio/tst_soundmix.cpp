// A WAV file's header, walked once for the game (its length) and the sound
// module (its samples), on files good and bad; and the names and marks of
// the module's sounds in the sound server's cache.

#include "Pcm.h"
#include "SampleNames.h"
#include "audio/WavHeader.h"

#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <memory>

using namespace brixolan;
using namespace brixolan::sound;

namespace {

QByteArray u16(quint16 v) {
    char c[2];
    qToLittleEndian(v, c);
    return QByteArray(c, 2);
}

QByteArray u32(quint32 v) {
    char c[4];
    qToLittleEndian(v, c);
    return QByteArray(c, 4);
}

// A chunk: its id, the size its header claims (by default its body's), its
// body, and the pad byte after an odd-sized body.
QByteArray chunk(const char* id, const QByteArray& body, qint64 claimed = -1) {
    QByteArray b = QByteArray(id, 4) + u32(quint32(claimed < 0 ? body.size() : claimed)) + body;
    if (body.size() % 2) b.append('\0');
    return b;
}

QByteArray riff(const QByteArray& chunks) {
    return "RIFF" + u32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

// A "fmt " chunk's sixteen bytes; the extensible form adds its 24, naming
// `tag` in its GUID.
QByteArray fmtBody(quint16 tag, quint16 channels, quint32 rate, quint16 bits, bool extensible = false) {
    QByteArray f = u16(extensible ? 0xFFFE : tag) + u16(channels) + u32(rate) + u32(rate * channels * bits / 8) +
                   u16(quint16(channels * bits / 8)) + u16(bits);
    if (extensible) f += u16(22) + u16(bits) + u32(0) + u16(tag) + QByteArray(14, '\0');
    return f;
}

// A WAV file of one format and its samples, whose data chunk may claim more.
QByteArray wavFile(quint16 tag, quint16 channels, quint32 rate, quint16 bits, const QByteArray& data,
               qint64 claimed = -1, bool extensible = false) {
    return riff(chunk("fmt ", fmtBody(tag, channels, rate, bits, extensible)) + chunk("data", data, claimed));
}

QByteArray le16(std::initializer_list<qint16> values) {
    QByteArray b;
    for (qint16 v : values) {
        char c[2];
        qToLittleEndian(v, c);
        b.append(c, 2);
    }
    return b;
}

QByteArray floats(std::initializer_list<float> values) {
    QByteArray b;
    for (float v : values)
        b.append(reinterpret_cast<const char*>(&v), 4);
    return b;
}

} // namespace

Q_DECLARE_METATYPE(Samples)

class TestSoundMix : public QObject {
    Q_OBJECT
private slots:
    void theGameAndTheModuleTakeTheSameFiles_data();
    void theGameAndTheModuleTakeTheSameFiles();
    void aSampleSaysItsOwner_data();
    void aSampleSaysItsOwner();
};

// Each file, walked by the game for its length and decoded by the module,
// from a buffer of exactly its size: a read past it is an address
// sanitizer's finding. A refused file is refused by both; a taken one
// plays what it holds, for as long as the game says.
void TestSoundMix::theGameAndTheModuleTakeTheSameFiles_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<Samples>("samples");
    QTest::addColumn<int>("durationMs");
    const QByteArray tenMs = QByteArray(882, '\0'); // 441 frames of 16-bit mono at kRate
    const Samples silence441(441, 0);
    const QByteArray fmt16 = chunk("fmt ", fmtBody(1, 1, kRate, 16));

    // Taken.
    QTest::newRow("16 bits, mono, the output's rate")
        << wavFile(1, 1, kRate, 16, le16({1000, -2000, 32767})) << true << Samples{1000, -2000, 32767} << 0;
    QTest::newRow("8 bits, unsigned")
        << wavFile(1, 1, kRate, 8, QByteArray("\x80\xff\x00", 3)) << true << Samples{0, 32512, -32768} << 0;
    QTest::newRow("24 bits") << wavFile(1, 1, kRate, 24, QByteArray("\x00\x00\x40\x00\x00\xc0", 6)) << true
                             << Samples{16384, -16384} << 0;
    QTest::newRow("32-bit float, clipped")
        << wavFile(3, 1, kRate, 32, floats({0.5f, -1.0f, 3.0f})) << true << Samples{16384, -32768, 32767} << 0;
    QTest::newRow("stereo, mixed down")
        << wavFile(1, 2, kRate, 16, le16({1000, 3000, -4000, 0})) << true << Samples{2000, -2000} << 0;
    QTest::newRow("extensible form")
        << wavFile(1, 1, kRate, 16, le16({7, -7}), -1, true) << true << Samples{7, -7} << 0;
    QTest::newRow("half the rate, resampled")
        << wavFile(1, 1, kRate / 2, 16, le16({0, 1000})) << true << Samples{0, 500, 1000, 1000} << 0;
    QTest::newRow("ten milliseconds") << wavFile(1, 1, kRate, 16, tenMs) << true << silence441 << 10;
    QTest::newRow("claims a second, holds ten milliseconds")
        << wavFile(1, 1, kRate, 16, tenMs, kRate * 2) << true << silence441 << 10;
    QTest::newRow("a frame cut in two at the end")
        << wavFile(1, 1, kRate, 16, le16({5, 6}) + '\x07') << true << Samples{5, 6} << 0;
    QTest::newRow("the lowest rate") << wavFile(1, 1, 1000, 16, QByteArray(20, '\0')) << true << silence441 << 10;
    QTest::newRow("the highest rate")
        << wavFile(1, 1, 384000, 16, QByteArray(7680, '\0')) << true << silence441 << 10;
    // Nothing divides by the byte rate, nor by the block's size.
    QByteArray noByteRate = fmtBody(1, 1, kRate, 16);
    noByteRate.replace(8, 6, QByteArray(6, '\0'));
    QTest::newRow("a byte rate of 0")
        << riff(chunk("fmt ", noByteRate) + chunk("data", tenMs)) << true << silence441 << 10;
    QTest::newRow("an odd-sized chunk and its pad byte first")
        << riff(chunk("LIST", "abc") + fmt16 + chunk("data", le16({3, 4}))) << true << Samples{3, 4} << 0;

    // Refused.
    const Samples none;
    QTest::newRow("no RIFF") << QByteArray("RIFX\0\0\0\0WAVE", 12) << false << none << 0;
    QTest::newRow("header only") << QByteArray("RIFF\0\0\0\0WAVE", 12) << false << none << 0;
    QTest::newRow("compressed") << wavFile(2, 1, kRate, 4, QByteArray(8, '\0')) << false << none << 0;
    QTest::newRow("12 bits") << wavFile(1, 1, kRate, 12, QByteArray(8, '\0')) << false << none << 0;
    QTest::newRow("no data chunk") << riff(fmt16) << false << none << 0;
    QTest::newRow("the data before its format")
        << riff(chunk("data", tenMs) + fmt16) << false << none << 0;
    QTest::newRow("no channel") << wavFile(1, 0, kRate, 16, le16({1})) << false << none << 0;
    QTest::newRow("nine channels") << wavFile(1, 9, kRate, 16, QByteArray(18, '\0')) << false << none << 0;
    QTest::newRow("a rate of 0") << wavFile(1, 1, 0, 16, tenMs) << false << none << 0;
    QTest::newRow("a rate under the lowest") << wavFile(1, 1, 999, 16, tenMs) << false << none << 0;
    QTest::newRow("a rate over the highest") << wavFile(1, 1, 384001, 16, tenMs) << false << none << 0;
    // Read past its fourteen bytes, the format would take its bits per
    // sample, 16, from the next chunk's name.
    QTest::newRow("a format of 14 bytes")
        << riff(chunk("fmt ", fmtBody(1, 1, kRate, 16).left(14)) + chunk("\x10\0xx", {}) +
                chunk("data", tenMs))
        << false << none << 0;
    QTest::newRow("a format cut short at the file's end")
        << riff(chunk("fmt ", fmtBody(1, 1, kRate, 16).left(14), 16)) << false << none << 0;
    // Read past its 24 bytes, the extensible form would take its encoding,
    // integer PCM, from the next chunk's name.
    QTest::newRow("an extensible format of 24 bytes")
        << riff(chunk("fmt ", fmtBody(1, 1, kRate, 16, true).left(24)) + chunk("\x01\0xx", {}) +
                chunk("data", tenMs))
        << false << none << 0;
    QTest::newRow("a minute and a frame, at the lowest rate")
        << wavFile(1, 1, 1000, 8, QByteArray(60001, '\x80')) << false << none << 0;
    QTest::newRow("a chunk that claims 4 GiB")
        << riff(chunk("LIST", "abcd", 0xFFFFFFFF) + fmt16 + chunk("data", tenMs)) << false << none << 0;
}

void TestSoundMix::theGameAndTheModuleTakeTheSameFiles() {
    QFETCH(QByteArray, file);
    QFETCH(bool, taken);
    QFETCH(Samples, samples);
    const auto exact = std::make_unique<char[]>(size_t(file.size()));
    std::memcpy(exact.get(), file.constData(), size_t(file.size()));
    const std::optional<wav::Header> header = wav::readHeader(QByteArrayView(exact.get(), file.size()));
    const std::shared_ptr<const Samples> decoded = decodeWav(QByteArray::fromRawData(exact.get(), file.size()));
    QCOMPARE(bool(header), taken);
    QCOMPARE(bool(decoded), taken);
    if (!taken) return;
    QTEST(header->durationMs(), "durationMs");
    QCOMPARE(*decoded, samples);
}

// The game's own sounds, read back: named by the game and marked by it with
// the same owner. Any other sound in the server's cache, a desktop's, one
// whose name only looks like the game's, or one named like the game's by a
// client that does not mark it (pactl's upload-sample), is none of its own.
void TestSoundMix::aSampleSaysItsOwner_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("mark"); // null: none
    QTest::addColumn<qint64>("owner");    // -1: none
    QTest::newRow("the game's") << sampleName(12, 3) << QByteArray("12") << qint64(12);
    QTest::newRow("the highest index") << sampleName(0xffffffffu, 1) << QByteArray("4294967295")
                                       << qint64(0xffffffffu);
    QTest::newRow("named like the game's, unmarked") << sampleName(1, 1) << QByteArray() << qint64(-1);
    QTest::newRow("marked for another client") << sampleName(12, 3) << QByteArray("7") << qint64(-1);
    QTest::newRow("a mark that is no index") << sampleName(12, 3) << QByteArray("012") << qint64(-1);
    QTest::newRow("a desktop's") << QByteArray("bell-window-system") << QByteArray("12") << qint64(-1);
    QTest::newRow("no serial") << QByteArray("brixolan-12") << QByteArray("12") << qint64(-1);
    QTest::newRow("a third part") << QByteArray("brixolan-12-3-4") << QByteArray("12") << qint64(-1);
    QTest::newRow("a sign") << QByteArray("brixolan-+12-3") << QByteArray("12") << qint64(-1);
    QTest::newRow("a leading zero") << QByteArray("brixolan-012-3") << QByteArray("12") << qint64(-1);
    QTest::newRow("past 32 bits") << QByteArray("brixolan-4294967296-3") << QByteArray("0") << qint64(-1);
    QTest::newRow("a letter") << QByteArray("brixolan-1a-3") << QByteArray("1") << qint64(-1);
    QTest::newRow("a letter in the serial") << QByteArray("brixolan-7-x") << QByteArray("7") << qint64(-1);
    QTest::newRow("a leading zero in the serial") << QByteArray("brixolan-7-01") << QByteArray("7") << qint64(-1);
    QTest::newRow("another case") << QByteArray("Brixolan-12-3") << QByteArray("12") << qint64(-1);
}

void TestSoundMix::aSampleSaysItsOwner() {
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, mark);
    QFETCH(qint64, owner);
    const std::optional<std::uint32_t> read = sampleOwner(name, mark.isNull() ? nullptr : mark.constData());
    QCOMPARE(read ? qint64(*read) : qint64(-1), owner);
}

QTEST_GUILESS_MAIN(TestSoundMix)
#include "tst_soundmix.moc"

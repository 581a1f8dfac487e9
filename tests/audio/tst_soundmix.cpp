// The sound module's own work, without a sound server: the WAV files
// decoded into the output's one format, and the game's mixer.

#include "Mixer.h"
#include "Pcm.h"

#include <QtEndian>
#include <QtTest>

using namespace brixolan::sound;

namespace {

// A WAV file: a "fmt " chunk of `tag` (16 bytes, or 40 in the extensible
// form naming `tag` in its GUID), then `data` whose size field may claim more.
QByteArray wav(quint16 tag, quint16 channels, quint32 rate, quint16 bits, const QByteArray& data,
               quint32 claimed = 0, bool extensible = false) {
    QByteArray fmt;
    auto put16 = [](QByteArray& b, quint16 v) {
        char c[2];
        qToLittleEndian(v, c);
        b.append(c, 2);
    };
    auto put32 = [](QByteArray& b, quint32 v) {
        char c[4];
        qToLittleEndian(v, c);
        b.append(c, 4);
    };
    put16(fmt, extensible ? 0xFFFE : tag);
    put16(fmt, channels);
    put32(fmt, rate);
    put32(fmt, rate * channels * bits / 8);
    put16(fmt, quint16(channels * bits / 8));
    put16(fmt, bits);
    if (extensible) {
        put16(fmt, 22);
        put16(fmt, bits);
        put32(fmt, 0);
        put16(fmt, tag);
        fmt.append(14, '\0');
    }
    QByteArray b("RIFF");
    put32(b, 0);
    b.append("WAVE");
    b.append("fmt ");
    put32(b, quint32(fmt.size()));
    b.append(fmt);
    b.append("data");
    put32(b, claimed ? claimed : quint32(data.size()));
    b.append(data);
    return b;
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

Voice voice(Samples s, int volume = 100) {
    auto v = std::make_shared<VoiceState>(std::make_shared<const Samples>(std::move(s)));
    v->volume = volume;
    return v;
}

Samples mixed(Mixer& mixer, std::size_t frames, std::vector<Voice>* ended = nullptr) {
    Samples out(frames, 1234); // anything not written shows
    const std::vector<Voice> done = mixer.mix(out.data(), frames);
    if (ended) *ended = done;
    return out;
}

} // namespace

Q_DECLARE_METATYPE(Samples)

class TestSoundMix : public QObject {
    Q_OBJECT
private slots:
    void decodes_data();
    void decodes();
    void refuses_data();
    void refuses();
    void mixesAtEachVoicesVolumeAndClips();
    void aVoiceEndsOnceItsLastSampleIsHeard();
    void startedAgainItStartsOverAndStoppedItIsOut();
};

void TestSoundMix::decodes_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Samples>("samples");
    QTest::newRow("16 bits, mono, the output's rate")
        << wav(1, 1, kRate, 16, le16({1000, -2000, 32767})) << Samples{1000, -2000, 32767};
    QTest::newRow("8 bits, unsigned")
        << wav(1, 1, kRate, 8, QByteArray("\x80\xff\x00", 3)) << Samples{0, 32512, -32768};
    QTest::newRow("24 bits") << wav(1, 1, kRate, 24, QByteArray("\x00\x00\x40\x00\x00\xc0", 6))
                             << Samples{16384, -16384};
    QTest::newRow("32-bit float, clipped")
        << wav(3, 1, kRate, 32, floats({0.5f, -1.0f, 3.0f})) << Samples{16384, -32768, 32767};
    QTest::newRow("stereo, mixed down")
        << wav(1, 2, kRate, 16, le16({1000, 3000, -4000, 0})) << Samples{2000, -2000};
    QTest::newRow("extensible form") << wav(1, 1, kRate, 16, le16({7, -7}), 0, true) << Samples{7, -7};
    QTest::newRow("half the rate, resampled")
        << wav(1, 1, kRate / 2, 16, le16({0, 1000})) << Samples{0, 500, 1000, 1000};
    QTest::newRow("cut short: what it holds") << wav(1, 1, kRate, 16, le16({5, 6}), 100) << Samples{5, 6};
}

void TestSoundMix::decodes() {
    QFETCH(QByteArray, file);
    QFETCH(Samples, samples);
    const std::shared_ptr<const Samples> decoded = decodeWav(file);
    QVERIFY(decoded);
    QCOMPARE(*decoded, samples);
}

void TestSoundMix::refuses_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("no RIFF") << QByteArray("RIFX\0\0\0\0WAVE", 12);
    QTest::newRow("compressed") << wav(2, 1, kRate, 4, QByteArray(8, '\0'));
    QTest::newRow("12 bits") << wav(1, 1, kRate, 12, QByteArray(8, '\0'));
    QTest::newRow("no data chunk") << wav(1, 1, kRate, 16, {}).chopped(8);
    QTest::newRow("no channel") << wav(1, 0, kRate, 16, le16({1}));
    QTest::newRow("header only") << QByteArray("RIFF\0\0\0\0WAVE", 12);
}

void TestSoundMix::refuses() {
    QFETCH(QByteArray, file);
    QVERIFY(!decodeWav(file));
}

void TestSoundMix::mixesAtEachVoicesVolumeAndClips() {
    Mixer mixer(0);
    const Voice loud = voice({10000, 30000, -30000});
    const Voice half = voice({5000, 10000, -10000, 8000}, 50);
    mixer.start(loud);
    mixer.start(half);
    QVERIFY(loud->playing && half->playing);
    QCOMPARE(mixed(mixer, 5), (Samples{12500, 32767, -32768, 4000, 0}));
    QVERIFY(mixer.idle());
    QCOMPARE(mixed(mixer, 3), (Samples{0, 0, 0}));
}

// The output's buffer lies between the mix and the ear: a voice plays on
// for a buffer of silence, then ends once, and only then.
void TestSoundMix::aVoiceEndsOnceItsLastSampleIsHeard() {
    Mixer mixer(4);
    const Voice v = voice({1, 2, 3});
    mixer.start(v);
    std::vector<Voice> ended;
    QCOMPARE(mixed(mixer, 5, &ended), (Samples{1, 2, 3, 0, 0}));
    QVERIFY(ended.empty());
    QVERIFY(v->playing && !mixer.idle());
    QCOMPARE(mixed(mixer, 1, &ended), (Samples{0}));
    QVERIFY(ended.empty());
    QCOMPARE(mixed(mixer, 1, &ended), (Samples{0}));
    QCOMPARE(ended.size(), std::size_t(1));
    QCOMPARE(ended.front(), v);
    QVERIFY(!v->playing && mixer.idle());
    mixed(mixer, 4, &ended);
    QVERIFY(ended.empty());
}

void TestSoundMix::startedAgainItStartsOverAndStoppedItIsOut() {
    Mixer mixer(0);
    const Voice v = voice({1, 2, 3, 4});
    mixer.start(v);
    QCOMPARE(mixed(mixer, 2), (Samples{1, 2}));
    mixer.start(v);
    QCOMPARE(mixed(mixer, 2), (Samples{1, 2})); // once, not twice over
    QVERIFY(mixer.stop(v));
    QVERIFY(!v->playing && mixer.idle());
    QVERIFY(!mixer.stop(v));
    QCOMPARE(mixed(mixer, 2), (Samples{0, 0}));
    const Voice other = voice({9});
    mixer.start(v);
    mixer.start(other);
    const std::vector<Voice> all = mixer.stopAll();
    QCOMPARE(all.size(), std::size_t(2));
    QVERIFY(!v->playing && !other->playing && mixer.idle());
}

QTEST_GUILESS_MAIN(TestSoundMix)
#include "tst_soundmix.moc"

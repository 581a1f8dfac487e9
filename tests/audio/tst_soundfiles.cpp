// The game's side of a sound's file, on the sound module itself: each file is
// read once a run, its copies needing it no more, and the module's client
// never splits the runtime folder's name at a blank. No sound server is
// reached: the runtime folder is the test's own, with a blank in its name.

#include "ScopedEnvironment.h"
#include "audio/Sound.h"
#include "audio/SoundModule.h"
#include "util/ModuleLoader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cstring>

using namespace brixolan;

namespace {

QStringList g_said;

// A 16-bit mono WAV file of `ms` milliseconds of silence at 8 kHz.
QByteArray silence(int ms) {
    const quint32 rate = 8000, bytes = rate * 2 * quint32(ms) / 1000;
    QByteArray b(44, '\0');
    std::memcpy(b.data(), "RIFF", 4);
    qToLittleEndian<quint32>(36 + bytes, b.data() + 4);
    std::memcpy(b.data() + 8, "WAVEfmt ", 8);
    qToLittleEndian<quint32>(16, b.data() + 16);
    qToLittleEndian<quint16>(1, b.data() + 20);
    qToLittleEndian<quint16>(1, b.data() + 22);
    qToLittleEndian<quint32>(rate, b.data() + 24);
    qToLittleEndian<quint32>(rate * 2, b.data() + 28);
    qToLittleEndian<quint16>(2, b.data() + 32);
    qToLittleEndian<quint16>(16, b.data() + 34);
    std::memcpy(b.data() + 36, "data", 4);
    qToLittleEndian<quint32>(bytes, b.data() + 40);
    return b + QByteArray(int(bytes), '\0');
}

} // namespace

class TestSoundFiles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_runtime = m_dir.filePath(QStringLiteral("run time"));
        QVERIFY(QDir().mkdir(m_runtime));
        QVERIFY(QFile::setPermissions(m_runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        m_env.set("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime));
        m_env.set("PULSE_SERVER", {});
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            if (text.contains(QLatin1String("sound"))) g_said << text;
        });
    }
    void cleanupTestCase() { qInstallMessageHandler(nullptr); }

    // The client takes a blank as the end of a server's name: it would look
    // for "unix:…/run" and for a host "time/pulse/native". The runtime
    // folder is the environment's, where libpulse would look.
    void theRuntimeFoldersBlankIsNeverSplit() {
        QString error;
        const auto make = reinterpret_cast<SoundModule::Factory>(ModuleLoader::factory(
            QLatin1String(SoundModule::kFileName), SoundModule::kInterface, SoundModule::kFactorySymbol, &error));
        QVERIFY2(make, qPrintable(error));
        ISoundModule* module = make();
        QVERIFY(module);
        g_said.clear();
        module->openOutput();
        QCOMPARE(g_said.size(), 1);
        QVERIFY2(g_said.first().contains(QLatin1String("(a blank in the runtime folder's name)")),
                 qPrintable(g_said.first()));
    }

    // A copy, as a sound still playing is given, shares the samples read
    // at the sound's first use: a file gone since silences nothing.
    void aSoundsFileIsReadOnceARun() {
        const QString path = m_dir.filePath(QStringLiteral("Bip.wav"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(silence(250)) > 0);
        file.close();
        const SoundPtr sound = Sound::load(QStringLiteral("Bip"), path);
        QVERIFY(sound);
        QCOMPARE(sound->durationMs(), 250);
        sound->setVolume(40);
        QVERIFY(QFile::remove(path));
        const SoundPtr copy = sound->clone();
        QVERIFY(copy);
        QCOMPARE(copy->durationMs(), 250);
        QCOMPARE(copy->volume(), 40);
        const SoundPtr another = copy->clone();
        QVERIFY(another && another != copy);
    }

private:
    QTemporaryDir m_dir;
    QString m_runtime;
    test::ScopedEnvironment m_env;
};

QTEST_GUILESS_MAIN(TestSoundFiles)
#include "tst_soundfiles.moc"

// The sound output on a sound server of the test's own, PulseAudio and
// PipeWire's each, a row each: what a quiet game costs the server, the
// first sound asked before the server answers, a sound stopped, started
// again and turned down on the server, the volume heard (turned on a
// play's way too, and by every voice still playing), the server restarted
// or stalled under a game (a sound given up never heard), the game's sounds in the server's
// cache, and a normal exit with sounds on. The rows that use the sound
// module in this process run in a child of their own: the module has one
// output a process.

#include "AsNobody.h"
#include "GameTestSupport.h"
#include "PlaysThrough.h"
#include "PrivateXServer.h"
#include "RealProgram.h"
#include "SoundServer.h"
#include "TestMain.h"
#include "audio/SoundBackend.h"
#include "audio/SoundModule.h"
#include "audio/SoundPlay.h"
#include "audio/Sounds.h"
#include "util/ProgramData.h"

#include <QElapsedTimer>

using namespace brixolan;
using Kind = test::SoundServer::Kind;

namespace {

QStringList g_serverLines;

// The module's lines about the sound server, kept while the object lives.
class ServerLines {
public:
    ServerLines() {
        g_serverLines.clear();
        m_previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            if (text.contains(QLatin1String("sound server"))) g_serverLines << text;
        });
    }
    ~ServerLines() { qInstallMessageHandler(m_previous); }

private:
    QtMessageHandler m_previous = nullptr;
};

QString said() {
    return g_serverLines.join(QLatin1Char('\n'));
}

// The sound output in this process, and its sounds' files. It connects to
// the server with its first voice.
class Output {
public:
    // A voice of these bytes, their file written in a folder of the output's.
    std::unique_ptr<ISoundVoice> open(const QByteArray& wav) { return m_backend.open(file(wav)); }
    QString file(const QByteArray& wav) {
        const QString path = m_folder.filePath(QStringLiteral("%1.wav").arg(++m_files));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(wav) != wav.size()) return {};
        return path;
    }
    bool loaded() const { return m_backend.moduleLoaded(); }
    ISoundBackend& backend() { return m_backend; }

private:
    QTemporaryDir m_folder;
    ModuleSoundBackend m_backend;
    int m_files = 0;
};

// The game's sounds in the server's cache.
QByteArrayList gamesSamples(const test::SoundServer& server) {
    QByteArrayList names = server.samples();
    names.removeIf([](const QByteArray& name) { return !name.startsWith("brixolan-"); });
    std::sort(names.begin(), names.end());
    return names;
}

// The server's CPU over `ms` of this process's event loop, in ms.
double serverCpuOver(const test::SoundServer& server, int ms) {
    const double before = server.cpuMs();
    QTest::qWait(ms);
    return server.cpuMs() - before;
}

// An idle server with a client that holds nothing open works well under
// a millisecond in a few seconds; one kept playing a dry stream, hundreds.
constexpr double kIdleBoundMs = 40;
constexpr int kIdleWindowMs = 3000;
// Far below the client's wait for an answer (3 s), far above a load's.
constexpr qint64 kHeldBoundMs = 1000;

} // namespace

// The row's server, started in a child of the row's own; skipped, saying
// why, where it or one of the tools named is not installed.
#define BRIXOLAN_SOUND_SERVER_ROW(server, ...)                                                               \
    QFETCH(Kind, kind);                                                                                      \
    if (const QString missing = test::SoundServer::missing(kind, {__VA_ARGS__}); !missing.isEmpty())         \
        QSKIP(qPrintable(missing));                                                                          \
    BRIXOLAN_RUN_ROW_IN_A_CHILD();                                                                           \
    test::SoundServer server(kind);                                                                          \
    if (QString why; !server.start(why)) QFAIL(qPrintable(why));                                             \
    server.useInThisProcess()

class TestSoundServer : public QObject {
    Q_OBJECT
private slots:
    void aQuietGameHoldsNothingOnTheServer_data() { test::SoundServer::addRows(); }
    void aQuietGameHoldsNothingOnTheServer();
    void theVolumeAskedIsHeard_data() { test::SoundServer::addRows(); }
    void theVolumeAskedIsHeard();
    void aVolumeChangedOnThePlaysWayReachesItsSound_data() { test::SoundServer::addRows(); }
    void aVolumeChangedOnThePlaysWayReachesItsSound();
    void everyVoiceStillPlayingTakesTheVolume_data() { test::SoundServer::addRows(); }
    void everyVoiceStillPlayingTakesTheVolume();
    void aSoundEndsAtItsLengthFromItsLastStart_data() { test::SoundServer::addRows(); }
    void aSoundEndsAtItsLengthFromItsLastStart();
    void aStalledServerEndsItsSounds_data() { test::SoundServer::addRows(); }
    void aStalledServerEndsItsSounds();
    void theSoundsComeBackAfterTheServerRestarts_data() { test::SoundServer::addRows(); }
    void theSoundsComeBackAfterTheServerRestarts();
    void onlyTheGamesOwnLeftoversLeaveTheCache_data() { test::SoundServer::addRows(); }
    void onlyTheGamesOwnLeftoversLeaveTheCache();
    // PulseAudio's only: the game keeps no sound in PipeWire's cache.
    void aSoundRemovedFromTheCacheIsSentAgain_data() {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("PulseAudio") << Kind::PulseAudio;
    }
    void aSoundRemovedFromTheCacheIsSentAgain();
    void aNormalExitSaysNothing_data();
    void aNormalExitSaysNothing();
};

// The first sound is asked before the server has answered, and plays once
// it has; a quiet while after it, the game plays no stream on the server
// and costs it about what no client costs; the next sound plays through.
void TestSoundServer::aQuietGameHoldsNothingOnTheServer() {
    BRIXOLAN_SOUND_SERVER_ROW(server, QStringLiteral("pactl"));
    const ServerLines lines;
    Output output;
    const std::unique_ptr<ISoundVoice> voice = output.open(test::silentWav(10));
    QVERIFY(output.loaded());
    QVERIFY(voice);
    QVERIFY(test::playsThrough(*voice));
    QVERIFY2(g_serverLines.isEmpty(), qPrintable(said()));
    if (server.playingStreams() >= 0) QTRY_COMPARE_WITH_TIMEOUT(server.playingStreams(), 0, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(server.hasClient("Brixolan"), 10000);
    const double idle = serverCpuOver(server, kIdleWindowMs);
    QVERIFY2(idle < kIdleBoundMs,
             qPrintable(QStringLiteral("the server worked %1 ms in %2 ms while the game was quiet")
                            .arg(idle)
                            .arg(kIdleWindowMs)));

    QVERIFY(test::playsThrough(*voice));
    QVERIFY2(g_serverLines.isEmpty(), qPrintable(said()));
    voice->stop();

    const std::unique_ptr<ISoundVoice> longer = output.open(test::silentWav(5000));
    QVERIFY(longer);
    // At its volume, changed while it plays; started again, from its
    // start, once; stopped, gone from the server at once.
    longer->setVolume(65);
    QVERIFY(longer->play());
    QTRY_COMPARE_WITH_TIMEOUT(server.streamVolumes(), QList<int>{65}, 10000);
    longer->setVolume(30);
    QTRY_COMPARE_WITH_TIMEOUT(server.streamVolumes(), QList<int>{30}, 10000);
    QVERIFY(longer->play());
    // The short sound's own stream may stay a while after its end.
    QVERIFY(test::playsThrough(*voice));
    QCOMPARE(server.streamVolumes().count(30), 1);
    QVERIFY(longer->isPlaying());
    longer->stop();
    QVERIFY(!longer->isPlaying());
    QTRY_COMPARE_WITH_TIMEOUT(server.streamVolumes().size(), 0, 10000);
    // Stopped before the server answered, its sound in the cache already:
    // its stream goes once it does, before a sound played after it ends.
    QVERIFY(longer->play());
    longer->stop();
    QVERIFY(!longer->isPlaying());
    QVERIFY(test::playsThrough(*voice));
    QTRY_COMPARE_WITH_TIMEOUT(server.streamVolumes().count(30), 0, 10000);
    QVERIFY2(g_serverLines.isEmpty(), qPrintable(said()));
}

// The same sound at three volumes, recorded from the null output's monitor:
// the levels heard stand as the volumes asked (the monitor's own gain is
// the server's, the same for the three).
void TestSoundServer::theVolumeAskedIsHeard() {
    BRIXOLAN_SOUND_SERVER_ROW(server, QStringLiteral("parec"));
    const ServerLines lines;
    Output output;
    const std::unique_ptr<ISoundVoice> tone = output.open(test::toneWav(400));
    QVERIFY(tone);
    QVERIFY(test::playsThrough(*tone)); // in the cache, where it plays from
    const auto levelAt = [&](int volume) {
        tone->setVolume(volume);
        bool played = false;
        const double level = server.levelWhile([&] { played = test::playsThrough(*tone); });
        return played ? level : -2;
    };
    const double at80 = levelAt(80), at30 = levelAt(30), at5 = levelAt(5);
    const QString levels =
        QStringLiteral("levels heard at 80, 30 and 5: %1, %2, %3").arg(at80).arg(at30).arg(at5);
    QVERIFY2(at80 > 1000, qPrintable(levels));
    QVERIFY2(qAbs(at30 / at80 - 30.0 / 80) < 0.02, qPrintable(levels));
    QVERIFY2(qAbs(at5 / at80 - 5.0 / 80) < 0.01, qPrintable(levels));
    QVERIFY2(g_serverLines.isEmpty(), qPrintable(said()));
}

// A volume changed between a play's request and the server's answer (the
// server held meanwhile) is the volume its sound is heard at from its first
// block, 0 included: no block is louder than asked.
void TestSoundServer::aVolumeChangedOnThePlaysWayReachesItsSound() {
    BRIXOLAN_SOUND_SERVER_ROW(server, QStringLiteral("parec"));
    Output output;
    const std::unique_ptr<ISoundVoice> tone = output.open(test::toneWav(300));
    QVERIFY(tone);
    // Once played, its sound is in the cache: the next play is asked at once.
    bool played = false;
    const double full = server.levelWhile([&] { played = test::playsThrough(*tone); }, true);
    QVERIFY(played);
    QVERIFY2(full > 1000, qPrintable(QStringLiteral("level heard at 100: %1").arg(full)));
    for (const int volume : {30, 0}) {
        tone->setVolume(100);
        const double level = server.levelWhile(
            [&] {
                played = server.holdAnswers(true) && tone->play();
                tone->setVolume(volume);
                played = server.holdAnswers(false) && played;
                QTRY_VERIFY_WITH_TIMEOUT(!tone->isPlaying(), 10000);
            },
            true);
        QVERIFY(played);
        QVERIFY2(
            qAbs(level / full - volume / 100.0) < 0.02,
            qPrintable(QStringLiteral("turned to %1 on its way: its loudest block at %2 of the level at 100")
                           .arg(volume)
                           .arg(level / full)));
    }
}

// A sound of the game's played again while it plays (a copy of it plays),
// then the volume set in the preferences: every voice still playing takes
// it on the server, 0 included.
void TestSoundServer::everyVoiceStillPlayingTakesTheVolume() {
    BRIXOLAN_SOUND_SERVER_ROW(server, QStringLiteral("pactl"));
    Output output;
    const QTemporaryDir resources;
    QFile file(resources.filePath(QStringLiteral("Diapo.wav")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(test::silentWav(20000)) > 0);
    file.close();
    ProgramData::setResourceDirForTests(resources.path());
    Platform::install(&output.backend());
    const auto release = qScopeGuard([] {
        Fncts::resetPlayTState();
        Sounds::clearForTests();
        Platform::install(static_cast<ISoundBackend*>(nullptr));
    });
    Sounds::applyVolume(100);
    const SoundPtr diapo = Sounds::Diapo();
    QVERIFY(diapo);
    Fncts::PlayT(diapo);
    QTRY_COMPARE_WITH_TIMEOUT(server.streamVolumes(), QList<int>{100}, 10000);
    Fncts::PlayT(diapo);
    QTRY_COMPARE_WITH_TIMEOUT(server.streamVolumes(), (QList<int>{100, 100}), 10000);
    for (const int volume : {30, 0}) {
        Sounds::applyVolume(volume);
        QTRY_COMPARE_WITH_TIMEOUT(server.streamVolumes(), (QList<int>{volume, volume}), 10000);
    }
}

// A sound's end is said at its length from its start, and a small margin;
// started again as it plays, at its length from that start, not the first.
void TestSoundServer::aSoundEndsAtItsLengthFromItsLastStart() {
    BRIXOLAN_SOUND_SERVER_ROW(server);
    constexpr qint64 kLengthMs = 1000;
    Output output;
    const std::unique_ptr<ISoundVoice> voice = output.open(test::silentWav(kLengthMs));
    QVERIFY(voice);
    QElapsedTimer took;
    took.start();
    QVERIFY(test::playsThrough(*voice));
    QVERIFY2(took.elapsed() < kLengthMs + 1000,
             qPrintable(QStringLiteral("ended %1 ms after its start").arg(took.elapsed())));

    QVERIFY(voice->play());
    QTest::qWait(int(kLengthMs / 2));
    QVERIFY(voice->isPlaying());
    took.restart();
    QVERIFY(test::playsThrough(*voice));
    QVERIFY2(took.elapsed() >= kLengthMs - 100,
             qPrintable(QStringLiteral("started again, ended %1 ms after").arg(took.elapsed())));
}

// A server that stops answering once a game played on it: the sounds asked
// then end within the client's wait and their length, said once, and are
// never heard, not even once the server goes on.
void TestSoundServer::aStalledServerEndsItsSounds() {
    BRIXOLAN_SOUND_SERVER_ROW(server, QStringLiteral("parec"));
    const ServerLines lines;
    Output output;
    const std::unique_ptr<ISoundVoice> tone = output.open(test::toneWav(300));
    const std::unique_ptr<ISoundVoice> silence = output.open(test::silentWav(10));
    QVERIFY(tone && silence);
    const std::unique_ptr<ISoundVoice> copy = tone->copy();
    QVERIFY(copy);
    QVERIFY(test::playsThrough(*tone)); // in the cache, where it plays from
    const auto resume = qScopeGuard([&] { server.holdAnswers(false); });
    bool held = false, caughtUp = false;
    const double level = server.levelWhile([&] {
        held = server.holdAnswers(true) && tone->play() && copy->play();
        QTRY_VERIFY_WITH_TIMEOUT(!tone->isPlaying() && !copy->isPlaying(), 10000);
        // The server goes on: it answers in order, so once a later sound
        // played through, the earlier were dealt with.
        held = server.holdAnswers(false) && held;
        caughtUp = test::playsThrough(*silence);
    });
    QVERIFY(held);
    QVERIFY(caughtUp);
    QCOMPARE(level, 0.0);
    QCOMPARE(g_serverLines.size(), 1);
    QVERIFY2(g_serverLines.first().contains(QLatin1String("did not answer")), qPrintable(said()));
}

// The server restarted under a game: said once, and the next sound connects
// again, without holding the interface thread, and is heard. Gone again, a
// sound tries once; the next, at once after, is refused without a try.
void TestSoundServer::theSoundsComeBackAfterTheServerRestarts() {
    BRIXOLAN_SOUND_SERVER_ROW(server, QStringLiteral("parec"));
    const ServerLines lines;
    Output output;
    const std::unique_ptr<ISoundVoice> tone = output.open(test::toneWav(300));
    QVERIFY(tone);
    QVERIFY(test::playsThrough(*tone));
    server.stop();
    QTRY_COMPARE_WITH_TIMEOUT(g_serverLines.size(), 1, 10000);
    QVERIFY2(g_serverLines.first().contains(QLatin1String("went away")), qPrintable(said()));
    QString why;
    QVERIFY2(server.start(why), qPrintable(why));

    QElapsedTimer held;
    bool played = false;
    qint64 heldMs = -1;
    const double level = server.levelWhile([&] {
        held.start();
        const bool started = tone->play();
        heldMs = held.elapsed();
        const QDeadlineTimer deadline(10000);
        while (tone->isPlaying() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        played = started && !tone->isPlaying();
    });
    QVERIFY2(heldMs < kHeldBoundMs, qPrintable(QStringLiteral("held %1 ms").arg(heldMs)));
    QVERIFY(played);
    QVERIFY2(level > 1000, qPrintable(QStringLiteral("level heard: %1").arg(level)));
    QCOMPARE(g_serverLines.size(), 1);

    server.stop();
    QTRY_COMPARE_WITH_TIMEOUT(g_serverLines.size(), 2, 10000);
    QVERIFY(tone->play());
    QTRY_VERIFY_WITH_TIMEOUT(!tone->isPlaying(), 10000);
    held.restart();
    QVERIFY(!tone->play());
    QVERIFY(held.elapsed() < kHeldBoundMs);
    QCOMPARE(g_serverLines.size(), 2);
}

// Sounds named like the game's that pactl uploaded stay, and so do a
// desktop's own and those of a copy still running; a copy killed outright
// leaves its sounds in the cache (PulseAudio's: on PipeWire's the game
// keeps none there), and the next copy removes them as it connects; a copy
// removes its own as it ends.
void TestSoundServer::onlyTheGamesOwnLeftoversLeaveTheCache() {
    BRIXOLAN_SOUND_SERVER_ROW(server, QStringLiteral("pactl"));
    Output output;
    const QString wav = output.file(test::silentWav(20));
    const QByteArrayList others{"brixolan-1-1", "brixolan-2-1", "desktop-bell"};
    for (const QByteArray& name : others)
        QVERIFY(server.upload(wav, name));
    const auto copy = [&](const char* how) {
        QProcess copy;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PULSE_SERVER"), QString::fromLocal8Bit(server.address()));
        copy.setProcessEnvironment(env);
        copy.start(QCoreApplication::applicationDirPath() + QStringLiteral("/sound_then_exit"),
                   {wav, QString::fromLatin1(how)});
        if (!copy.waitForFinished(30000)) copy.kill();
        copy.waitForFinished();
        return copy.readAllStandardOutput().trimmed() == "played" ? copy.readAllStandardError()
                                                                  : QByteArray("not played");
    };
    const bool cached = kind == Kind::PulseAudio;
    QCOMPARE(copy("kill"), QByteArray());
    QCOMPARE(server.samples().size(), others.size() + (cached ? 1 : 0));

    // This process, a copy still running once it played.
    const std::unique_ptr<ISoundVoice> voice = output.open(test::silentWav(30));
    QVERIFY(voice);
    QVERIFY(test::playsThrough(*voice));
    QByteArrayList kept = gamesSamples(server);
    for (const QByteArray& name : others)
        kept.removeOne(name);
    QCOMPARE(kept.size(), cached ? 1 : 0);
    QCOMPARE(copy("exit"), QByteArray());
    QByteArrayList expected = others + kept;
    std::sort(expected.begin(), expected.end());
    QByteArrayList left = server.samples();
    std::sort(left.begin(), left.end());
    QCOMPARE(left, expected);
}

// A sound of the game's that another client removed from the cache is sent
// again at its next play, which plays.
void TestSoundServer::aSoundRemovedFromTheCacheIsSentAgain() {
    BRIXOLAN_SOUND_SERVER_ROW(server, QStringLiteral("pactl"));
    const ServerLines lines;
    Output output;
    const std::unique_ptr<ISoundVoice> voice = output.open(test::silentWav(30));
    QVERIFY(voice);
    QVERIFY(test::playsThrough(*voice));
    const QByteArrayList own = gamesSamples(server);
    QCOMPARE(own.size(), 1);
    QVERIFY(server.removeSample(own.first()));
    QVERIFY(test::playsThrough(*voice));
    QCOMPARE(gamesSamples(server).size(), 1);
    QVERIFY2(g_serverLines.isEmpty(), qPrintable(said()));
}

// The program itself with sounds on in a game in progress, connected to a
// server, ended by the menu's shortcut or by TERM: no line about the sound
// server.
void TestSoundServer::aNormalExitSaysNothing_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("byKeys");
    for (const Kind kind : test::SoundServer::kinds()) {
        QTest::addRow("%s, Ctrl+Q", qPrintable(test::SoundServer::name(kind))) << kind << true;
        QTest::addRow("%s, TERM", qPrintable(test::SoundServer::name(kind))) << kind << false;
    }
}

void TestSoundServer::aNormalExitSaysNothing() {
    QFETCH(Kind, kind);
    QFETCH(bool, byKeys);
    if (const QString missing = test::SoundServer::missing(kind); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    test::SoundServer server(kind);
    QString why;
    QVERIFY2(server.start(why), qPrintable(why));
    test::PrivateXServer x;
    if (byKeys && !x.start(why)) QSKIP(qPrintable(why));
    test::RealProgram program;
    QVERIFY(program.makeFolders());
    QFile prefs(program.prefs());
    QVERIFY(prefs.open(QIODevice::WriteOnly));
    QByteArray game = test::readAll(QStringLiteral(":/fixture/game-in-progress-prefs.txt"));
    prefs.write(game.replace("Option Sons :@: False", "Option Sons :@: True"));
    prefs.close();
    program.rawEnvironment.insert("PULSE_SERVER", server.address());
    if (byKeys) {
        program.environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        program.environment.insert(QStringLiteral("DISPLAY"), x.display());
    }
    QVERIFY2(program.startAndWait(), program.process.readAll().constData());
    QTRY_VERIFY_WITH_TIMEOUT(server.hasClient("Brixolan"), 20000);
    if (byKeys) {
        QVERIFY(x.waitForAWindowShown(test::RealProgram::kWaitMs));
        QVERIFY(x.pressKey(x.shownWindow(), "q", true));
        QVERIFY(program.process.waitForFinished(test::RealProgram::kWaitMs));
    } else {
        QVERIFY(program.terminate());
    }
    QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
    const QByteArray said = program.process.readAll();
    QVERIFY2(!said.contains("sound server"), said.constData());
}

BRIXOLAN_TEST_MAIN(TestSoundServer)
#include "tst_soundserver.moc"

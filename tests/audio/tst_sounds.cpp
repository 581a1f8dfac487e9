// Beeps, tick pauses and the rate-limited sound player, on the fake clock.

#include "CommandFixture.h"
#include "RealProgram.h"
#include "SoundServer.h"
#include "TestMain.h"
#include "core/report/Alerts.h"
#include "mainwindow/WinMain.h"
#include "pieces/Catalogue.h"
#include "util/ProgramData.h"
#include "audio/Sounds.h"
#include "util/BoardIdle.h"
#include "util/Fncts.h"
#include "util/ModuleLoader.h"
#include "util/Pause.h"
#include "audio/Sound.h"
#include "audio/SoundBackend.h"
#include "audio/SoundPlay.h"
#include "util/Ticks.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLibrary>
#include <QLocalServer>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>

#include <QTemporaryDir>
#include <QTimer>

#include <unistd.h>

using namespace brixolan;
using brixolan::test::FakePlatform;

namespace {

SoundPtr fakeSound(const QString& name = QStringLiteral("Zoum")) {
    return Sound::load(name, QStringLiteral("/res/") + name + QStringLiteral(".wav"));
}

// A minimal 16-bit mono PCM WAV of `ms` milliseconds at 8 kHz.
QByteArray wavBytes(int ms) {
    const quint32 rate = 8000, byteRate = rate * 2, dataSize = byteRate * quint32(ms) / 1000;
    QByteArray b;
    auto u32 = [&b](quint32 v) {
        for (int i = 0; i < 4; ++i)
            b.append(char((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&b](quint16 v) {
        b.append(char(v & 0xFF));
        b.append(char(v >> 8));
    };
    b.append("RIFF");
    u32(36 + dataSize);
    b.append("WAVE");
    b.append("LIST");
    u32(3);
    b.append("abc");
    b.append('\0'); // odd chunk, padded
    b.append("fmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(byteRate);
    u16(2);
    u16(16);
    b.append("data");
    u32(dataSize);
    b.append(QByteArray(int(dataSize), '\0'));
    return b;
}

// A game in progress, sound effects on or off: the launch shows the board
// (a first launch opens the sound output once its about box is closed).
QByteArray gameInProgress(bool soundsOn) {
    QByteArray text = test::readAll(QStringLiteral(":/fixture/game-in-progress-prefs.txt"));
    text.replace("Option Sons :@: False", soundsOn ? "Option Sons :@: True" : "Option Sons :@: False");
    return text;
}

// Whether a process has a file whose path holds `name` mapped.
bool maps(const QString& pid, const QByteArray& name) {
    QFile file(QStringLiteral("/proc/%1/maps").arg(pid));
    return file.open(QIODevice::ReadOnly) && file.readAll().contains(name);
}

} // namespace

class TestSounds : public QObject {
    Q_OBJECT
private slots:
    void init() {
        FakePlatform::instance().reset();
        Fncts::resetModuleState();
    }

    void beeps_data();
    void beeps();
    void pauseSleepsToTheFirstReadingPastItsLength_data();
    void pauseSleepsToTheFirstReadingPastItsLength();
    void pauseWithEventsIsADeveloperErrorOnEveryPass();

    void burstBudgetOfFifty();
    void afterTheBurstOneStartPerTwelveTicks();
    void nullSoundsCountTowardTheBudget();
    void playingSoundIsCopiedAtTheVolumeInForce();
    void failedCopyHoldsRecoveryBack();
    void refusedStartHoldsRecoveryBack();
    void waitEndsWithTheSoundOrAtItsBound_data();
    void waitEndsWithTheSoundOrAtItsBound();
    void waitIsBoundedAndHoldsTheBoardBusy();

    // First of those that use the real sound output: it reads whether
    // this process loaded the sound module.
    void soundsTurnedOnLaterLoadTheirModuleAndPlay();
    void theSoundModuleLoadsOffTheInterfaceThread();
    void theSoundServerIsLookedForWhereLibpulseLooks_data();
    void theSoundServerIsLookedForWhereLibpulseLooks();
    void qtBackendReadsWavLengthAndRefusesMissingFiles();
    void clockWaitsEndAtTheFirstMillisecondOfTheirTick();
    void soundsOpenAtTheirFirstUse_data();
    void soundsOpenAtTheirFirstUse();
    void startUpOpensNoSound_data();
    void startUpOpensNoSound();
    void aQuitUnderTheFirstLaunchsBoxPlaysNothing_data() { test::SoundServer::addRows(); }
    void aQuitUnderTheFirstLaunchsBoxPlaysNothing();
    void startUpLoadsTheSoundModuleOnlyWithSoundsOn_data();
    void startUpLoadsTheSoundModuleOnlyWithSoundsOn();
    void withoutItsModuleSoundsAreSilent_data();
    void withoutItsModuleSoundsAreSilent();
};

void TestSounds::beeps_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<qint64>>("beepTicks"); // relative to the call
    QTest::newRow("none for 0") << 0 << QList<qint64>{};
    QTest::newRow("none for -1") << -1 << QList<qint64>{};
    QTest::newRow("one, no wait") << 1 << QList<qint64>{0};
    QTest::newRow("three, 10 ticks apart") << 3 << QList<qint64>{0, 10, 20};
}

void TestSounds::beeps() {
    QFETCH(int, n);
    QFETCH(QList<qint64>, beepTicks);
    auto& fp = FakePlatform::instance();
    const qint64 start = fp.clock.currentTicks;
    Fncts::BeepNbT(n);
    QList<qint64> relative;
    for (qint64 t : fp.beeper.ticksOfBeeps)
        relative.append(t - start);
    QCOMPARE(relative, beepTicks);
    QCOMPARE(fp.clock.currentTicks - start, beepTicks.isEmpty() ? 0 : beepTicks.last());
}

// The pause asks the clock to sleep to its end instead of spinning on it, and
// handles no event meanwhile: a timer due during it runs only afterwards.
void TestSounds::pauseSleepsToTheFirstReadingPastItsLength_data() {
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("ticksPerStep");
    QTest::addColumn<qint64>("elapsed");
    QTest::addColumn<QList<qint64>>("sleeps"); // where each sleep was to end, relative to the call
    QTest::newRow("0 returns at once") << 0 << 1 << qint64(0) << QList<qint64>{};
    QTest::newRow("10 by single ticks") << 10 << 1 << qint64(10) << QList<qint64>{10};
    QTest::newRow("10 by coarse ticks") << 10 << 4 << qint64(12) << QList<qint64>{10};
}

void TestSounds::pauseSleepsToTheFirstReadingPastItsLength() {
    QFETCH(int, ticks);
    QFETCH(int, ticksPerStep);
    auto& clock = FakePlatform::instance().clock;
    clock.ticksPerStep = ticksPerStep;
    bool timerRan = false;
    QTimer::singleShot(0, [&] { timerRan = true; });
    const qint64 start = clock.currentTicks;
    Fncts::Pause(ticks, false);
    const bool ranDuringPause = timerRan;
    QTEST(clock.currentTicks - start, "elapsed");
    QList<qint64> sleeps;
    for (qint64 t : clock.sleeps)
        sleeps.append(t - start);
    QTEST(sleeps, "sleeps");
    QVERIFY(!ranDuringPause);
    QCoreApplication::processEvents();
    QVERIFY(timerRan); // it was due all along
}

void TestSounds::pauseWithEventsIsADeveloperErrorOnEveryPass() {
    auto& fp = FakePlatform::instance();
    const qint64 start = fp.clock.currentTicks;
    Fncts::Pause(3, true);
    QCOMPARE(fp.clock.currentTicks - start, qint64(3));
    QCOMPARE(fp.boxes.plainTexts.size(), 3);
    QCOMPARE(fp.boxes.plainTexts.first(),
             QStringLiteral(
                 "Error ! Please contact the authors, Fncts - Pause should no longer use App.DoEvents !"));
}

void TestSounds::burstBudgetOfFifty() {
    auto& fp = FakePlatform::instance();
    QList<SoundPtr> sounds;
    for (int i = 0; i < 60; ++i)
        sounds.append(fakeSound(QStringLiteral("S%1").arg(i)));
    for (const SoundPtr& s : sounds)
        Fncts::PlayT(s);
    QCOMPARE(fp.sounds.plays.size(), 50);
    QCOMPARE(fp.sounds.plays.last().name, QStringLiteral("S49"));
}

void TestSounds::afterTheBurstOneStartPerTwelveTicks() {
    auto& fp = FakePlatform::instance();
    fp.sounds.durationMs = 0; // each start ends at once: no copies needed
    SoundPtr s = fakeSound();
    for (int i = 0; i < 50; ++i)
        Fncts::PlayT(s);
    QCOMPARE(fp.sounds.plays.size(), 50);

    fp.clock.advance(11);
    Fncts::PlayT(s);
    QCOMPARE(fp.sounds.plays.size(), 50); // 11 ticks after the 50th: refused
    fp.clock.advance(1);
    Fncts::PlayT(s);
    QCOMPARE(fp.sounds.plays.size(), 51); // 12 ticks: one unit back
    Fncts::PlayT(s);
    QCOMPARE(fp.sounds.plays.size(), 51);

    fp.clock.advance(24); // two periods: two units
    Fncts::PlayT(s);
    Fncts::PlayT(s);
    Fncts::PlayT(s);
    QCOMPARE(fp.sounds.plays.size(), 53);
}

void TestSounds::nullSoundsCountTowardTheBudget() {
    auto& fp = FakePlatform::instance();
    for (int i = 0; i < 49; ++i)
        Fncts::PlayT(nullptr);
    Fncts::PlayT(fakeSound(QStringLiteral("A")));
    Fncts::PlayT(fakeSound(QStringLiteral("B")));
    QCOMPARE(fp.sounds.playedNames(), QStringList{QStringLiteral("A")});
}

void TestSounds::playingSoundIsCopiedAtTheVolumeInForce() {
    auto& fp = FakePlatform::instance();
    SoundPtr s = fakeSound(QStringLiteral("Diapo"));
    s->setVolume(0);
    Fncts::PlayT(s);
    Fncts::PlayT(s);
    QCOMPARE(fp.sounds.plays.size(), 2);
    QVERIFY(fp.sounds.plays[0].voiceId != fp.sounds.plays[1].voiceId);
    QCOMPARE(fp.sounds.plays[1].name, QStringLiteral("Diapo"));
    QCOMPARE(fp.sounds.plays[1].volume, 0);
    QVERIFY(s->isPlaying()); // the first goes on
    QCOMPARE(s->volume(), 0);
    // Turned up or down while both play, each takes it.
    for (const int volume : {30, 0}) {
        s->setVolume(volume);
        QCOMPARE(fp.sounds.voices[0]->volume(), volume);
        QCOMPARE(fp.sounds.voices[1]->volume(), volume);
    }

    // The copy is kept alive while it plays, and let go once it has ended.
    QCOMPARE(fp.sounds.voices.size(), 2);
    fp.clock.advance(60);
    Fncts::PlayT(s);
    QCOMPARE(fp.sounds.voices.size(), 1);
}

void TestSounds::failedCopyHoldsRecoveryBack() {
    auto& fp = FakePlatform::instance();
    SoundPtr s = fakeSound();
    fp.sounds.finishByClock = false;
    for (int i = 0; i < 50; ++i)
        Fncts::PlayT(nullptr);
    fp.clock.advance(12);
    Fncts::PlayT(s); // accepted: plays the original
    fp.sounds.failOpen = true;
    fp.clock.advance(12);
    Fncts::PlayT(s); // accepted, but no copy can be made
    const qint64 acceptedAt = fp.clock.currentTicks;
    fp.sounds.failOpen = false;
    QCOMPARE(fp.sounds.plays.size(), 1);

    fp.clock.currentTicks = acceptedAt + 131;
    Fncts::PlayT(s);
    QCOMPARE(fp.sounds.plays.size(), 1);
    fp.clock.currentTicks = acceptedAt + 132;
    Fncts::PlayT(s);
    QCOMPARE(fp.sounds.plays.size(), 2);
}

void TestSounds::refusedStartHoldsRecoveryBack() {
    auto& fp = FakePlatform::instance();
    SoundPtr s = fakeSound();
    for (int i = 0; i < 49; ++i)
        Fncts::PlayT(nullptr);
    fp.sounds.refusePlay = true;
    const qint64 acceptedAt = fp.clock.currentTicks;
    Fncts::PlayT(s); // the 50th, refused by the device
    fp.sounds.refusePlay = false;
    QVERIFY(fp.sounds.plays.isEmpty());
    fp.clock.currentTicks = acceptedAt + 131;
    Fncts::PlayT(s);
    QVERIFY(fp.sounds.plays.isEmpty());
    fp.clock.currentTicks = acceptedAt + 132;
    Fncts::PlayT(s);
    QCOMPARE(fp.sounds.plays.size(), 1);
}

// The wait runs the event loop until the sound reports its end, or until
// its bound: the sound's length, plus a margin while it still plays.
void TestSounds::waitEndsWithTheSoundOrAtItsBound_data() {
    QTest::addColumn<bool>("reportsItsEnd");
    QTest::addColumn<qint64>("stoppedAfter"); // -1: plays its whole length
    QTest::addColumn<qint64>("waited");
    QTest::newRow("ends with its length") << true << qint64(-1) << qint64(60);
    QTest::newRow("stopped early") << true << qint64(20) << qint64(20);
    QTest::newRow("never reports its end") << false << qint64(-1) << qint64(90);
}

void TestSounds::waitEndsWithTheSoundOrAtItsBound() {
    QFETCH(bool, reportsItsEnd);
    QFETCH(qint64, stoppedAfter);
    auto& fp = FakePlatform::instance();
    fp.sounds.durationMs = 1000; // 60 ticks
    fp.sounds.finishByClock = reportsItsEnd;
    SoundPtr s = fakeSound();
    const qint64 start = fp.clock.currentTicks;
    fp.clock.onStep = [&] {
        if (fp.clock.currentTicks - start == stoppedAfter) s->stop();
    };
    Fncts::PlayT(s, true);
    QCOMPARE(fp.sounds.plays.size(), 1);
    QTEST(fp.clock.currentTicks - start, "waited");
    QVERIFY(fp.clock.sleeps.isEmpty()); // events were handled all along
}

void TestSounds::waitIsBoundedAndHoldsTheBoardBusy() {
    auto& fp = FakePlatform::instance();
    fp.sounds.durationMs = 1000;
    fp.sounds.finishByClock = false; // never reports its end
    SoundPtr s = fakeSound();
    Fncts::DrapMenu = true;
    bool menuDuringWait = true;
    int checks = 0;
    // A timer due during the wait sees the board busy.
    QTimer::singleShot(0, [&] {
        menuDuringWait = Fncts::DrapMenu;
        ++checks;
    });
    const qint64 start = fp.clock.currentTicks;
    Fncts::PlayT(s, true);
    const qint64 waited = fp.clock.currentTicks - start;
    QVERIFY2(waited >= 60 && waited <= 60 + 60, qPrintable(QString::number(waited)));
    QCOMPARE(checks, 1);
    QCOMPARE(menuDuringWait, false);
    QCOMPARE(Fncts::DrapMenu, true);
}

void TestSounds::qtBackendReadsWavLengthAndRefusesMissingFiles() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString good = dir.filePath(QStringLiteral("Bip.wav"));
    const QString bad = dir.filePath(QStringLiteral("Bad.wav"));
    QFile f(good);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(wavBytes(250));
    f.close();
    QFile g(bad);
    QVERIFY(g.open(QIODevice::WriteOnly));
    g.write("not a wave file at all");
    g.close();

    Platform::install(static_cast<ISoundBackend*>(nullptr)); // the Qt backend
    SoundPtr sound = Sound::load(QStringLiteral("Bip"), good);
    SoundPtr missing = Sound::load(QStringLiteral("Nope"), dir.filePath(QStringLiteral("Nope.wav")));
    SoundPtr garbage = Sound::load(QStringLiteral("Bad"), bad);
    const int duration = sound ? sound->durationMs() : -1;
    sound.reset();
    FakePlatform::instance().install();

    QCOMPARE(duration, 250);
    QVERIFY(!missing);
    QVERIFY(!garbage);
}

// The clock's reading that ends a wait is the first millisecond of the
// tick waited for: a millisecond earlier still reads the tick before, so a
// wait rounded down would wake in it and spin to its end.
void TestSounds::clockWaitsEndAtTheFirstMillisecondOfTheirTick() {
    for (qint64 tick = 1; tick <= 600; ++tick) {
        const qint64 end = Ticks::firstMs(tick);
        QVERIFY2(Ticks::atMs(end) == tick && Ticks::atMs(end - 1) == tick - 1,
                 qPrintable(QStringLiteral("tick %1 begins at %2 ms").arg(tick).arg(end)));
    }
}

// A sound opens at its first use only. With sound effects off, neither the
// opening nor a game's events open one, nor the sound output; with them on,
// the output opens once the window shows and no sound before its use.
// Turned on later, the output opens and the next event plays its sound, at
// the volume in force.
void TestSounds::soundsOpenAtTheirFirstUse_data() {
    QTest::addColumn<bool>("soundsAtLaunch");
    QTest::newRow("sound effects off at launch") << false;
    QTest::newRow("sound effects on at launch") << true;
}

void TestSounds::soundsOpenAtTheirFirstUse() {
    QFETCH(bool, soundsAtLaunch);
    auto& fp = FakePlatform::instance();
    ProgramData::setResourceDirForTests({});
    Catalogue::clearCachesForTests();
    test::resetForNewLaunch();
    App& app = App::get();
    WinMain& win = WinMain::get();
    app.Sfx = soundsAtLaunch; // as read from the preferences
    app.DefVolSon(30, true);
    test::openWindowAsRelaunch();
    QVERIFY(win.isVisible());
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    QCOMPARE(fp.sounds.outputOpens, soundsAtLaunch ? 1 : 0);
    QCOMPARE(fp.sounds.voices.size(), 0);

    if (!soundsAtLaunch) {
        test::openMenuBar();
        app._EditCopiEss_Action(); // nothing to copy on the first row: a sound event
        test::runChain(win);
        QVERIFY(Fncts::DrapMenu);
        QCOMPARE(fp.sounds.voices.size(), 0);
        QCOMPARE(fp.sounds.plays.size(), 0);
        QCOMPARE(fp.sounds.outputOpens, 0);

        test::openMenuBar();
        app._OptionsSfx_Action();
        QVERIFY(app.Sfx);
        QCoreApplication::processEvents();
        QCOMPARE(fp.sounds.outputOpens, 1);
    }
    test::openMenuBar();
    app._EditCopiEss_Action();
    test::runChain(win);
    QCOMPARE(fp.sounds.voices.size(), 1);
    QCOMPARE(fp.sounds.plays.size(), 1);
    QCOMPARE(fp.sounds.plays.last().name, QStringLiteral("Pouet"));
    QCOMPARE(fp.sounds.plays.last().volume, 30);

    Fncts::DrapMenu = true;
    delete &win;
    Catalogue::clearCachesForTests();
}

// The program itself, traced from its launch until it answers a later one:
// it opens no sound file (none has played yet) and no picture of another
// skin than its own, and with sound effects off it never reaches the sound
// server.
void TestSounds::startUpOpensNoSound_data() {
    QTest::addColumn<QString>("sounds");
    QTest::newRow("sound effects off") << QStringLiteral("False");
    QTest::newRow("sound effects on") << QStringLiteral("True");
}

void TestSounds::startUpOpensNoSound() {
    QFETCH(QString, sounds);
    if (QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty())
        QSKIP("strace is missing: bash scripts/setup.sh installs it");
    test::RealProgram program;
    QVERIFY(program.makeFolders());
    const QString trace = program.path(QStringLiteral("trace"));
    program.launcher = {QStringLiteral("strace"),
                        QStringLiteral("-f"),
                        QStringLiteral("-qq"),
                        QStringLiteral("-e"),
                        QStringLiteral("trace=openat,connect,execve"),
                        QStringLiteral("-o"),
                        trace};
    QFile prefs(program.prefs());
    QVERIFY(prefs.open(QIODevice::WriteOnly));
    prefs.write("Option Sons :@: " + sounds.toLatin1() + "\nNo Skin :@: 4\n");
    prefs.close();
    QVERIFY(program.startAndWait());
    QVERIFY(program.terminate());
    const QRegularExpression otherSkin(QStringLiteral("/(Fond|Capot)(Gris|Bleu|Jaune|Vert|Violet)[@.]"));
    QFile file(trace);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QVERIFY(lines.size() > 10);
    const bool soundsOff = sounds == QLatin1String("False");
    int ownSkin = 0;
    for (const QByteArray& line : lines) {
        QVERIFY2(!line.contains(".wav\""), line.constData());
        QVERIFY2(!QString::fromLocal8Bit(line).contains(otherSkin), line.constData());
        if (line.contains("/FondRouge.png\"")) ++ownSkin;
        if (!soundsOff) continue;
        QVERIFY2(!(line.contains("connect(") && line.contains("pulse")), line.constData());
        QVERIFY2(!(line.contains("execve(") && line.contains("pulseaudio")), line.constData());
    }
    QVERIFY(ownSkin > 0);
}

// The program itself, a first launch given a saved game with sound effects
// on, ended by TERM under its about box: the quit still opens the game, to
// write it, but plays nothing, so loads neither the sound module nor the
// server's client, and never reaches the server.
void TestSounds::aQuitUnderTheFirstLaunchsBoxPlaysNothing() {
    QFETCH(test::SoundServer::Kind, kind);
    if (QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty())
        QSKIP("strace is missing: bash scripts/setup.sh installs it");
    if (const QString missing = test::SoundServer::missing(kind); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    test::SoundServer server(kind);
    QString why;
    QVERIFY2(server.start(why), qPrintable(why));
    test::RealProgram program;
    QVERIFY(program.makeFolders());
    const QString game = program.path(QStringLiteral("Documents/game.brixolan"));
    QFile file(game);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(gameInProgress(true)) > 0);
    file.close();
    const QString trace = program.path(QStringLiteral("trace"));
    program.launcher = {QStringLiteral("strace"),
                        QStringLiteral("-f"),
                        QStringLiteral("-qq"),
                        QStringLiteral("-e"),
                        QStringLiteral("trace=openat,connect"),
                        QStringLiteral("-o"),
                        trace};
    program.rawEnvironment.insert("PULSE_SERVER", server.address());
    program.process.setProcessChannelMode(QProcess::MergedChannels);
    program.start({QFile::encodeName(game)});
    QVERIFY(program.waitUntilAnswering()); // the box is up: nothing closes it
    QVERIFY(program.terminate());
    QVERIFY(test::readAll(program.prefs()).contains("game.brixolan")); // the game was opened
    const QByteArray said = program.process.readAll();
    QVERIFY2(!said.contains("sound server"), said.constData());
    for (const QByteArray& line : test::readAll(trace).split('\n')) {
        QVERIFY2(!line.contains("/brixolan-sound.so") && !line.contains("/libpulse"), line.constData());
        QVERIFY2(!(line.contains("connect(") && line.contains("pulse")), line.constData());
    }
}

// The program itself: the sound server's client comes with the sound module,
// which a run with sound effects off never loads; with them on it is loaded
// once the window shows.
void TestSounds::startUpLoadsTheSoundModuleOnlyWithSoundsOn_data() {
    QTest::addColumn<bool>("soundsOn");
    QTest::newRow("sound effects off") << false;
    QTest::newRow("sound effects on") << true;
}

void TestSounds::startUpLoadsTheSoundModuleOnlyWithSoundsOn() {
    QFETCH(bool, soundsOn);
    test::RealProgram program;
    QVERIFY(program.makeFolders());
    QFile prefs(program.prefs());
    QVERIFY(prefs.open(QIODevice::WriteOnly));
    prefs.write(gameInProgress(soundsOn));
    prefs.close();
    QVERIFY(program.startAndWait());
    // A second launch answered: the event loop has gone round well past
    // the window's first showing.
    QVERIFY(program.waitUntilAnswering());
    const QString pid = QString::number(program.programPid());
    QVERIFY(maps(pid, "libQt6Widgets"));
    if (soundsOn) {
        QTRY_VERIFY_WITH_TIMEOUT(maps(pid, "/brixolan-sound.so"), 10000);
        QVERIFY(maps(pid, "/libpulse.so"));
    } else {
        QVERIFY(!maps(pid, "/brixolan-sound.so"));
        QVERIFY(!maps(pid, "/libpulse.so"));
    }
    QVERIFY(!maps(pid, "/brixolan-network.so"));
    QVERIFY(program.terminate());
}

// In this process, which links no sound client either: sound effects turned
// on load the module, and the next sound event plays on a sound server.
void TestSounds::soundsTurnedOnLaterLoadTheirModuleAndPlay() {
    const QString self = QStringLiteral("self");
    QVERIFY2(!maps(self, "/libpulse.so") && !maps(self, "/brixolan-sound.so"),
             "this test must run before anything in its process loads the sound module");
    test::SoundServer server;
    QString why;
    if (!server.start(why)) QSKIP(qPrintable(why));
    server.useInThisProcess();
    ModuleSoundBackend backend;
    Platform::install(&backend);
    ProgramData::setResourceDirForTests({});
    Catalogue::clearCachesForTests();
    const auto restore = qScopeGuard([] {
        Catalogue::clearCachesForTests(); // the voices go before their module's server
        FakePlatform::instance().install();
    });
    test::resetForNewLaunch();
    App& app = App::get();
    WinMain& win = WinMain::get();
    app.Sfx = false;
    test::openWindowAsRelaunch();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    test::openMenuBar();
    app._EditCopiEss_Action(); // a sound event, sound effects off
    test::runChain(win);
    QVERIFY(!backend.moduleLoaded());
    QVERIFY(!maps(self, "/libpulse.so"));

    test::openMenuBar();
    app._OptionsSfx_Action();
    QTRY_VERIFY(backend.moduleLoaded());
    QVERIFY(maps(self, "/brixolan-sound.so") && maps(self, "/libpulse.so"));

    test::openMenuBar();
    app._EditCopiEss_Action();
    test::runChain(win);
    const SoundPtr pouet = Sounds::Pouet();
    QVERIFY(pouet);
    bool played = pouet->isPlaying();
    pouet->onPlayingChanged([&] { played = played || pouet->isPlaying(); });
    QTRY_VERIFY_WITH_TIMEOUT(played, 10000);
    pouet->onPlayingChanged({});
    pouet->stop();
    Fncts::DrapMenu = true;
    delete &win;
}

// The module and its libraries are opened in a thread of their own: the
// interface thread goes on while they load.
void TestSounds::theSoundModuleLoadsOffTheInterfaceThread() {
    ModuleLoader::setFoldersForTests({QFileInfo(QStringLiteral(BRIXOLAN_LOAD_THREAD_SOUND)).path()});
    const auto restore = qScopeGuard([] { ModuleLoader::setFoldersForTests({}); });
    ModuleSoundBackend backend;
    backend.openOutput();
    QVERIFY(!backend.module()); // the probe makes no output
    QLibrary probe(QStringLiteral(BRIXOLAN_LOAD_THREAD_SOUND));
    QVERIFY(probe.isLoaded() || probe.load());
    const auto loadedBy = reinterpret_cast<pid_t (*)()>(probe.resolve("brixolan_loaded_by"));
    QVERIFY(loadedBy);
    QVERIFY(loadedBy() > 0);
    QCOMPARE_NE(loadedBy(), ::gettid());
}

// The program itself, sound effects on, no sound server: the client looks
// where libpulse itself would (in the runtime folder of the environment,
// even one the game refuses for its own socket, a relative one from the
// working folder; without one, in libpulse's own link under the
// configuration folder; then the system's socket) or where PULSE_SERVER
// says, makes nothing, and the missing server is said once, in the game's
// words; a server that never answers is given up, the game answering a
// later launch meanwhile.
void TestSounds::theSoundServerIsLookedForWhereLibpulseLooks_data() {
    QTest::addColumn<QString>("runtime");   // XDG_RUNTIME_DIR, "~" for the home; null: unset
    QTest::addColumn<bool>("private_");     // the runtime folder 0700, else 0755
    QTest::addColumn<QString>("looked");    // where the server is looked for, from the home
    QTest::addColumn<QString>("untouched"); // what must not exist afterwards, from the home
    QTest::addColumn<bool>("mute");         // PULSE_SERVER names a socket that never answers
    QTest::newRow("accepted") << QStringLiteral("~/runtime") << true << QStringLiteral("runtime/pulse/native")
                              << QStringLiteral("runtime/pulse") << false;
    QTest::newRow("not private") << QStringLiteral("~/runtime") << false << QStringLiteral("runtime/pulse/native")
                                 << QStringLiteral("runtime/pulse") << false;
    QTest::newRow("relative") << QStringLiteral("rel") << true << QStringLiteral("work/rel/pulse/native")
                              << QStringLiteral("work/rel/pulse") << false;
    QTest::newRow("parent missing") << QStringLiteral("~/gone/run") << true << QStringLiteral("gone/run/pulse/native")
                                    << QStringLiteral("gone") << false;
    QTest::newRow("unset") << QString() << true << QStringLiteral("config/pulse/") << QStringLiteral("config/pulse")
                           << false;
    QTest::newRow("a server that never answers")
        << QStringLiteral("~/runtime") << true << QStringLiteral("mute") << QStringLiteral("runtime/pulse") << true;
}

void TestSounds::theSoundServerIsLookedForWhereLibpulseLooks() {
    QFETCH(QString, runtime);
    QFETCH(bool, private_);
    QFETCH(QString, looked);
    QFETCH(QString, untouched);
    QFETCH(bool, mute);
    if (QFileInfo::exists(QStringLiteral("/var/run/pulse/native")))
        QSKIP("a system-wide sound server listens at /var/run/pulse/native here: the game would reach it");
    test::RealProgram program;
    QVERIFY(program.makeFolders());
    QVERIFY(QDir().mkpath(program.path(QStringLiteral("work"))) &&
            QDir().mkpath(program.path(QStringLiteral("tmp"))));
    if (!private_) QVERIFY(QFile::setPermissions(program.runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                                        QFile::ReadGroup | QFile::ExeGroup |
                                                                        QFile::ReadOther | QFile::ExeOther));
    QFile prefs(program.prefs());
    QVERIFY(prefs.open(QIODevice::WriteOnly));
    prefs.write(gameInProgress(true));
    prefs.close();
    if (runtime.isNull()) {
        program.rawEnvironment.insert("XDG_RUNTIME_DIR", QByteArray());
    } else {
        runtime.replace(QLatin1Char('~'), program.home.path());
        program.environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    }
    program.environment.insert(QStringLiteral("TMPDIR"), program.path(QStringLiteral("tmp")));
    QLocalServer server; // listens, accepts nothing, answers nothing
    if (mute) {
        QVERIFY(server.listen(program.path(QStringLiteral("mute"))));
        program.rawEnvironment.insert("PULSE_SERVER", "unix:" + QFile::encodeName(program.path(looked)));
    } else {
        program.rawEnvironment.insert("PULSE_SERVER", QByteArray()); // none named
    }
    program.process.setProcessChannelMode(QProcess::MergedChannels);
    program.start({}, QFile::encodeName(program.path(QStringLiteral("work"))));
    if (mute) QVERIFY(program.waitUntilAnswering());
    QByteArray said;
    const QDeadlineTimer deadline(20000);
    while (!said.contains("sound server") && !deadline.hasExpired() &&
           program.process.waitForReadyRead(int(deadline.remainingTime())))
        said += program.process.readAll();
    QVERIFY2(said.contains("sound server"), said.constData());
    QVERIFY(program.terminate());
    said += program.process.readAll();
    const QString where = QStringLiteral("unix:") + program.path(looked);
    QVERIFY2(said.contains(where.toLocal8Bit()), said.constData());
    QCOMPARE(said.count("sound server"), 1);
    QVERIFY2(!said.contains("PulseAudio"), said.constData());
    QVERIFY(!QFileInfo::exists(program.path(untouched)));
}

// No module, a file that is no library, a module of another interface: each
// sound keeps its length and refuses to start, and one line says why.
void TestSounds::withoutItsModuleSoundsAreSilent_data() {
    QTest::addColumn<QString>("module"); // what lies in the module folder
    QTest::newRow("no module") << QString();
    QTest::newRow("not a library") << QStringLiteral("garbage");
    QTest::newRow("another interface") << QStringLiteral(BRIXOLAN_OTHER_INTERFACE_SOUND);
}

namespace {
int g_noSoundLines = 0;
}

void TestSounds::withoutItsModuleSoundsAreSilent() {
    QFETCH(QString, module);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString installed = dir.filePath(QStringLiteral("brixolan-sound.so"));
    if (module == QLatin1String("garbage")) {
        QFile file(installed);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("not a library") > 0);
    } else if (!module.isEmpty()) {
        QVERIFY(QFile::copy(module, installed));
    }
    const QString wav = dir.filePath(QStringLiteral("Bip.wav"));
    QFile file(wav);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(wavBytes(250));
    file.close();

    ModuleLoader::setFoldersForTests({dir.path()});
    g_noSoundLines = 0;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            if (text.contains(QLatin1String("no sound"))) ++g_noSoundLines;
        });
    const auto restore = qScopeGuard([previous] {
        qInstallMessageHandler(previous);
        ModuleLoader::setFoldersForTests({});
    });
    ModuleSoundBackend backend;
    backend.openOutput();
    const std::unique_ptr<ISoundVoice> first = backend.open(wav);
    const std::unique_ptr<ISoundVoice> second = backend.open(wav);
    QVERIFY(!backend.moduleLoaded());
    QVERIFY(first && second);
    QCOMPARE(first->durationMs(), 250);
    QVERIFY(!first->play());
    QVERIFY(!first->isPlaying());
    QCOMPARE(g_noSoundLines, 1);
}

BRIXOLAN_TEST_MAIN(TestSounds)
#include "tst_sounds.moc"

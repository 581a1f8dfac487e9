// Wall and CPU time of the program's blocking waits, on the real clock and
// the real sound output: a 10-tick pause, one validation of a row (its sound,
// its pause, then its chain of steps to the idle board, run by the event
// loop in real time), with sound effects off and on, and a waited sound;
// an eraser click with sound effects off and on, side by side. CPU
// time is the whole process's, user + system, from getrusage (the sound
// module's threads included). Then the sound server's own CPU, idle and per
// sound, with no client, a bare client, the server's sample cache, a bare
// client's own streams (and that client's own CPU per sound: the floor of a
// sound on a stream) and the game's output, in the same run; and the levels heard from the server's
// output at a few volumes.
//
//   build-*/bin/bench_waits     (the program's own pictures and sounds when
//                                built, else small test ones)
//   BRIXOLAN_SOUND_SERVER=PipeWire build-*/bin/bench_waits
//
// The sounds play on a sound server of the bench's own with a null output:
// PulseAudio's, or PipeWire's with BRIXOLAN_SOUND_SERVER=PipeWire (the game's
// output is one a process, so one server a run; scripts/setup.sh --with-bench
// installs both where neither is); without it those rows are skipped.
//
// CPU times are noisy on a loaded machine (a spinning wait gets less of a
// busy core), wall times more so: compare medians of runs made under the
// same load.

#include "SoundServer.h"
#include "TestMain.h"
#include "util/ProgramData.h"
#include "GameTestSupport.h"
#include "util/Pause.h"
#include "audio/SoundBackendSeam.h"
#include "audio/SoundPlay.h"


#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>

using namespace brixolan;
using namespace brixolan::test;

namespace {

// CPU time of the process so far, in ms.
double cpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// Wall and CPU time of repeated runs of one thing, printed as medians.
class Figures {
public:
    explicit Figures(QString what) : m_what(std::move(what)) {}
    template <typename F> void measure(F&& run) {
        QElapsedTimer wall;
        const double cpu0 = cpuMs();
        wall.start();
        run();
        m_wall.append(wall.nsecsElapsed() / 1e6);
        m_cpu.append(cpuMs() - cpu0);
    }
    double cpuMedian() const { return median(m_cpu); }
    void print() const {
        qInfo().noquote() << QStringLiteral("%1: wall %2 ms, CPU %3 ms (medians of %4; wall each: %5; CPU each: %6)")
                                 .arg(m_what)
                                 .arg(median(m_wall), 0, 'f', 1)
                                 .arg(median(m_cpu), 0, 'f', 1)
                                 .arg(m_cpu.size())
                                 .arg(list(m_wall), list(m_cpu));
    }

private:
    static double median(QList<double> v) {
        if (v.isEmpty()) return 0;
        std::sort(v.begin(), v.end());
        return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    }
    static QString list(const QList<double>& v) {
        QStringList out;
        for (double x : v) out << QString::number(x, 'f', 1);
        return out.join(QLatin1Char(' '));
    }
    QString m_what;
    QList<double> m_wall, m_cpu;
};

bool ownResources() {
    return QFileInfo::exists(ProgramData::resourceDir() + QStringLiteral("/PionCoul_A@2x.png"));
}

// The bench's own sound server, for the whole run; null when none starts.
std::unique_ptr<SoundServer> g_server;

bool soundServer() {
    return g_server != nullptr;
}

// The real clock and sound output in place of the fakes, from the first
// sound opened on.
void useRealClockAndSound() {
    Platform::install(static_cast<IClock*>(nullptr));
    Platform::install(static_cast<ISoundBackend*>(nullptr));
    Catalogue::clearCachesForTests();
}

} // namespace

class BenchWaits : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        const bool pipeWire = qgetenv("BRIXOLAN_SOUND_SERVER") == "PipeWire";
        auto server = std::make_unique<SoundServer>(pipeWire ? SoundServer::Kind::PipeWire
                                                             : SoundServer::Kind::PulseAudio);
        QString why;
        if (server->start(why)) {
            server->useInThisProcess();
            qInfo().noquote() << "sound server:" << SoundServer::name(server->kind());
            g_server = std::move(server);
        } else {
            qInfo().noquote() << "no sound server:" << why;
        }
    }
    void cleanupTestCase() {
        Catalogue::clearCachesForTests(); // the voices go before their server
        g_server.reset();
    }
    void init() { qInfo() << (ownResources() ? "program pictures and sounds" : "test pictures and sounds"); }
    void cleanup() { FakePlatform::instance().install(); }

    // First: its idle server without any client is one that the game's
    // output, once opened, never leaves in this process.
    void soundServerCost();
    void pauseOfTenTicks();
    void validation_data();
    void validation();
    void waitedSound();
    void heardVolume();
    void eraserClick_data();
    void eraserClick();
};

void BenchWaits::pauseOfTenTicks() {
    useRealClockAndSound();
    Figures f(QStringLiteral("Pause(10)"));
    for (int i = 0; i < 9; ++i)
        f.measure([] { Fncts::Pause(10, false); });
    f.print();
}

// Seven rows validated one after the other on a 6-hole expert board, none of
// them the secret: the call (sound + 10-tick pause), then its steps (key pegs
// with their sounds, the drop zone moving up) until the board is idle. With
// sound effects on, the output is opened first, as the game does once its
// window shows, and the first row is not counted.
void BenchWaits::validation_data() {
    QTest::addColumn<bool>("sounds");
    QTest::newRow("sound effects off") << false;
    QTest::newRow("sound effects on") << true;
}

void BenchWaits::validation() {
    QFETCH(bool, sounds);
    if (sounds && !soundServer()) QSKIP("no sound server: nothing would play");
    GameBoard g(3, 1.0, !ownResources());
    WinMain& wm = *g.wm;
    wm.NoNiveau = NivExpert;
    wm.Initialisation(true, TireNouvelle);
    useRealClockAndSound();
    App::get().Sfx = sounds;
    App::get().DefVolSon(10, true);
    if (sounds) Platform::soundBackend().openOutput();
    const QString what = sounds ? QStringLiteral("sounds on") : QStringLiteral("sounds off");
    Figures call(QStringLiteral("validation, %1, the call (sound and pause)").arg(what));
    Figures chain(QStringLiteral("validation, %1, its steps until the board is idle").arg(what));
    Figures whole(QStringLiteral("validation, %1, call and steps").arg(what));
    for (int r = 0; r < 7; ++r) {
        QCOMPARE(int(wm.NoCoup), r);
        for (int h = 0; h < kHoles; ++h)
            wm.Essai[h][r] = qint8((wm.Combinaison[h] + 1 + r) % wm.NbCouleurs);
        QVERIFY(Fncts::DrapMenu);
        const auto validate = [&] { wm.BtnValider(); };
        const auto untilIdle = [&] {
            while (!Fncts::DrapMenu)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        };
        if (r == 0) {
            validate();
            untilIdle();
            continue;
        }
        whole.measure([&] {
            call.measure(validate);
            chain.measure(untilIdle);
        });
        QVERIFY(!wm.Gagne && !wm.Perdu);
    }
    call.print();
    chain.print();
    whole.print();
    Catalogue::clearCachesForTests(); // the next row opens its sounds anew
}

void BenchWaits::waitedSound() {
    if (!soundServer()) QSKIP("no sound server: no sound can be waited for");
    if (!ownResources()) useTestResources();
    useRealClockAndSound();
    App::get().DefVolSon(10, true);
    const SoundPtr diapo = Sounds::Diapo();
    QVERIFY(diapo);
    Figures f(QStringLiteral("PlayT(Diapo, wait), a sound of %1 ms").arg(diapo->durationMs()));
    for (int i = 0; i < 5; ++i) {
        f.measure([&] { Fncts::PlayT(diapo, true); });
        Fncts::resetPlayTState();
    }
    f.print();
}

// The level heard from the null output's monitor for one tone at volumes
// 100, 80, 30 and 5, each against the level at 100.
void BenchWaits::heardVolume() {
    if (!soundServer()) QSKIP("no sound server");
    useRealClockAndSound();
    QTemporaryDir folder;
    const QString wav = folder.filePath(QStringLiteral("tone.wav"));
    QFile file(wav);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(toneWav(400)) > 0);
    file.close();
    const std::unique_ptr<ISoundVoice> tone = Platform::soundBackend().open(wav);
    QVERIFY(tone);
    double full = 0;
    for (const int volume : {100, 80, 30, 5}) {
        tone->setVolume(volume);
        const double level = g_server->levelWhile([&] {
            QVERIFY(tone->play());
            QTRY_VERIFY_WITH_TIMEOUT(!tone->isPlaying(), 10000);
        });
        if (volume == 100) full = level;
        qInfo().noquote() << QStringLiteral("heard at %1: level %2, x%3 of the level at 100")
                                 .arg(volume)
                                 .arg(level, 0, 'f', 1)
                                 .arg(full > 0 ? level / full : 0, 0, 'f', 4);
    }
}

namespace {

constexpr int kIdleMs = 10000;
constexpr int kSounds = 8;
// Each sound ends before the next starts, on a null output's 2 s blocks too.
constexpr int kGapMs = 1500;

// The server's CPU while `during` runs, in ms.
template <typename F> double serverCpu(F&& during) {
    const double before = g_server->cpuMs();
    during();
    return g_server->cpuMs() - before;
}

void say(const QString& what, double ms) {
    qInfo().noquote() << QStringLiteral("sound server, %1: %2 ms").arg(what).arg(ms, 0, 'f', 2);
}

// Another client of the server, in a process of its own (server_client).
class OtherClient {
public:
    explicit OtherClient(const QStringList& arguments) {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/server_client"), arguments);
    }
    ~OtherClient() {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000)) m_process.kill();
        m_process.waitForFinished(10000);
    }
    bool says(const QByteArray& line) {
        while (!m_process.canReadLine())
            if (!m_process.waitForReadyRead(60000)) return false;
        return m_process.readLine().trimmed() == line;
    }
    void go() { m_process.write("\n"); }
    // Its next line.
    QByteArray line() {
        while (!m_process.canReadLine())
            if (!m_process.waitForReadyRead(60000)) return {};
        return m_process.readLine().trimmed();
    }

private:
    QProcess m_process;
};

} // namespace

// The sound server's CPU (its threads' run time), idle for 10 s and per
// sound, with no client, a bare client, a client of the server's sample
// cache (the same length of sound uploaded once, played by name, each end
// heard from the server) and the game's output, in one run.
void BenchWaits::soundServerCost() {
    if (!soundServer()) QSKIP("no sound server");
    // Before the first sound opened, which connects the game.
    say(QStringLiteral("no client, idle 10 s"), serverCpu([] { QTest::qWait(kIdleMs); }));
    if (!ownResources()) useTestResources();
    useRealClockAndSound();
    App::get().DefVolSon(10, true);
    const SoundPtr glass = Sounds::Glass_t();
    QVERIFY(glass);
    const int ms = glass->durationMs();
    const QString sounds = QStringLiteral("per sound of %1 ms, %2 ms apart").arg(ms).arg(kGapMs);
    {
        OtherClient bare({QStringLiteral("bare")});
        QVERIFY(bare.says("ready"));
        say(QStringLiteral("a bare client, idle 10 s"), serverCpu([] { QTest::qWait(kIdleMs); }));
    }
    {
        OtherClient cache({QStringLiteral("samples"), QString::number(kSounds), QString::number(kGapMs),
                           QString::number(ms)});
        QVERIFY(cache.says("ready"));
        say(QStringLiteral("the sample cache, idle 10 s"), serverCpu([] { QTest::qWait(kIdleMs); }));
        bool played = false;
        const double cpu = serverCpu([&] {
            cache.go();
            played = cache.says("played");
        });
        QVERIFY(played);
        say(QStringLiteral("the sample cache, ") + sounds, cpu / kSounds);
    }
    double bareStreamCpu = 0;
    {
        // The floor of a sound on a stream of its own: a bare client's own
        // CPU for the same sound, written whole and drained.
        OtherClient streams({QStringLiteral("streams"), QString::number(kSounds), QString::number(kGapMs),
                             QString::number(ms)});
        QVERIFY(streams.says("ready"));
        bool played = false;
        const double cpu = serverCpu([&] {
            streams.go();
            played = streams.says("played");
        });
        QVERIFY(played);
        bareStreamCpu = streams.line().toDouble();
        say(QStringLiteral("a bare client's streams, ") + sounds, cpu / kSounds);
    }
    // The game's output, opened as the game opens it once its window shows;
    // the sounds an earlier row played ended.
    Platform::soundBackend().openOutput();
    QTRY_VERIFY_WITH_TIMEOUT(g_server->hasClient("Brixolan"), 10000);
    if (g_server->playingStreams() >= 0) QTRY_COMPARE_WITH_TIMEOUT(g_server->playingStreams(), 0, 10000);
    say(QStringLiteral("the game, idle 10 s before its first sound"), serverCpu([] { QTest::qWait(kIdleMs); }));
    const double ownCpu0 = cpuMs();
    const double cpu = serverCpu([&] {
        for (int i = 0; i < kSounds; ++i) {
            QVERIFY(glass->play());
            QTRY_VERIFY_WITH_TIMEOUT(!glass->isPlaying(), 10000);
            QTest::qWait(kGapMs);
        }
    });
    say(QStringLiteral("the game, ") + sounds, cpu / kSounds);
    say(QStringLiteral("the game, idle 10 s after its sounds"),
        serverCpu([] { QTest::qWait(kIdleMs); }));
    qInfo().noquote() << QStringLiteral("the game's own CPU, %1: %2 ms").arg(sounds).arg((cpuMs() - ownCpu0) / kSounds, 0, 'f', 2);
    qInfo().noquote() << QStringLiteral("a bare client's own CPU on a stream of its own, %1: %2 ms")
                             .arg(sounds)
                             .arg(bareStreamCpu, 0, 'f', 2);
}

// The eraser pressed on an empty row, which plays one sound (Pouet), with
// sound effects off, then on, side by side in one run: the game's own CPU
// (every thread's) from the press to a second later, its steps to the idle
// board and the sound's whole play on the server within it. The first press
// is not counted (with sounds on it opens the sound and uploads it).
void BenchWaits::eraserClick_data() {
    QTest::addColumn<bool>("sounds");
    QTest::newRow("sound effects off") << false;
    QTest::newRow("sound effects on") << true;
}

void BenchWaits::eraserClick() {
    QFETCH(bool, sounds);
    static double offCpu = 0;
    if (sounds && !soundServer()) QSKIP("no sound server: nothing would play");
    constexpr int kWindowMs = 1000;
    GameBoard g(3, 1.0, !ownResources());
    WinMain& wm = *g.wm;
    useRealClockAndSound();
    App::get().Sfx = sounds;
    App::get().DefVolSon(10, true);
    if (sounds) Platform::soundBackend().openOutput();
    Figures f(QStringLiteral("eraser click, %1").arg(sounds ? "sounds on" : "sounds off"));
    for (int i = 0; i < 12; ++i) {
        QVERIFY(Fncts::DrapMenu);
        const auto click = [&] {
            QElapsedTimer sinceClick;
            sinceClick.start();
            wm.BtnEffacer();
            while (!Fncts::DrapMenu)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            // The rest of the second in the event loop, which sleeps until
            // something comes (QTest::qWait would wake it every 10 ms).
            QEventLoop rest;
            QTimer::singleShot(kWindowMs - int(sinceClick.elapsed()), &rest, &QEventLoop::quit);
            rest.exec();
        };
        if (i == 0)
            click();
        else
            f.measure(click);
    }
    f.print();
    if (sounds && g_server->kind() == SoundServer::Kind::PipeWire) {
        // The floor there: a bare client's own CPU for the same sound on a
        // stream of its own, as the game's streams play it, as often.
        OtherClient bare({QStringLiteral("streams"), QStringLiteral("11"), QString::number(kWindowMs),
                          QString::number(Sounds::Pouet()->durationMs())});
        QVERIFY(bare.says("ready"));
        bare.go();
        QVERIFY(bare.says("played"));
        qInfo().noquote() << QStringLiteral(
                                 "eraser click's sound, a bare client's own CPU on a stream: %1 ms")
                                 .arg(bare.line().toDouble(), 0, 'f', 2);
    }
    if (!sounds)
        offCpu = f.cpuMedian();
    else if (offCpu > 0)
        qInfo().noquote() << QStringLiteral(
                                 "eraser click, CPU with sounds on against off: x%1 (the sound: %2 ms)")
                                 .arg(f.cpuMedian() / offCpu, 0, 'f', 2)
                                 .arg(f.cpuMedian() - offCpu, 0, 'f', 2);
    Catalogue::clearCachesForTests();
}

BRIXOLAN_TEST_MAIN(BenchWaits)
#include "bench_waits.moc"

// The sound output on a sound server of the test's own: what a quiet game
// costs the server, the first sound asked before the server answers, a
// sound stopped, started again and turned down on the server, the game's
// sounds in the server's cache, and a normal exit with sounds on.

#include "PlaysThrough.h"
#include "PrivateXServer.h"
#include "RealProgram.h"
#include "SoundServer.h"
#include "TestMain.h"
#include "audio/SoundBackend.h"
#include "audio/SoundModule.h"
#include "../game/GameTestSupport.h"


using namespace brixolan;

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

// A file of `ms` of silence in `folder`.
QString silence(const QTemporaryDir& folder, int ms) {
    const QString path = folder.filePath(QStringLiteral("silence-%1.wav").arg(ms));
    QFile file(path);
    const QByteArray wav = test::silentWav(ms);
    if (!file.open(QIODevice::WriteOnly) || file.write(wav) != wav.size()) return {};
    return path;
}

// The game's sounds in the server's cache.
QByteArrayList gamesSamples(const test::SoundServer& server) {
    QByteArrayList names = server.samples();
    names.removeIf([](const QByteArray& name) { return !name.startsWith("brixolan-"); });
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

} // namespace

class TestSoundServer : public QObject {
    Q_OBJECT
private slots:
    // Uses the sound module in this process: one output for the process.
    void aQuietGameHoldsNothingOnTheServer();
    void aCopyLeavesNoSoundInTheServersCache();
    void aNormalExitSaysNothing_data();
    void aNormalExitSaysNothing();
};

// The first sound is asked before the server has answered, and plays once
// it has; a quiet while after it, the game plays no stream on the server
// and costs it about what no client costs; the next sound plays through.
void TestSoundServer::aQuietGameHoldsNothingOnTheServer() {
    test::SoundServer server;
    QString why;
    if (!server.start(why)) QSKIP(qPrintable(why));
    server.useInThisProcess();
    test::useTestResources();
    const QString wav = Catalogue::resourceDir() + QStringLiteral("/Tic.wav");
    const ServerLines lines;
    ModuleSoundBackend backend;
    backend.openOutput();
    const std::unique_ptr<ISoundVoice> voice = backend.open(wav);
    QVERIFY(backend.moduleLoaded());
    QVERIFY(voice);
    QVERIFY(test::playsThrough(*voice));
    QVERIFY2(g_serverLines.isEmpty(), qPrintable(g_serverLines.join(QLatin1Char('\n'))));
    if (server.playingStreams() >= 0) QTRY_COMPARE_WITH_TIMEOUT(server.playingStreams(), 0, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(server.hasClient("Brixolan"), 10000);
    const double idle = serverCpuOver(server, kIdleWindowMs);
    QVERIFY2(idle < kIdleBoundMs, qPrintable(QStringLiteral("the server worked %1 ms in %2 ms while the game was quiet")
                                                  .arg(idle)
                                                  .arg(kIdleWindowMs)));

    QVERIFY(test::playsThrough(*voice));
    QVERIFY2(g_serverLines.isEmpty(), qPrintable(g_serverLines.join(QLatin1Char('\n'))));
    voice->stop();

    // What follows is read from the server with pactl.
    if (!server.hasPactl()) QSKIP("pactl (pulseaudio-utils) is not installed: the server's streams cannot be read");
    QTemporaryDir folder;
    const std::unique_ptr<ISoundVoice> longer = backend.open(silence(folder, 5000));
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
    QCOMPARE(server.streamVolumes().count(30), 0);
    QVERIFY2(g_serverLines.isEmpty(), qPrintable(g_serverLines.join(QLatin1Char('\n'))));
}

// A copy killed outright leaves its sounds in the server's cache; the next
// copy removes them as it connects (a desktop's own sound stays), and its
// own as it ends.
void TestSoundServer::aCopyLeavesNoSoundInTheServersCache() {
    test::SoundServer server;
    QString why;
    if (!server.start(why)) QSKIP(qPrintable(why));
    if (!server.hasPactl()) QSKIP("pactl (pulseaudio-utils) is not installed: the server's cache cannot be read");
    QTemporaryDir folder;
    const QString wav = silence(folder, 20);
    QVERIFY(server.upload(wav, "desktop-bell"));
    const auto run = [&](const char* how) {
        QProcess copy;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PULSE_SERVER"), QString::fromLocal8Bit(server.address()));
        copy.setProcessEnvironment(env);
        copy.start(QCoreApplication::applicationDirPath() + QStringLiteral("/sound_then_exit"),
                   {wav, QString::fromLatin1(how)});
        if (!copy.waitForFinished(30000)) copy.kill();
        copy.waitForFinished();
        return copy.readAllStandardOutput().trimmed() == "played" ? copy.readAllStandardError() : QByteArray("not played");
    };
    QCOMPARE(run("kill"), QByteArray());
    QCOMPARE(gamesSamples(server).size(), 1);
    QCOMPARE(run("exit"), QByteArray());
    QCOMPARE(gamesSamples(server), QByteArrayList());
    QVERIFY(server.samples().contains("desktop-bell"));
}

// The program itself with sounds on in a game in progress, connected to a
// server, ended by the menu's shortcut or by TERM: no line about the sound
// server.
void TestSoundServer::aNormalExitSaysNothing_data() {
    QTest::addColumn<bool>("byKeys");
    QTest::newRow("Ctrl+Q") << true;
    QTest::newRow("TERM") << false;
}

void TestSoundServer::aNormalExitSaysNothing() {
    QFETCH(bool, byKeys);
    test::SoundServer server;
    QString why;
    if (!server.start(why)) QSKIP(qPrintable(why));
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

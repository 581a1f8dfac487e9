// The sound output on a sound server of the test's own: what a quiet game
// costs the server, the first sound asked before the server answers, and a
// normal exit with sounds on.

#include "PrivateXServer.h"
#include "RealProgram.h"
#include "SoundServer.h"
#include "TestMain.h"
#include "audio/SoundBackend.h"
#include "audio/SoundModule.h"
#include "../game/GameTestSupport.h"

#include <QScopeGuard>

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

// Whether `voice` plays, then ends, within 10 s.
bool playsThrough(ISoundVoice& voice) {
    bool ended = false;
    voice.onPlayingChanged([&] { ended = ended || !voice.isPlaying(); });
    const auto unhook = qScopeGuard([&] { voice.onPlayingChanged({}); });
    if (!voice.play()) return false;
    QDeadlineTimer deadline(10000);
    while (!ended && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    return ended;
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
    QVERIFY(playsThrough(*voice));
    QVERIFY2(g_serverLines.isEmpty(), qPrintable(g_serverLines.join(QLatin1Char('\n'))));
    if (server.playingStreams() >= 0) QTRY_COMPARE_WITH_TIMEOUT(server.playingStreams(), 0, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(server.hasClient("Brixolan"), 10000);
    const double idle = serverCpuOver(server, kIdleWindowMs);
    QVERIFY2(idle < kIdleBoundMs, qPrintable(QStringLiteral("the server worked %1 ms in %2 ms while the game was quiet")
                                                  .arg(idle)
                                                  .arg(kIdleWindowMs)));

    QVERIFY(playsThrough(*voice));
    QVERIFY2(g_serverLines.isEmpty(), qPrintable(g_serverLines.join(QLatin1Char('\n'))));
    voice->stop();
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

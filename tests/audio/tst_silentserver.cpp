// A sound server that takes the connection and never answers: the sound
// output, opened and played at once, never holds the interface thread; the
// sound asked meanwhile ends when the server is given up, and one line says
// so. In a process of its own: the sound module has one output a process.

#include "TestMain.h"
#include "util/ProgramData.h"
#include "audio/SoundBackend.h"
#include "audio/SoundModule.h"
#include "GameTestSupport.h"

#include <QElapsedTimer>
#include <QLocalServer>
#include <QTemporaryDir>

using namespace brixolan;

namespace {
QStringList g_serverLines;
// Far below the client's wait for an answer (3 s), far above a load's.
constexpr qint64 kHeldBoundMs = 1000;
} // namespace

class TestSilentServer : public QObject {
    Q_OBJECT
private slots:
    void aSilentServerNeverHoldsTheInterfaceThread();
};

void TestSilentServer::aSilentServerNeverHoldsTheInterfaceThread() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QLocalServer silent; // listens, accepts nothing, answers nothing
    QVERIFY(silent.listen(folder.filePath(QStringLiteral("native"))));
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(silent.fullServerName()));
    test::useTestResources();
    const QString wav = ProgramData::resourceDir() + QStringLiteral("/Tic.wav");
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            if (text.contains(QLatin1String("sound server"))) g_serverLines << text;
        });
    const auto restore = qScopeGuard([previous] {
        qInstallMessageHandler(previous);
        qunsetenv("PULSE_SERVER");
    });

    ModuleSoundBackend backend;
    QElapsedTimer held;
    held.start();
    backend.openOutput();
    const std::unique_ptr<ISoundVoice> voice = backend.open(wav);
    QVERIFY(voice);
    QVERIFY(backend.moduleLoaded());
    const bool started = voice->play();
    const qint64 heldMs = held.elapsed();
    QVERIFY2(heldMs < kHeldBoundMs, qPrintable(QStringLiteral("held %1 ms").arg(heldMs)));
    QVERIFY(started);

    // Given up: the sound ends, unheard, and the next is refused at once.
    QTRY_VERIFY_WITH_TIMEOUT(!voice->isPlaying(), 20000);
    QCOMPARE(g_serverLines.size(), 1);
    QVERIFY2(g_serverLines.first().contains(QLatin1String("no sound server")) &&
                 g_serverLines.first().contains(QLatin1String("(no answer)")),
             qPrintable(g_serverLines.first()));
    held.restart();
    QVERIFY(!voice->play());
    QVERIFY(held.elapsed() < kHeldBoundMs);
}

BRIXOLAN_TEST_MAIN(TestSilentServer)
#include "tst_silentserver.moc"

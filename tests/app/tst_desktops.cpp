// The program itself on the desktops a player meets: a Wayland compositor
// (Weston, sway) and an X server. A compositor that goes away loses no game;
// a Wayland run keeps the window's place the preferences held (a compositor
// never tells it); a later launch's token from the desktop brings the
// running window forward.

#include "../commands/CommandFixture.h"
#include "AsNobody.h"
#include "FileItems.h"
#include "GameOfPrefs.h"
#include "HeadlessCompositor.h"
#include "PrivateXServer.h"
#include "RealProgram.h"
#include "TestMain.h"
#include "WaylandToken.h"

#include <QDeadlineTimer>
#include <QTemporaryDir>

using namespace brixolan;
using namespace brixolan::test;

namespace {

constexpr int kWaitMs = 60000;
// How long a window is given to come forward once its launch has ended.
constexpr int kForwardMs = 10000;
const QByteArray kSavedPlace = "Fenetre WinMain :@: 507,222,266,456";

// A game in progress, its window at a place of its own, in the program's
// preferences (LF line ends, which the writer never writes: a file written
// anew has CR LF).
QByteArray gameInProgress() {
    QByteArray text = readAll(
        QDir::cleanPath(QStringLiteral(BRIXOLAN_BENCH_DIR "/game-in-progress-prefs.txt")));
    text.replace("\r\n", "\n");
    QList<QByteArray> lines = text.split('\n');
    for (QByteArray& line : lines) {
        if (line.startsWith("Fenetre WinMain")) line = kSavedPlace;
    }
    return lines.join('\n');
}

// Waits until the program's merged output holds `needle`.
bool waitForOutput(QProcess& process, const QByteArray& needle, QByteArray& seen, int ms) {
    const QDeadlineTimer deadline(ms);
    for (;;) {
        seen += process.readAll();
        if (seen.contains(needle)) return true;
        if (deadline.hasExpired() || process.state() == QProcess::NotRunning) return false;
        process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
    }
}

// A later launch of the program in the running one's home, as the desktop
// starts it (`extra`: its platform, its token); its exit status.
int launchAgain(const RealProgram& running, const QProcessEnvironment& extra, QByteArray& said) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), running.home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), running.path(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), running.path(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), running.runtime());
    env.remove(QStringLiteral("XDG_STATE_HOME"));
    env.insert(running.environment);
    env.insert(extra);
    QProcess launch;
    launch.setProcessEnvironment(env);
    launch.setProcessChannelMode(QProcess::MergedChannels);
    launch.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("brixolan")), {});
    if (!launch.waitForFinished(kWaitMs)) return -1;
    said = launch.readAll();
    return launch.exitStatus() == QProcess::NormalExit ? launch.exitCode() : -1;
}

// The program on a compositor: its platform, and the socket as a whole path
// (its runtime folder is its own).
void onCompositor(RealProgram& program, const HeadlessCompositor& compositor) {
    program.environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    program.environment.insert(QStringLiteral("WAYLAND_DISPLAY"), compositor.socket());
    // The requests it makes: its window shown and configured, an activation.
    program.environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    program.environment.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), QString());
}

// sway refuses root: its rows run as nobody.
#define RUN_AS_NOBODY_UNDER_ROOT()                                                                           \
    if (runningAsRoot() && !inChildRow()) {                                                                  \
        BRIXOLAN_VERIFY_ROW_AS_NOBODY();                                                                     \
        return;                                                                                              \
    }

} // namespace

class TestDesktops : public QObject {
    Q_OBJECT

private slots:
    void init() { resetForNewLaunch(); }
    void cleanupTestCase() { delete WinMain::current(); }

    // A game in progress on Weston, its window shown; then the player's
    // quit (by a signal, as the session's end does it), or the compositor
    // killed as a crash kills it. Either way the game is written, and the
    // window's place is the one the preferences held: the compositor placed
    // the window itself.
    void onWeston_data() {
        QTest::addColumn<bool>("compositorKilled");
        QTest::newRow("quit") << false;
        QTest::newRow("compositor killed") << true;
    }
    void onWeston() {
        QFETCH(bool, compositorKilled);
        HeadlessCompositor weston(HeadlessCompositor::Weston);
        QString why;
        if (!weston.start(why)) QSKIP(qPrintable(why));
        RealProgram program;
        QVERIFY(program.makeFolders());
        writeAll(program.prefs(), gameInProgress());
        const QString oldCopy = program.path(QStringLiteral("old.txt"));
        writeAll(oldCopy, gameInProgress());
        onCompositor(program, weston);
        QVERIFY2(program.startAndWait(), program.process.readAll().constData());
        QByteArray said;
        // The end of start-up shows the window; the compositor configures it.
        QVERIFY2(waitForOutput(program.process, "ack_configure(", said, kWaitMs),
                 said.right(3000).constData());
        if (compositorKilled) {
            weston.kill();
            QVERIFY(program.process.waitForFinished(kWaitMs));
            said += program.process.readAll();
            QVERIFY2(said.contains("The Wayland connection broke"), said.right(3000).constData());
            QVERIFY2(program.process.exitStatus() == QProcess::NormalExit && program.process.exitCode() == 1,
                     said.right(2000).constData());
        } else {
            QVERIFY(program.terminate());
            QCOMPARE(program.process.exitCode(), 0);
        }
        const QByteArray now = readAll(program.prefs());
        QVERIFY2(now.contains("\r\n"), "the game was not written");
        QVERIFY2(now.contains(kSavedPlace + "\r\n"), now.left(200).constData());
        QCOMPARE(gameOf(program.prefs()), gameOf(oldCopy));
    }

    // The running program under sway, another window in front of it; a later
    // launch with the token sway gave its launcher hands it over, and the
    // running window gets the focus. Without the token sway keeps it back.
    void laterLaunchBringsTheWindowForward() {
        RUN_AS_NOBODY_UNDER_ROOT();
        HeadlessCompositor sway(HeadlessCompositor::Sway);
        QString why;
        if (!sway.start(why)) QSKIP(qPrintable(why));
        RealProgram program;
        QVERIFY(program.makeFolders());
        writeAll(program.prefs(), gameInProgress());
        onCompositor(program, sway);
        QVERIFY2(program.startAndWait(), program.process.readAll().constData());
        const qint64 pid = program.process.processId();
        const auto focusOf = [](qint64 wanted) {
            return [wanted](const QString& change, const QJsonObject& container) {
                return change == QLatin1String("focus") &&
                       container.value(QLatin1String("pid")).toInteger() == wanted;
            };
        };
        QVERIFY(sway.waitForWindowEvent(focusOf(pid), kWaitMs));
        // Another program's window, which takes the focus.
        RealProgram other;
        QVERIFY(other.makeFolders());
        onCompositor(other, sway);
        QVERIFY(other.startAndWait());
        QVERIFY(sway.waitForWindowEvent(focusOf(other.process.processId()), kWaitMs));

        WaylandToken token;
        const QByteArray given = token.ask(sway.socket(), why);
        QVERIFY2(!given.isEmpty(), qPrintable(why));
        QProcessEnvironment launcher;
        launcher.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), QString::fromLatin1(given));
        QByteArray said;
        QCOMPARE(launchAgain(program, launcher, said), 0);
        QVERIFY2(said.contains("handed over"), said.constData());
        QByteArray running;
        QVERIFY2(sway.waitForWindowEvent(focusOf(pid), kForwardMs),
                 "the running window did not come forward");
        QVERIFY(waitForOutput(program.process, "activate(\"" + given + "\"", running, kWaitMs));
    }

    // A first launch with a token activates its own window as it shows it
    // (Qt does, from the environment): start-up leaves the token there.
    void firstLaunchActivatesWithItsToken() {
        RUN_AS_NOBODY_UNDER_ROOT();
        HeadlessCompositor sway(HeadlessCompositor::Sway);
        QString why;
        if (!sway.start(why)) QSKIP(qPrintable(why));
        WaylandToken token;
        const QByteArray given = token.ask(sway.socket(), why);
        QVERIFY2(!given.isEmpty(), qPrintable(why));
        RealProgram program;
        QVERIFY(program.makeFolders());
        writeAll(program.prefs(), gameInProgress());
        onCompositor(program, sway);
        program.environment.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), QString::fromLatin1(given));
        QVERIFY2(program.startAndWait(), program.process.readAll().constData());
        QByteArray said;
        QVERIFY2(waitForOutput(program.process, "xdg_activation_v1@", said, kWaitMs),
                 said.right(3000).constData());
        QVERIFY2(waitForOutput(program.process, ".activate(\"" + given + "\"", said, kWaitMs),
                 said.right(3000).constData());
    }

    // On X11, a later launch's startup id: the running window is asked
    // active at the time of the user's action, and the startup
    // notification ends.
    void laterLaunchHandsItsStartupIdOver() {
        PrivateXServer x;
        QString why;
        if (!x.start(why)) QSKIP(qPrintable(why));
        RealProgram program;
        QVERIFY(program.makeFolders());
        writeAll(program.prefs(), gameInProgress());
        program.environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        program.environment.insert(QStringLiteral("DISPLAY"), x.display());
        QVERIFY2(program.startAndWait(), program.process.readAll().constData());
        QVERIFY(x.waitForAWindowShown(kWaitMs));
        const unsigned long window = x.shownWindow();

        const QByteArray id = "launcher-42-host-brixolan-0_TIME4242";
        QProcessEnvironment launcher;
        launcher.insert(QStringLiteral("DESKTOP_STARTUP_ID"), QString::fromLatin1(id));
        QByteArray said;
        QCOMPARE(launchAgain(program, launcher, said), 0);
        const auto activation = [&](const QList<RootMessage>& messages) {
            for (const RootMessage& m : messages) {
                if (m.type == "_NET_ACTIVE_WINDOW" && m.window == window && m.value(1) == 4242) return true;
            }
            return false;
        };
        const QByteArray removal = "remove: ID=\"" + id + "\"";
        const auto ended = [&](const QList<RootMessage>& messages) {
            QByteArray text;
            for (const RootMessage& m : messages) {
                if (m.type == "_NET_STARTUP_INFO_BEGIN") text.clear();
                if (m.type == "_NET_STARTUP_INFO_BEGIN" || m.type == "_NET_STARTUP_INFO") text += m.data;
                if (text.startsWith(removal + '\0')) return true;
            }
            return false;
        };
        QVERIFY2(x.waitForRootMessages(activation, kForwardMs), "no activation at the launch's time");
        QVERIFY2(x.waitForRootMessages(ended, kForwardMs), "the startup notification did not end");
    }
};

BRIXOLAN_TEST_MAIN(TestDesktops)
#include "tst_desktops.moc"

// The program itself on the desktops a player meets: a Wayland compositor
// (Weston, sway, mutter, kwin) and an X server. A compositor that goes away
// loses no game; a Wayland run keeps the window's place the preferences held
// (a compositor never tells it); a later launch's token from the desktop
// brings the running window forward; the control window stays with the game.

#include "CommandFixture.h"
#include "AsNobody.h"
#include "FileItems.h"
#include "GameOfPrefs.h"
#include "HeadlessCompositor.h"
#include "PrivateXServer.h"
#include "RealProgram.h"
#include "TestMain.h"
#include "WaylandToken.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QRegularExpression>
#include <QStandardPaths>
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
    QByteArray text = readAll(QStringLiteral(":/fixture/game-in-progress-prefs.txt"));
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
// starts it (`extra`: its platform, its token; `documents` to hand over);
// its exit status.
int launchAgain(const RealProgram& running, const QProcessEnvironment& extra, QByteArray& said,
                const QStringList& documents = {}) {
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
    launch.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("brixolan")),
                 documents);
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

// The windows of process `pid` in sway's tree, in the order sway stacks
// them (floating windows above tiled ones, the later above the earlier),
// each with its "rect" on the screen.
QList<QJsonObject> windowsOf(const QJsonObject& node, qint64 pid) {
    QList<QJsonObject> found;
    if (node.value(QLatin1String("pid")).toInteger() == pid) found << node;
    for (const char* children : {"nodes", "floating_nodes"}) {
        for (const QJsonValue& child : node.value(QLatin1String(children)).toArray())
            found << windowsOf(child.toObject(), pid);
    }
    return found;
}

QRect rectOf(const QJsonObject& window) {
    const QJsonObject r = window.value(QLatin1String("rect")).toObject();
    return QRect(r.value(QLatin1String("x")).toInt(), r.value(QLatin1String("y")).toInt(),
                 r.value(QLatin1String("width")).toInt(), r.value(QLatin1String("height")).toInt());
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

    // A game in progress on a compositor (Weston, GNOME's mutter, KDE's
    // kwin), its window shown; then the player's quit (by a signal, as the
    // session's end does it), or the compositor killed as a crash kills it,
    // also with Qt's warnings switched off by the logging rules. Either way
    // the game is written, and the window's place is the one the preferences
    // held: the compositor placed the window itself.
    void onACompositor_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("compositorKilled");
        QTest::addColumn<bool>("warningsOff");
        const std::pair<HeadlessCompositor::Kind, const char*> compositors[] = {
            {HeadlessCompositor::Weston, "Weston"},
            {HeadlessCompositor::Mutter, "mutter"},
            {HeadlessCompositor::KWin, "kwin"}};
        for (const auto& [kind, name] : compositors) {
            QTest::addRow("%s, quit", name) << int(kind) << false << false;
            QTest::addRow("%s, compositor killed", name) << int(kind) << true << false;
        }
        QTest::newRow("Weston, compositor killed, warnings off")
            << int(HeadlessCompositor::Weston) << true << true;
    }
    void onACompositor() {
        QFETCH(int, kind);
        QFETCH(bool, compositorKilled);
        QFETCH(bool, warningsOff);
        HeadlessCompositor compositor{HeadlessCompositor::Kind(kind)};
        QString why;
        if (!compositor.start(why)) QSKIP(qPrintable(why));
        RealProgram program;
        QVERIFY(program.makeFolders());
        writeAll(program.prefs(), gameInProgress());
        const QString oldCopy = program.path(QStringLiteral("old.txt"));
        writeAll(oldCopy, gameInProgress());
        onCompositor(program, compositor);
        // The quit's writes, traced: the whole preferences are put in place
        // once.
        const QString trace = program.path(QStringLiteral("trace"));
        const bool traced = !compositorKilled && !QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty();
        if (traced)
            program.launcher = QStringList{QStringLiteral("strace"), QStringLiteral("-f"), QStringLiteral("-qq"),
                                           QStringLiteral("-o"), trace, QStringLiteral("-e"),
                                           QStringLiteral("trace=rename,renameat,renameat2")};
        if (warningsOff)
            program.environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                                       QStringLiteral("default.warning=false"));
        QVERIFY2(program.startAndWait(), program.process.readAll().constData());
        QByteArray said;
        // The end of start-up shows the window; the compositor configures it.
        QVERIFY2(waitForOutput(program.process, "ack_configure(", said, kWaitMs),
                 said.right(3000).constData());
        if (compositorKilled) {
            compositor.kill();
            QVERIFY(program.process.waitForFinished(kWaitMs));
            said += program.process.readAll();
            // Said once, though Qt's thread and the interface thread may
            // both meet the broken connection.
            QVERIFY2(said.count("The Wayland connection broke") == (warningsOff ? 0 : 1),
                     said.right(3000).constData());
            QVERIFY2(program.process.exitStatus() == QProcess::NormalExit && program.process.exitCode() == 1,
                     said.right(2000).constData());
        } else {
            QVERIFY(program.terminate());
            QCOMPARE(program.process.exitCode(), 0);
            const QRegularExpression ontoThePrefs(QStringLiteral("rename\\w*\\(.*\"(?:[^\"]*/)?%1\"")
                                                      .arg(QRegularExpression::escape(QLatin1String(kPrefsFileName))));
            if (traced) QVERIFY2(QString::fromLocal8Bit(readAll(trace)).count(ontoThePrefs) == 1, readAll(trace).constData());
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
        QVERIFY2(said.contains("Brixolan is already running for this data folder"), said.constData());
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

    // The control window, open at the last quit, reopens with the game
    // under sway: its surface is made once the main window's is, as the
    // game's child (set_parent), and sway keeps it above the game.
    void controlWindowReopensAboveTheGame() {
        RUN_AS_NOBODY_UNDER_ROOT();
        HeadlessCompositor sway(HeadlessCompositor::Sway);
        QString why;
        if (!sway.start(why)) QSKIP(qPrintable(why));
        RealProgram program;
        QVERIFY(program.makeFolders());
        writeAll(program.prefs(),
                 gameInProgress().replace("Fenetre Ctrl Ouv :@: False", "Fenetre Ctrl Ouv :@: True"));
        onCompositor(program, sway);
        QVERIFY2(program.startAndWait(), program.process.readAll().constData());
        const qint64 pid = program.process.processId();
        QList<QJsonObject> windows;
        const QDeadlineTimer deadline(kWaitMs);
        while (windows.size() < 2 && !deadline.hasExpired()) {
            sway.waitForWindowEvent([](const QString&, const QJsonObject&) { return true; }, 1000);
            windows = windowsOf(sway.tree(why), pid);
        }
        QCOMPARE(windows.size(), 2);
        QByteArray said;
        QVERIFY2(waitForOutput(program.process, ".set_parent(xdg_toplevel@", said, kWaitMs),
                 said.right(3000).constData());
        // Both float (sway centres a child on its parent); the control
        // window, the smaller, is stacked above the main window: the later.
        for (const QJsonObject& window : std::as_const(windows))
            QCOMPARE(window.value(QLatin1String("type")).toString(), QStringLiteral("floating_con"));
        QVERIFY2(rectOf(windows.at(1)).height() < rectOf(windows.at(0)).height(),
                 "the control window lies under the game");
        QVERIFY(program.terminate());
        QCOMPARE(program.process.exitCode(), 0);
    }

    // A later launch hands a saved game over while a game is in progress:
    // the running program's question comes up as the game's child
    // (set_parent), and the compositor keeps it with the game.
    void handedOverQuestionIsTheGamesChild() {
        HeadlessCompositor weston(HeadlessCompositor::Weston);
        QString why;
        if (!weston.start(why)) QSKIP(qPrintable(why));
        RealProgram program;
        QVERIFY(program.makeFolders());
        writeAll(program.prefs(), gameInProgress());
        onCompositor(program, weston);
        QVERIFY2(program.startAndWait(), program.process.readAll().constData());
        QByteArray said;
        QVERIFY2(waitForOutput(program.process, "ack_configure(", said, kWaitMs),
                 said.right(3000).constData());
        const QByteArray parent = ".set_parent(xdg_toplevel@";
        QVERIFY2(!said.contains(parent), said.right(3000).constData());
        const QString game = program.path(QStringLiteral("Documents/game.brixolan"));
        writeAll(game, gameInProgress());
        QByteArray launchSaid;
        QCOMPARE(launchAgain(program, {}, launchSaid, {game}), 0);
        QVERIFY2(waitForOutput(program.process, parent, said, kWaitMs), said.right(3000).constData());
        QVERIFY(program.terminate());
        QCOMPARE(program.process.exitCode(), 0);
    }

    // On a screen too small for the game (here 320 x 480), the main window
    // shows with the box that stops it: the data folder is not looked at,
    // so nothing is made in the player's home, the launch's lock included.
    // A saved game given is named as not opened.
    void aScreenTooSmallMakesNothing_data() {
        QTest::addColumn<bool>("withAGame");
        QTest::newRow("no saved game") << false;
        QTest::newRow("a saved game") << true;
    }
    void aScreenTooSmallMakesNothing() {
        QFETCH(bool, withAGame);
        PrivateXServer x;
        QString why;
        if (!x.start(why, QStringLiteral("320x480"))) QSKIP(qPrintable(why));
        RealProgram program;
        // A runtime folder Qt takes (the user's alone), or it makes one in TMPDIR.
        QVERIFY(QDir().mkpath(program.runtime()));
        QVERIFY(QFile::setPermissions(program.runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString game = program.path(QStringLiteral("g.brixolan"));
        if (withAGame) writeAll(game, gameInProgress());
        const QStringList before = itemsUnder(program.home.path());
        program.environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        program.environment.insert(QStringLiteral("DISPLAY"), x.display());
        program.process.setProcessChannelMode(QProcess::SeparateChannels);
        program.start(withAGame ? QList<QByteArray>{QFile::encodeName(game)} : QList<QByteArray>{});
        // The main window, then the box over it.
        QVERIFY(x.waitForAWindowShown(kWaitMs));
        QVERIFY(x.waitForAWindowShown(kWaitMs));
        QVERIFY(program.terminate());
        const QByteArray said = program.process.readAllStandardError();
        QCOMPARE(itemsUnder(program.home.path()), before);
        QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.process.exitCode() == (withAGame ? 1 : 0), said.constData());
        QCOMPARE(said.contains("\"" + QFile::encodeName(game) + "\" not opened: the screen is too small"), withAGame);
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

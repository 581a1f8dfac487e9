// The display goes away (the X server ends, an ssh -X session drops, the
// Wayland compositor dies): the game is written before the program ends, on
// Qt's road out (exit(1)) and on GTK's (its Xlib I/O error handler,
// _exit(1)), and at the warning of Qt's Wayland plugin, quietly: no box, no
// beep, a failure told on stderr alone. Nothing is written before start-up
// has finished or once the closing has written.

#include "CommandFixture.h"
#include "AsNobody.h"
#include "ChildInAFolder.h"
#include "FileItems.h"
#include "FileSizeLimit.h"
#include "GameOfPrefs.h"
#include "PrivateXServer.h"
#include "RealProgram.h"
#include "TestMain.h"
#include "UnsavedLine.h"
#include "app/DisplayLoss.h"
#include "app/QuitRoad.h"
#include "app/QuitSignals.h"
#include "core/storage/DataFolderNames.h"
#include "util/Fncts.h"

#include <QElapsedTimer>
#include <QLibraryInfo>
#include <QLoggingCategory>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <thread>
#include <sys/resource.h>
#include <unistd.h>

using namespace brixolan;
using namespace brixolan::test;

namespace {

constexpr int kWaitMs = 60000;
// The status GTK's handler stands in for here, told apart from exit(1).
constexpr int kGtkStatus = 3;

// Every keyed line holds a value, but the saved-game file's (none here).
QStringList emptyValues(const QByteArray& text) {
    QStringList empty;
    for (const QByteArray& line : text.split('\n').mid(0, 26)) {
        if (line.trimmed().endsWith(":@:") && !line.startsWith("Fichier Partie")) empty << QString::fromUtf8(line);
    }
    return empty;
}

bool gtkThemeInstalled() {
    const QDir themes(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platformthemes"));
    return !themes.entryList({QStringLiteral("libqgtk3*.so")}).isEmpty();
}

} // namespace

class TestDisplayLoss : public QObject {
    Q_OBJECT

private slots:
    void init() { resetForNewLaunch(); }
    void cleanupTestCase() { delete WinMain::current(); }

    // The program itself on an X server of its own, a game in progress read
    // from its preferences (written with LF line ends, which the writer never
    // writes); the server is killed once the window is up. With the GTK
    // platform theme, GTK's own connection may notice first.
    void realProgramWritesWhenItsDisplayGoes_data() {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<bool>("fileTooLarge");
        QTest::newRow("Qt's X11 plugin") << QString() << false;
        QTest::newRow("Qt's X11 plugin, file too large") << QString() << true;
        QTest::newRow("GTK platform theme") << QStringLiteral("gtk3") << false;
        QTest::newRow("GTK platform theme, file too large") << QStringLiteral("gtk3") << true;
    }
    void realProgramWritesWhenItsDisplayGoes() {
        QFETCH(QString, theme);
        QFETCH(bool, fileTooLarge);
        if (!theme.isEmpty() && !gtkThemeInstalled())
            QSKIP("qt6-gtk-platformtheme is not installed (scripts/setup.sh --with-tests installs it)");
        PrivateXServer x;
        QString why;
        if (!x.start(why)) QSKIP(qPrintable(why));
        RealProgram program;
        QVERIFY(program.makeFolders());
        // The data folder of this test is none: its path is cleaned as text.
        QByteArray old = readAll(QDir::cleanPath(QStringLiteral(BRIXOLAN_BENCH_DIR "/game-in-progress-prefs.txt")));
        old.replace("\r\n", "\n");
        QVERIFY(old.size() > 100);
        writeAll(program.prefs(), old);
        const QString oldCopy = program.path(QStringLiteral("old.txt"));
        writeAll(oldCopy, old);
        program.environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        program.environment.insert(QStringLiteral("DISPLAY"), x.display());
        program.environment.insert(QStringLiteral("QT_QPA_PLATFORMTHEME"), theme);
        // No desktop to pick a theme by.
        program.environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QString());
        program.environment.insert(QStringLiteral("DESKTOP_SESSION"), QString());
        std::function<void()> limit;
        if (fileTooLarge)
            limit = [] {
                rlimit l = {};
                ::getrlimit(RLIMIT_FSIZE, &l);
                l.rlim_cur = 100;
                ::setrlimit(RLIMIT_FSIZE, &l);
            };
        QVERIFY2(program.startAndWait(limit), program.process.readAll().constData());
        // The end of start-up shows the window.
        QVERIFY(x.waitForAWindowShown(kWaitMs));
        if (!theme.isEmpty()) {
            const QByteArray maps = readAll(QStringLiteral("/proc/%1/maps").arg(program.process.processId()));
            QVERIFY2(maps.contains("libqgtk3"), "the GTK platform theme is not loaded");
        }
        x.end();
        QVERIFY(program.process.waitForFinished(kWaitMs));
        const QString said = QString::fromLocal8Bit(program.process.readAll());
        QVERIFY2(program.process.exitStatus() == QProcess::NormalExit && program.process.exitCode() == 1,
                 qPrintable(said));
        QCOMPARE(said.count(unsavedLine(program.prefs(), EFBIG)), fileTooLarge ? 1 : 0);
        const QByteArray now = readAll(program.prefs());
        if (fileTooLarge) {
            QCOMPARE(now, old);
            return;
        }
        QVERIFY2(now.contains("\r\n"), now.constData()); // written anew
        QCOMPARE(emptyValues(now), QStringList());
        QCOMPARE(gameOf(program.prefs()), gameOf(oldCopy));
    }

    // Each road out in a child of its own, on the test's own window: Qt's
    // exit(1), and an Xlib I/O error whose handler (GTK's, ending with
    // _exit) was set before ours. The game is written once, quietly; not
    // again once the closing has written; a failure is one line on stderr.
    void eachRoadOut_data() {
        QTest::addColumn<bool>("xlib");
        QTest::addColumn<bool>("closedFirst");
        QTest::addColumn<bool>("fileTooLarge");
        QTest::newRow("exit(1)") << false << false << false;
        QTest::newRow("exit(1), file too large") << false << false << true;
        QTest::newRow("exit(1) once the closing has written") << false << true << false;
        QTest::newRow("Xlib's I/O error") << true << false << false;
        QTest::newRow("Xlib's I/O error, file too large") << true << false << true;
    }
    void eachRoadOut() {
        QFETCH(bool, xlib);
        QFETCH(bool, closedFirst);
        QFETCH(bool, fileTooLarge);
        if (!test::inChildRow()) {
            ChildInAFolder child;
            const test::ChildRun run = child.run();
            if (run.detail.contains(QLatin1String("SKIP   : "))) QSKIP(qPrintable(run.detail));
            QVERIFY2(!run.crashed && run.exitCode == (xlib ? kGtkStatus : 1), qPrintable(run.detail));
            const QString prefs = child.prefs();
            QVERIFY(!prefs.isEmpty());
            QCOMPARE(run.detail.count(unsavedLine(prefs, EFBIG)), fileTooLarge ? 1 : 0);
            QCOMPARE(QFile::exists(prefs), !fileTooLarge && !closedFirst);
            if (!QFile::exists(prefs)) return;
            QCOMPARE(emptyValues(readAll(prefs)), QStringList());
            QVERIFY(App::get().PrefsLire(prefs, false));
            QCOMPARE(WinMain::get().NoCoup, qint16(1));
            return;
        }
        QuitSignals::catchFileSizeLimit();
        std::optional<PrivateXServer> x;
        if (xlib) {
            x.emplace();
            QString why;
            if (!x->start(why)) QSKIP(qPrintable(why));
            PrivateXServer::endOnIOErrorWith(kGtkStatus);
        }
        DisplayLoss::install(); // as main() does once the application exists
        WinMain& wm = openWindowAsRelaunch();
        QTest::keyClick(&wm, Qt::Key_Return);
        runChain(wm);
        QCOMPARE(wm.NoCoup, qint16(1));
        const QString prefs = QDir(Fncts::DossierPref).filePath(QLatin1String(kPrefsFileName));
        QFile::remove(prefs);
        if (closedFirst) {
            wm.close(); // writes, and leaves the quit to the quit timer
            QVERIFY(App::get().DrapOkQuit);
            wm.TimerQuit()->stop();
            QVERIFY(QFile::remove(prefs));
        }
        std::optional<FileSizeLimit> limit;
        if (fileTooLarge) limit.emplace(100);
        if (xlib) x->endUnderOurConnection();
        std::exit(1);
    }

    // Qt's Wayland plugin: its warning, then _exit(1), from its thread that
    // reads the compositor's events or from the interface thread. The game
    // is written by the interface thread, before the _exit.
    // Logging rules that switch warnings off (QT_LOGGING_RULES, a desktop's
    // qtlogging.ini) change nothing: the warning is heard, not printed.
    // Where both threads meet the broken connection (Qt's thread says it
    // first and waits for the write; the interface thread says it again as
    // it goes on), the loss is said once.
    void waylandConnectionLost_data() {
        QTest::addColumn<QString>("warning");
        QTest::addColumn<bool>("fromQtsThread");
        QTest::addColumn<bool>("interfaceThreadToo");
        QTest::addColumn<bool>("warningsOff");
        const QString broke = QStringLiteral("The Wayland connection broke. Did the Wayland compositor die?");
        QTest::newRow("broken, from Qt's thread") << broke << true << false << false;
        QTest::newRow("broken, from the interface thread") << broke << false << false << false;
        QTest::newRow("broken, from both threads") << broke << true << true << false;
        QTest::newRow("another fatal error, from Qt's thread")
            << QStringLiteral("The Wayland connection experienced a fatal error: Protocol error") << true << false
            << false;
        QTest::newRow("broken, from Qt's thread, warnings off") << broke << true << false << true;
        QTest::newRow("broken, from the interface thread, warnings off") << broke << false << false << true;
    }
    void waylandConnectionLost() {
        QFETCH(QString, warning);
        QFETCH(bool, fromQtsThread);
        QFETCH(bool, interfaceThreadToo);
        QFETCH(bool, warningsOff);
        if (!test::inChildRow()) {
            ChildInAFolder child;
            const test::ChildRun run = child.run();
            QVERIFY2(!run.crashed && run.exitCode == 1, qPrintable(run.detail));
            QVERIFY2(run.detail.count(warning) == (warningsOff ? 0 : 1), qPrintable(run.detail));
            const QString prefs = child.prefs();
            QVERIFY(!prefs.isEmpty());
            QVERIFY2(QFile::exists(prefs), "the game was not written");
            QVERIFY(App::get().PrefsLire(prefs, false));
            QCOMPARE(WinMain::get().NoCoup, qint16(1));
            return;
        }
        // As a desktop's logging configuration does, before or after.
        if (warningsOff && fromQtsThread)
            QLoggingCategory::setFilterRules(QStringLiteral("default.warning=false"));
        DisplayLoss::install();
        if (warningsOff && !fromQtsThread)
            QLoggingCategory::setFilterRules(QStringLiteral("*.warning=false"));
        WinMain& wm = openWindowAsRelaunch();
        QTest::keyClick(&wm, Qt::Key_Return);
        runChain(wm);
        QCOMPARE(wm.NoCoup, qint16(1));
        QFile::remove(QDir(Fncts::DossierPref).filePath(QLatin1String(kPrefsFileName)));
        const auto lose = [warning] {
            qWarning("%s", qPrintable(warning));
            ::_exit(1);
        };
        if (!fromQtsThread) lose();
        std::thread reader([lose, interfaceThreadToo] {
            // The interface thread's own meeting with the broken connection,
            // queued before Qt's thread asks it for the write.
            if (interfaceThreadToo) QMetaObject::invokeMethod(qApp, lose, Qt::QueuedConnection);
            lose();
        });
        QEventLoop().exec();
    }

    // The compositor goes away once the quit has written the game, or once
    // the event loop has ended: the interface thread runs no loop any more
    // (it waits for Qt's thread, as the Wayland plugin's end does). Nothing
    // is written again; the program ends at once with the quit's status,
    // where Qt's road would wait for a write that never comes, then end it
    // with status 1.
    void compositorLostAfterTheQuit_data() {
        QTest::addColumn<bool>("loopEnded");
        QTest::addColumn<bool>("writeFailed");
        QTest::newRow("the quit has written") << false << false;
        QTest::newRow("the quit's write failed") << false << true;
        QTest::newRow("the event loop has ended") << true << false;
    }
    void compositorLostAfterTheQuit() {
        QFETCH(bool, loopEnded);
        QFETCH(bool, writeFailed);
        if (!test::inChildRow()) {
            ChildInAFolder child;
            QElapsedTimer took;
            took.start();
            const test::ChildRun run = child.run();
            QVERIFY2(!run.crashed && run.exitCode == (writeFailed ? 1 : 0), qPrintable(run.detail));
            // Well within the 5 s Qt's thread would wait.
            QVERIFY2(took.elapsed() < 4000, qPrintable(QString::number(took.elapsed())));
            QVERIFY(!child.prefs().isEmpty());
            QVERIFY2(!QFile::exists(child.prefs()), "written again");
            return;
        }
        DisplayLoss::install();
        openWindowAsRelaunch();
        const QString prefs = QDir(Fncts::DossierPref).filePath(QLatin1String(kPrefsFileName));
        if (loopEnded) {
            QuitRoad::endOfTheLoop(0);
        } else {
            if (writeFailed) QuitRoad::reportUnsavedAtQuit(prefs, EIO);
            QuitRoad::markQuitWritten();
        }
        QFile::remove(prefs);
        std::thread reader([] {
            qWarning("The Wayland connection broke. Did the Wayland compositor die?");
            ::_exit(1);
        });
        reader.join();
    }
};

BRIXOLAN_TEST_MAIN(TestDisplayLoss)
#include "tst_displayloss.moc"

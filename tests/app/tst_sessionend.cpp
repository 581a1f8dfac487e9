// Leaving the desktop session: the quit key, the logout request and the
// termination signals all take the main window's closing, and the game
// written is the one the player sees at rest. A signal writes it first, as it
// stands, so that a box that never closes cannot keep it from the disk.

#include "CommandFixture.h"
#include "BoardFixture.h"
#include "AsNobody.h"
#include "ChildInAFolder.h"
#include "DialogFailsafe.h"
#include "FileItems.h"
#include "FileSizeLimit.h"
#include "TestMain.h"
#include "UnsavedLine.h"
#include "WriteFaults.h"
#include "app/QuitRoad.h"
#include "app/QuitSignals.h"
#include "core/storage/DataFolderNames.h"
#include "core/report/Alerts.h"
#include "core/values/TextParts.h"
#include "dialogs/WinInfos.h"
#include "mainwindow/UpdateCheck.h"
#include "util/Fncts.h"
#include "util/Localisation.h"

#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>
#include <unistd.h>

using namespace brixolan;
using namespace brixolan::test;

namespace {

// Set in a child started with signals ignored, as nohup or a script's & do.
constexpr char kKeepIgnoredSignals[] = "BRIXOLAN_TEST_KEEP_IGNORED_SIGNALS";
// Said by the child of signalUnderAForeignBox once its checks have passed:
// its row never ends, the program does.
constexpr char kCheckedUnderTheBox[] = "checked: the game was on disk under the box";
// Said by a child whose program should have ended already.
constexpr char kStillUp[] = "the program is still up";

QString prefsPath() { return QDir(Fncts::DossierPref).filePath(QLatin1String(kPrefsFileName)); }

// A box of the desktop's own, as GTK asks "A file named ... already exists"
// under our save dialog: it runs a loop of its own and ignores every request
// to close.
class ForeignBox : public QDialog {
public:
    int closeRequests = 0;
    void reject() override { ++closeRequests; }
    void done(int) override { ++closeRequests; }

protected:
    void closeEvent(QCloseEvent* event) override {
        ++closeRequests;
        event->ignore();
    }
};

// SIGTERM raised once a modal box of this kind is the active one.
template <typename Box> class SigtermUnder {
public:
    SigtermUnder() {
        m_raiser.setInterval(1);
        QObject::connect(&m_raiser, &QTimer::timeout, [this] {
            if (!qobject_cast<Box*>(QApplication::activeModalWidget())) return;
            seen = true;
            m_raiser.stop();
            ::raise(SIGTERM);
        });
        m_raiser.start();
    }
    bool seen = false;

private:
    QTimer m_raiser;
};

} // namespace

class TestSessionEnd : public QObject {
    Q_OBJECT
    FakePlatform& fp = FakePlatform::instance();

    // A window through the real opening and its end, shown and active.
    WinMain& openWindow() {
        WinMain& wm = openWindowAsRelaunch();
        wm.activateWindow();
        return wm;
    }

    // The game as the next launch reads it back.
    WinMain& relaunch() {
        delete WinMain::current();
        App::get().DrapOkQuit = false;
        Fncts::resetModuleState();
        App::get().Event_Opening();
        return openWindow();
    }

private slots:
    void initTestCase() {
        App::get()._ApplicationAddMenuHandlers();
        // A launch from a terminal, however the tests were started; the
        // children of the nohup test keep their signals ignored.
        if (!qEnvironmentVariableIsSet(kKeepIgnoredSignals)) {
            ::signal(SIGHUP, SIG_DFL);
            ::signal(SIGINT, SIG_DFL);
        }
        QVERIFY(QuitSignals::catchQuitRequests(App::get()));
    }

    void init() { resetForNewLaunch(); }

    void cleanupTestCase() { delete WinMain::current(); }

    void desktopName() {
        App::get().JoinDesktop();
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.brixolan.Brixolan"));
        App::get().SetDesktopIcon();
        if (!Pictures::IconApp_128().isNull()) QVERIFY(!QGuiApplication::windowIcon().isNull());
    }

    // Closed for the quit, a message box presses none of its buttons.
    void messageBoxClosedWithoutAButton_data() {
        QTest::addColumn<bool>("withCancel");
        QTest::newRow("action and cancel") << true;
        QTest::newRow("a lone button") << false;
    }
    void messageBoxClosedWithoutAButton() {
        QFETCH(bool, withCancel);
        QMessageBox box;
        box.setWindowModality(Qt::ApplicationModal);
        box.addButton(QStringLiteral("Go"), QMessageBox::AcceptRole);
        QAbstractButton* cancel = withCancel ? box.addButton(QStringLiteral("Stop"), QMessageBox::RejectRole) : nullptr;
        if (cancel) box.setEscapeButton(cancel);
        box.show();
        QCOMPARE(QApplication::activeModalWidget(), &box);
        QuitRoad::cancelDialog(&box);
        QCOMPARE(box.clickedButton(), nullptr);
        QVERIFY(!box.isVisible());
    }

    // A signal while the program's own message box is up: the box answers
    // none of its buttons, so "Historique" (the up-to-date box's cancel
    // button) opens no page, and the unsaved-game question neither saves nor
    // throws the game away; the game is written at the quit.
    void sigtermDuringMessageBox_data() {
        QTest::addColumn<QString>("box");
        QTest::newRow("update check: up to date") << "update";
        QTest::newRow("unsaved-game question") << "unsaved";
    }
    void sigtermDuringMessageBox() {
        QFETCH(QString, box);
        BRIXOLAN_RUN_ROW_IN_A_CHILD();
        WinMain& wm = openWindow();
        // A game with a row played and not saved.
        QTest::keyClick(&wm, Qt::Key_Return);
        runChain(wm);
        const qint16 played = wm.NoCoup;
        QVERIFY(played > 0);
        wm.DebCoup = qint16(played - 1);
        const auto secret = wm.Combinaison;
        Platform::install(static_cast<IMessageBoxes*>(nullptr)); // the Qt box
        SigtermUnder<QMessageBox> raiser;
        auto failsafe = dialogFailsafe();
        if (box == "update") {
            UpdateCheck::SetEndpointForTests(QUrl(QStringLiteral("https://updates.test")), 1000);
            Fncts::AlertVerAjour = true;
            Fncts::TexteVerMaJ = UpdateCheck::RequestUrl().toString() +
                                 QStringLiteral("\nRelease Notes\nhttps://updates.test/brixolan/\nv.") +
                                 App::ShortVersion() + QStringLiteral("\n");
            wm.TimerVerMaJ_Action();
        } else {
            App::get()._FichierNouvellePartie_Action();
            QVERIFY(!WinNouvPart::current() || !WinNouvPart::current()->isVisible());
        }
        FakePlatform::instance().install();
        QVERIFY(raiser.seen);
        QVERIFY(failsafe->isActive()); // the signal closed it, not the failsafe
        QVERIFY(fp.urls.opened.isEmpty());
        QCOMPARE(wm.NoCoup, played);
        QVERIFY(runUntilQuit(wm));
        fp.reset();
        WinMain& next = relaunch();
        QCOMPARE(next.Combinaison, secret);
        QCOMPARE(next.NoCoup, played);
    }

    // The disk refuses the game as the player quits (the close box, or the
    // quit key): the quit is not taken. The game stays open, one box says
    // why in the player's words (a full disk in words of its own, another
    // reason as the system says it), the file of the last launch stays byte
    // for byte with nothing beside it, and no state folder is left made.
    // Once the player has made room, the next quit writes the game.
    void failedWriteAtThePlayersQuitKeepsTheGameOpen_data() {
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<int>("error");
        QTest::newRow("close box, full disk") << false << ENOSPC;
        QTest::newRow("quit key, file-size limit") << true << EFBIG;
    }
    void failedWriteAtThePlayersQuitKeepsTheGameOpen() {
        QFETCH(bool, byKey);
        QFETCH(int, error);
        QuitSignals::catchFileSizeLimit(); // as the program's start-up does
        WinMain& wm = openWindow();
        QVERIFY(QTest::qWaitForWindowActive(&wm));
        const QByteArray old("Nb Trous :@: 6\r\n");
        test::writeAll(prefsPath(), old);
        const QStringList before =
            QDir(Fncts::DossierPref).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        const QString state = qEnvironmentVariable("XDG_STATE_HOME");
        QVERIFY(!state.isEmpty() && QDir(state).removeRecursively());
        {
            // No room for any new file, or no byte past the limit.
            g_atEveryOpen = [error](const char*, int flags) {
                return error == ENOSPC && (flags & O_TMPFILE) == O_TMPFILE ? ENOSPC : 0;
            };
            std::optional<FileSizeLimit> limit;
            if (error == EFBIG) limit.emplace(100);
            if (byKey) {
                QTest::keyClick(&wm, Qt::Key_Q, Qt::ControlModifier);
                QVERIFY(wm.TimerQuit()->isActive());
                wm.TimerQuit()->stop();
                wm.TimerQuit_Action();
            } else {
                wm.close();
            }
            g_atEveryOpen = {};
        }
        QVERIFY(!App::get().DrapOkQuit);
        QVERIFY(wm.isVisible());
        QVERIFY(!wm.TimerQuit()->isActive());
        QCOMPARE(test::readAll(prefsPath()), old);
        QCOMPARE(QDir(Fncts::DossierPref).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
        QVERIFY(!QFileInfo::exists(state));
        QCOMPARE(fp.beeper.count, 1);
        QVERIFY(fp.boxes.plainTexts.isEmpty());
        QCOMPARE(fp.boxes.requests.size(), 1);
        const QString unwritten = Localisation::Txt_PartieNonEcrite();
        const QString reason = error == ENOSPC ? QStringLiteral("le disque est plein")
                                               : QString::fromLocal8Bit(std::strerror(error));
        QCOMPARE(fp.boxes.requests.first().message,
                 Fncts::FracTexte(unwritten, 1) + reason + Fncts::FracTexte(unwritten, 2));
        QVERIFY(fp.boxes.requests.first().message.startsWith(
            QStringLiteral("La partie n'a pas pu être enregistrée : ") + reason + QStringLiteral(".\n")));
        QCOMPARE(QuitRoad::exitStatus(), 0); // the player has the box
        // Room made: the next quit writes the game, and quits.
        wm.close();
        QVERIFY(runUntilQuit(wm));
        QVERIFY(test::readAll(prefsPath()) != old);
        QCOMPARE(QuitRoad::exitStatus(), 0);
    }

    // A write that fails once a quitting signal has taken the quit, the
    // signal's own or the closing's after it: no one answers a box, so none
    // is shown; one line on stderr names the file and the system's reason,
    // and the program's status is 1.
    void failedWriteUnderASignal_data() {
        QTest::addColumn<bool>("atTheClosing");
        QTest::newRow("the signal's write") << false;
        QTest::newRow("the closing's write") << true;
    }
    void failedWriteUnderASignal() {
        QFETCH(bool, atTheClosing);
        if (!test::inChildRow()) {
            const test::ChildRun run = test::runCurrentRowInChild();
            QVERIFY2(run.outcome == test::ChildRun::Passed, qPrintable(run.detail));
            const QRegularExpression line(QStringLiteral("brixolan: the game could not be written to \".*/%1\": %2\n")
                                              .arg(QRegularExpression::escape(QLatin1String(kPrefsFileName)),
                                                   QRegularExpression::escape(QString::fromLocal8Bit(std::strerror(EFBIG)))));
            QVERIFY2(run.detail.count(line) == 1, qPrintable(run.detail));
            return;
        }
        QuitSignals::catchFileSizeLimit(); // as the program's start-up does
        WinMain& wm = openWindow();
        QTest::keyClick(&wm, Qt::Key_Return);
        // At the closing: the signal comes during the key pegs' animation,
        // and the closing has the game at rest to write.
        if (!atTheClosing) runChain(wm);
        QFile::remove(prefsPath());
        std::optional<FileSizeLimit> limit;
        if (!atTheClosing) limit.emplace(100);
        ::raise(SIGTERM);
        QCoreApplication::processEvents(); // the signal's write
        QCOMPARE(QFile::exists(prefsPath()), atTheClosing);
        if (atTheClosing) {
            limit.emplace(100);
            QVERIFY(runChain(wm) > 0);
        }
        QVERIFY(runUntilQuit(wm));
        QCOMPARE(QuitRoad::exitStatus(), 1);
        QCOMPARE(fp.beeper.count, 0);
        QVERIFY(fp.boxes.plainTexts.isEmpty());
        QVERIFY(fp.boxes.requests.isEmpty());
    }

    // The dialog is closed through its cancel button, then the program quits.
    void sigtermDuringDialog() {
        BRIXOLAN_RUN_ROW_IN_A_CHILD();
        WinMain& wm = openWindow();
        const auto secret = wm.Combinaison;
        openMenuBar();
        auto failsafe = dialogFailsafe();
        QTimer::singleShot(0, [] { ::raise(SIGTERM); });
        App::get()._FichierNouvellePartie_Action(); // returns when the dialog has closed
        QVERIFY(!WinNouvPart::current() || !WinNouvPart::current()->isVisible());
        QVERIFY(!App::get().ReponseAlerte);
        QVERIFY(runUntilQuit(wm));
        QVERIFY(failsafe->isActive()); // the signal closed it, not the failsafe
        QCOMPARE(fp.beeper.count, 0);
        QCOMPARE(relaunch().Combinaison, secret);
    }

    // A quitting signal while a first launch's about box is up: the box
    // closes, and nothing that waited for it loads during the quit: neither
    // the sound output nor the update check, due that day.
    void sigtermUnderTheFirstLaunchsAboutBox() {
        BRIXOLAN_RUN_ROW_IN_A_CHILD();
        WinMain& wm = WinMain::get();
        QCOMPARE(wm.ThrNo, 15);
        wm.ThrPd1 = false; // no complete game read: a first launch
        App& app = App::get();
        app.Sfx = true;
        app.AutoCheckUpdt = true;
        app.DateDerLaunch = app.DateDuJour.addDays(-1);
        QVERIFY(wm.UpdateCheckDue());
        UpdateCheck::SetEndpointForTests(QUrl(QStringLiteral("https://updates.test")), 1000);
        SigtermUnder<WinInfos> raiser;
        auto failsafe = dialogFailsafe();
        wm.TimerDoEv_Action(); // the start-up's end: the window, then the box
        QVERIFY(raiser.seen);
        QVERIFY(failsafe->isActive()); // the signal closed it, not the failsafe
        QVERIFY(runUntilQuit(wm));
        QCOMPARE(fp.sounds.outputOpens, 0);
        QVERIFY(!test::readAll(QStringLiteral("/proc/self/maps")).contains("/brixolan-network.so"));
    }

    void quitKeyTakesTheClosingTable() {
        WinMain& wm = openWindow();
        QVERIFY(QTest::qWaitForWindowActive(&wm));
        QFile::remove(prefsPath());
        QCOMPARE(wm.FichierQuitter()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
        QTest::keyClick(&wm, Qt::Key_Q, Qt::ControlModifier);
        // Refused first: the quit timer closes the window, which writes.
        QVERIFY(wm.isVisible());
        QVERIFY(wm.TimerQuit()->isActive());
        QVERIFY(runUntilQuit(wm));
        QVERIFY(QFile::exists(prefsPath()));
        QCOMPARE(fp.beeper.count, 0);
    }

    void logoutWritesAndStaysOpen_data() {
        QTest::addColumn<bool>("started");
        QTest::newRow("start-up finished") << true;
        QTest::newRow("still opening") << false;
    }
    void logoutWritesAndStaysOpen() {
        QFETCH(bool, started);
        WinMain& wm = started ? openWindow() : WinMain::get();
        QFile::remove(prefsPath());
        QCOMPARE(QuitRoad::writeGameNow(), started);
        QCOMPARE(QFile::exists(prefsPath()), started);
        QCOMPARE(Fncts::AinitProg, started);
        QVERIFY(!App::get().DrapOkQuit);
        QVERIFY(!wm.TimerQuit()->isActive());
        QCOMPARE(wm.isVisible(), started);
    }

    // Each termination signal takes the quit road: the carried pawn goes back
    // to its hole before the game is written. SIGHUP is the terminal closed.
    // A build that does not catch one of them fails that row alone.
    void signalDuringGesture_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void signalDuringGesture() {
        QFETCH(int, signal);
        BRIXOLAN_RUN_ROW_IN_A_CHILD();
        WinMain& wm = openWindow();
        DragCanvas* c = wm.CanvPlateau();
        // A pawn of the supply into hole 1, then carried off again towards the supply.
        int supply = -1;
        for (int i = 0; i < c->mPics.size() && supply < 0; ++i)
            if (c->mPics.at(i)->id >= 0 && c->mPics.at(i)->x >= 207) supply = i;
        QVERIFY(supply >= 0);
        const qint64 colour = c->mPics.at(supply)->id;
        const QPoint from(int(c->mPics.at(supply)->x), int(c->mPics.at(supply)->y));
        const QPoint hole1(holeX(1), rowY(wm.NoCoup));
        QTest::mousePress(c, Qt::LeftButton, {}, from);
        QTest::mouseMove(c, hole1);
        QTest::mouseRelease(c, Qt::LeftButton, {}, hole1);
        QCOMPARE(wm.Essai[1][wm.NoCoup], qint8(colour));
        QTest::mousePress(c, Qt::LeftButton, {}, hole1);
        QTest::mouseMove(c, QPoint(230, 300));
        QVERIFY(App::get().OpEnCours);

        ::raise(signal);
        QVERIFY(runUntilQuit(wm));
        QCOMPARE(fp.beeper.count, 0);
        fp.reset();
        WinMain& next = relaunch();
        QCOMPARE(next.Essai[1][next.NoCoup], qint8(colour));
        QCOMPARE(fp.beeper.count, 0);
        QVERIFY(fp.boxes.plainTexts.isEmpty());
    }

    // Started with a signal ignored (nohup; a job that a script started with
    // &, which the terminal's Ctrl+C must not end), the program leaves it
    // ignored. The row runs again as a child that inherits the ignored signal.
    void ignoredAtLaunchStaysIgnored_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGHUP") << SIGHUP;
        QTest::newRow("SIGINT") << SIGINT;
    }
    void ignoredAtLaunchStaysIgnored() {
        QFETCH(int, signal);
        if (!test::inChildRow()) {
            test::ChildSetup setup;
            setup.environment.insert(QLatin1String(kKeepIgnoredSignals), QStringLiteral("1"));
            setup.beforeExec = [signal] { ::signal(signal, SIG_IGN); };
            BRIXOLAN_VERIFY_ROW_IN_CHILD(setup);
            return;
        }
        // initTestCase has installed the handlers.
        struct sigaction now = {};
        QCOMPARE(::sigaction(signal, nullptr, &now), 0);
        QVERIFY(now.sa_handler == SIG_IGN);
    }

    // The game is written at once, as it stands; an animation then runs to
    // its end, and the quit, asked once with no beep, writes it at rest.
    void sigtermDuringAnimation() {
        BRIXOLAN_RUN_ROW_IN_A_CHILD();
        WinMain& wm = openWindow();
        QFile::remove(prefsPath());
        QTest::keyClick(&wm, Qt::Key_Return); // the key pegs start showing
        QVERIFY(!Fncts::DrapMenu);
        ::raise(SIGTERM);
        QCoreApplication::processEvents(); // the signal reaches the program
        QVERIFY(QFile::exists(prefsPath()));
        QVERIFY(!App::get().DrapOkQuit);
        QVERIFY(!wm.TimerQuit()->isActive());
        QVERIFY(runChain(wm) > 0); // the reveal and the drop zone run to their end
        QVERIFY(Fncts::DrapMenu);
        QCOMPARE(wm.NoCoup, qint16(1));
        QVERIFY(runUntilQuit(wm));
        QCOMPARE(fp.beeper.count, 0);
        QCOMPARE(relaunch().NoCoup, qint16(1));
    }

    // A quitting signal or the session's end writes the whole preferences
    // once: the closing that follows writes them again only when the game
    // changed since (an animation ran to its end).
    void quitBySignalWritesOnce_data() {
        QTest::addColumn<bool>("sessionEnd");
        QTest::addColumn<bool>("duringAnimation");
        QTest::newRow("SIGTERM") << false << false;
        QTest::newRow("the session's end") << true << false;
        QTest::newRow("SIGTERM during the key pegs' animation") << false << true;
    }
    void quitBySignalWritesOnce() {
        QFETCH(bool, sessionEnd);
        QFETCH(bool, duringAnimation);
        BRIXOLAN_RUN_ROW_IN_A_CHILD();
        WinMain& wm = openWindow();
        QTest::keyClick(&wm, Qt::Key_Return);
        if (!duringAnimation) runChain(wm);
        QFile::remove(prefsPath());
        if (sessionEnd) {
            QEvent quit(QEvent::Quit); // the session manager's last word
            QCoreApplication::sendEvent(&App::get(), &quit);
        } else {
            ::raise(SIGTERM);
            QCoreApplication::processEvents(); // the signal's write
        }
        QVERIFY(QuitRoad::quitTaken());
        QVERIFY(QFile::remove(prefsPath()));
        if (duringAnimation) QVERIFY(runChain(wm) > 0);
        QVERIFY(runUntilQuit(wm));
        QCOMPARE(QFile::exists(prefsPath()), duringAnimation);
        QCOMPARE(QuitRoad::exitStatus(), 0);
        if (duringAnimation) QCOMPARE(relaunch().NoCoup, qint16(1));
    }

    // A box that never closes (GTK's own question or error box, in GTK's own
    // loop) cannot keep the game from the disk: the signal writes it first.
    // The program then ends with status 0 when its quit deadline runs out, or
    // at once on a second signal.
    void signalUnderAForeignBox_data() {
        QTest::addColumn<bool>("secondSignal");
        QTest::newRow("ended by the quit deadline") << false;
        QTest::newRow("ended by a second signal") << true;
    }
    void signalUnderAForeignBox() {
        QFETCH(bool, secondSignal);
        if (!test::inChildRow()) {
            const test::ChildRun run = test::runCurrentRowInChild();
            // The child ends in the middle of its row, by itself, once its
            // checks have passed.
            QVERIFY2(!run.crashed && run.exitCode == 0, qPrintable(run.detail));
            QVERIFY2(run.detail.contains(QLatin1String(kCheckedUnderTheBox)), qPrintable(run.detail));
            return;
        }
        WinMain& wm = openWindow();
        QTest::keyClick(&wm, Qt::Key_Return);
        runChain(wm);
        const qint16 played = wm.NoCoup;
        QVERIFY(played > 0);
        const auto secret = wm.Combinaison;
        QFile::remove(prefsPath());

        ForeignBox box;
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        QEventLoop itsLoop;
        QTimer look;
        connect(&look, &QTimer::timeout, [&] {
            if (QuitRoad::quitDeadline() && box.closeRequests > 0) itsLoop.quit();
        });
        look.start(1);
        QTimer::singleShot(0, [] { ::raise(SIGTERM); });
        QTimer::singleShot(10000, &itsLoop, &QEventLoop::quit); // failsafe
        itsLoop.exec();
        QTimer* deadline = QuitRoad::quitDeadline();
        QVERIFY(deadline && deadline->isActive());
        QVERIFY(box.closeRequests > 0);
        QVERIFY(box.isVisible());
        // On disk already: the game as it stood.
        wm.NoCoup = 0;
        wm.Combinaison = {};
        QVERIFY(App::get().PrefsLire(prefsPath(), false));
        QCOMPARE(wm.NoCoup, played);
        QCOMPARE(wm.Combinaison, secret);
        qInfo("%s", kCheckedUnderTheBox);

        if (secondSignal) {
            deadline->stop(); // so that only the signal can end it
            ::raise(SIGTERM);
            bool expired = false;
            QTimer::singleShot(10000, [&] { expired = true; });
            while (!expired) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        } else {
            QMetaObject::invokeMethod(deadline, "timeout");
        }
        QFAIL(kStillUp);
    }

    // Started with the quitting signals blocked (a launcher's mask passed
    // on, some systemd-run set-ups), the program acts on them all the same.
    // The row runs again in a child that inherits the blocked mask.
    void signalBlockedAtLaunch_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void signalBlockedAtLaunch() {
        QFETCH(int, signal);
        if (!test::inChildRow()) {
            test::ChildSetup setup;
            setup.beforeExec = [] {
                sigset_t blocked;
                sigemptyset(&blocked);
                for (int s : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&blocked, s);
                ::sigprocmask(SIG_BLOCK, &blocked, nullptr);
            };
            BRIXOLAN_VERIFY_ROW_IN_CHILD(setup);
            return;
        }
        WinMain& wm = openWindow();
        QTest::keyClick(&wm, Qt::Key_Return);
        runChain(wm);
        QCOMPARE(wm.NoCoup, qint16(1));
        ::kill(::getpid(), signal); // to the process, as the session sends it
        QVERIFY(runUntilQuit(wm));
        QCOMPARE(relaunch().NoCoup, qint16(1));
    }

    // Two signals read together (the session's TERM and a user's Ctrl+C in
    // the same moment): the game is written, then the program ends at once.
    // A write that fails leaves one line on stderr, naming the file and the
    // system's reason, and the status 1. The child's home stays for a look,
    // as the program ends under it.
    void twoSignalsTogether_data() {
        QTest::addColumn<bool>("fileTooLarge");
        QTest::newRow("written") << false;
        QTest::newRow("the write fails") << true;
    }
    void twoSignalsTogether() {
        QFETCH(bool, fileTooLarge);
        if (!test::inChildRow()) {
            ChildInAFolder child;
            const test::ChildRun run = child.run();
            QVERIFY2(!run.crashed && run.exitCode == (fileTooLarge ? 1 : 0), qPrintable(run.detail));
            QVERIFY2(!run.detail.contains(QLatin1String(kStillUp)), qPrintable(run.detail));
            const QString prefs = child.prefs();
            QVERIFY(!prefs.isEmpty());
            QCOMPARE(run.detail.count(unsavedLine(prefs, EFBIG)), fileTooLarge ? 1 : 0);
            QCOMPARE(QFile::exists(prefs), !fileTooLarge);
            if (fileTooLarge) return;
            WinMain& wm = WinMain::get();
            QVERIFY(App::get().PrefsLire(prefs, false));
            QCOMPARE(wm.NoCoup, qint16(1));
            return;
        }
        QuitSignals::catchFileSizeLimit(); // as the program's start-up does
        WinMain& wm = openWindow();
        QTest::keyClick(&wm, Qt::Key_Return);
        runChain(wm);
        QCOMPARE(wm.NoCoup, qint16(1));
        QFile::remove(prefsPath());
        std::optional<FileSizeLimit> limit;
        if (fileTooLarge) limit.emplace(100);
        ::kill(::getpid(), SIGTERM);
        ::kill(::getpid(), SIGTERM);
        bool expired = false;
        QTimer::singleShot(10000, [&] { expired = true; });
        while (!expired) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            // Still here once the signals were read: the quit deadline must
            // not be what ends it.
            if (QTimer* deadline = QuitRoad::quitDeadline()) deadline->stop();
        }
        QFAIL(kStillUp);
    }
};

BRIXOLAN_TEST_MAIN(TestSessionEnd)
#include "tst_sessionend.moc"

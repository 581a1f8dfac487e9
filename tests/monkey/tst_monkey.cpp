// A storm of input on the real program: random presses, drags, releases,
// double-clicks, keys with and without modifiers, menu commands, logouts,
// window moves and closes, from one logged seed, ended by a termination
// signal. After every event the game must hold together, and an accepted
// close must come back whole at the next launch.
//
//   BRIXOLAN_MONKEY_SEED=n      replay a seed (printed at the start and on failure)
//   BRIXOLAN_MONKEY_EVENTS=n    number of events (default 1500)
//   BRIXOLAN_MONKEY_SECONDS=n   time bound, 0 for none (default 60)
//
// The clock, the boxes, the sounds and the file dialogs are the platform
// fakes (a file dialog answers cancel); the timers are driven step by step
// from the seed, so a seed replays exactly.

#include "../commands/CommandFixture.h"
#include "DialogFailsafe.h"
#include "TestMain.h"
#include "app/SessionEnd.h"
#include "dialogs/DialogFrame.h"
#include "game/Rules.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QRandomGenerator>

#include <csignal>

using namespace brixolan;
using namespace brixolan::test;

namespace {

// The menu commands the storm picks from. The update check (AppleVMaJ) is
// left out: it would reach the network. The quit item is the "close" event.
const char* const kCommands[] = {
    "FichierNouvellePartie", "FichierNouvPartEssai", "FichierNouvPartPpap", "FichierOuvrirPartie",
    "FichierEnregistrerPartie", "FichierCombPressPap", "EditEffEss", "EditCopiEss", "ApplePrefs",
    "OptionsFacile", "OptionsSfx", "OptionsControle", "OptionsVoirComb", "AideAide", "AppleApropos",
};
struct ArrayCommand {
    const char* name;
    int count;
};
const ArrayCommand kArrays[] = {
    {"OptionsPlateau", 2}, {"OptionsNbC", 4}, {"OptionsNiveau", 3}, {"OptionsSkin", 6}, {"OptionsPawn", 4},
};
const int kKeys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_A,
                     Qt::Key_C,      Qt::Key_N,     Qt::Key_U,         Qt::Key_J,      Qt::Key_M,
                     Qt::Key_Escape, Qt::Key_Space, Qt::Key_Left,      Qt::Key_Tab,    Qt::Key_Z};
// Steps any chain of the board must end within.
constexpr int kMaxChainSteps = 400;

quint32 envNumber(const char* name, quint32 fallback) {
    bool ok = false;
    const quint32 v = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? v : fallback;
}

// What the next launch must find again.
struct Snapshot {
    qint16 holes, colours, level, row;
    bool easy, won, lost, cheated, seen;
    Row6 secret;
    Grid6x16 essai, pegs;
    QList<QString> supply; // "id,x,y" of every supply pawn, sorted

    static Snapshot of(const WinMain& wm) {
        Snapshot s{wm.NbTrous, wm.NbCouleurs, wm.NoNiveau, wm.NoCoup, wm.ModeFacile, wm.Gagne, wm.Perdu,
                   wm.JoueurAtriche, wm.CombVue, wm.Combinaison, wm.Essai, wm.EssaiReponse, {}};
        for (const DragPicPtr& p : wm.CanvPlateau()->mPics)
            if (p->id >= 0 && p->x >= Rules::kSupplyLeft)
                s.supply.append(QStringLiteral("%1,%2,%3").arg(p->id).arg(p->x).arg(p->y));
        s.supply.sort();
        return s;
    }
    // The first difference, empty when none. The current row's key pegs are
    // not compared: they are worked out again while the row is composed.
    QString diff(const Snapshot& o) const {
        if (holes != o.holes || colours != o.colours || level != o.level || easy != o.easy) return "settings";
        if (row != o.row) return QStringLiteral("row %1 -> %2").arg(row).arg(o.row);
        if (won != o.won || lost != o.lost || cheated != o.cheated || seen != o.seen)
            return QStringLiteral("won/lost/cheated/not drawn %1%2%3%4 -> %5%6%7%8")
                .arg(won).arg(lost).arg(cheated).arg(seen).arg(o.won).arg(o.lost).arg(o.cheated).arg(o.seen);
        if (secret != o.secret) return "secret";
        if (essai != o.essai) return "attempts";
        for (int r = 0; r < row; ++r)
            for (int s = 0; s < kHoles; ++s)
                if (pegs[s][r] != o.pegs[s][r]) return QStringLiteral("key pegs of row %1").arg(r);
        if (supply != o.supply) return "supply: " + supply.join(' ') + " -> " + o.supply.join(' ');
        return {};
    }
};

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT
    FakePlatform& fp = FakePlatform::instance();
    QRandomGenerator rng;
    QStringList log; // the last events, shown on failure
    quint32 seed = 0;
    int eventNo = 0;
    int restarts = 0;

    WinMain& launch() {
        delete WinMain::current();
        // A quit leaves Qt's event loops refusing to run (a modal dialog
        // would return at once); a real launch is a new process: run the
        // application's loop once to set that back.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        App& app = App::get();
        app.DrapOkQuit = false;
        app.OpEnCours = false;
        Fncts::resetModuleState();
        app.Event_Opening();
        WinMain& wm = WinMain::get();
        if (wm.ThrNo == 15) {
            wm.TimerDoEv()->stop();
            wm.TimerDoEv_Action();
        }
        wm.show();
        return wm;
    }

    int pick(int n) { return int(rng.bounded(quint32(n))); }
    bool chance(int percent) { return pick(100) < percent; }

    // A point on the board: mostly on or near an item, sometimes anywhere.
    QPoint boardPoint(WinMain& wm) {
        DragCanvas* c = wm.CanvPlateau();
        if (!c->mPics.isEmpty() && chance(75)) {
            const DragPicPtr& p = c->mPics.at(pick(int(c->mPics.size())));
            return QPoint(int(p->x) + pick(9) - 4, int(p->y) + pick(9) - 4);
        }
        if (chance(30)) return QPoint(Rules::holeX(pick(6)) + pick(7) - 3, Rules::rowY(wm.NoCoup) + pick(7) - 3);
        return QPoint(pick(266), pick(456));
    }
    Qt::KeyboardModifiers mods() {
        if (chance(70)) return Qt::NoModifier;
        const Qt::KeyboardModifier all[] = {Qt::ShiftModifier, Qt::AltModifier, Qt::ControlModifier};
        Qt::KeyboardModifiers m;
        for (auto k : all)
            if (chance(40)) m |= k;
        return m;
    }

    // Runs pending steps of the board's timer; all of them when `all`.
    QString runSteps(WinMain& wm, bool all) {
        QTimer* t = wm.TimerDoEv();
        int n = all ? kMaxChainSteps + 1 : 1 + pick(4);
        int steps = 0;
        while (t->isActive() && n-- > 0) {
            t->stop();
            wm.TimerDoEv_Action();
            ++steps;
        }
        if (all && t->isActive()) return QStringLiteral("a chain still runs after %1 steps").arg(steps);
        return {};
    }

    // The close box, or the quit item (refused at first, then the quit
    // timer closes the window). An accepted close restarts the program.
    QString closeAndRestart(WinMain*& wm, bool viaQuitItem) {
        const bool idle = Fncts::DrapMenu;
        const int beeps = fp.beeper.count;
        if (viaQuitItem) {
            wm->FichierQuitter()->trigger();
            if (!wm->isVisible()) return "the quit item closed the window at once";
            if (!wm->TimerQuit()->isActive()) return "the quit item did not arm the quit timer";
            wm->TimerQuit()->stop();
            wm->TimerQuit_Action(); // closes the window: the close box's road
        } else if (wm->close()) {
            return "the main window closed without the quit timer";
        }
        if (!App::get().DrapOkQuit) {
            if (idle) return "closing refused on an idle board";
            if (fp.beeper.count != beeps + 1) return "a refused close did not beep once";
            return {};
        }
        const Snapshot before = Snapshot::of(*wm);
        wm->TimerQuit()->stop();
        wm->TimerQuit_Action();
        if (wm->isVisible()) return "the quit timer left the main window open";
        wm = &launch();
        ++restarts;
        if (!fp.boxes.plainTexts.isEmpty()) return "restart: " + fp.boxes.plainTexts.join(" | ");
        const QString d = before.diff(Snapshot::of(*wm));
        return d.isEmpty() ? QString() : "the game came back changed: " + d;
    }

    // The invariants of the game that every event must keep.
    QString check(WinMain& wm) {
        if (!fp.boxes.plainTexts.isEmpty()) return "developer message: " + fp.boxes.plainTexts.join(" | ");
        const int H = wm.NbTrous;
        if (H != 4 && H != 6) return "NbTrous";
        if (wm.NbCouleurs < 6 || wm.NbCouleurs > 12 || wm.NbCouleurs % 2) return "NbCouleurs";
        if (wm.NoNiveau < 0 || wm.NoNiveau > 2) return "NoNiveau";
        if (wm.NoCoup < 0 || wm.NoCoup >= kRows) return "NoCoup";
        const auto used = [H](int h) { return H == 6 || (h >= 1 && h <= 4); };
        // A colour on the board is one of the colours in play.
        QList<qint8> inPlay;
        for (int i = 0; i < wm.NbCouleurs; ++i) inPlay.append(wm.CoulPions[i]);
        const auto cellOk = [&](qint8 v, int h) {
            if (!used(h)) return v == CaseUnused;
            return v == CaseEmpty || inPlay.contains(v);
        };
        for (int h = 0; h < kHoles; ++h) {
            if (!cellOk(wm.Combinaison[h], h)) return QStringLiteral("secret hole %1 = %2").arg(h).arg(wm.Combinaison[h]);
            for (int r = 0; r < kRows; ++r) {
                const qint8 v = wm.Essai[h][r];
                if (!cellOk(v, h)) return QStringLiteral("cell %1,%2 = %3").arg(h).arg(r).arg(v);
                if (r > wm.NoCoup && used(h) && v != CaseEmpty)
                    return QStringLiteral("row %1 above the current one holds %2").arg(r).arg(v);
            }
        }
        for (int r = 0; r < kRows; ++r) {
            for (int s = 0; s < kHoles; ++s) {
                const qint8 v = wm.EssaiReponse[s][r];
                QString bad;
                const bool scored = r < wm.NoCoup || (r == wm.NoCoup && (wm.Gagne || wm.Perdu));
                if (H == 6) {
                    if (v < -1 || v > 1) bad = "6 holes";
                    if (r > wm.NoCoup && v != -1) bad = "unplayed";
                } else if (scored || (r == wm.NoCoup && wm.EssaiReponse[1][r] == -2)) {
                    if ((s < 2) != (v == -2) || v < -2 || v > 1) bad = "scored 4-hole";
                } else if (r >= wm.NoCoup) {
                    if ((s == 0 || s == 5) ? v != -2 : v != -1) bad = "unplayed 4-hole";
                }
                if (!bad.isEmpty()) return QStringLiteral("key peg %1 of row %2 = %3 (%4)").arg(s).arg(r).arg(v).arg(bad);
            }
        }
        // At rest, the supply holds one pawn of each colour in play, and the
        // pawns of the current row are its cells.
        const bool rest = Fncts::DrapMenu && !App::get().OpEnCours && !wm.TimerDoEv()->isActive();
        if (rest) {
            QList<qint64> supply;
            for (const DragPicPtr& p : wm.CanvPlateau()->mPics)
                if (p->id >= 0 && p->x >= Rules::kSupplyLeft) supply.append(p->id);
            std::sort(supply.begin(), supply.end());
            QList<qint64> expected(inPlay.begin(), inPlay.end());
            std::sort(expected.begin(), expected.end());
            if (supply != expected) return QStringLiteral("the supply holds %1 pawns for %2 colours").arg(supply.size()).arg(expected.size());
            for (int h = 0; h < kHoles; ++h) {
                if (!used(h)) continue;
                QList<qint64> ids;
                for (const DragPicPtr& p : wm.CanvPlateau()->mPics)
                    if (p->id >= 0 && p->x == Rules::holeX(h) && p->y == Rules::rowY(wm.NoCoup)) ids.append(p->id);
                const qint8 cell = wm.Essai[h][wm.NoCoup];
                const bool match = cell == CaseEmpty ? ids.isEmpty() : (ids.size() == 1 && ids.first() == cell);
                if (!match) {
                    QStringList shown;
                    for (qint64 id : ids) shown.append(QString::number(id));
                    return QStringLiteral("hole %1 of the current row: cell %2, pawns [%3]")
                        .arg(h)
                        .arg(cell)
                        .arg(shown.join(','));
                }
            }
        }
        return {};
    }

    // One random event; its description goes to the log.
    QString event(WinMain*& wm) {
        DragCanvas* c = wm->CanvPlateau();
        const int kind = pick(100);
        QString what;
        QString error;
        if (kind < 18) {
            const QPoint p = boardPoint(*wm);
            const Qt::MouseButton b = chance(90) ? Qt::LeftButton : Qt::RightButton;
            const Qt::KeyboardModifiers m = mods();
            what = QStringLiteral("press %1,%2 b%3 m%4").arg(p.x()).arg(p.y()).arg(int(b)).arg(int(m));
            QTest::mousePress(c, b, m, p);
        } else if (kind < 40) {
            const QPoint p = boardPoint(*wm);
            what = QStringLiteral("move %1,%2").arg(p.x()).arg(p.y());
            QTest::mouseMove(c, p);
        } else if (kind < 56) {
            const QPoint p = boardPoint(*wm);
            const Qt::MouseButton b = chance(90) ? Qt::LeftButton : Qt::RightButton;
            what = QStringLiteral("release %1,%2 b%3").arg(p.x()).arg(p.y()).arg(int(b));
            QTest::mouseRelease(c, b, mods(), p);
        } else if (kind < 62) {
            const QPoint p = boardPoint(*wm);
            what = QStringLiteral("double-click %1,%2").arg(p.x()).arg(p.y());
            const Qt::KeyboardModifiers m = chance(85) ? Qt::NoModifier : mods();
            QTest::mouseClick(c, Qt::LeftButton, m, p);
            QTest::mouseDClick(c, Qt::LeftButton, m, p);
            QTest::mouseRelease(c, Qt::LeftButton, m, p);
        } else if (kind < 72) {
            const int key = kKeys[pick(int(std::size(kKeys)))];
            const Qt::KeyboardModifiers m = mods();
            what = QStringLiteral("key %1 m%2").arg(key, 0, 16).arg(int(m));
            if (key == Qt::Key_Q && m.testFlag(Qt::ControlModifier)) return {};
            QTest::keyClick(wm, Qt::Key(key), m);
        } else if (kind < 80) {
            App::get().Event_MenuBarSelected(); // the menu opens
            QAction* action = nullptr;
            const int n = int(std::size(kCommands));
            const int a = pick(n + int(std::size(kArrays)));
            if (a < n) {
                action = item(kCommands[a]);
                what = QStringLiteral("menu %1").arg(kCommands[a]);
            } else {
                const ArrayCommand& arr = kArrays[a - n];
                const int i = pick(arr.count);
                action = item(arr.name, i);
                what = QStringLiteral("menu %1(%2)").arg(arr.name).arg(i);
            }
            if (action && action->isEnabled()) action->trigger();
        } else if (kind < 94) {
            const bool all = chance(30);
            what = all ? QStringLiteral("timer: the whole chain") : QStringLiteral("timer: a few steps");
            error = runSteps(*wm, all);
        } else if (kind < 96) {
            const QPoint to(pick(800), pick(500));
            what = QStringLiteral("move window to %1,%2").arg(to.x()).arg(to.y());
            wm->MoveContentTo(to);
        } else if (kind < 98) {
            // A logout writes the game and leaves it open and unchanged (a
            // gesture still open is closed first).
            what = QStringLiteral("logout");
            const Snapshot before = Snapshot::of(*wm);
            const bool carrying = App::get().OpEnCours;
            SessionEnd::saveForLogout();
            if (!wm->isVisible() || App::get().DrapOkQuit) error = "the logout closed the program";
            else if (!carrying && !before.diff(Snapshot::of(*wm)).isEmpty()) error = "the logout changed the game";
        } else {
            const bool viaQuitItem = chance(50);
            what = viaQuitItem ? QStringLiteral("quit item") : QStringLiteral("close box");
            error = closeAndRestart(wm, viaQuitItem);
        }
        log.append(QString::number(eventNo) + ": " + what);
        if (log.size() > 25) log.removeFirst();
        // Timers only move when the storm says so; windows closed by the
        // event go, as the event loop would let them.
        wm->TimerQuit()->stop();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return error;
    }

    QString failure(const QString& why) const {
        return QStringLiteral("seed %1, event %2: %3\nreplay: BRIXOLAN_MONKEY_SEED=%1\nlast events:\n  %4")
            .arg(seed)
            .arg(eventNo)
            .arg(why, log.join("\n  "));
    }

private slots:
    void initTestCase() {
        App::get()._ApplicationAddMenuHandlers();
        seed = envNumber("BRIXOLAN_MONKEY_SEED", QRandomGenerator::global()->generate());
        rng.seed(seed);
        // The secrets and the key-peg orders follow the seed too.
        Rules::random().seed(seed ^ 0x5eed);
        qInfo("monkey seed %u (replay with BRIXOLAN_MONKEY_SEED=%u)", seed, seed);
    }

    void storm() {
        const quint32 events = envNumber("BRIXOLAN_MONKEY_EVENTS", 1500);
        const quint32 seconds = envNumber("BRIXOLAN_MONKEY_SECONDS", 60);
        fp.reset();
        // Boxes are answered from the seed: the action, cancel or alternate button.
        fp.boxes.whileShown = [this](const DialogBoxRequest&) -> std::optional<int> { return 1 + pick(3); };
        // A modal dialog of the program is answered by its own buttons as soon
        // as its loop runs; the failsafe is the backstop.
        QTimer answerer;
        connect(&answerer, &QTimer::timeout, this, [this] {
            if (auto* d = qobject_cast<DialogFrame*>(QApplication::activeModalWidget())) {
                QPushButton* b = chance(50) ? d->defaultButton() : d->cancelButton();
                if (!b) b = d->cancelButton() ? d->cancelButton() : d->defaultButton();
                if (b) b->click();
            }
        });
        answerer.start(0);
        auto failsafe = dialogFailsafe();

        WinMain* wm = &launch();
        QElapsedTimer clock;
        clock.start();
        for (eventNo = 0; eventNo < int(events); ++eventNo) {
            if (seconds && clock.elapsed() > qint64(seconds) * 1000) break;
            const QString error = event(wm);
            if (!error.isEmpty()) QFAIL(qPrintable(failure(error)));
            const QString broken = check(*wm);
            if (!broken.isEmpty()) QFAIL(qPrintable(failure(broken)));
            // However the storm left the board, it comes back to rest.
            if (!wm->TimerDoEv()->isActive() && !Fncts::DrapMenu && !App::get().OpEnCours && !App::get().DrapOkQuit)
                QFAIL(qPrintable(failure("the board is busy with nothing pending")));
        }
        // A termination signal ends the storm, whatever it left under way:
        // the program quits through its closing and the game comes back.
        log.append(QStringLiteral("SIGTERM"));
        QVERIFY(SessionEnd::install(App::get()));
        ::raise(SIGTERM);
        bool expired = false;
        QTimer limit;
        limit.setSingleShot(true);
        connect(&limit, &QTimer::timeout, this, [&] { expired = true; });
        limit.start(10000);
        const auto quit = [&] { return App::get().DrapOkQuit && !wm->isVisible(); };
        while (!quit() && !expired) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (!quit()) QFAIL(qPrintable(failure("a termination signal did not quit")));
        if (!fp.boxes.plainTexts.isEmpty()) QFAIL(qPrintable(failure("developer message: " + fp.boxes.plainTexts.join(" | "))));
        const Snapshot before = Snapshot::of(*wm);
        wm = &launch();
        const QString changed = before.diff(Snapshot::of(*wm));
        if (!changed.isEmpty()) QFAIL(qPrintable(failure("after a termination signal the game came back changed: " + changed)));
        qInfo("monkey: %d events, %d restarts in %lld ms (seed %u)", eventNo, restarts, clock.elapsed(), seed);
        fp.boxes.whileShown = nullptr;
        delete WinMain::current();
    }
};

BRIXOLAN_TEST_MAIN(TestMonkey)
#include "tst_monkey.moc"

// A storm of input on the real program: random presses, drags, releases,
// double-clicks, keys with and without modifiers, menu commands, logouts,
// window moves and closes, and documents handed over or dropped on the
// window (saved games, damaged ones, missing paths, wrong extensions, several
// at once), from one logged seed, ended by a termination signal. After every
// event the game must hold together, and an accepted close must come back
// whole at the next launch.
//
//   BRIXOLAN_MONKEY_SEED=n      replay a seed (printed at the start and on failure)
//   BRIXOLAN_MONKEY_EVENTS=n    number of events (default 1500)
//   BRIXOLAN_MONKEY_SECONDS=n   time bound, 0 for none (default 60)
//   BRIXOLAN_MONKEY_TRACE=file  writes each event and a digest of the game after it
//
// The clock, the boxes, the sounds and the file dialogs are the platform
// fakes (a file dialog answers cancel), and no timer of the program fires by
// itself: the event loops that run under the storm (a dialog's, a sound
// wait's, the one QTest runs after a mouse move) would advance the board by
// whatever real time had passed. The storm runs the board's steps from the
// seed instead, so a seed replays exactly (seedReplaysExactly checks it). A
// box, a developer message, a file dialog or one of our dialogs runs the
// event loop: while one is up, the board's pending steps and the calls posted
// meanwhile (a dropped document) may run, and under a box, a developer
// message or a file dialog a later launch may hand documents over, which are
// refused, even once a chain has ended under the modal. Our dialogs are
// answered by their own buttons once their loop runs. The one developer
// message accepted is the Options menu's report of a setting out of range,
// once for each such setting of the document being opened, and never under
// another developer message.

#include "CommandFixture.h"
#include "TestMain.h"
#include "app/QuitRoad.h"
#include "app/QuitSignals.h"
#include "app/Startup.h"
#include "core/storage/PrefsText.h"
#include "core/game/Rules.h"
#include "core/report/Alerts.h"
#include "dialogs/DialogFrame.h"
#include "util/Localisation.h"

#include <QCryptographicHash>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QUrl>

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

// The offscreen platform cannot raise a window: every document handed over
// would say so, and the warnings would crowd out the storm's own lines.
QtMessageHandler g_nextHandler = nullptr;
void dropRaiseWarning(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && text == QLatin1String("This plugin does not support raise()")) return;
    g_nextHandler(type, context, text);
}

// A game in progress as the program saves it: rows played and scored, the
// current row partly filled, every colour in play in the supply.
GameState savedGame(QRandomGenerator& r, int holes, int colours) {
    GameState g;
    g.NbTrous = qint16(holes);
    g.NbCouleurs = qint16(colours);
    g.NoNiveau = qint16(r.bounded(3));
    g.ModeFacile = r.bounded(2) == 1;
    for (int k = 0; k < kColours; ++k) g.CoulPions[k] = qint8(k);
    g.Combinaison = Rules::drawSecret(holes, colours, g.NoNiveau, g.CoulPions, r);
    g.NoCoup = qint16(r.bounded(kRows));
    g.DebCoup = g.NoCoup;
    g.Perdu = false;
    const auto used = [holes](int h) { return holes == 6 || (h >= 1 && h <= 4); };
    const auto anyColour = [&] { return g.CoulPions[r.bounded(colours)]; };
    for (int row = 0; row < kRows; ++row) {
        Row6 attempt{};
        for (int h = 0; h < kHoles; ++h) attempt[h] = used(h) ? qint8(CaseEmpty) : qint8(CaseUnused);
        Row6 pegs{};
        for (int s = 0; s < kHoles; ++s) pegs[s] = (holes == 4 && (s == 0 || s == 5)) ? FicheNoSlot : FicheNone;
        if (row < g.NoCoup) {
            do {
                for (int h = 0; h < kHoles; ++h)
                    if (used(h)) attempt[h] = anyColour();
            } while (attempt == g.Combinaison); // a row equal to the secret would have ended the game
            pegs = Rules::orderPegs(Rules::scoreRow(g.Combinaison, attempt, holes).holeOrder, g.ModeFacile, r);
        } else if (row == g.NoCoup) {
            for (int h = 0; h < kHoles; ++h)
                if (used(h) && r.bounded(2)) attempt[h] = anyColour();
        }
        for (int h = 0; h < kHoles; ++h) {
            g.Essai[h][row] = attempt[h];
            g.EssaiReponse[h][row] = pegs[h];
        }
    }
    return g;
}

QByteArray savedGameText(QRandomGenerator& r, const GameState& g) {
    Prefs::WriteInput in;
    in.app.DateDuJour = QDateTime(QDate(2026, 12, 1), QTime(10, 0), Qt::UTC);
    in.frame = QRect(100, 100, WinMain::kContentWidth, WinMain::kContentHeight);
    const int n = g.NbCouleurs;
    for (int m = 1; m <= n / 2; ++m)
        for (int v = 1; v <= 2; ++v)
            in.supply.append(QStringLiteral("%1,%2,%3")
                                 .arg(g.CoulPions[m - 1 + (v - 1) * n / 2])
                                 .arg(31 * v + 179 + r.bounded(10))
                                 .arg(360 - 33 * m + r.bounded(10)));
    return Prefs::BuildText(in, g);
}

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT
    FakePlatform& fp = FakePlatform::instance();
    QRandomGenerator rng;
    QStringList log; // the last events, shown on failure
    quint32 seed = 0;
    int eventNo = 0;
    int restarts = 0;
    // Documents handed over: written here, one new name each.
    QTemporaryDir documents;
    int documentNo = 0;
    int delivered = 0;
    // The reports of the Options menu that the documents of one hand-over
    // or one drop may bring: a setting out of range (its whole text), or a
    // setting whose line was cut short (its text up to the value).
    struct Repair {
        QString text;
        bool anyValue = false;
    };
    using Repairs = QList<Repair>;
    // The hand-overs and drops under way, innermost last.
    QList<Repairs> opening;
    // The drops whose posted call has not run yet, first first.
    QList<Repairs> dropsPending;
    int developerMessagesUp = 0;
    // Fake modals up: the board reads busy under them, even once a chain has
    // ended meanwhile, so a document handed over then is refused.
    int modalsUp = 0;
    // Of them, messages of an operation under way.
    int refusalsUp = 0;
    QString boxError; // what went wrong while a box or a file dialog was up
    // Timers of the program fire by themselves only once the events are over.
    bool realTime = true;
    QList<const QObject*> stormTimers; // the storm's own, which always fire
    QFile trace;

    WinMain& launch() {
        delete WinMain::current(); // and the calls posted to it
        dropsPending.clear();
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

    // One document to hand over: its path, and what it is in `what`.
    QString makeDocument(QString& what, Repairs& repairs) {
        const QString base = documents.filePath(QStringLiteral("doc%1").arg(++documentNo));
        const QString path = base + QStringLiteral(".brixolan");
        const int kind = pick(100);
        const int holes = chance(50) ? 6 : 4;
        const int colours = 6 + 2 * pick(4);
        QByteArray bytes;
        QString file = path;
        if (kind < 40) {
            what = QStringLiteral("game");
            bytes = savedGameText(rng, savedGame(rng, holes, colours));
        } else if (kind < 50) {
            // Out-of-range settings: a hole count, a colour count or a level
            // that MajMenuOptions repairs.
            GameState g = savedGame(rng, 6, 6 + 2 * pick(3));
            bytes = savedGameText(rng, g);
            const int which = pick(3);
            const QByteArray key = which == 0 ? "Nb Trous :@: " : which == 1 ? "Nb Couleurs :@: " : "No Niveau :@: ";
            const qint16 was = which == 0 ? g.NbTrous : which == 1 ? g.NbCouleurs : g.NoNiveau;
            const int now = which == 0 ? 5 : which == 1 ? g.NbCouleurs + 1 : 3;
            bytes.replace(key + QByteArray::number(was) + "\r\n", key + QByteArray::number(now) + "\r\n");
            what = QStringLiteral("game with %1%2").arg(QString::fromLatin1(key)).arg(now);
            repairs.append({repairText(key) + QString::number(now)});
        } else if (kind < 60) {
            // A colour not in play in the secret, or in a played row.
            GameState g = savedGame(rng, holes, 6 + 2 * pick(3));
            const qint8 stray = g.CoulPions[g.NbCouleurs + pick(kColours - g.NbCouleurs)];
            const int h = holes == 6 ? pick(6) : 1 + pick(4);
            if (g.NoCoup > 0 && chance(50)) {
                const int row = pick(g.NoCoup);
                g.Essai[h][row] = stray;
                what = QStringLiteral("game with colour %1 not in play in row %2").arg(stray).arg(row);
            } else {
                g.Combinaison[h] = stray;
                what = QStringLiteral("game with colour %1 not in play in the secret").arg(stray);
            }
            bytes = savedGameText(rng, g);
        } else if (kind < 70) {
            bytes = savedGameText(rng, savedGame(rng, holes, colours));
            bytes.truncate(pick(int(bytes.size())));
            what = QStringLiteral("game cut at %1").arg(bytes.size());
            // A setting whose value is cut short may be read out of range.
            const QByteArray last = bytes.mid(bytes.lastIndexOf('\n') + 1);
            for (const char* key : {"Nb Trous :@: ", "Nb Couleurs :@: ", "No Niveau :@: "})
                if (last.startsWith(key)) repairs.append({repairText(key), true});
        } else if (kind < 78) {
            bytes.resize(pick(600));
            for (char& c : bytes) c = char(pick(256));
            if (chance(50)) bytes.replace(pick(int(bytes.size()) + 1), 0, "Positions Pions :@: True\r\n");
            what = QStringLiteral("garbage");
        } else if (kind < 88) {
            what = QStringLiteral("missing");
            return path;
        } else {
            // A saved game under another name.
            const char* const ends[] = {".txt", "", ".brixolan.bak", ".brixolanx"};
            file = base + QLatin1String(ends[pick(4)]);
            bytes = savedGameText(rng, savedGame(rng, holes, colours));
            what = QStringLiteral("game named %1").arg(QFileInfo(file).fileName());
        }
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            qFatal("monkey: cannot write %s", qPrintable(file));
        return file;
    }

    // Documents handed over by a later launch, or dropped on the window (the
    // drop opens its first file from a posted call).
    QString handOver(WinMain& wm) {
        QStringList files, shown;
        Repairs repairs, firstRepairs;
        const int n = chance(75) ? 1 : 2 + pick(2);
        for (int i = 0; i < n; ++i) {
            QString what;
            files.append(makeDocument(what, repairs));
            shown.append(QFileInfo(files.last()).fileName() + " (" + what + ")");
            if (i == 0) firstRepairs = repairs;
        }
        delivered += n;
        if (chance(50)) {
            const Refusal refusal = expectRefusal();
            opening.append(repairs);
            ShowAndOpenHandedDocuments(files);
            opening.removeLast();
            checkRefused(refusal, QStringLiteral("a document handed over"));
            return QStringLiteral("hand over ") + shown.join(", ");
        }
        // A drop opens its first file only.
        dropsPending.append(firstRepairs);
        if (!wm.acceptDrops()) boxError = QStringLiteral("the main window refuses drops");
        QList<QUrl> urls;
        for (const QString& f : files) urls.append(QUrl::fromLocalFile(f));
        QMimeData data;
        data.setUrls(urls);
        const QPoint at(pick(WinMain::kContentWidth), pick(WinMain::kContentHeight));
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&wm, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&wm, &drop);
        return QStringLiteral("drop ") + shown.join(", ");
    }

    // The calls posted to the window meanwhile (a dropped document) run, as
    // at the next turn of the event loop.
    static void runPostedCalls(WinMain& wm) { QCoreApplication::sendPostedEvents(&wm, QEvent::MetaCall); }

    // A box, a developer message, a file dialog or one of our dialogs is up:
    // its event loop may run the board's pending steps (an animation may end
    // meanwhile) and the calls posted meanwhile (a dropped document), and
    // under a box, a developer message or a file dialog a later launch may
    // hand documents over. It takes the mouse: a gesture still waiting for its
    // release never gets it.
    void whileModal(const QString& what, bool handOvers = true) {
        WinMain* w = WinMain::current();
        if (!w) return;
        // A gesture whose press still waits for its release must be closed
        // first: the box would take that release and leave the piece carried
        // for good.
        const DragCanvas* c = w->CanvPlateau();
        if (App::get().OpEnCours && c->mGestureButton != Qt::NoButton && !c->mInRelease && boxError.isEmpty())
            boxError = what + " opened during a gesture, outside its release";
        ++modalsUp;
        if (chance(40)) {
            const QString e = runSteps(*w, chance(50));
            if (!e.isEmpty() && boxError.isEmpty()) boxError = "while " + what + " was up, " + e;
        }
        if (chance(30)) runPostedCalls(*w);
        if (handOvers && chance(10)) {
            log.append(QStringLiteral("%1: under %2: %3").arg(eventNo).arg(what, handOver(*w)));
            if (log.size() > 25) log.removeFirst();
        }
        --modalsUp;
    }

    // A document that arrives while a modal is up, once start-up has
    // finished, finds the board busy: one beep and the message of an
    // operation under way come first; under that message already, the beep
    // alone.
    struct Refusal {
        bool expected;
        qsizetype boxes;
        bool beepAlone;
        int beeps;
    };
    Refusal expectRefusal() const {
        return {modalsUp > 0 && Fncts::AinitProg, fp.boxes.requests.size(), refusalsUp > 0, fp.beeper.count};
    }
    void checkRefused(const Refusal& r, const QString& what) {
        if (!r.expected || !boxError.isEmpty()) return;
        if (r.beepAlone) {
            const bool boxAgain =
                std::any_of(fp.boxes.requests.begin() + r.boxes, fp.boxes.requests.end(),
                            [](const DialogBoxRequest& b) { return b.message == Localisation::Txt_OpEnCours(); });
            if (boxAgain || fp.beeper.count <= r.beeps)
                boxError = what + " under the message of an operation under way was not refused by a beep alone";
            return;
        }
        if (fp.boxes.requests.size() <= r.boxes || fp.boxes.requests.at(r.boxes).message != Localisation::Txt_OpEnCours())
            boxError = what + " while a modal was up was not refused";
    }

    // The Options menu's report of a setting, up to its value.
    static QString repairText(const char* key) {
        const QByteArray k(key);
        const QString name = k.startsWith("Nb Trous") ? QStringLiteral("NbTrous")
                             : k.startsWith("Nb Couleurs") ? QStringLiteral("NbCouleurs")
                                                           : QStringLiteral("NoNiveau");
        return Fncts::DevErrorText(QStringLiteral("MajMenuOptions, ") + name + QStringLiteral(" = "));
    }

    // A developer message is up. A report that the document being opened
    // brought is accepted once, and taken off the record; the message then
    // runs the event loop as the other modals do.
    void developerMessage(const QString& text) {
        if (developerMessagesUp == 0 && !opening.isEmpty()) {
            Repairs& due = opening.last();
            const auto it = std::find_if(due.begin(), due.end(), [&](const Repair& r) {
                return r.anyValue ? text.startsWith(r.text) && text.size() > r.text.size() : text == r.text;
            });
            if (it != due.end()) {
                due.erase(it);
                fp.boxes.plainTexts.removeLast();
            }
        }
        ++developerMessagesUp;
        whileModal(QStringLiteral("a developer message"));
        --developerMessagesUp;
    }

    // The developer messages shown and not accepted.
    QString developerMessages() const { return fp.boxes.plainTexts.join(" | "); }

    // One of our dialogs is answered by one of its buttons once its loop runs,
    // after the loop's turn of a modal.
    void answerWhenItsLoopRuns(DialogFrame* dialog) {
        QMetaObject::invokeMethod(
            this,
            [this, d = QPointer<DialogFrame>(dialog)] {
                if (!d || QApplication::activeModalWidget() != d) return;
                whileModal(QStringLiteral("a dialog"), false);
                if (!d || QApplication::activeModalWidget() != d) return;
                QPushButton* b = chance(50) ? d->defaultButton() : d->cancelButton();
                if (!b) b = d->cancelButton() ? d->cancelButton() : d->defaultButton();
                if (b) b->click();
            },
            Qt::QueuedConnection);
    }

    // Installed on the application for the storm.
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Timer:
            return !realTime && !stormTimers.contains(watched);
        case QEvent::Show:
            if (auto* dialog = qobject_cast<DialogFrame*>(watched)) answerWhenItsLoopRuns(dialog);
            return false;
        case QEvent::MetaCall: {
            // A dropped document is opened from a call posted to the main
            // window (the only calls posted to it): while it runs, that drop
            // is being opened.
            if (watched != WinMain::current() || dropsPending.isEmpty()) return false;
            const Refusal refusal = expectRefusal();
            opening.append(dropsPending.takeFirst());
            watched->event(event);
            opening.removeLast();
            checkRefused(refusal, QStringLiteral("a dropped document"));
            return true;
        }
        default:
            return false;
        }
    }

    // What a replay must find again after each event: the game, the board's
    // pictures and pending step, the flags, and what the fakes recorded.
    QByteArray digest(const WinMain& wm) const {
        QByteArray text;
        const auto add = [&text](qint64 v) { text += QByteArray::number(v) + ','; };
        for (qint64 v : {qint64(wm.NbTrous), qint64(wm.NbCouleurs), qint64(wm.NoNiveau), qint64(wm.ModeFacile),
                         qint64(wm.NoTypPawn), qint64(wm.NoSkin), qint64(wm.NoCoup), qint64(wm.DebCoup),
                         qint64(wm.Gagne), qint64(wm.Perdu), qint64(wm.JoueurAtriche), qint64(wm.CombVue)})
            add(v);
        for (qint8 v : wm.CoulPions) add(v);
        for (qint8 v : wm.Combinaison) add(v);
        for (int h = 0; h < kHoles; ++h)
            for (int r = 0; r < kRows; ++r) {
                add(wm.Essai[h][r]);
                add(wm.EssaiReponse[h][r]);
            }
        for (const DragPicPtr& p : wm.CanvPlateau()->mPics)
            for (qint64 v : {p->id, p->x, p->y}) add(v);
        for (qint64 v : {qint64(Fncts::DrapMenu), qint64(Fncts::AinitProg), qint64(App::get().OpEnCours),
                         qint64(wm.TimerDoEv()->isActive()), qint64(wm.TimerDoEv()->interval()), qint64(wm.ThrNo),
                         qint64(wm.ContentPos().x()), qint64(wm.ContentPos().y()), qint64(fp.boxes.requests.size()),
                         qint64(fp.beeper.count), qint64(fp.sounds.plays.size()), fp.clock.currentTicks,
                         qint64(restarts), qint64(delivered)})
            add(v);
        text += QFileInfo(App::get().FichPartie).fileName().toUtf8();
        return QCryptographicHash::hash(text, QCryptographicHash::Sha1).toHex().left(16);
    }
    void traceLine(const QString& line) {
        if (trace.isOpen()) trace.write(line.toUtf8() + '\n');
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
        if (const QString dev = developerMessages(); !dev.isEmpty()) return "restart: " + dev;
        const QString d = before.diff(Snapshot::of(*wm));
        return d.isEmpty() ? QString() : "the game came back changed: " + d;
    }

    // The invariants of the game that every event must keep.
    QString check(WinMain& wm) {
        if (const QString dev = developerMessages(); !dev.isEmpty()) return "developer message: " + dev;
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
        const int kind = pick(104);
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
            runPostedCalls(*wm);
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
            QuitRoad::writeGameNow();
            if (!wm->isVisible() || App::get().DrapOkQuit) error = "the logout closed the program";
            else if (!carrying && !before.diff(Snapshot::of(*wm)).isEmpty()) error = "the logout changed the game";
        } else if (kind < 100) {
            const bool viaQuitItem = chance(50);
            what = viaQuitItem ? QStringLiteral("quit item") : QStringLiteral("close box");
            error = closeAndRestart(wm, viaQuitItem);
        } else {
            what = handOver(*wm);
        }
        log.append(QString::number(eventNo) + ": " + what);
        if (log.size() > 25) log.removeFirst();
        // Timers only move when the storm says so; windows closed by the
        // event go, as the event loop would let them.
        wm->TimerQuit()->stop();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return error;
    }

    QString failure(const QString& why) {
        traceLine(QStringLiteral("failed: ") + why);
        return QStringLiteral("seed %1, event %2: %3\n"
                              "replay: BRIXOLAN_MONKEY_SEED=%1 BRIXOLAN_MONKEY_EVENTS=%4 BRIXOLAN_MONKEY_SECONDS=0 %5 storm\n"
                              "last events:\n  %6")
            .arg(seed)
            .arg(eventNo)
            .arg(why)
            .arg(eventNo + 1)
            .arg(QCoreApplication::applicationFilePath(), log.join("\n  "));
    }

private slots:
    void initTestCase() {
        App::get()._ApplicationAddMenuHandlers();
        seed = envNumber("BRIXOLAN_MONKEY_SEED", QRandomGenerator::global()->generate());
        rng.seed(seed);
        // The secrets and the key-peg orders follow the seed too.
        Rules::random().seed(seed ^ 0x5eed);
        g_nextHandler = qInstallMessageHandler(dropRaiseWarning);
        qInfo("monkey seed %u (replay with BRIXOLAN_MONKEY_SEED=%u)", seed, seed);
    }

    void storm() {
        const quint32 events = envNumber("BRIXOLAN_MONKEY_EVENTS", 1500);
        const quint32 seconds = envNumber("BRIXOLAN_MONKEY_SECONDS", 60);
        fp.reset();
        QVERIFY(documents.isValid());
        // Boxes are answered from the seed: the action, cancel or alternate button.
        fp.boxes.whileShown = [this](const DialogBoxRequest& box) -> std::optional<int> {
            const bool refusal = box.message == Localisation::Txt_OpEnCours();
            refusalsUp += refusal;
            whileModal(QStringLiteral("a box"));
            refusalsUp -= refusal;
            return 1 + pick(3);
        };
        fp.files.whileShown = [this] { whileModal(QStringLiteral("a file dialog")); };
        fp.boxes.whilePlainShown = [this](const QString& text) { developerMessage(text); };
        if (const QString path = qEnvironmentVariable("BRIXOLAN_MONKEY_TRACE"); !path.isEmpty()) {
            trace.setFileName(path);
            QVERIFY2(trace.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
        }
        // Our dialogs are answered from the seed (answerWhenItsLoopRuns). The
        // backstop, armed again at every event, fires only on a dialog that
        // hangs, and closes it so that the storm can say so.
        QTimer hang;
        hang.setSingleShot(true);
        hang.setInterval(30000);
        connect(&hang, &QTimer::timeout, this, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                boxError = "a dialog was still up 30 s into the event";
                QuitRoad::cancelDialog(modal);
            }
        });
        stormTimers = {&hang};
        qApp->installEventFilter(this);
        realTime = false;
        const auto afterTheStorm = qScopeGuard([this] {
            qApp->removeEventFilter(this);
            realTime = true;
            trace.close();
        });

        WinMain* wm = &launch();
        QElapsedTimer clock;
        clock.start();
        for (eventNo = 0; eventNo < int(events); ++eventNo) {
            if (seconds && clock.elapsed() > qint64(seconds) * 1000) break;
            hang.start();
            const QString error = event(wm);
            if (trace.isOpen()) traceLine(log.last() + " | " + digest(*wm));
            if (!error.isEmpty()) QFAIL(qPrintable(failure(error)));
            if (!boxError.isEmpty()) QFAIL(qPrintable(failure(boxError)));
            const QString broken = check(*wm);
            if (!broken.isEmpty()) QFAIL(qPrintable(failure(broken)));
            // However the storm left the board, it comes back to rest.
            if (!wm->TimerDoEv()->isActive() && !Fncts::DrapMenu && !App::get().OpEnCours && !App::get().DrapOkQuit)
                QFAIL(qPrintable(failure("the board is busy with nothing pending")));
        }
        // A termination signal ends the storm, whatever it left under way:
        // the program quits through its closing and the game comes back.
        log.append(QStringLiteral("SIGTERM"));
        hang.stop();
        QVERIFY(QuitSignals::catchQuitRequests(App::get()));
        // The program quits on its own: its poller and its pending steps run
        // in real time, and it quits only once the board is at rest, which
        // takes the same steps whenever they run.
        realTime = true;
        ::raise(SIGTERM);
        bool expired = false;
        QTimer limit;
        limit.setSingleShot(true);
        connect(&limit, &QTimer::timeout, this, [&] { expired = true; });
        limit.start(10000);
        const auto quit = [&] { return App::get().DrapOkQuit && !wm->isVisible(); };
        while (!quit() && !expired) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            // The quit must come through the closing: the signal's deadline
            // would end this process with status 0, as if the storm passed.
            if (QTimer* deadline = QuitRoad::quitDeadline()) deadline->stop();
        }
        if (!quit()) QFAIL(qPrintable(failure("a termination signal did not quit")));
        if (const QString dev = developerMessages(); !dev.isEmpty())
            QFAIL(qPrintable(failure("developer message: " + dev)));
        const Snapshot before = Snapshot::of(*wm);
        realTime = false;
        wm = &launch();
        traceLine("SIGTERM, launch | " + digest(*wm));
        const QString changed = before.diff(Snapshot::of(*wm));
        if (!changed.isEmpty()) QFAIL(qPrintable(failure("after a termination signal the game came back changed: " + changed)));
        qInfo("monkey: %d events, %d restarts, %d documents in %lld ms (seed %u)", eventNo, restarts, delivered,
              clock.elapsed(), seed);
        fp.boxes.whileShown = nullptr;
        fp.boxes.whilePlainShown = nullptr;
        delete WinMain::current();
    }

    // Two runs of one seed, each a process of its own as a replay is, go
    // through the same events to the same game after each, and fail alike.
    void seedReplaysExactly() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QProcess runs[2];
        for (int i = 0; i < 2; ++i) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("BRIXOLAN_MONKEY_SEED", QString::number(seed));
            env.insert("BRIXOLAN_MONKEY_EVENTS", "3000");
            env.insert("BRIXOLAN_MONKEY_SECONDS", "0");
            env.insert("BRIXOLAN_MONKEY_TRACE", dir.filePath(QString::number(i)));
            runs[i].setProcessEnvironment(env);
            runs[i].setProcessChannelMode(QProcess::MergedChannels);
            runs[i].start(QCoreApplication::applicationFilePath(), {"storm"});
        }
        QStringList traces[2];
        for (int i = 0; i < 2; ++i) {
            QVERIFY2(runs[i].waitForFinished(240000), "a run did not end within 4 minutes");
            QFile f(dir.filePath(QString::number(i)));
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(runs[i].readAll()));
            traces[i] = QString::fromUtf8(f.readAll()).split('\n');
        }
        for (qsizetype n = 0; n < std::max(traces[0].size(), traces[1].size()); ++n) {
            const QString a = traces[0].value(n, "(ended)"), b = traces[1].value(n, "(ended)");
            if (a != b)
                QFAIL(qPrintable(QStringLiteral("seed %1 replayed differently from line %2:\n  %3\n  %4")
                                     .arg(seed)
                                     .arg(n + 1)
                                     .arg(a, b)));
        }
        QCOMPARE(runs[1].exitCode(), runs[0].exitCode());
    }
};

BRIXOLAN_TEST_MAIN(TestMonkey)
#include "tst_monkey.moc"

// A long session's memory: the real program (App::Run, a game in progress in
// a fresh home, Qt's own boxes, file dialogs and colour picker) played by a
// random storm of a player's actions, quickly, and its resident memory read
// as it goes. A player makes about 90 actions a minute: an hour is about
// 5,400 actions, five minutes about 450.
//
//   bench_session [--actions N] [--every N] [--seed N] [--sounds-on]
//
// --actions  actions in all (default 5400);
// --every    prints the memory every N actions (default 450);
// --seed     the storm's seed (default: a random one, printed);
// BENCH_SESSION_TRACE=1 in the environment: each action and answer on stderr.
// --sounds-on  sound effects on (they play on the sound server libpulse
//            finds: a private one, PULSE_SERVER=...), else off.
//
// Runs offscreen unless QT_QPA_PLATFORM says otherwise (xcb on Xvfb:
// `xvfb-run -a env QT_QPA_PLATFORM=xcb bench_session`).
// Prints one line per report, read at rest (the board idle, the release that
// follows a closed dialog run): the actions so far, VmRSS and its anonymous
// part (RssAnon) in kB, the heap glibc holds (arena, in use, free), the
// seconds since the start, and the dialogs shown so far; then the last
// report's RSS against the first's (five minutes against an hour).
//
// The actions: presses, moves, releases, double-clicks and drags on the
// board (a pawn of the supply to a hole of the current row), the board's
// buttons, keys, the menu commands (the update check and the quit left out),
// window moves; every box, file dialog and dialog of the game that opens is
// answered by one of its buttons, a dialog of the game's after a few clicks
// on its controls, a file dialog mostly cancelled, sometimes given a name in
// the session's folder (a game saved there, one opened from there). Links
// are not followed (the URL opener does nothing): no browser starts.

#include "app/App.h"
#include "app/Menubar.h"
#include "board/DragCanvas.h"
#include "core/game/Rules.h"
#include "GameInProgressHome.h"
#include "mainwindow/WinMain.h"
#include "util/BoardIdle.h"
#include "util/Fncts.h"
#include "util/QtPlatform.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

using namespace brixolan;

namespace {

const char* const kCommands[] = {
    "FichierNouvellePartie",
    "FichierNouvPartEssai",
    "FichierNouvPartPpap",
    "FichierOuvrirPartie",
    "FichierEnregistrerPartie",
    "FichierCombPressPap",
    "EditEffEss",
    "EditCopiEss",
    "ApplePrefs",
    "OptionsFacile",
    "OptionsControle",
    "OptionsVoirComb",
    "AideAide",
    "AppleApropos",
};
struct ArrayCommand {
    const char* name;
    int count;
};
const ArrayCommand kArrays[] = {
    {"OptionsPlateau", 2}, {"OptionsNbC", 4}, {"OptionsNiveau", 3}, {"OptionsSkin", 6}, {"OptionsPawn", 4},
};
const Qt::Key kKeys[] = {Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Escape, Qt::Key_Space,
                         Qt::Key_Left,   Qt::Key_Tab,       Qt::Key_A,      Qt::Key_Z};

// VmRSS and RssAnon of this process, in kB.
QPair<long, long> residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    long rss = 0, anon = 0;
    if (!status.open(QIODevice::ReadOnly)) return {0, 0};
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) rss = line.mid(6).trimmed().split(' ').value(0).toLong();
        if (line.startsWith("RssAnon:")) anon = line.mid(8).trimmed().split(' ').value(0).toLong();
    }
    return {rss, anon};
}

// Links go nowhere: no browser or file manager starts.
class NoUrls final : public IUrlOpener {
public:
    void openUrl(const QUrl&, std::function<void()>) override {}
};
class FileDialogsNoReveal final : public IFileDialogs {
public:
    QString openFile(const QString& t, const QString& d, const QString& f) override {
        return QtPlatform::fileDialogs().openFile(t, d, f);
    }
    QString saveFile(const QString& t, const QString& p, const QString& f) override {
        return QtPlatform::fileDialogs().saveFile(t, p, f);
    }
    bool revealInFileBrowser(const QString&) override { return true; }
};

class Session final : public QObject {
public:
    Session(quint32 seed, int actions, int every, QString folder, std::function<void()> atTheEnd)
        : m_rng(seed), m_actions(actions), m_every(every), m_folder(std::move(folder)),
          m_atTheEnd(std::move(atTheEnd)) {
        m_tick.setInterval(1);
        connect(&m_tick, &QTimer::timeout, this, [this] { tick(); });
        m_answerTick.setInterval(2);
        connect(&m_answerTick, &QTimer::timeout, this, [this] { answerTick(); });
    }
    void start() {
        m_clock.start();
        m_tick.start();
        m_answerTick.start();
    }

private:
    int pick(int n) { return int(m_rng.bounded(quint32(n))); }
    bool chance(int percent) { return pick(100) < percent; }

    // A timer does not fire again while its own call runs: the modals that
    // an action opens are answered by a timer of their own, each answer
    // from a posted call, so that the modal an answer opens is answered too.
    void answerTick() {
        if (m_answerPosted) return;
        m_answerPosted = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_answerPosted = false;
                if (QWidget* popup = QApplication::activePopupWidget())
                    popup->close();
                else if (QWidget* modal = QApplication::activeModalWidget())
                    answer(modal);
            },
            Qt::QueuedConnection);
    }

    void tick() {
        if (QApplication::activePopupWidget() || QApplication::activeModalWidget()) return;
        // One action at a time: an action that runs an event loop of its own
        // (a wait of the board's) lets the ticks through.
        if (m_acting) return;
        WinMain* wm = WinMain::current();
        if (!wm || !wm->isVisible()) return;
        // As a player does, the next action waits for the board to rest (a
        // row scored, a pawn put back), a second at most.
        const bool busy = !Fncts::DrapMenu || App::get().OpEnCours || wm->TimerDoEv()->isActive();
        if (busy && m_waited.isValid() && m_waited.elapsed() < 1000) return;
        if (busy && !m_waited.isValid()) {
            m_waited.start();
            return;
        }
        // The memory is read at rest: the release that follows a closed
        // dialog has run, as it has when a player comes back to the board.
        if (m_reportDue) {
            if (releasePending()) return;
            report();
            m_reportDue = false;
        }
        if (m_done >= m_actions) {
            m_tick.stop();
            std::printf("five minutes against an hour: %+.2f MiB RSS (%+.2f MiB anonymous)\n",
                        double(m_last.first - m_first.first) / 1024.0,
                        double(m_last.second - m_first.second) / 1024.0);
            std::fflush(stdout);
            // No quit: its questions and its write are not the session's.
            m_atTheEnd();
            std::_Exit(0);
        }
        m_waited.invalidate();
        m_acting = true;
        if (m_trace) std::fprintf(stderr, "action %d\n", m_done);
        act(*wm);
        m_acting = false;
        ++m_done;
        m_reportDue = m_done % m_every == 0 || m_done == m_actions;
    }

    // The program's release after the last dialog closed, still to come.
    static bool releasePending() {
        const auto* release = qApp->findChild<QTimer*>(QStringLiteral("TimerRelease"));
        return release && release->isActive();
    }

    void report() {
        const auto [rss, anon] = residentKb();
        const struct mallinfo2 heap = mallinfo2();
        if (m_first.first == 0) m_first = {rss, anon};
        m_last = {rss, anon};
        std::printf("%6d actions  RSS %6ld kB  anon %6ld kB  heap %6zu kB (in use %6zu, free %6zu)  %6.1f s  "
                    "%d dialogs\n",
                    m_done, rss, anon, (heap.arena + heap.hblkhd) / 1024,
                    (heap.uordblks + heap.hblkhd) / 1024, heap.fordblks / 1024,
                    double(m_clock.elapsed()) / 1000.0, m_dialogs);
        std::fflush(stdout);
    }

    // A point on the board: mostly on or near an item, sometimes anywhere.
    QPoint boardPoint(WinMain& wm) {
        DragCanvas* c = wm.CanvPlateau();
        if (!c->mPics.isEmpty() && chance(75)) {
            const DragPicPtr& p = c->mPics.at(pick(int(c->mPics.size())));
            return QPoint(int(p->x) + pick(9) - 4, int(p->y) + pick(9) - 4);
        }
        return QPoint(pick(WinMain::kContentWidth), pick(WinMain::kContentHeight));
    }

    // A pawn of the supply carried to a hole of the current row.
    void drag(WinMain& wm) {
        DragCanvas* c = wm.CanvPlateau();
        QList<QPoint> supply;
        for (const DragPicPtr& p : c->mPics)
            if (p->id >= 0 && p->x >= Rules::kSupplyLeft) supply.append(QPoint(p->x, p->y));
        if (supply.isEmpty()) return;
        const QPoint from = supply.at(pick(int(supply.size())));
        const QPoint to(Rules::holeX(pick(6)), Rules::rowY(wm.NoCoup));
        QTest::mousePress(c, Qt::LeftButton, Qt::NoModifier, from);
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(c, from + (to - from) * step / 4);
        QTest::mouseRelease(c, Qt::LeftButton, Qt::NoModifier, to);
    }

    void act(WinMain& wm) {
        DragCanvas* c = wm.CanvPlateau();
        const int kind = pick(100);
        if (kind < 25) {
            drag(wm);
        } else if (kind < 35) {
            // The board's buttons: the eraser and OK, under the supply.
            const QPoint p(232, WinMain::kContentHeight - (chance(50) ? 66 : 30));
            QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, p);
        } else if (kind < 50) {
            const QPoint p = boardPoint(wm);
            QTest::mousePress(c, Qt::LeftButton, Qt::NoModifier, p);
            QTest::mouseRelease(c, Qt::LeftButton, Qt::NoModifier, boardPoint(wm));
        } else if (kind < 58) {
            QTest::mouseMove(c, boardPoint(wm));
        } else if (kind < 62) {
            const QPoint p = boardPoint(wm);
            QTest::mouseDClick(c, Qt::LeftButton, Qt::NoModifier, p);
        } else if (kind < 68) {
            QTest::keyClick(&wm, kKeys[pick(int(std::size(kKeys)))]);
        } else if (kind < 98) {
            App::get().Event_MenuBarSelected(); // the menu opens
            const int n = int(std::size(kCommands));
            const int a = pick(n + int(std::size(kArrays)));
            QAction* action = a < n ? FindMenuItem(Menubar1(), QString::fromLatin1(kCommands[a]))
                                    : FindMenuItem(Menubar1(), QString::fromLatin1(kArrays[a - n].name),
                                                   pick(kArrays[a - n].count));
            if (m_trace && action)
                std::fprintf(stderr, "menu %s %d\n", qPrintable(action->objectName()),
                             int(action->isEnabled()));
            if (action && action->isEnabled()) action->trigger();
        } else {
            wm.MoveContentTo(QPoint(pick(600), 40 + pick(300)));
        }
    }

    // A modal is up: poked, then answered.
    void answer(QWidget* modal) {
        if (m_trace) std::fprintf(stderr, "answer %s\n", modal->metaObject()->className());
        if (modal != m_lastModal) {
            m_lastModal = modal;
            m_pokes = pick(4);
            ++m_dialogs;
        }
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            answerFiles(files);
        } else if (auto* colours = qobject_cast<QColorDialog*>(modal)) {
            colours->setCurrentColor(QColor::fromRgb(m_rng.generate() | 0xff000000u));
            chance(50) ? colours->accept() : colours->reject();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            const QList<QAbstractButton*> buttons = box->buttons();
            if (buttons.isEmpty())
                box->reject();
            else
                buttons.at(pick(int(buttons.size())))->click();
        } else if (m_pokes-- > 0) {
            poke(modal);
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            QList<QPushButton*> buttons;
            for (QPushButton* b : dialog->findChildren<QPushButton*>())
                if (b->isVisible() && b->isEnabled() && (b->isDefault() || b->text() != QString()))
                    buttons.append(b);
            // The buttons along the bottom close it.
            std::sort(buttons.begin(), buttons.end(),
                      [](QPushButton* a, QPushButton* b) { return a->y() > b->y(); });
            if (!buttons.isEmpty() && buttons.first()->y() > dialog->height() / 2) {
                QList<QPushButton*> bottom;
                for (QPushButton* b : buttons)
                    if (b->y() == buttons.first()->y()) bottom.append(b);
                bottom.at(pick(int(bottom.size())))->click();
            } else {
                dialog->reject();
            }
        } else {
            modal->close();
        }
    }

    // One of a dialog's controls changed.
    void poke(QWidget* modal) {
        QList<QWidget*> controls;
        for (QWidget* w : modal->findChildren<QWidget*>()) {
            if (!w->isVisible() || !w->isEnabled()) continue;
            if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSlider*>(w))
                controls.append(w);
            else if (auto* b = qobject_cast<QAbstractButton*>(w);
                     b && (b->isCheckable() || b->text().isEmpty()))
                controls.append(w);
        }
        if (controls.isEmpty()) return;
        QWidget* w = controls.at(pick(int(controls.size())));
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            if (combo->count() > 0) combo->setCurrentIndex(pick(combo->count()));
        } else if (auto* slider = qobject_cast<QAbstractSlider*>(w)) {
            slider->setValue(slider->minimum() + pick(slider->maximum() - slider->minimum() + 1));
        } else {
            static_cast<QAbstractButton*>(w)->click();
        }
    }

    void answerFiles(QFileDialog* dialog) {
        if (chance(60)) {
            dialog->reject();
            return;
        }
        if (dialog->acceptMode() == QFileDialog::AcceptSave) {
            dialog->setDirectory(m_folder);
            dialog->selectFile(QDir(m_folder).filePath(QStringLiteral("game%1.brixolan").arg(pick(4))));
            static_cast<QDialog*>(dialog)->accept(); // QFileDialog hides it
            return;
        }
        const QStringList saved = QDir(m_folder).entryList({QStringLiteral("*.brixolan")}, QDir::Files);
        if (saved.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->setDirectory(m_folder);
        dialog->selectFile(QDir(m_folder).filePath(saved.at(pick(int(saved.size())))));
        static_cast<QDialog*>(dialog)->accept();
    }

    QRandomGenerator m_rng;
    const int m_actions;
    const int m_every;
    const QString m_folder;
    const std::function<void()> m_atTheEnd;
    QTimer m_tick;
    QTimer m_answerTick;
    QElapsedTimer m_clock;
    QElapsedTimer m_waited;
    int m_done = 0;
    int m_dialogs = 0;
    int m_pokes = 0;
    bool m_acting = false;
    bool m_answerPosted = false;
    bool m_reportDue = false;
    const bool m_trace = qEnvironmentVariableIsSet("BENCH_SESSION_TRACE");
    QPointer<QWidget> m_lastModal;
    QPair<long, long> m_first{0, 0}, m_last{0, 0};
};

int number(const QStringList& args, const QString& option, int fallback) {
    const qsizetype at = args.indexOf(option);
    return at >= 0 && at + 1 < args.size() ? args.at(at + 1).toInt() : fallback;
}

} // namespace

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    const int actions = number(args, QStringLiteral("--actions"), 5400);
    const int every = std::max(1, number(args, QStringLiteral("--every"), 450));
    const quint32 seed = args.contains(QStringLiteral("--seed"))
                             ? quint32(number(args, QStringLiteral("--seed"), 0))
                             : QRandomGenerator::global()->generate();
    const bool soundsOn = args.contains(QStringLiteral("--sounds-on"));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

    QTemporaryDir home;
    if (!bench::layOutAGameInProgress(home, soundsOn)) return 1;
    qputenv("HOME", QFile::encodeName(home.path()));
    const QString games = home.path() + QStringLiteral("/games");
    QDir().mkpath(games);

    std::printf("seed %u, %d actions, sounds %s, platform %s\n", seed, actions, soundsOn ? "on" : "off",
                qgetenv("QT_QPA_PLATFORM").constData());
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    App app(qtArgc, qtArgv);
    NoUrls urls;
    FileDialogsNoReveal files;
    Platform::install(&urls);
    Platform::install(&files);
    Session session(seed, actions, every, games, [&home] { home.remove(); });
    // Once the window is up and the opening's steps are over.
    QTimer::singleShot(2000, &session, [&session] { session.start(); });
    return app.Run({});
}

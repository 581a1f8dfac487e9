// The menu commands that start a new game, change the look, the sounds and
// the control window, reveal the secret, and act on the current attempt.

#include "CommandFixture.h"
#include "DialogFailsafe.h"

#include "TestMain.h"
#include "util/WebSite.h"
#include "dialogs/WinNouvPart.h"
#include "pieces/Catalogue.h"
#include "util/BuildStamp.h"
#include "util/Localisation.h"
#include "util/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

using namespace brixolan;
using brixolan::test::FakePlatform;

using brixolan::test::dialogFailsafe;

namespace {
using IndexedHandler = bool (App::*)(qint64);

// Maps a rule menu's name to the App handler that takes an item index; "OptionsPlateau" and
// "OptionsNbC" have their own handlers, and any other name, "OptionsNiveau" included, falls
// through to the level handler.
IndexedHandler ruleHandler(const QString& name) {
    if (name == "OptionsPlateau") return &App::_OptionsPlateau_Action;
    if (name == "OptionsNbC") return &App::_OptionsNbC_Action;
    return &App::_OptionsNiveau_Action;
}

// Item count of each rule menu: 2 board sizes, 4 colour counts, 3 levels. Any other name gets 3,
// matching the fall-through in ruleHandler, so marks() reads the same menu the handler acts on.
int arraySize(const QString& name) { return name == "OptionsPlateau" ? 2 : name == "OptionsNbC" ? 4 : 3; }

// Builds one character per menu item, 'x' for checked and '-' for unchecked, so "-x" means the
// second of the two board items is the checked one.
QString marks(const QString& name) {
    QString s;
    for (int i = 0; i < arraySize(name); ++i)
        s += test::item(name.toLatin1().constData(), i)->isChecked() ? 'x' : '-';
    return s;
}

// Snapshot of the four game rules held by the main window. The defaulted == compares all four
// fields, so a test can show a command left every rule as it was, or compare against an expected
// set such as {6, 12, 2, true}.
struct Settings {
    qint16 trous, couleurs, niveau;
    bool facile;
    static Settings of(const WinMain& wm) { return {wm.NbTrous, wm.NbCouleurs, wm.NoNiveau, wm.ModeFacile}; }
    bool operator==(const Settings&) const = default;
};

// True when the main window is at step 7 with its event timer running. The tests read this as the
// new game's cover shake being queued but not yet run.
bool shakePending(WinMain& wm) { return wm.ThrNo == 7 && wm.TimerDoEv()->isActive(); }
} // namespace

class TestOptions : public QObject {
    Q_OBJECT
    FakePlatform& fp = FakePlatform::instance();
    // Set afresh by init() before every test; the window is not owned here.
    WinMain* wm = nullptr;

    // A pawn on the current row and two validated rows not saved.
    void makeUnsavedProgress() {
        // NoCoup 2 against DebCoup 0 leaves two validated rows unsaved. Essai is indexed
        // [hole][row], so the pawn of colour 3 sits in hole 1 of row 2, the current row.
        wm->NoCoup = 2;
        wm->DebCoup = 0;
        wm->Essai[1][2] = 3;
    }

private slots:
    // The platform fake is reset twice. The second reset, after the idle game has started, keeps
    // the set-up's beeps, sounds and boxes out of each test's counts. Sounds are switched on
    // first, so sound checks start from sounds on.
    void init() {
        fp.reset();
        App::get().Sfx = true;
        wm = &test::freshMainWindow();
        test::startIdleGame(*wm);
        fp.reset();
    }

    // ---- board, colours, level --------------------------------------------

    void ruleCommand_data() {
        // Each row gives the menu, the item index chosen, the rules expected afterwards and the
        // expected check marks. The defaults are 4 holes, 6 colours and level 0. The "already
        // checked" row picks the item already in force, and ruleCommand still expects a fresh game
        // for it.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("trous");
        QTest::addColumn<int>("couleurs");
        QTest::addColumn<int>("niveau");
        QTest::addColumn<QString>("checks");
        QTest::newRow("6 holes") << "OptionsPlateau" << 1 << 6 << 6 << 0 << "-x";
        QTest::newRow("4 holes, already checked") << "OptionsPlateau" << 0 << 4 << 6 << 0 << "x-";
        QTest::newRow("10 colours") << "OptionsNbC" << 2 << 4 << 10 << 0 << "--x-";
        QTest::newRow("12 colours") << "OptionsNbC" << 3 << 4 << 12 << 0 << "---x";
        QTest::newRow("expert") << "OptionsNiveau" << 2 << 4 << 6 << 2 << "--x";
        QTest::newRow("normal") << "OptionsNiveau" << 1 << 4 << 6 << 1 << "-x-";
    }
    void ruleCommand() {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(int, trous);
        QFETCH(int, couleurs);
        QFETCH(int, niveau);
        QFETCH(QString, checks);
        const Row6 oldSecret = wm->Combinaison;
        wm->Essai[1][0] = 3; // a pawn on the current row; the new game has none

        // Calls the chosen handler through its member pointer on the App singleton; every handler
        // must report true.
        QVERIFY((App::get().*ruleHandler(name))(index));

        QCOMPARE(int(wm->NbTrous), trous);
        QCOMPARE(int(wm->NbCouleurs), couleurs);
        QCOMPARE(int(wm->NoNiveau), niveau);
        QCOMPARE(marks(name), checks);
        // A new game starts at row 0 with DebCoup equal to NoCoup, which is what counts as no
        // unsaved progress.
        QCOMPARE(wm->NoCoup, qint16(0));
        QCOMPARE(wm->DebCoup, wm->NoCoup);
        QCOMPARE(int(wm->Essai[1][0]), int(CaseEmpty));
        QVERIFY(fp.boxes.requests.isEmpty()); // nothing unsaved: no question
        // The board is busy until the cover shake ends.
        QVERIFY(!Fncts::DrapMenu);
        QVERIFY(shakePending(*wm));
        QVERIFY(test::runChain(*wm) > 0);
        QVERIFY(Fncts::DrapMenu);
        Q_UNUSED(oldSecret);
    }

    void easyModeFlipsAndStartsNewGame() {
        // The first call turns easy mode on and starts a game. The chain is then run so the menus
        // are enabled again; otherwise the second call would meet the disabled-menu path shown in
        // disabledItemDoesNothing.
        QVERIFY(App::get()._OptionsFacile_Action());
        QVERIFY(wm->ModeFacile);
        QVERIFY(test::item("OptionsFacile")->isChecked());
        QVERIFY(shakePending(*wm));
        test::runChain(*wm);
        test::openMenuBar();
        App::get()._OptionsFacile_Action();
        QVERIFY(!wm->ModeFacile);
        QVERIFY(!test::item("OptionsFacile")->isChecked());
    }

    void indexOutsideTheMenuDoesNothing() {
        // Index 4 is one past the last colour item (0 to 3), and -1 is before the first pawn
        // style. Neither call beeps, disables the menus or changes a rule.
        const Settings before = Settings::of(*wm);
        App::get()._OptionsNbC_Action(4); // no such item: its guard finds nothing
        App::get()._OptionsPawn_Action(-1);
        QCOMPARE(fp.beeper.count, 0);
        QVERIFY(Fncts::DrapMenu);
        QVERIFY(Settings::of(*wm) == before);
    }

    // The save question comes first when there is unsaved progress.
    void saveQuestion_data() {
        // Answers follow the box's buttons: 1 is the action "Enregistrer", 2 the cancel "Annuler",
        // 3 the alternate "Ne pas enregistrer". Only 3 lets the new game go ahead.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("proceeds");
        QTest::newRow("Enregistrer (save steps not wired: the game is kept)") << 1 << false;
        QTest::newRow("Annuler") << 2 << false;
        QTest::newRow("Ne pas enregistrer") << 3 << true;
    }
    void saveQuestion() {
        QFETCH(int, answer);
        QFETCH(bool, proceeds);
        makeUnsavedProgress();
        fp.boxes.answers = {answer};
        bool drapMenuWhileAsked = true;
        // Runs while the fake box is shown, so it records DrapMenu at the moment of the question.
        // Returning std::nullopt gives no answer of its own.
        fp.boxes.whileShown = [&](const DialogBoxRequest&) -> std::optional<int> {
            drapMenuWhileAsked = Fncts::DrapMenu;
            return std::nullopt;
        };

        App::get()._OptionsPlateau_Action(1);

        // The question comes with exactly one beep.
        QCOMPARE(fp.beeper.count, 1);
        QCOMPARE(fp.boxes.requests.size(), 1);
        const DialogBoxRequest& r = fp.boxes.requests.first();
        QCOMPARE(r.message, Localisation::Txt_EnrPartieEnCours());
        QCOMPARE(r.actionCaption, QStringLiteral("Enregistrer"));
        QCOMPARE(r.cancelCaption, QStringLiteral("Annuler"));
        QCOMPARE(r.alternateCaption, QStringLiteral("Ne pas enregistrer"));
        QVERIFY(!drapMenuWhileAsked);
        // Going ahead gives the 6-hole board from index 1 and a queued shake. Otherwise the old
        // rules, the row count, the pawn and the check mark all stay, the menus stay enabled and
        // no timer runs.
        if (proceeds) {
            QCOMPARE(int(wm->NbTrous), 6);
            QCOMPARE(wm->NoCoup, qint16(0));
            QCOMPARE(marks("OptionsPlateau"), QStringLiteral("-x"));
            QVERIFY(shakePending(*wm));
        } else {
            QCOMPARE(int(wm->NbTrous), 4);
            QCOMPARE(wm->NoCoup, qint16(2));
            QCOMPARE(int(wm->Essai[1][2]), 3);
            QCOMPARE(marks("OptionsPlateau"), QStringLiteral("x-"));
            QVERIFY(Fncts::DrapMenu);
            QVERIFY(!wm->TimerDoEv()->isActive());
        }
    }

    void disabledItemDoesNothing() {
        // DrapMenu false stands for a busy board, and opening the menu bar refreshes the items.
        // Each handler still returns true, yet leaves 4 holes, easy mode off, sounds on and skin
        // 0, with no timer started.
        Fncts::DrapMenu = false;
        test::openMenuBar();
        QVERIFY(App::get()._OptionsPlateau_Action(1));
        QVERIFY(App::get()._OptionsFacile_Action());
        QVERIFY(App::get()._OptionsSfx_Action());
        QVERIFY(App::get()._OptionsSkin_Action(3));
        QCOMPARE(int(wm->NbTrous), 4);
        QVERIFY(!wm->ModeFacile);
        QVERIFY(App::get().Sfx);
        QCOMPARE(int(wm->NoSkin), 0);
        QVERIFY(!wm->TimerDoEv()->isActive());
    }

    // ---- File > new game, through the dialog ------------------------------

    void newGameDialogConfirmed() {
        makeUnsavedProgress();
        // Answers the save question raised by the unsaved progress, before the dialog opens.
        fp.boxes.answers = {3}; // do not save
        bool sawDialog = false;
        // Runs once the dialog's modal loop is under way. With no dialog it returns, leaving
        // sawDialog false so the test fails. Indices 1, 3 and 2 give 6 holes, 12 colours and level
        // 2, with easy mode on.
        QTimer::singleShot(0, this, [&] {
            WinNouvPart* d = WinNouvPart::current();
            if (!d) return;
            sawDialog = true;
            QVERIFY(!Fncts::DrapMenu);
            d->PopupTypPlateau()->setCurrentIndex(1);
            d->PopupNbCouleurs()->setCurrentIndex(3);
            d->PopupNiveau()->setCurrentIndex(2);
            d->ChBoxFacile()->setChecked(true);
            QTest::mouseClick(d->BoutonOui(), Qt::LeftButton);
        });
        // Held to the end of the test so the dialog cannot block it forever.
        const auto failsafe = dialogFailsafe(); // never hang if the dialog did not answer

        App::get()._FichierNouvellePartie_Action();

        QVERIFY(sawDialog);
        QVERIFY(Settings::of(*wm) == (Settings{6, 12, 2, true}));
        // The check marks follow the dialog's choice.
        QCOMPARE(marks("OptionsPlateau"), QStringLiteral("-x"));
        QCOMPARE(marks("OptionsNbC"), QStringLiteral("---x"));
        QCOMPARE(marks("OptionsNiveau"), QStringLiteral("--x"));
        QVERIFY(test::item("OptionsFacile")->isChecked());
        QCOMPARE(wm->NoCoup, qint16(0));
        QCOMPARE(wm->DebCoup, qint16(0));
        QVERIFY(shakePending(*wm));
    }

    void newGameDialogCancelledChangesNothing() {
        const Settings before = Settings::of(*wm);
        // Escape on the level popup cancels the whole dialog, so the level picked just before must
        // not stick and the dialog must be gone.
        QTimer::singleShot(0, this, [] {
            if (WinNouvPart* d = WinNouvPart::current()) {
                d->PopupNiveau()->setCurrentIndex(2);
                QTest::keyClick(d->PopupNiveau(), Qt::Key_Escape);
            }
        });
        const auto failsafe = dialogFailsafe(); // never hang if the dialog did not answer

        App::get()._FichierNouvellePartie_Action();

        QVERIFY(!App::get().ReponseAlerte);
        QVERIFY(Settings::of(*wm) == before);
        QCOMPARE(marks("OptionsNiveau"), QStringLiteral("x--"));
        QVERIFY(Fncts::DrapMenu);
        QVERIFY(!wm->TimerDoEv()->isActive());
        QVERIFY(!WinNouvPart::current());
    }

    // ---- reveal the combination -------------------------------------------

    void revealOnFinishedGame_data() {
        QTest::addColumn<bool>("sfx");
        QTest::newRow("sounds on") << true;
        QTest::newRow("sounds off") << false;
    }
    void revealOnFinishedGame() {
        QFETCH(bool, sfx);
        // On a game already won there is no question and no beep; only "Pouet" plays, and only
        // with sounds on.
        App::get().Sfx = sfx;
        wm->Gagne = true;
        App::get()._OptionsVoirComb_Action();
        QVERIFY(fp.boxes.requests.isEmpty());
        QCOMPARE(fp.beeper.count, 0);
        QCOMPARE(fp.sounds.playedNames(), sfx ? QStringList{"Pouet"} : QStringList{});
        QVERIFY(Fncts::DrapMenu);
    }

    void revealAsksThenGivesUp_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("Annuler") << 2;
        QTest::newRow("Dévoiler combinaison") << 1;
    }
    // Answer 1 reveals and 2 cancels. Even with unsaved progress only one box appears, since
    // revealing asks no save question.
    void revealAsksThenGivesUp() {
        QFETCH(int, answer);
        makeUnsavedProgress();
        fp.boxes.answers = {answer};
        App::get()._OptionsVoirComb_Action();

        QCOMPARE(fp.beeper.count, 1);
        QCOMPARE(fp.boxes.requests.size(), 1); // no save question
        const DialogBoxRequest& r = fp.boxes.requests.first();
        QCOMPARE(r.message, Localisation::Txt_AbPartieEnCours());
        QCOMPARE(r.actionCaption, QStringLiteral("Dévoiler combinaison"));
        QCOMPARE(r.cancelCaption, QStringLiteral("Annuler"));
        QVERIFY(r.alternateCaption.isEmpty());
        if (answer != 1) {
            QVERIFY(Fncts::DrapMenu);
            QVERIFY(!wm->TimerDoEv()->isActive());
            QVERIFY(!wm->Perdu);
            return;
        }
        // The reveal runs as a chain of steps; once it ends the game is lost and DebCoup equals
        // NoCoup, so nothing is left unsaved.
        QVERIFY(!Fncts::DrapMenu);
        QVERIFY(test::runChain(*wm) > 0);
        QVERIFY(wm->Perdu);
        QCOMPARE(wm->DebCoup, wm->NoCoup);
        QVERIFY(Fncts::DrapMenu);
    }

    // ---- pawn style and skin ----------------------------------------------

    void pawnStyleRedrawsKeepingTheGame() {
        // Pawns in holes 1 and 2 of row 0, together with the secret and DebCoup, must all survive
        // the restyle unchanged.
        wm->Essai[1][0] = 2;
        wm->Essai[2][0] = 5;
        const Row6 secret = wm->Combinaison;
        const qint16 debCoup = wm->DebCoup;

        App::get()._OptionsPawn_Action(2);

        QCOMPARE(int(wm->NoTypPawn), 2);
        QCOMPARE(fp.sounds.playedNames(), QStringList{"Zoum"});
        for (int i = 0; i < 4; ++i) QCOMPARE(test::item("OptionsPawn", i)->isChecked(), i == 2);
        QVERIFY(wm->Combinaison == secret);
        QCOMPARE(int(wm->Essai[1][0]), 2);
        QCOMPARE(int(wm->Essai[2][0]), 5);
        QCOMPARE(wm->DebCoup, debCoup);
        QVERIFY(fp.boxes.requests.isEmpty());
        QVERIFY(Fncts::DrapMenu);
        // The row's pawns are now the symbol pictures.
        DragCanvas* c = wm->CanvPlateau();
        // Looks for a board picture with id 2 whose image matches what RetPion(2, 2) returns after
        // the change.
        bool found = false;
        for (const DragPicPtr& p : c->mPics)
            if (p->id == 2 && p->image == wm->RetPion(2, 2)) found = true;
        QVERIFY(found);
    }

    void sameStyleOrSkinDoesNothing() {
        // A copy of the pixels taken before, so any redraw would show as a difference.
        const QImage before = wm->CanvPlateau()->buffer().copy();
        // Chosen from the menu: the items keep their check marks.
        test::item("OptionsPawn", 0)->trigger();
        test::item("OptionsSkin", 0)->trigger();
        QVERIFY(fp.sounds.plays.isEmpty());
        QCOMPARE(wm->CanvPlateau()->buffer(), before);
        QVERIFY(test::item("OptionsPawn", 0)->isChecked());
        QVERIFY(test::item("OptionsSkin", 0)->isChecked());
    }

    void skinChangesBackdropAndCover_data() {
        QTest::addColumn<bool>("sfx");
        QTest::addColumn<bool>("gameOver");
        QTest::newRow("running, sounds on") << true << false;
        QTest::newRow("lifted cover, silent") << false << true;
    }
    void skinChangesBackdropAndCover() {
        QFETCH(bool, sfx);
        QFETCH(bool, gameOver);
        App::get().Sfx = sfx;
        DragCanvas* c = wm->CanvPlateau();
        const int n = c->PicIDNo(IdCapot);
        QVERIFY(n >= 0);
        // The gameOver row raises the cover 50 pixels. The skin change must redraw the cover where
        // it stood, raised or not.
        c->mPics[n]->y -= gameOver ? 50 : 0; // where a lifted cover rests
        const QPoint coverAt(c->mPics[n]->x, c->mPics[n]->y);
        const Picture oldCover = c->mPics[n]->image;
        const Picture oldBackdrop = c->Backdrop;
        oldBackdrop.bestFor(1); // drawn
        QVERIFY(oldBackdrop.isMade(0));

        // Skin 4 gives the red backdrop and a new cover image; the cover is redrawn as the last
        // picture, on top of the others.
        App::get()._OptionsSkin_Action(4);

        QCOMPARE(int(wm->NoSkin), 4);
        QCOMPARE(fp.sounds.playedNames(), sfx ? QStringList{"Zoum"} : QStringList{});
        for (int i = 0; i < 6; ++i) QCOMPARE(test::item("OptionsSkin", i)->isChecked(), i == 4);
        QVERIFY(c->Backdrop == Pictures::FondRouge());
        QVERIFY2(!oldBackdrop.isMade(0), "the skin left keeps its backdrop's pixels");
        const int m = c->PicIDNo(IdCapot);
        QCOMPARE(m, int(c->mPics.size()) - 1); // redrawn with the cover on top
        QVERIFY(!(c->mPics[m]->image == oldCover));
        QCOMPARE(QPoint(c->mPics[m]->x, c->mPics[m]->y), coverAt);
        QVERIFY(fp.boxes.plainTexts.isEmpty());
    }

    void skinWithoutCoverReports() {
        DragCanvas* c = wm->CanvPlateau();
        // With the cover removed, PicIDNo returns -1 and that value appears in the plain error
        // text. The skin 1 backdrop is still set, with no beep.
        c->mPics.removeAt(c->PicIDNo(IdCapot));
        App::get()._OptionsSkin_Action(1);
        QCOMPARE(fp.boxes.plainTexts,
                 QStringList{"Error ! Please contact the authors.\nOptionsSkin, ImgDragNo = -1"});
        QVERIFY(c->Backdrop == Pictures::FondBleu());
        QCOMPARE(fp.beeper.count, 0);
    }

    // ---- sounds and the control window ------------------------------------

    void soundsFlipSilently() {
        // Sounds are toggled twice, with the check mark following each time and no sound played
        // either way.
        App::get()._OptionsSfx_Action();
        QVERIFY(!App::get().Sfx);
        QVERIFY(!test::item("OptionsSfx")->isChecked());
        App::get()._OptionsSfx_Action();
        QVERIFY(App::get().Sfx);
        QVERIFY(test::item("OptionsSfx")->isChecked());
        QVERIFY(fp.sounds.plays.isEmpty());
    }

    void controlWindowOpensThenCloses() {
        App& app = App::get();
        // Opening the window while a game runs marks the player as having cheated.
        test::item("OptionsControle")->trigger(); // chosen from the menu
        QVERIFY(app.WinCtrlOpen);
        QVERIFY(WinControle::current());
        QVERIFY(WinControle::current()->isVisible());
        QVERIFY(test::item("OptionsControle")->isChecked());
        QVERIFY(wm->JoueurAtriche); // opened while the game runs

        test::item("OptionsControle")->trigger();
        QVERIFY(!app.WinCtrlOpen);
        QVERIFY(!test::item("OptionsControle")->isChecked());
        // The window's deletion is a posted deferred delete, so posted events must be delivered
        // before current() becomes null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!WinControle::current());
    }

    // ---- help --------------------------------------------------------------

    void helpMessage_data() {
        // 2 is "Fermer" and 3 "FAQ"; only 3 opens a page. The action "Lire À propos" is not
        // exercised here.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("opensFaq");
        QTest::newRow("Fermer") << 2 << false;
        QTest::newRow("FAQ") << 3 << true;
    }
    void helpMessage() {
        QFETCH(int, answer);
        QFETCH(bool, opensFaq);
        fp.boxes.answers = {answer};
        App::get()._AideAide_Action();

        QCOMPARE(fp.boxes.requests.size(), 1);
        const DialogBoxRequest& r = fp.boxes.requests.first();
        const QStringList lines = r.message.split('\n');
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], QStringLiteral("L'aide n'est pas disponible pour Brixolan."));
        QCOMPARE(lines[1], QStringLiteral("Veuillez lire “À propos de Brixolan”."));
        QCOMPARE(lines[3], QStringLiteral("Cette version a été compilée pour %1 le %2.")
                               .arg(Fncts::TypeCompil(), Fncts::BuildStamp()));
        // The build stamp must hold a no-break space (U+00A0).
        QVERIFY(Fncts::BuildStamp().contains(QChar(0x00A0)));
        QCOMPARE(r.actionCaption, QStringLiteral("Lire À propos"));
        QCOMPARE(r.cancelCaption, QStringLiteral("Fermer"));
        QCOMPARE(r.alternateCaption, QStringLiteral("FAQ"));
        QCOMPARE(r.icon, int(Fncts::DiagNote));
        QCOMPARE(fp.urls.opened.size(), opensFaq ? 1 : 0);
        if (opensFaq) {
            // On the same origin as the update check and the about box's link.
            const QUrl url = fp.urls.opened.first();
            QCOMPARE(url.toString(), WebSite::Origin() + QStringLiteral("/Zuno/PgAide/Brixolan_FAQ.html"));
            QCOMPARE(url.scheme(), QStringLiteral("https"));
        }
        QVERIFY(Fncts::DrapMenu);
    }

    // ---- attempt commands -------------------------------------------------

    void eraseOnFinishedGameOnlyPouet() {
        // On a lost game erasing only plays "Pouet", with no step chain started.
        wm->Perdu = true;
        App::get()._EditEffEss_Action();
        QCOMPARE(fp.sounds.playedNames(), QStringList{"Pouet"});
        QVERIFY(Fncts::DrapMenu);
        QVERIFY(!wm->TimerDoEv()->isActive());
    }

    void eraseRunsTheEraseSteps() {
        // Erasing starts at step 11 with the menus disabled; once the chain ends, holes 1 and 3 of
        // row 0 are empty.
        wm->Essai[1][0] = 2;
        wm->Essai[3][0] = 4;
        App::get()._EditEffEss_Action();
        QVERIFY(!Fncts::DrapMenu);
        QCOMPARE(int(wm->ThrNo), 11);
        test::runChain(*wm);
        QCOMPARE(int(wm->Essai[1][0]), int(CaseEmpty));
        QCOMPARE(int(wm->Essai[3][0]), int(CaseEmpty));
        QVERIFY(Fncts::DrapMenu);
    }

    void copyOnFirstRowEndsIdle() {
        // Copying starts at step 13 on a 10 ms timer. On the first row the chain ends playing only
        // "Pouet" and gives the menus back.
        App::get()._EditCopiEss_Action();
        QVERIFY(!Fncts::DrapMenu);
        QCOMPARE(int(wm->ThrNo), 13);
        QCOMPARE(wm->TimerDoEv()->interval(), 10);
        test::runChain(*wm);
        QCOMPARE(fp.sounds.playedNames(), QStringList{"Pouet"});
        QVERIFY(Fncts::DrapMenu);
    }
};

// Expands to the test program's entry point for this class.
BRIXOLAN_TEST_MAIN(TestOptions)
#include "tst_options.moc"

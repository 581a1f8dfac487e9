// The menu command handlers of the application object. Every handler first
// checks that its own menu item is enabled (the items follow Fncts::DrapMenu
// each time the menu bar opens) and does nothing otherwise; every handler
// answers True.

#include "app/App.h"

#include "app/Menubar.h"
#include "util/WebSite.h"
#include "board/DragCanvas.h"
#include "core/report/Alerts.h"
#include "core/values/TextParts.h"
#include "dialogs/LinkOpening.h"
#include "dialogs/WinInfos.h"
#include "dialogs/WinNouvPart.h"
#include "documents/SavedGames.h"
#include "board/GameSupport.h"
#include "mainwindow/WinControle.h"
#include "mainwindow/WinMain.h"
#include "audio/Sounds.h"
#include "util/BoardIdle.h"
#include "util/BuildStamp.h"
#include "util/Localisation.h"
#include "util/MessageBox.h"

#include <QAction>
#include <QUrl>

namespace brixolan {

namespace {

// Tolerates a null action, which the item accessors return when there is no application object or
// no item of that name.
void setCheck(QAction* action, bool on) {
    if (action) action->setChecked(on);
}

using ArrayItem = QAction* (*)(qint64);

// Checks one member of an array and unchecks the rest, from 0 through last inclusive. For example,
// last 3 and chosen 2 leave only item 2 checked. A chosen index outside 0..last leaves every
// member unchecked.
void checkOnly(ArrayItem items, qint64 last, qint64 chosen) {
    for (qint64 i = 0; i <= last; ++i) setCheck(items(i), i == chosen);
}

// Either flag ends the game: it was won or it was lost.
bool gameOver(const WinMain& wm) { return wm.Gagne || wm.Perdu; }

// The new-game sequence of the board, colours, level and easy-mode items.
// `write` stores the chosen setting and answers false for an unknown index.
template <typename Write>
void newGameSequence(App& app, ArrayItem items, qint64 lastIndex, qint64 index, Write write) {
    WinMain* wm = WinMain::current();
    if (!wm) return;
    // A game counts as in progress once NoCoup has moved away from DebCoup. A true answer from the
    // question means the player cancelled, so nothing is changed and no new game starts.
    if (app.DiagSiPartEnCours(wm->NoCoup != wm->DebCoup)) return;
    // Null for the easy-mode item, whose write sets its own check mark.
    if (items) checkOnly(items, lastIndex, index);
    // An unknown index only beeps: the new game below still starts with the settings as they were.
    if (!write(*wm)) Fncts::BeepNbT(1);
    GameSupport::startNewGameWithShake(*wm);
}

} // namespace

// ---- unsaved-game question ------------------------------------------------

bool App::DiagSiPartEnCours(bool b) {
    // Answers whether the caller must stop. With no game in progress (b false), it goes on without
    // asking.
    if (!b) return false;
    Fncts::BeepNbT(1);
    // The three buttons are save, cancel and don't save, in that order, answered as RepAction, the
    // cancel answer and RepAlternate.
    const int answer = Fncts::MyDialogBox(Localisation::Txt_EnrPartieEnCours(), QString(), Localisation::Btn_Enreg(),
                                          Localisation::Btn_Annuler(), Localisation::Btn_NePasEnreg(),
                                          Fncts::DiagNote);
    switch (answer) {
    case Fncts::RepAction:
        // The game is thrown away only once it has been saved.
        return !SavedGames::SaveSteps();
    // Don't save: the game is dropped and the caller goes on.
    case Fncts::RepAlternate:
        return false;
    default:
        // "Annuler", or the box closed without an answer (the program quitting).
        return true;
    }
}

// ---- new game and game rules ----------------------------------------------

bool App::_FichierNouvellePartie_Action() {
    if (!MenuItemEnabled(FichierNouvellePartie())) return true;
    WinMain* wm = WinMain::current();
    if (!wm) return true;
    // Same question as for the option items: a cancel, or a failed save, leaves the current game
    // untouched.
    if (DiagSiPartEnCours(wm->NoCoup != wm->DebCoup)) return true;
    WinNouvPart::get().ShowModal();
    // When the new-game box leaves ReponseAlerte false, nothing more happens.
    if (!ReponseAlerte) return true;
    MajMenuOptions();
    // The main window is looked up again after the modal box and skipped when there is none.
    if (WinMain* w = WinMain::current()) GameSupport::startNewGameWithShake(*w);
    return true;
}

bool App::_OptionsPlateau_Action(qint64 index) {
    if (!MenuItemEnabled(OptionsPlateau(index))) return true;
    // Two board items, so lastIndex is 1: index 0 gives 4 holes, 1 gives 6, and any other index
    // beeps.
    newGameSequence(*this, &OptionsPlateau, 1, index, [index](WinMain& wm) {
        if (index == 0) wm.NbTrous = 4;
        else if (index == 1) wm.NbTrous = 6;
        else return false;
        return true;
    });
    return true;
}

bool App::_OptionsNbC_Action(qint64 index) {
    if (!MenuItemEnabled(OptionsNbC(index))) return true;
    newGameSequence(*this, &OptionsNbC, 3, index, [index](WinMain& wm) {
        if (index < 0 || index > 3) return false;
        // Index 0..3 gives 6, 8, 10 or 12 colours; for example, index 2 gives 6 + 4 = 10.
        wm.NbCouleurs = qint16(6 + 2 * index);
        return true;
    });
    return true;
}

bool App::_OptionsNiveau_Action(qint64 index) {
    if (!MenuItemEnabled(OptionsNiveau(index))) return true;
    newGameSequence(*this, &OptionsNiveau, 2, index, [index](WinMain& wm) {
        if (index < 0 || index > 2) return false;
        // The level is stored as the index itself, 0..2, one per level item.
        wm.NoNiveau = qint16(index);
        return true;
    });
    return true;
}

bool App::_OptionsFacile_Action() {
    if (!MenuItemEnabled(OptionsFacile())) return true;
    // No array and index -1, so checkOnly is not run; the toggle sets the single check mark
    // itself.
    newGameSequence(*this, nullptr, -1, -1, [](WinMain& wm) {
        wm.ModeFacile = !wm.ModeFacile;
        setCheck(OptionsFacile(), wm.ModeFacile);
        return true;
    });
    return true;
}

bool App::_OptionsVoirComb_Action() {
    if (!MenuItemEnabled(OptionsVoirComb())) return true;
    WinMain* wm = WinMain::current();
    if (!wm) return true;
    // With the game already over there is no code to reveal, and a sound is played instead of
    // asking.
    if (gameOver(*wm)) {
        GameSupport::sfx(Sounds::Pouet);
        return true;
    }
    Fncts::BeepNbT(1);
    const int answer = Fncts::MyDialogBox(Localisation::Txt_AbPartieEnCours(), QString(),
                                          Localisation::Menu_OptVoirComb(), Localisation::Btn_Annuler(), QString(),
                                          Fncts::DiagNote);
    if (answer != Fncts::RepAction) return true;
    // Clearing DrapMenu makes Event_MenuBarSelected grey the game's items the next time a menu
    // opens.
    Fncts::DrapMenu = false;
    wm->AffichageReponsA(true, false, true);
    return true;
}

// ---- appearance, sound and the control window -----------------------------

bool App::_OptionsPawn_Action(qint64 index) {
    if (!MenuItemEnabled(OptionsPawn(index))) return true;
    WinMain* wm = WinMain::current();
    // Choosing the pawn type already in use does nothing, not even the sound.
    if (!wm || index == wm->NoTypPawn) return true;
    GameSupport::sfx(Sounds::Zoum);
    wm->NoTypPawn = qint8(index);
    // Four pawn items, indices 0..3.
    checkOnly(&OptionsPawn, 3, wm->NoTypPawn);
    wm->Initialisation(false, TireRedessin);
    return true;
}

bool App::_OptionsSkin_Action(qint64 index) {
    if (!MenuItemEnabled(OptionsSkin(index))) return true;
    WinMain* wm = WinMain::current();
    // As for pawns, choosing the skin already in use is ignored.
    if (!wm || index == wm->NoSkin) return true;
    GameSupport::sfx(Sounds::Zoum);
    wm->NoSkin = qint8(index);
    ChargerSkin();
    DragCanvas* canvas = wm->CanvPlateau();
    // -1 stands both for no board canvas and for a canvas without the cover picture, and in either
    // case the image is not replaced.
    const qint16 n = canvas ? canvas->PicIDNo(IdCapot) : qint16(-1);
    if (n == -1)
        Fncts::ShowDevError(QStringLiteral("OptionsSkin, ImgDragNo = %1").arg(n));
    else
        canvas->mPics[n]->image = wm->CreerCapot();
    // The buffer is redrawn even when the cover image could not be replaced, so the rest of the
    // new skin shows.
    if (canvas) canvas->RafraichBuffer(true);
    return true;
}

bool App::_OptionsSfx_Action() {
    if (!MenuItemEnabled(OptionsSfx())) return true;
    // Sound output is opened only when the effects are turned on, not when they are turned off.
    Sfx = !Sfx;
    setCheck(OptionsSfx(), Sfx);
    if (Sfx) Sounds::openOutputOnceShown(WinMain::current());
    return true;
}

bool App::_OptionsControle_Action() {
    if (!MenuItemEnabled(OptionsControle())) return true;
    // The flag is flipped before the window is closed or made, so it already holds the new state
    // during either call.
    const bool wasOpen = WinCtrlOpen;
    WinCtrlOpen = !wasOpen;
    if (wasOpen) {
        if (WinControle* w = WinControle::current()) w->close();
    } else {
        WinControle::get();
    }
    return true;
}

// ---- help and the attempt commands ----------------------------------------

bool App::_AideAide_Action() {
    if (!MenuItemEnabled(AideAide())) return true;
    const QString text = Localisation::Txt_AideNonDispo();
    // FracTexte cuts the localised text into numbered pieces. Pieces 1 to 5 enclose, in order, the
    // game's name, the About item's caption, the build type and the build stamp.
    auto part = [&text](int n) { return Fncts::FracTexte(text, n); };
    const QString message = part(1) + QStringLiteral("Brixolan") + part(2) + Localisation::Menu_AppleApropos() +
                            part(3) + Fncts::TypeCompil() + part(4) + Fncts::BuildStamp() + part(5);
    const int answer = Fncts::MyDialogBox(message, QString(), Localisation::Btn_LireAbout(), Localisation::Btn_Fermer(),
                                          Localisation::Btn_FAQ(), Fncts::DiagNote);
    if (answer == Fncts::RepAction) {
        // Shown at once: this command was enabled, and a key pressed in the
        // message has since greyed the items for the busy board, so the about
        // command's own check would refuse.
        WinInfos::get().ShowModal();
    } else if (answer == Fncts::RepAlternate) {
        // The third button opens the FAQ page of the web site.
        LinkOpening::open(WebSite::Page(QStringLiteral("/Zuno/PgAide/Brixolan_FAQ.html")));
    }
    return true;
}

bool App::_EditCopiEss_Action() {
    if (!MenuItemEnabled(EditCopiEss())) return true;
    WinMain* wm = WinMain::current();
    if (!wm) return true;
    // The menu items are greyed from the next menu opening, as for showing the code.
    Fncts::DrapMenu = false;
    wm->CopieEssai(false);
    return true;
}

bool App::_EditEffEss_Action() {
    if (!MenuItemEnabled(EditEffEss())) return true;
    WinMain* wm = WinMain::current();
    if (!wm) return true;
    // A finished game has no attempt left to erase, so a sound is played instead.
    if (gameOver(*wm)) {
        GameSupport::sfx(Sounds::Pouet);
        return true;
    }
    Fncts::DrapMenu = false;
    wm->EffEssEnCoursA();
    return true;
}

} // namespace brixolan

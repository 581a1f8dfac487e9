// Saved games and the clipboard code: the File menu's game commands.

#include "documents/SavedGames.h"

#include "app/App.h"
#include "app/Menubar.h"
#include "board/DragCanvas.h"
#include "core/values/ClipboardBlock.h"
#include "core/storage/PathText.h"
#include "core/report/Alerts.h"
#include "core/values/TextParts.h"
#include "mainwindow/WinMain.h"
#include "audio/Sounds.h"
#include "util/BoardIdle.h"
#include "util/Localisation.h"
#include "util/MessageBox.h"
#include "audio/SoundPlay.h"

#include <QAction>

namespace brixolan {

namespace {

bool gameOver(const WinMain& wm) { return wm.Gagne || wm.Perdu; }

QString levelCaption(qint16 level) {
    QAction* item = OptionsNiveau(level);
    return item ? item->text() : QString();
}

// The current row as a secret when it is a code of the level; otherwise one
// beep and the message naming the level, and false.
bool currentRowIsCode(WinMain& wm) {
    if (wm.AffichageReponsA(false, true, false)) return true;
    Fncts::BeepNbT(1);
    const QString text = Localisation::Txt_CombinNonValide();
    Fncts::MyDialogBox(Fncts::FracTexte(text, 1) + levelCaption(wm.NoNiveau) + Fncts::FracTexte(text, 2), QString(),
                       Localisation::Btn_Ok(), QString(), QString(), Fncts::DiagNote);
    return false;
}

QString summaryLine(const WinMain& wm) {
    namespace L = Localisation;
    const QString text = L::Txt_ResumePartie();
    return Fncts::FracTexte(text, 1) + (wm.NbTrous == 4 ? L::Menu_OptPlat4trous() : L::Menu_OptPlat6trous()) +
           Fncts::FracTexte(text, 2) + QString::number(wm.NbCouleurs) + Fncts::FracTexte(text, 3) +
           L::NiveauEtFacile(levelCaption(wm.NoNiveau), wm.ModeFacile) + Fncts::FracTexte(text, 4);
}

QString instructionLine() {
    const QString text = Localisation::Txt_CopierCombinaison();
    return Fncts::FracTexte(text, 1) + Localisation::Menu_FichierNouvPartPap() + Fncts::FracTexte(text, 2) +
           QStringLiteral("Brixolan") + Fncts::FracTexte(text, 3);
}

} // namespace

// ---- saving ---------------------------------------------------------------

bool SavedGames::SaveSteps() {
    App& app = App::get();
    const QString item = Fncts::MyDialogSave(app.FichPartie, Localisation::Txt_SelectDossSauv(), FileTypes::Name(),
                                             FileTypes::DefaultDocumentName());
    if (item.isEmpty()) return false;
    // The game replaces an existing file in one step (PrefsEcrire writes
    // aside and renames), so a failed save keeps the old game whole; a file
    // that cannot be replaced, and anything that is not a file, is reported
    // there as "Remplacement impossible !".
    if (!app.PrefsEcrire(item, false)) return false;
    app.FichPartie = Fncts::GetItemMoT_f(item, false);
    WinMain& wm = WinMain::get();
    wm.DebCoup = wm.NoCoup;
    return true;
}

bool App::_FichierEnregistrerPartie_Action() {
    if (!MenuItemEnabled(FichierEnregistrerPartie())) return true;
    if (!WinMain::current()) return true;
    SavedGames::SaveSteps();
    return true;
}

// ---- opening --------------------------------------------------------------

bool App::_FichierOuvrirPartie_Action() {
    if (!MenuItemEnabled(FichierOuvrirPartie())) return true;
    WinMain* wm = WinMain::current();
    if (!wm) return true;
    if (DiagSiPartEnCours(wm->NoCoup != wm->DebCoup)) return true;
    const QString item = Fncts::MyDialogLoad(FichPartie, Localisation::Txt_SelectFichier(), FileTypes::Name());
    if (item.isEmpty()) return true;
    wm->OuvrPartieFich(item);
    return true;
}

// ---- a new game from the current attempt ----------------------------------

bool App::_FichierNouvPartEssai_Action() {
    if (!MenuItemEnabled(FichierNouvPartEssai())) return true;
    WinMain* wm = WinMain::current();
    if (!wm) return true;
    qint16 mode = TireRejouer;
    if (!gameOver(*wm)) {
        if (!currentRowIsCode(*wm)) return true;
        mode = TireDeEssai;
    }
    if (DiagSiPartEnCours(wm->NoCoup != wm->DebCoup)) return true;
    wm->Initialisation(true, mode);
    wm->DebCoup = wm->NoCoup;
    Fncts::DrapMenu = false;
    if (DragCanvas* canvas = wm->CanvPlateau())
        canvas->DeplacerCapotA(false, true);
    else
        Fncts::DrapMenu = true; // no board to animate: nothing would end the chain
    return true;
}

// ---- the clipboard code ---------------------------------------------------

bool App::_FichierNouvPartPpap_Action() {
    if (!MenuItemEnabled(FichierNouvPartPpap())) return true;
    WinMain* wm = WinMain::current();
    if (!wm) return true;
    if (DiagSiPartEnCours(wm->NoCoup != wm->DebCoup)) return true;
    wm->OuvrPartiePpap();
    return true;
}

bool App::_FichierCombPressPap_Action() {
    if (!MenuItemEnabled(FichierCombPressPap())) return true;
    WinMain* wm = WinMain::current();
    if (!wm) return true;
    ClipboardBlock::Game game;
    if (gameOver(*wm)) {
        game.Combinaison = wm->Combinaison;
    } else {
        if (!currentRowIsCode(*wm)) return true;
        for (int h = 0; h < kHoles; ++h) game.Combinaison[h] = wm->Essai[h][wm->NoCoup];
    }
    game.NbTrous = wm->NbTrous;
    game.NbCouleurs = wm->NbCouleurs;
    game.NoNiveau = wm->NoNiveau;
    game.ModeFacile = wm->ModeFacile;
    game.CoulPions = wm->CoulPions;
    Fncts::PressPapTxt(ClipboardBlock::BuildText(instructionLine(), summaryLine(*wm), game));
    if (Sfx) Fncts::PlayT(Sounds::Diapo(), true);
    return true;
}

} // namespace brixolan

// The main window's side of opening a saved game or a clipboard code.

#include "app/App.h"
#include "app/QuitRoad.h"
#include "board/DragCanvas.h"
#include "core/values/ClipboardBlock.h"
#include "core/storage/PathText.h"
#include "core/report/Alerts.h"
#include "board/GameSupport.h"
#include "mainwindow/WinMain.h"
#include "audio/Sounds.h"
#include "util/BoardIdle.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace brixolan {

namespace {
constexpr int kOpenedIdleDelayMs = 1000;
}

void WinMain::OuvrPartieFich(const QString& file) {
    App& app = App::get();
    // Read by the name's bytes (never through a path in /proc): a name that is
    // not UTF-8 reaches its file, or says it cannot be read; never a new game
    // without a word.
    int unavailable = 0;
    const bool ok = app.PrefsLire(file, false, &unavailable);
    // Nothing was read: the game in progress goes on.
    if (unavailable) return;
    app.MajMenuOptions();
    if (ok) app.FichPartie = Fncts::GetItemMoT_f(file, false);
    Initialisation(!ok, TireNouvelle);
    OuvrPartieFin(ok);
}

void WinMain::OuvrPartieFin(bool ok) {
    DebCoup = NoCoup;
    Fncts::DrapMenu = false;
    if (ok) {
        // Nothing plays once a quit is under way: the chime would load the
        // sound output only for the quit to close it.
        if (!QuitRoad::quitTaken()) GameSupport::sfx(Sounds::Carillon);
        ThrNo = 13;
        ArmTimerDoEv(kOpenedIdleDelayMs);
        return;
    }
    if (DragCanvas* canvas = CanvPlateau())
        canvas->VibrerCapotA(true);
    else
        Fncts::DrapMenu = true; // no board to animate: nothing would end the chain
}

void WinMain::OuvrPartiePpap() {
    QString text;
    bool hasText = false;
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        const QMimeData* data = clipboard->mimeData();
        hasText = data && data->hasText();
        if (hasText) text = clipboard->text();
    }
    // Nothing changes unless the whole block is sound.
    const std::optional<ClipboardBlock::Game> block =
        hasText && text.size() <= ClipboardBlock::kMaxTextChars ? ClipboardBlock::Read(text) : std::nullopt;
    if (block) {
        NbTrous = block->NbTrous;
        NbCouleurs = block->NbCouleurs;
        NoNiveau = block->NoNiveau;
        ModeFacile = block->ModeFacile;
        CoulPions = block->CoulPions;
        Combinaison = block->Combinaison;
        Initialisation(true, TireParAppelant);
    } else {
        Fncts::BeepNbT(1);
        Initialisation(true, TireNouvelle);
    }
    // The Options menu's marks follow the settings now in force.
    App::get().MajMenuOptions();
    OuvrPartieFin(false);
}

} // namespace brixolan

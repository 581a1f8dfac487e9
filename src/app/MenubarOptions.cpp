// Check marks of the Options menu from the settings.

#include "app/App.h"
#include "app/Menubar.h"
#include "core/game/Rules.h"
#include "core/report/Alerts.h"
#include "mainwindow/WinControle.h"
#include "mainwindow/WinMain.h"
#include "util/Fncts.h"

#include <QAction>

namespace brixolan {

namespace {
// Skips an item the bar does not hold, since the accessors return nullptr for it.
void check(QAction* item, bool on) {
    if (item) item->setChecked(on);
}
} // namespace

void App::MajMenuOptions() {
    WinMain& win = WinMain::get();

    // Each setting out of range is reported, then takes its default.
    const qint16 holes = Rules::repairedHoles(win.NbTrous);
    // Out-of-range values are written back into the main window, so later readers see the repaired
    // value too.
    if (holes != win.NbTrous) {
        Fncts::ShowDevError(QStringLiteral("MajMenuOptions, NbTrous = %1").arg(win.NbTrous));
        win.NbTrous = holes;
    }
    // Index 1 is checked for 6 holes, index 0 for any other repaired count.
    for (int i = 0; i <= 1; ++i) check(OptionsPlateau(i), i == (holes == 6 ? 1 : 0));

    const qint16 colours = Rules::repairedColours(win.NbCouleurs);
    if (colours != win.NbCouleurs) {
        Fncts::ShowDevError(QStringLiteral("MajMenuOptions, NbCouleurs = %1").arg(win.NbCouleurs));
        win.NbCouleurs = colours;
    }
    // The item index is (colours - 6) / 2: 8 colours gives 1, 12 gives 3, and an odd 7 rounds down
    // to 0.
    for (int i = 0; i <= 3; ++i) check(OptionsNbC(i), i == (colours - 6) / 2);

    const qint16 level = Rules::repairedLevel(win.NoNiveau);
    if (level != win.NoNiveau) {
        Fncts::ShowDevError(QStringLiteral("MajMenuOptions, NoNiveau = %1").arg(win.NoNiveau));
        win.NoNiveau = level;
    }
    for (int i = 0; i <= 2; ++i) check(OptionsNiveau(i), i == level);

    check(OptionsFacile(), win.ModeFacile);
    check(OptionsSfx(), Sfx);
    ChargerSkin();
    // NoTypPawn is not repaired here: a value outside 0..3 leaves no pawn item checked.
    for (int i = 0; i <= 3; ++i) check(OptionsPawn(i), i == win.NoTypPawn);

    // Only once start-up is done: when the control item's mark disagrees with WinCtrlOpen, the
    // control window is asked for through get() or closed if one is open.
    if (Fncts::AinitProg) {
        QAction* control = OptionsControle();
        const bool marked = control && control->isChecked();
        if (WinCtrlOpen && !marked) {
            WinControle::get();
        } else if (!WinCtrlOpen && marked) {
            if (WinControle* open = WinControle::current()) open->close();
        }
    }
}

} // namespace brixolan

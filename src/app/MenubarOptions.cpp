// Check marks of the Options menu from the settings.

#include "app/App.h"
#include "app/Menubar.h"
#include "mainwindow/WinControle.h"
#include "mainwindow/WinMain.h"
#include "util/Fncts.h"

#include <QAction>

namespace brixolan {

namespace {
void check(QAction* item, bool on) {
    if (item) item->setChecked(on);
}
} // namespace

void App::MajMenuOptions() {
    WinMain& win = WinMain::get();

    int board = 0;
    switch (win.NbTrous) {
    case 4: board = 0; break;
    case 6: board = 1; break;
    default:
        Fncts::ShowDevError(QStringLiteral("MajMenuOptions, NbTrous = %1").arg(win.NbTrous));
        win.NbTrous = 4;
        board = 0;
        break;
    }
    for (int i = 0; i <= 1; ++i) check(OptionsPlateau(i), i == board);

    int colours = 0;
    switch (win.NbCouleurs) {
    case 6: colours = 0; break;
    case 8: colours = 1; break;
    case 10: colours = 2; break;
    case 12: colours = 3; break;
    default:
        Fncts::ShowDevError(QStringLiteral("MajMenuOptions, NbCouleurs = %1").arg(win.NbCouleurs));
        win.NbCouleurs = 6;
        colours = 0;
        break;
    }
    for (int i = 0; i <= 3; ++i) check(OptionsNbC(i), i == colours);

    int level = win.NoNiveau;
    if (level < 0 || level > 2) {
        Fncts::ShowDevError(QStringLiteral("MajMenuOptions, NoNiveau = %1").arg(win.NoNiveau));
        win.NoNiveau = 0;
        level = 0;
    }
    for (int i = 0; i <= 2; ++i) check(OptionsNiveau(i), i == level);

    check(OptionsFacile(), win.ModeFacile);
    check(OptionsSfx(), Sfx);
    ChargerSkin();
    for (int i = 0; i <= 3; ++i) check(OptionsPawn(i), i == win.NoTypPawn);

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

#pragma once

// What a test compares of two preferences files that the real program read
// or wrote: the game they hold, as the reader gives it back.

#include "app/App.h"
#include "mainwindow/WinMain.h"

#include <QStringList>

namespace brixolan::test {

// Settings, code, flags, every cell and the pegs of the rows played; or
// "incomplete". Read into the test's own main window.
inline QString gameOf(const QString& file) {
    WinMain& wm = WinMain::get();
    if (!App::get().PrefsLire(file, false)) return QStringLiteral("incomplete");
    QStringList g;
    for (int v : {int(wm.NbTrous), int(wm.NbCouleurs), int(wm.NoNiveau), int(wm.ModeFacile), int(wm.NoCoup),
                  int(wm.Gagne), int(wm.Perdu), int(wm.JoueurAtriche), int(wm.CombVue)})
        g << QString::number(v);
    for (int hole = 0; hole < kHoles; ++hole) {
        g << QString::number(wm.Combinaison[hole]);
        for (int row = 0; row < kRows; ++row) {
            g << QString::number(wm.Essai[hole][row]);
            if (row < wm.NoCoup) g << QString::number(wm.EssaiReponse[hole][row]);
        }
    }
    return g.join(QLatin1Char(','));
}

} // namespace brixolan::test

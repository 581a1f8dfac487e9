/*
 * Copies the nine saved preference fields from App into a PrefsAppValues and back. Both functions
 * must name the same fields: a field in only one of them would be saved without being restored, or
 * restored without being saved.
 */
#include "documents/PrefsAppValues.h"

#include "app/App.h"

namespace brixolan {

PrefsAppValues PrefsValuesOf(const App& app) {
    PrefsAppValues v;
    v.DateDuJour = app.DateDuJour;
    v.DateDerLaunch = app.DateDerLaunch;
    v.AutoCheckUpdt = app.AutoCheckUpdt;
    v.WinCtrlOpen = app.WinCtrlOpen;
    v.CoulFondFctrl = app.CoulFondFctrl;
    v.FichPartie = app.FichPartie;
    v.CoulLettr = app.CoulLettr;
    v.CoulSymb = app.CoulSymb;
    v.Sfx = app.Sfx;
    return v;
}

void ApplyPrefsValues(const PrefsAppValues& v, App& app) {
    app.DateDuJour = v.DateDuJour;
    app.DateDerLaunch = v.DateDerLaunch;
    app.AutoCheckUpdt = v.AutoCheckUpdt;
    app.WinCtrlOpen = v.WinCtrlOpen;
    app.CoulFondFctrl = v.CoulFondFctrl;
    app.FichPartie = v.FichPartie;
    app.CoulLettr = v.CoulLettr;
    app.CoulSymb = v.CoulSymb;
    app.Sfx = v.Sfx;
}

} // namespace brixolan

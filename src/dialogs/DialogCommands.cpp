// The commands that open the about box and the preferences window.

#include "app/App.h"

#include "app/Menubar.h"
#include "core/storage/PathText.h"
#include "core/report/Alerts.h"
#include "dialogs/WinInfos.h"
#include "dialogs/WinPrefs.h"
#include "util/Fncts.h"
#include "util/Platform.h"

namespace brixolan {

bool App::_AppleApropos_Action() {
    if (!MenuItemEnabled(AppleApropos())) return true;
    WinInfos::get().ShowModal();
    return true;
}

bool App::_ApplePrefs_Action() {
    if (!MenuItemEnabled(ApplePrefs())) return true;
    // Shift+Alt: the data folder instead of the window. Alt is read only when Shift is down.
    if (Platform::inputState().modifiers().testFlag(Qt::ShiftModifier)
        && Platform::inputState().modifiers().testFlag(Qt::AltModifier)) {
        if (Fncts::PasNil_Existe_Alias(Fncts::DossierPref, true))
            Platform::fileDialogs().revealInFileBrowser(Fncts::DossierPref);
        else
            Fncts::BeepNbT(1);
        return true;
    }
    WinPrefs::get().ShowModal();
    return true;
}

} // namespace brixolan

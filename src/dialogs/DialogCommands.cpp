// The commands that open the about box and the preferences window.

#include "app/App.h"

namespace brixolan {

bool App::_AppleApropos_Action() { return true; }
bool App::_ApplePrefs_Action() { return true; }

} // namespace brixolan

// Saved games and the clipboard code: the File menu's game commands.

#include "app/App.h"

namespace brixolan {

bool App::_FichierEnregistrerPartie_Action() { return true; }
bool App::_FichierOuvrirPartie_Action() { return true; }
bool App::_FichierNouvPartEssai_Action() { return true; }
bool App::_FichierNouvPartPpap_Action() { return true; }
bool App::_FichierCombPressPap_Action() { return true; }

} // namespace brixolan

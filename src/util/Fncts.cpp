#include "util/BoardIdle.h"
#include "util/Fncts.h"

namespace brixolan::Fncts {

// ---- module state -------------------------------------------------------------

void resetModuleState() {
    DrapMenu = BoardIsIdle(); // busy, and no modal holds it any more
    AinitProg = false;
    DossierPref.clear();
    DefAppEncod.reset();
    AlocaleProg.reset();
    AlertVerAjour = false;
    TexteVerMaJ.clear();
    DrapDiagBox = false;
    ArretUrg = false;
}

} // namespace brixolan::Fncts

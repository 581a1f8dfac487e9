#pragma once

// The data folder: found, taken over from the older place or made, into
// Fncts::DossierPref.

#include <QString>

namespace brixolan::Fncts {

// Finds or creates the data folder into Fncts::DossierPref; True when usable.
bool DefDossAppDataPref();
// Folder of the program's executable.
QString RetDossCetApp();
// The preferences file of the data folder (empty when there is no data folder).
QString PrefsFilePath();

} // namespace brixolan::Fncts

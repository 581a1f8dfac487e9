#pragma once

// The utility module's state: the program's few global flags and values.
// Its services have a file each: the message box (MessageBox.h), the plain
// box and the beeps (core/report/Alerts.h), the pause (Pause.h), sounds
// (SoundPlay.h), texts (core/values/TextParts.h), the build (BuildStamp.h),
// windows (WindowHelpers.h), pictures (PictureRank.h); the values of the
// files under core/values/, their paths in core/storage/PathText.h.

#include <QLocale>
#include <QString>
#include <QStringConverter>
#include <QStringList>
#include <optional>

namespace brixolan {

namespace Fncts {

// ---- module state -------------------------------------------------------
// True once start-up has finished, until closing goes ahead.
inline bool AinitProg = false;
// The data folder (absolute path); empty when it was neither found nor created.
inline QString DossierPref;
// Encoding of the preferences file, saved games and the update reply.
inline std::optional<QStringConverter::Encoding> DefAppEncod;
// Locale for text searches: always unset, i.e. locale-independent, case-insensitive.
inline std::optional<QLocale> AlocaleProg;
// The update check reports every outcome when True, only a newer version when False.
inline bool AlertVerAjour = false;
// Reply (or error text) of the update request waiting to be judged.
inline QString TexteVerMaJ;
// True while one of the program's own modal dialogs is up. Set, never read.
inline bool DrapDiagBox = false;
// Emergency stop of the recursive removal; once True it stays True.
inline bool ArretUrg = false;

// Puts every module value back to its start value (start-up and tests).
void resetModuleState();

} // namespace Fncts

} // namespace brixolan

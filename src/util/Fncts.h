#pragma once

// The utility module: the program's few global flags and values, and the
// services every window uses (message box, beeps, pauses, sounds, texts).

#include "util/Picture.h"
#include "util/Sound.h"

#include <QString>
#include <QStringConverter>
#include <QStringList>
#include <optional>

class QWidget;
class QLabel;

namespace brixolan {

namespace Fncts {

// ---- module state -------------------------------------------------------
// True while the board is idle: commands, keys and board input are accepted.
inline bool DrapMenu = false;
// True once start-up has finished, until closing goes ahead.
inline bool AinitProg = false;
// The data folder (absolute path); empty when it was neither found nor created.
inline QString DossierPref;
// Encoding of the preferences file, saved games and the update reply.
inline std::optional<QStringConverter::Encoding> DefAppEncod;
// Locale for text searches: always unset, i.e. locale-independent, case-insensitive.
inline bool AlocaleProgSet = false;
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

// ---- message boxes ------------------------------------------------------
// TypDiag icon values.
enum TypDiag : int { DiagNote = 0, DiagWarning = 1, DiagStop = 2, DiagQuestion = 3 };
// RepDiag results.
enum RepDiag : int { RepAction = 1, RepCancel = 2, RepAlternate = 3 };

// The program's application-modal message box. Saves Fncts.DrapMenu, holds it
// False while the box is up and restores it afterwards.
int MyDialogBox(const QString& message, const QString& explanation, const QString& actionCaption,
                const QString& cancelCaption, const QString& alternateCaption, int icon);

// The platform's plain box with the whole text, exactly as given.
void ShowPlainMessage(const QString& wholeText);
// "Error ! Please contact the authors." + line end + detail.
QString DevErrorText(const QString& detail);
// ShowPlainMessage(DevErrorText(detail)).
void ShowDevError(const QString& detail);

// ---- beeps, pauses, sounds ---------------------------------------------
void BeepNbT(int n);
void Pause(int ticks, bool doEvents = false);
// Plays a sound (a copy when it is already playing), at most 50 in a burst.
// Callers test App.Sfx first. A null sound is ignored.
void PlayT(const SoundPtr& sound, bool wait = false);
// Clears PlayT's private burst state (tests).
void resetPlayTState();

// ---- texts --------------------------------------------------------------
// Splits a localised text at the placeholder "¿%".
QStringList FracTexte(const QString& text);
// Build description, e.g. "Linux 64-bit (Qt6.4.2)".
QString TypeCompil();
// Build date, time and zone joined by no-break spaces.
QString BuildStamp();
QString Naff(const QString& text);
QString NrmStgEnc(const QString& text);

// ---- windows ------------------------------------------------------------
bool CmLabBlockUI(int mode, QWidget* window, QLabel* label0, QLabel* label1);
void DecPosCtrl(QWidget* window);
void CtrlFenetrOuv(const QList<QWidget*>& windows);
// The hook every window's closing calls.
void WAcrashWinClose(QWidget* window);

// ---- pictures -----------------------------------------------------------
// The representation of rank n (0 = smallest), n clamped.
QImage GetPctDeSetImg(const Picture& picture, int n);

} // namespace Fncts

} // namespace brixolan

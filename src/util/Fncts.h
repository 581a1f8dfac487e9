#pragma once

// The utility module: the program's few global flags and values, and the
// services every window uses (message box, beeps, pauses, sounds, texts).

#include "util/Picture.h"
#include "util/Sound.h"

#include <QLocale>
#include <QString>
#include <QStringConverter>
#include <QStringList>
#include <optional>

class QWidget;
class QLabel;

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

// The program's reverse-domain identifier: names the data folder
// ("<identifier> Datas") and the saved-game document type.
inline constexpr const char* AppIdentifier = "org.brixolan.Brixolan";

// ---- message boxes ------------------------------------------------------
// TypDiag icon values; any other value shows no icon.
enum TypDiag : int { DiagNote = 0, DiagCaution = 1, DiagQuestion = 2, DiagStop = 3 };
// RepDiag results; RepNone when the box closed on none of its buttons.
enum RepDiag : int { RepNone = 0, RepAction = 1, RepCancel = 2, RepAlternate = 3 };

// The program's application-modal message box. The explanation is folded into
// the message; empty cancel and alternate captions hide those buttons. Holds
// the board while the box is up (ModalHoldsBoard, util/BoardIdle.h). RepNone
// when the box closed on none of its buttons: its close control, or the
// program quitting.
int MyDialogBox(const QString& message, const QString& explanation, const QString& actionCaption,
                const QString& cancelCaption, const QString& alternateCaption, int icon);

// The platform's plain box with the whole text, exactly as given. It holds the
// board while it is up, as every modal does: a document handed over meanwhile
// is refused, never opened inside the operation that is reporting.
void ShowPlainMessage(const QString& wholeText);
// "Error ! Please contact the authors." + line end + detail.
QString DevErrorText(const QString& detail);
// ShowPlainMessage(DevErrorText(detail)).
void ShowDevError(const QString& detail);

// ---- beeps, pauses, sounds ---------------------------------------------
void BeepNbT(int n);
// Returns once `ticks` ticks (1/60 s) have passed; the thread sleeps
// meanwhile and handles no event.
void Pause(int ticks, bool doEvents = false);
// Plays a sound (a copy when it is already playing), at most 50 in a burst.
// Callers test App.Sfx first. A null sound is ignored.
void PlayT(const SoundPtr& sound, bool wait = false);
// Clears PlayT's private burst state (tests).
void resetPlayTState();

// ---- texts --------------------------------------------------------------
// Part number `part` (from 1) of a localised text cut at the placeholder "¿%".
// A part number out of range shows a developer error and gives "".
QString FracTexte(const QString& text, int part);
// The first `end` characters of `text` (one fewer where that would split a
// character in two) followed by "…", which marks the cut.
QString CutWithEllipsis(const QString& text, qsizetype end);
// Build description of this build, e.g. "Linux 64-bit (Qt6.4.2)".
QString TypeCompil();
// Build stamp: date, time and zone joined by no-break spaces,
// e.g. "2026-12-12\u00A018:21\u00A0UTC". The same text everywhere.
QString BuildStamp();
// Both return their text unchanged; the other arguments have no effect.
QString Naff(const QString& text, bool flag1 = true, bool flag2 = true);
QString NrmStgEnc(const QString& text, quint32 form = 0);

// ---- windows ------------------------------------------------------------
// Mode 0 sets up label 1 of a window's LabBlockUI pair from label 0; mode 1
// and 2 change nothing; any other mode is a developer error. Always True.
bool CmLabBlockUI(int mode, QWidget* window, QLabel* label0, QLabel* label1);
// Moves every slider 2 points and every progress bar 3 points down.
void DecPosCtrl(QWidget* window);
// Developer error naming every open window that is not in `windows`.
void CtrlFenetrOuv(const QList<QWidget*>& windows);
// The hook every window's closing calls.
void WAcrashWinClose(QWidget* window);

// ---- pictures -----------------------------------------------------------
// The representation of rank n (0 = smallest), n clamped.
QImage GetPctDeSetImg(const Picture& picture, int n);

} // namespace Fncts

} // namespace brixolan

#pragma once

// The program's own message box. The plain box and the developer message
// come with it (core/report/Alerts.h).

#include "core/report/Alerts.h"

#include <QString>

namespace brixolan::Fncts {

// TypDiag icon values; any other value shows no icon.
enum TypDiag : int { DiagNote = 0, DiagCaution = 1, DiagQuestion = 2, DiagStop = 3 };
// RepDiag results; RepNone when the box closed on none of its buttons.
enum RepDiag : int { RepNone = 0, RepAction = 1, RepCancel = 2, RepAlternate = 3 };
// What a box adds to the usual one, or'ed together.
enum BoxTraits : int {
    BoxUsual = 0,
    // Return and Escape answer "cancel": the action, which cannot be undone,
    // takes its own button or its access key (its first letter).
    BoxCancelByDefault = 1,
    // The text can be selected and copied (an address to take elsewhere).
    BoxTextSelectable = 2,
};

// The program's application-modal message box. The explanation is folded into
// the message; empty cancel and alternate captions hide those buttons. Holds
// the board while the box is up (ModalHoldsBoard, util/BoardIdle.h). RepNone
// when the box closed on none of its buttons: its close control, or the
// program quitting. Otherwise the action button is the default; `traits`
// (BoxTraits) changes that, or lets the text be copied.
int MyDialogBox(const QString& message, const QString& explanation, const QString& actionCaption,
                const QString& cancelCaption, const QString& alternateCaption, int icon,
                int traits = BoxUsual);

} // namespace brixolan::Fncts

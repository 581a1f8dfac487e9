#pragma once

// How the rules and the files speak to the player: the plain box and the
// beep. They are shown by the window layer, which routes them here when the
// application object is made; until then a message goes to the log and a
// beep is dropped.

#include <QString>

namespace brixolan {

namespace Alerts {
struct Route {
    void (*plainMessage)(const QString& wholeText) = nullptr;
    void (*beeps)(int count) = nullptr;
};
// A route with empty members puts that member's fallback back.
void route(const Route& to);
} // namespace Alerts

namespace Fncts {

// The platform's plain box with the whole text, exactly as given. It holds
// the board while it is up, as every modal does: a document handed over
// meanwhile is refused, never opened inside the operation that is reporting.
void ShowPlainMessage(const QString& wholeText);
// "Error ! Please contact the authors." + line end + detail.
QString DevErrorText(const QString& detail);
// ShowPlainMessage(DevErrorText(detail)).
void ShowDevError(const QString& detail);
// n beeps, a pause of 10 ticks between two.
void BeepNbT(int n);

} // namespace Fncts

} // namespace brixolan

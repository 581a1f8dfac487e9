/*
 * Keeps one file-wide Route that the window layer sets. Each Fncts call goes through it, and a
 * null member falls back to the log or to silence.
 */
#include "core/report/Alerts.h"

#include <QDebug>

namespace brixolan {

namespace {
Alerts::Route g_route;
}

void Alerts::route(const Route& to) { g_route = to; }

namespace Fncts {

void ShowPlainMessage(const QString& wholeText) {
    if (g_route.plainMessage) g_route.plainMessage(wholeText);
    else qWarning().noquote() << wholeText;
}

QString DevErrorText(const QString& detail) {
    return QStringLiteral("Error ! Please contact the authors.\n") + detail;
}

void ShowDevError(const QString& detail) { ShowPlainMessage(DevErrorText(detail)); }

void BeepNbT(int n) {
    if (g_route.beeps) g_route.beeps(n);
}

} // namespace Fncts

} // namespace brixolan

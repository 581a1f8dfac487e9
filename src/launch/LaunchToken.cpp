/*
 * Reads this launch's two desktop tokens from the environment once; ofThisLaunch returns them,
 * empty until take runs.
 */
#include "launch/LaunchToken.h"

#include <QtGlobal>

namespace brixolan {

namespace {

LaunchToken g_thisLaunch;

QByteArray tokenFrom(const char* name) {
    const QByteArray value = qgetenv(name);
    // An unset variable, or one over kMaxBytes, gives an empty token.
    return value.size() <= LaunchToken::kMaxBytes ? value : QByteArray();
}

} // namespace

void LaunchToken::take() {
    g_thisLaunch.activation = tokenFrom("XDG_ACTIVATION_TOKEN");
    g_thisLaunch.startupId = tokenFrom("DESKTOP_STARTUP_ID");
}

const LaunchToken& LaunchToken::ofThisLaunch() {
    return g_thisLaunch;
}

} // namespace brixolan

/*
 * Builds the site's addresses from the origin the build defines; a page is that origin followed by
 * its path.
 */
#include "util/WebSite.h"

#ifndef BRIXOLAN_WEB_ORIGIN
#error "BRIXOLAN_WEB_ORIGIN is set by the build from BRIXOLAN_WEB_HOST (cmake/WebHost.cmake)"
#endif

namespace brixolan::WebSite {

QString Origin() {
    return QStringLiteral(BRIXOLAN_WEB_ORIGIN);
}

QUrl Page(const QString& path) {
    return QUrl(Origin() + path);
}

} // namespace brixolan::WebSite

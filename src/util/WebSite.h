#pragma once

// The maker's web site. The build checks its setting (cmake/WebHost.cmake)
// and gives one origin, "https://host[:port]", on which every address the
// program fetches or opens there is built: the version text, the history
// page, the FAQ and the about box's link.

#include <QString>
#include <QUrl>

namespace brixolan::WebSite {

// "https://host[:port]", without a trailing slash.
QString Origin();
// `path`, which begins with '/', on that origin.
QUrl Page(const QString& path);

} // namespace brixolan::WebSite

#include "util/QtPlatform.h"

#include <QDesktopServices>

namespace brixolan {

namespace {

class QtUrlOpener final : public IUrlOpener {
public:
    bool openUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

} // namespace

IUrlOpener& QtPlatform::urlOpener() {
    static QtUrlOpener qt;
    return qt;
}

} // namespace brixolan

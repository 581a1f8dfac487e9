#include "util/QtPlatform.h"

#include <QApplication>

namespace brixolan {

namespace {

class QtBeeper final : public IBeeper {
public:
    // Silent where the desktop has no bell (Wayland, offscreen).
    void beep() override { QApplication::beep(); }
};

} // namespace

IBeeper& QtPlatform::beeper() {
    static QtBeeper qt;
    return qt;
}

} // namespace brixolan

/*
 * Picks a colour with Qt's modal colour dialog, which is parented to the main window on Wayland.
 */
#include "util/QtPlatform.h"

#include <QColorDialog>

namespace brixolan {

namespace {

class QtColorPicker final : public IColorPicker {
public:
    bool pickColor(const QColor& initial, const QString& title, QColor& chosen) override {
        const QColor c = QColorDialog::getColor(initial, Platform::transientParent(), title);
        // An invalid colour is how the dialog reports a cancel, and `chosen` is then left
        // untouched.
        if (!c.isValid()) return false;
        chosen = c;
        return true;
    }
};

} // namespace

IColorPicker& QtPlatform::colorPicker() {
    static QtColorPicker qt;
    return qt;
}

} // namespace brixolan

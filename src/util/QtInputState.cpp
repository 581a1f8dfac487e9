/*
 * Answers the platform's input questions from Qt, through one object kept for the whole run.
 */
#include "util/QtPlatform.h"

#include <QCursor>
#include <QGuiApplication>

namespace brixolan {

namespace {

class QtInputState final : public IInputState {
public:
    // Asks the window system at the time of the call, not the state of the last input event.
    Qt::KeyboardModifiers modifiers() override { return QGuiApplication::queryKeyboardModifiers(); }
    QPoint mousePosition() override { return QCursor::pos(); }
};

} // namespace

IInputState& QtPlatform::inputState() {
    static QtInputState qt;
    return qt;
}

} // namespace brixolan

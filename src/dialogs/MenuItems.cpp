/*
 * Looks up menu-bar actions by name through FindMenuItem on every call. Each helper gives nullptr,
 * false or no change when there is no App or no such item.
 */
#include "dialogs/MenuItems.h"

#include "app/App.h"
#include "app/Menubar.h"

#include <QAction>

namespace brixolan::MenuItems {

QAction* find(const QString& name, qint64 index) {
    if (!App::current()) return nullptr;
    return FindMenuItem(Menubar1(), name, index);
}

bool enabled(const QString& name, qint64 index) {
    QAction* action = find(name, index);
    return action && action->isEnabled();
}

void setChecked(const QString& name, qint64 index, bool on) {
    if (QAction* action = find(name, index)) {
        // Making the action checkable first lets the check mark take effect on an item not created
        // checkable.
        if (!action->isCheckable()) action->setCheckable(true);
        action->setChecked(on);
    }
}

bool checked(const QString& name, qint64 index) {
    QAction* action = find(name, index);
    return action && action->isChecked();
}

} // namespace brixolan::MenuItems

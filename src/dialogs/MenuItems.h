#pragma once

// Menu items of the commands, the dialogs and the control window, found by
// name (and index for an item array) at every call; nothing keeps them.

#include <QString>

class QAction;

namespace brixolan::MenuItems {

// The item of that name, or element `index` of the item array of that name
// (index < 0 for a single item); nullptr when the menu bar has none.
QAction* find(const QString& name, qint64 index = -1);
// Whether the item exists and is enabled.
bool enabled(const QString& name, qint64 index = -1);
// Sets the check mark of the item, when it exists.
void setChecked(const QString& name, qint64 index, bool checked);
bool checked(const QString& name, qint64 index = -1);

} // namespace brixolan::MenuItems

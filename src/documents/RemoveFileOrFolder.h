#pragma once

// Removing a file or a folder with all it holds.

#include <QString>

namespace brixolan::Fncts {

// True when the removal failed; False when the item and all it held are
// gone. In stop mode a failure sets ArretUrg, and a set ArretUrg stops
// every removal.
bool RemoveFileOrFolder(const QString& item, bool stopMode);

} // namespace brixolan::Fncts

#pragma once

// The names of the program's data folder and of the files it keeps there.

#include <QString>

namespace brixolan {

namespace Fncts {
// The program's reverse-domain identifier: names the data folder
// ("<identifier> Datas"), the state and runtime folders' entries and the
// saved-game document type.
inline constexpr const char* AppIdentifier = "org.brixolan.Brixolan";
} // namespace Fncts

// "<Fncts::AppIdentifier> Datas", the data folder inside the generic data location.
inline QString DataFolderName() {
    return QString::fromLatin1(Fncts::AppIdentifier) + QStringLiteral(" Datas");
}
// The older folder, named after the product, in the generic config location.
inline constexpr char kOlderDataFolderName[] = "Brixolan";
// The preferences file inside the data folder, and the name it is set aside
// under when it exists but cannot be read.
inline constexpr char kPrefsFileName[] = "Brixolan Prefs.txt";
inline constexpr char kPrefsUnreadableName[] = "Brixolan Prefs.unreadable.txt";
// Files read as preferences or saved games are never larger than this.
inline constexpr qint64 kMaxPrefsFileBytes = 64 * 1024;

} // namespace brixolan

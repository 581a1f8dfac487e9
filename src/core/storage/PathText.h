#pragma once

// Folder items and their path text, as the preferences file names the game's
// file. A "folder item" is an absolute local path; the empty string stands
// for none.

#include <QString>

namespace brixolan {

// `name` inside `folder`, with one slash between them.
QString ChildPath(const QString& folder, const QString& name);

namespace Fncts {

// Name of the one drive of this system (the file system's root).
inline constexpr char kRootDriveName[] = "/";
// Names from the drive down, each followed by a backslash, then the item's
// name (plus a backslash for a folder when folderSlash). Empty when a name
// holds a backslash, CR or LF: such a text could not be read back.
QString AbsPath_f(const QString& item, bool folderSlash);
// The item of a path text, or none (empty). A missing file whose folders
// exist gives that missing file's path.
QString GetFitemAbsPath(const QString& text, bool followAliasLast);
bool PasNil_Existe_Alias(const QString& item, bool aliasMustResolve);
QString GetItemMoT_f(const QString& item, bool followAliases);
bool IsPackage_f(const QString& item);
bool DossPasPack_f(const QString& item);
QString Extension_f(const QString& item, bool folderHasNone);

} // namespace Fncts

} // namespace brixolan

#pragma once

// Qt's platform plugins, looked for where Qt 6.4 looks for them before it
// makes its platform: each folder of QT_PLUGIN_PATH, Qt's own plugin folder
// and the program's folder, each with "/platforms" after it, then
// QT_QPA_PLATFORM_PLUGIN_PATH itself; and the plugins built into the
// program. A plugin is known by the keys in its metadata (the file's name
// says nothing), compared as Qt compares them: ignoring case.

#include <QString>
#include <QStringList>

namespace brixolan::PlatformPlugins {

// The folders, in Qt's order, those that exist.
QStringList folders();
// The plugin of the platform in the folders: its file, ":static" for one
// built in; empty when there is none.
QString find(const QString& platform, const QStringList& folders);
// The plugin loaded, as Qt loads it next (the library stays loaded): empty,
// or why it cannot be.
QString load(const QString& plugin);

} // namespace brixolan::PlatformPlugins

#include "launch/PlatformPlugins.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>

namespace brixolan::PlatformPlugins {

namespace {

// What a platform plugin says it is (QPlatformIntegrationFactoryInterface_iid).
const QString kPlatformIid = QStringLiteral("org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3");
const QString kStatic = QStringLiteral(":static");

bool isPlatformOf(const QJsonObject& metaData, const QString& platform) {
    if (metaData.value(QLatin1String("IID")).toString() != kPlatformIid) return false;
    const QJsonArray keys =
        metaData.value(QLatin1String("MetaData")).toObject().value(QLatin1String("Keys")).toArray();
    for (const QJsonValue& key : keys)
        if (key.toString().compare(platform, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// A file's plugin metadata, read once: each loader is kept, so that Qt's
// own finds it read as it looks at the same files next.
QJsonObject metaDataOf(const QString& file) {
    static QHash<QString, QPluginLoader*> read;
    QPluginLoader*& loader = read[file];
    if (!loader) loader = new QPluginLoader(file);
    return loader->metaData();
}

// The program's folder, as Qt adds it once its application object exists.
QString programFolder() {
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

} // namespace

QStringList folders() {
    QStringList found;
    const auto add = [&found](const QString& folder) {
        // Qt takes each folder by its canonical path, once.
        const QString canonical = QDir(folder).canonicalPath();
        if (!canonical.isEmpty() && !found.contains(canonical)) found << canonical;
    };
    // Qt's library paths: QT_PLUGIN_PATH's, its own, the program's folder.
    QStringList libraryPaths =
        qEnvironmentVariable("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    libraryPaths << QLibraryInfo::path(QLibraryInfo::PluginsPath) << programFolder();
    for (const QString& path : std::as_const(libraryPaths))
        add(path + QStringLiteral("/platforms"));
    const QString direct = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!direct.isEmpty()) add(direct);
    return found;
}

QString find(const QString& platform, const QStringList& folders) {
    for (const QStaticPlugin& plugin : QPluginLoader::staticPlugins())
        if (isPlatformOf(plugin.metaData(), platform)) return kStatic;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& name : dir.entryList(QDir::Files)) {
            // Qt never loads a file of separate debug symbols.
            if (name.endsWith(QLatin1String(".debug"))) continue;
            const QString file = dir.filePath(name);
            if (isPlatformOf(metaDataOf(file), platform)) return file;
        }
    }
    return {};
}

QString load(const QString& plugin) {
    if (plugin == kStatic) return {};
    // Kept, as the library it loaded: Qt's own loader then finds it loaded.
    auto* loader = new QPluginLoader(plugin);
    if (loader->load()) return {};
    const QString why = loader->errorString();
    delete loader;
    return why;
}

} // namespace brixolan::PlatformPlugins

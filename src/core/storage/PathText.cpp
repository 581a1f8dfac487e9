#include "core/storage/PathText.h"

#include "core/storage/RawPaths.h"

#include <QDir>
#include <QFileInfo>

#include <climits>
#include <cstring>
#include <sys/stat.h>

namespace brixolan {

QString ChildPath(const QString& folder, const QString& name) {
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

namespace Fncts {

namespace {

// Whether the item itself is there; a symbolic link counts even when its
// target is missing.
bool itemExists(const QString& path) {
    // By its bytes, of any length: Qt's look loses a name that is not UTF-8.
    const QByteArray bytes = RawPaths::bytes(path);
    struct stat info = {};
    // A name the system takes at once: lstat alone says it (what stat finds,
    // lstat finds too). A longer one only as RawPaths looks it up, through a
    // link at its end.
    if (std::strlen(bytes.constData()) < PATH_MAX) return ::lstat(bytes.constData(), &info) == 0;
    return RawPaths::lookUp(bytes, info) == 0;
}

QString cleanAbsolute(const QString& item) { return QDir::cleanPath(QFileInfo(item).absoluteFilePath()); }

bool isRoot(const QString& clean) { return clean == QLatin1String("/"); }

// A name that cannot name a child of a folder on this system.
bool unusableName(const QString& name) {
    return name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String(".") ||
           name == QLatin1String("..");
}

// Where a link leads, absolute and clean as Qt gives it, read by the link's
// bytes: Qt's symLinkTarget loses a name that is not UTF-8, the link's own or
// its target's. Empty when the item is not a link.
QString linkTarget(const QString& link) {
    const QByteArray target = RawPaths::linkTarget(RawPaths::bytes(link));
    if (target.isEmpty()) return {};
    const QString text = RawPaths::text(target);
    return QDir::cleanPath(target.startsWith('/') ? text : ChildPath(QFileInfo(link).path(), text));
}

} // namespace

QString AbsPath_f(const QString& item, bool folderSlash) {
    if (item.isEmpty()) return {};
    QString current = cleanAbsolute(item);
    const QChar bs = QLatin1Char('\\');
    QStringList names;
    while (!isRoot(current)) {
        const QString name = QFileInfo(current).fileName();
        if (name.isEmpty()) break;
        names.prepend(name);
        current = QFileInfo(current).path();
    }
    names.prepend(QLatin1String(kRootDriveName));
    for (const QString& name : names)
        if (name.contains(bs) || name.contains(QLatin1Char('\r')) || name.contains(QLatin1Char('\n')))
            return {}; // would read back as other items or shift the file's lines
    QString text = names.join(bs);
    if (folderSlash && RawPaths::isFolder(item)) text += bs;
    return text;
}

QString GetFitemAbsPath(const QString& text, bool followAliasLast) {
    QString t = text;
    if (t.endsWith(QLatin1Char('\\'))) t.chop(1);
    const QStringList parts = t.split(QLatin1Char('\\'));
    if (parts.isEmpty() || parts.first().isEmpty()) return {};
    // The one drive of this system is the root, named "/".
    if (parts.first().compare(QLatin1String(kRootDriveName), Qt::CaseInsensitive) != 0) return {};
    const qsizetype n = parts.size() - 1;
    QString folder = QStringLiteral("/");
    for (qsizetype k = 1; k < n; ++k) {
        if (unusableName(parts.at(k))) return {};
        folder = ChildPath(folder, parts.at(k));
        if (!itemExists(folder)) return {};
    }
    if (!RawPaths::isFolder(folder)) return {};
    if (n == 0) return folder;
    if (unusableName(parts.at(n))) return {};
    // Whether the last item exists or not (the fallback), its folder does.
    const QString result = ChildPath(folder, parts.at(n));
    if (followAliasLast) {
        const QString target = linkTarget(result);
        if (!target.isEmpty()) return target;
    }
    return result;
}

QString GetItemMoT_f(const QString& item, bool followAliases) {
    if (item.isEmpty()) return {};
    const QString clean = cleanAbsolute(item);
    if (isRoot(clean)) return QFileInfo::exists(clean) ? clean : QString();
    if (followAliases) {
        const QString target = linkTarget(clean);
        if (target.isEmpty()) return clean; // not a link
        if (!RawPaths::exists(target) || target == clean) return {};
        return target;
    }
    return clean;
}

bool PasNil_Existe_Alias(const QString& item, bool aliasMustResolve) {
    if (item.isEmpty()) return false;
    if (!itemExists(item)) return false;
    if (aliasMustResolve) return !GetItemMoT_f(item, true).isEmpty();
    return true;
}

bool IsPackage_f(const QString& item) {
    Q_UNUSED(item);
    return false;
}

// By the name's bytes: a folder whose name is not UTF-8 is a folder too.
bool DossPasPack_f(const QString& item) { return RawPaths::isFolder(item) && !IsPackage_f(item); }

QString Extension_f(const QString& item, bool folderHasNone) {
    if (folderHasNone && DossPasPack_f(item)) return {};
    const QString name = QFileInfo(cleanAbsolute(item)).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || dot == name.size() - 1) return {};
    const QString ext = name.mid(dot);
    if (ext == name) return {};
    return ext;
}
} // namespace Fncts

} // namespace brixolan

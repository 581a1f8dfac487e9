#include "files/FnctsFiles.h"

#include "files/OwnedPath.h"
#include "files/RawPaths.h"
#include "files/UserFolders.h"
#include "util/Fncts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

namespace brixolan {

QString DataFolderName() { return QString::fromLatin1(Fncts::AppIdentifier) + QStringLiteral(" Datas"); }

namespace Fncts {

// ==== scrambler ===============================================================

namespace {

QByteArray alphabetOf(qint16 typeCrypt) {
    switch (typeCrypt) {
    case 0: {
        QByteArray all(256, '\0');
        for (int i = 0; i < 256; ++i) all[i] = char(i);
        return all;
    }
    case 1:
        return QByteArrayLiteral("@#&(){}[]-_$*%=+/\\|;.,!?<>1234567890abcdefghijklmnopqrstuvwxyz");
    case 2:
        return QByteArrayLiteral("abcdefghijklmnopqrstuvwxyz");
    case 3:
        return QByteArrayLiteral("ABCDEFGHJKLMNPQRSTUVWXYZ23456789");
    default:
        return {};
    }
}

// Position of a character in the alphabet, ignoring the case of letters; -1 when absent.
int positionIn(const QByteArray& alphabet, char c) {
    int pos = alphabet.indexOf(c);
    if (pos >= 0) return pos;
    if (c >= 'A' && c <= 'Z') return alphabet.indexOf(char(c - 'A' + 'a'));
    if (c >= 'a' && c <= 'z') return alphabet.indexOf(char(c - 'a' + 'A'));
    return -1;
}

} // namespace

QByteArray CoDecBytes(const QByteArray& text, const QByteArray& key, bool encode, qint16 typeCrypt) {
    if (key.isEmpty() || text.isEmpty()) return text;
    if (typeCrypt == 0) ShowDevError(QStringLiteral("CoDec. TypeCrypt = 0 shouldn't be used !"));
    const QByteArray alphabet = alphabetOf(typeCrypt);
    const qsizetype n = alphabet.size();
    if (n == 0) return {};
    const qsizetype u = key.size();
    // Text byte i, counted from 1, uses key byte i mod u: the first byte uses
    // the key's second byte. Every stored value depends on this offset.
    auto keyByte = [&](qsizetype i) { return int(quint8(key.at(i % u))); };

    QByteArray out;
    if (encode) {
        out.reserve(text.size() * 2);
        for (qsizetype i = 1; i <= text.size(); ++i) {
            int v = int(quint8(text.at(i - 1))) + keyByte(i);
            if (v > 255) v -= 256;
            out.append(alphabet.at(v / n));
            out.append(alphabet.at(v % n));
        }
        return out;
    }
    if (text.size() % 2 != 0) return {};
    out.reserve(text.size() / 2);
    for (qsizetype p = 1; p <= text.size() / 2; ++p) {
        const int h = positionIn(alphabet, text.at(2 * p - 2));
        const int l = positionIn(alphabet, text.at(2 * p - 1));
        int v = h * int(n) + l - keyByte(p);
        if (v < 0) v += 256;
        if (v < 0 || v > 255) return {}; // no byte: the whole text is unreadable
        out.append(char(v));
    }
    return out;
}

QString CoDec(const QString& text, const QString& key, bool encode, qint16 typeCrypt) {
    if (key.isEmpty() || text.isEmpty()) return text;
    // The 256-value alphabet of kind 0 is carried as Latin-1 characters.
    const bool bytewise = typeCrypt == 0;
    const QByteArray input = (bytewise && !encode) ? text.toLatin1() : text.toUtf8();
    const QByteArray result = CoDecBytes(input, key.toUtf8(), encode, typeCrypt);
    if (bytewise && encode) return QString::fromLatin1(result);
    return QString::fromUtf8(result);
}

// ==== colour text =============================================================

namespace {
const QString kHexDigits = QStringLiteral("0123456789ABCDEF");

int hexValue(QChar c) { return kHexDigits.indexOf(c.toUpper()); }
} // namespace

int FileAlpha(const QColor& colour) { return 255 - colour.alpha(); }

QColor ColourFromFileChannels(int red, int green, int blue, int fileAlpha) {
    return QColor(red, green, blue, 255 - fileAlpha);
}

QString ColConvDecHex(qint64 value) {
    if (value < 0 || value > 255) return QStringLiteral("--");
    return QString(kHexDigits.at(int(value / 16))) + kHexDigits.at(int(value % 16));
}

qint16 ColConvHexDec(const QString& text) {
    QString t = text;
    if (t.isEmpty()) t = QStringLiteral("00");
    else if (t.size() == 1) t.prepend(QLatin1Char('0'));
    const int high = hexValue(t.at(t.size() - 2));
    if (high < 0) return -1;
    const int low = hexValue(t.at(t.size() - 1));
    if (low < 0) return -1;
    return qint16(high * 16 + low);
}

QString ColConvEcrire(const QColor& colour) {
    return QStringLiteral("&c") + ColConvDecHex(colour.red()) + ColConvDecHex(colour.green()) +
           ColConvDecHex(colour.blue()) + ColConvDecHex(FileAlpha(colour));
}

bool ColConvLire(QColor& colour, const QString& text) {
    if (text.size() != 10 || !text.startsWith(QStringLiteral("&c"), Qt::CaseInsensitive)) return false;
    for (int i = 2; i < 10; ++i)
        if (hexValue(text.at(i)) < 0) return false;
    colour = ColourFromFileChannels(ColConvHexDec(text.mid(2, 2)), ColConvHexDec(text.mid(4, 2)),
                                    ColConvHexDec(text.mid(6, 2)), ColConvHexDec(text.mid(8, 2)));
    return true;
}

// ==== Boolean lists, dates ==================================================

QString TransfTabDrapTxt(qint16 ub, const QString& sep, const QList<bool>& flags) {
    if (ub < 0) return {};
    if (flags.size() < qsizetype(ub) + 1) return {}; // outside the contract: nothing to write
    QString out;
    for (qsizetype i = 0; i <= ub; ++i) {
        if (i > 0) out += sep;
        out += flags.at(i) ? QStringLiteral("True") : QStringLiteral("False");
    }
    return out;
}

QList<bool> TransfTxtTabDrap(qint16 count, const QString& sep, const QString& text) {
    QList<bool> out;
    if (count <= 0) return out;
    // With an empty separator the whole text is one field.
    const QStringList fields = sep.isEmpty() ? QStringList{text} : text.split(sep);
    for (qsizetype i = 0; i < count; ++i)
        out.append(i < fields.size() &&
                   fields.at(i).compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0);
    return out;
}

QDateTime MemeDate(const QDateTime& d) {
    // QDateTime is a value type: a copy never changes with the original.
    return d;
}

// ==== encodings =============================================================

namespace {

// Length of the valid UTF-8 sequence that starts at `pos`, 0 when the byte
// there starts none (stray continuation, overlong form, surrogate, beyond
// U+10FFFF, or cut short).
qsizetype validUtf8At(const QByteArray& b, qsizetype pos) {
    const auto at = [&](qsizetype i) { return quint8(b.at(i)); };
    const quint8 c = at(pos);
    if (c < 0x80) return 1;
    qsizetype len = 0;
    quint8 lo = 0x80, hi = 0xBF; // allowed range of the second byte
    if (c >= 0xC2 && c <= 0xDF) len = 2;
    else if (c == 0xE0) { len = 3; lo = 0xA0; }
    else if (c >= 0xE1 && c <= 0xEC) len = 3;
    else if (c == 0xED) { len = 3; hi = 0x9F; }
    else if (c >= 0xEE && c <= 0xEF) len = 3;
    else if (c == 0xF0) { len = 4; lo = 0x90; }
    else if (c >= 0xF1 && c <= 0xF3) len = 4;
    else if (c == 0xF4) { len = 4; hi = 0x8F; }
    else return 0;
    if (pos + len > b.size()) return 0;
    if (at(pos + 1) < lo || at(pos + 1) > hi) return 0;
    for (qsizetype k = 2; k < len; ++k)
        if (at(pos + k) < 0x80 || at(pos + k) > 0xBF) return 0;
    return len;
}

bool validUtf8(const QByteArray& b) {
    for (qsizetype pos = 0; pos < b.size();) {
        const qsizetype len = validUtf8At(b, pos);
        if (len == 0) return false;
        pos += len;
    }
    return true;
}

} // namespace

bool IsValidInEncoding(const QByteArray& bytes, QStringConverter::Encoding encoding) {
    if (encoding == QStringConverter::Utf8) return validUtf8(bytes);
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    const QString ignored = decoder.decode(bytes);
    Q_UNUSED(ignored);
    return !decoder.hasError();
}

QByteArray NettoiBadEncod(const QByteArray& bytes, QStringConverter::Encoding encoding) {
    if (bytes.isEmpty()) return {};
    QByteArray out;
    if (encoding == QStringConverter::Utf8) {
        // Keep every valid sequence, drop each invalid byte: a bad byte never
        // takes a valid accented character next to it along.
        out.reserve(bytes.size());
        for (qsizetype pos = 0; pos < bytes.size();) {
            const qsizetype len = validUtf8At(bytes, pos);
            if (len == 0) { ++pos; continue; }
            out.append(bytes.constData() + pos, len);
            pos += len;
        }
    } else {
        // Other encodings: grow a window while it stays valid, drop the byte
        // that makes it invalid.
        qsizetype c = 0, i = 1;
        while (c + i < bytes.size()) {
            if (IsValidInEncoding(bytes.mid(c, i), encoding)) {
                ++i;
            } else {
                if (i > 1) out.append(bytes.mid(c, i - 1));
                c += i;
                i = 1;
            }
        }
        if (c < bytes.size()) {
            const QByteArray last = bytes.mid(c, i);
            if (IsValidInEncoding(last, encoding)) out.append(last);
            else if (i > 1) out.append(bytes.mid(c, i - 1));
        }
    }
    if (!IsValidInEncoding(out, encoding)) {
        BeepNbT(3);
        return {};
    }
    return out;
}

// ==== folder items and path text ============================================

namespace {

// Whether the item itself is there; a symbolic link counts even when its
// target is missing.
bool itemExists(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

QString cleanAbsolute(const QString& item) { return QDir::cleanPath(QFileInfo(item).absoluteFilePath()); }

bool isRoot(const QString& clean) { return clean == QLatin1String("/"); }

QString childOf(const QString& folder, const QString& name) {
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

// A name that cannot name a child of a folder on this system.
bool unusableName(const QString& name) {
    return name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String(".") ||
           name == QLatin1String("..");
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
    if (folderSlash && QFileInfo(item).isDir()) text += bs;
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
        folder = childOf(folder, parts.at(k));
        if (!itemExists(folder)) return {};
    }
    if (!QFileInfo(folder).isDir()) return {};
    if (n == 0) return folder;
    if (unusableName(parts.at(n))) return {};
    // Whether the last item exists or not (the fallback), its folder does.
    const QString result = childOf(folder, parts.at(n));
    if (followAliasLast) {
        const QFileInfo info(result);
        if (info.isSymLink() && !info.symLinkTarget().isEmpty()) return info.symLinkTarget();
    }
    return result;
}

QString GetItemMoT_f(const QString& item, bool followAliases) {
    if (item.isEmpty()) return {};
    const QString clean = cleanAbsolute(item);
    if (isRoot(clean)) return QFileInfo::exists(clean) ? clean : QString();
    const QFileInfo info(clean);
    if (followAliases && info.isSymLink()) {
        const QString target = info.symLinkTarget();
        if (target.isEmpty() || !QFileInfo::exists(target) || cleanAbsolute(target) == clean) return {};
        return target;
    }
    return clean;
}

bool PasNil_Existe_Alias(const QString& item, bool aliasMustResolve) {
    if (item.isEmpty()) return false;
    if (!itemExists(item)) return false;
    if (aliasMustResolve && QFileInfo(item).isSymLink()) return !GetItemMoT_f(item, true).isEmpty();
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

bool RemoveFileOrFolder(const QString& item, bool stopMode) {
    if (stopMode && ArretUrg) return true;
    bool failed = false;
    const QFileInfo info(item);
    // A symbolic link is removed itself, never followed.
    if (info.isDir() && !info.isSymLink()) {
        const QFileInfoList children =
            QDir(item).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        QFileInfoList folders;
        for (const QFileInfo& child : children) {
            if (child.isDir() && !child.isSymLink()) {
                folders.append(child);
                continue;
            }
            QFile::remove(child.absoluteFilePath());
            if (itemExists(child.absoluteFilePath())) {
                failed = true;
                if (stopMode) ArretUrg = true;
            }
        }
        for (const QFileInfo& folder : folders)
            if (RemoveFileOrFolder(folder.absoluteFilePath(), stopMode)) failed = true;
        QDir().rmdir(item);
    } else {
        QFile::remove(item);
    }
    if (itemExists(item)) {
        failed = true;
        if (stopMode) ArretUrg = true;
    }
    return failed;
}

// ==== data folder ===========================================================

namespace {

// An older folder named after the product is taken over, with its
// preferences and game, only when it really is ours. The item of that name
// moves, a link staying a link; across file systems it stays, and a new
// folder is made.
void takeOverOlderFolder(const OwnedPath::Item& data) {
    const OwnedPath::Item config = OwnedPath::find(RawPaths::text(UserFolders::configHome()));
    if (!config.isFolder()) return;
    const OwnedPath::Item older = OwnedPath::find(childOf(config.path, QLatin1String(kOlderDataFolderName)));
    if (!older.isFolder() ||
        OwnedPath::find(childOf(older.path, QLatin1String(kPrefsFileName))).state != OwnedPath::Item::Found)
        return;
    ::renameat(config.itself.get(), kOlderDataFolderName, data.folder.get(), data.name.constData());
}

// Looking "." up in a folder takes the right to enter it.
bool canEnter(const OwnedPath::Item& folder) {
    const OwnedPath::Descriptor entered(::openat(folder.itself.get(), ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    return entered.get() >= 0;
}

} // namespace

bool DefDossAppDataPref() {
    // Each name on the way is looked at without following a link the user
    // cannot trust (another user's, to what that user does not own): such a
    // link is a folder that cannot be used.
    // A fresh account may not have its data folder yet.
    // From the environment's bytes: a HOME that is not UTF-8 is still HOME.
    const OwnedPath::Item appData = OwnedPath::makeFolders(RawPaths::text(UserFolders::dataHome()));
    DossierPref.clear();
    if (!appData.isFolder()) return false;
    const QString dataPath = childOf(appData.path, DataFolderName());
    OwnedPath::Item data = OwnedPath::find(dataPath);
    if (data.state == OwnedPath::Item::Missing) {
        takeOverOlderFolder(data);
        data = OwnedPath::find(dataPath);
    }
    if (data.state == OwnedPath::Item::Missing) {
        OwnedPath::makeFolderIn(data.folder.get(), RawPaths::bytes(appData.path), data.name, 0777);
        data = OwnedPath::find(dataPath);
    }
    // An item of that name that is not a folder (a link to one passes), or
    // a folder the user cannot enter, would fail at every quit: refuse it
    // now. A link's target is the data folder.
    if (data.isFolder() && canEnter(data)) DossierPref = data.path;
    return !DossierPref.isEmpty();
}

QString RetDossCetApp() { return QCoreApplication::applicationDirPath(); }

QString PrefsFilePath() {
    if (DossierPref.isEmpty()) return {};
    return childOf(DossierPref, QLatin1String(kPrefsFileName));
}

} // namespace Fncts

} // namespace brixolan

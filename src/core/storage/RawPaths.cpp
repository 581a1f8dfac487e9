#include "core/storage/RawPaths.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brixolan::RawPaths {

namespace {

constexpr char16_t kKeptByte = 0xDC00;

// Length of the well-formed UTF-8 sequence at i (RFC 3629: no overlong
// form, no surrogate, nothing past U+10FFFF), 0 when there is none.
int sequenceAt(const QByteArray& b, qsizetype i) {
    const auto at = [&](qsizetype k) { return k < b.size() ? uchar(b[k]) : 0x100; };
    const auto in = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
    const int c = at(i);
    if (c < 0x80) return 1;
    if (in(c, 0xC2, 0xDF)) return in(at(i + 1), 0x80, 0xBF) ? 2 : 0;
    if (in(c, 0xE0, 0xEF)) {
        const int lo = c == 0xE0 ? 0xA0 : 0x80;
        const int hi = c == 0xED ? 0x9F : 0xBF;
        return in(at(i + 1), lo, hi) && in(at(i + 2), 0x80, 0xBF) ? 3 : 0;
    }
    if (in(c, 0xF0, 0xF4)) {
        const int lo = c == 0xF0 ? 0x90 : 0x80;
        const int hi = c == 0xF4 ? 0x8F : 0xBF;
        return in(at(i + 1), lo, hi) && in(at(i + 2), 0x80, 0xBF) && in(at(i + 3), 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

void appendUtf8(QByteArray& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

} // namespace

QString text(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        const int n = sequenceAt(bytes, i);
        if (n == 0) {
            out += QChar(char16_t(kKeptByte + uchar(bytes[i])));
            ++i;
        } else {
            out += QString::fromUtf8(bytes.constData() + i, n);
            i += n;
        }
    }
    return out;
}

QByteArray bytes(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            appendUtf8(out, QChar::surrogateToUcs4(c, text[i + 1].unicode()));
            ++i;
        } else if (c >= kKeptByte + 0x80 && c <= kKeptByte + 0xFF) {
            out += char(c - kKeptByte);
        } else {
            appendUtf8(out, QChar::isSurrogate(c) ? char32_t(0xFFFD) : char32_t(c));
        }
    }
    return out;
}

int lookUp(const QString& item, struct stat& info) { return lookUp(bytes(item), info); }

namespace {

// The folder that holds the last name of a path longer than the system takes
// at once, entered a piece at a time, each piece within the bound; `rest` is
// that last part. `folder` is left open for the caller to close. 0, or the
// errno value.
int enterFolders(const QByteArray& path, int& folder, QByteArray& rest) {
    folder = AT_FDCWD;
    const auto leave = [&folder] {
        if (folder != AT_FDCWD) ::close(folder);
        folder = AT_FDCWD;
    };
    qsizetype at = 0;
    while (path.size() - at >= PATH_MAX) {
        const qsizetype cut = path.lastIndexOf('/', at + PATH_MAX - 2);
        if (cut < at) {
            leave();
            return ENAMETOOLONG; // one name past the bound
        }
        if (cut == at && at > 0) { // "//"
            ++at;
            continue;
        }
        const QByteArray piece = cut == 0 ? QByteArray("/") : path.mid(at, cut - at);
        const int next = ::openat(folder, piece.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        const int error = errno;
        leave();
        if (next < 0) return error;
        folder = next;
        at = cut + 1;
    }
    rest = at < path.size() ? path.mid(at) : QByteArray(".");
    return 0;
}

} // namespace

int lookUp(const QByteArray& path, struct stat& info) {
    if (path.isEmpty()) return ENOENT;
    if (::stat(path.constData(), &info) == 0) return 0;
    if (errno != ENAMETOOLONG) return errno;
    int folder = AT_FDCWD;
    QByteArray rest;
    if (const int error = enterFolders(path, folder, rest)) return error;
    const int result = ::fstatat(folder, rest.constData(), &info, 0) == 0 ? 0 : errno;
    if (folder != AT_FDCWD) ::close(folder);
    return result;
}

QByteArray linkTarget(const QByteArray& link) {
    if (link.isEmpty()) return {};
    // A name of any length: one the system refuses at once is entered a
    // piece at a time.
    int folder = AT_FDCWD;
    QByteArray rest;
    if (enterFolders(link, folder, rest) != 0) return {};
    QByteArray target(PATH_MAX, Qt::Uninitialized);
    ssize_t n = -1;
    // A target that fills the buffer may have been cut: read again with more room.
    while ((n = ::readlinkat(folder, rest.constData(), target.data(), size_t(target.size()))) == target.size())
        target.resize(target.size() * 2);
    if (folder != AT_FDCWD) ::close(folder);
    if (n <= 0) return {};
    target.truncate(n);
    return target;
}

bool exists(const QString& item) {
    struct stat info = {};
    return lookUp(item, info) == 0;
}

bool isFolder(const QString& item) {
    struct stat info = {};
    return lookUp(item, info) == 0 && S_ISDIR(info.st_mode);
}

namespace {
QList<QByteArray> namesAndClose(DIR* dir) {
    QList<QByteArray> names;
    if (!dir) return names;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..") names << name;
    }
    ::closedir(dir);
    return names;
}
} // namespace

QList<QByteArray> namesIn(const QByteArray& folder) {
    return namesAndClose(::opendir(folder.constData()));
}

QList<QByteArray> namesIn(int folder) {
    // A descriptor of its own: closedir() closes it.
    const int own = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = own >= 0 ? ::fdopendir(own) : nullptr;
    if (!dir && own >= 0) ::close(own);
    return namesAndClose(dir);
}

QByteArray workingFolder() {
    char* name = ::getcwd(nullptr, 0);
    const QByteArray folder(name);
    std::free(name);
    return folder;
}

QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

} // namespace brixolan::RawPaths

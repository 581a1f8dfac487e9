#pragma once

// File names as the system has them: bytes, which need not be UTF-8 (an
// old archive's Latin-1 name). A folder item is text; Qt 6.4 turns every
// byte that is not UTF-8 into U+FFFD, and the file can no longer be found.
// Here such a byte is kept in the text as a lone surrogate, U+DC80 + byte
// (which no valid UTF-8 gives), so that the bytes come back whole.

#include <QByteArray>
#include <QList>
#include <QString>

#include <sys/stat.h>

namespace brixolan::RawPaths {

// The name's text: UTF-8 where the bytes are, each other byte kept.
QString text(const QByteArray& bytes);
// The bytes back, exactly.
QByteArray bytes(const QString& text);

// The item the name leads to (through links, as stat does), asked by the
// bytes, which Qt's file classes would lose; a name longer than the system
// takes at once is looked up a piece at a time. 0, or the errno value.
int lookUp(const QString& item, struct stat& info);
// The same, asked by the name's bytes.
int lookUp(const QByteArray& path, struct stat& info);
// The bytes a link holds (readlink), as they are: relative to the link's
// folder unless they begin with "/"; empty when the item is not a link or
// cannot be read. A name of any length, as lookUp takes it.
QByteArray linkTarget(const QByteArray& link);
// Whether the name leads to something, and whether that is a folder.
bool exists(const QString& item);
bool isFolder(const QString& item);
// The names in a folder named by its bytes, "." and ".." left out; none
// where it cannot be read.
QList<QByteArray> namesIn(const QByteArray& folder);
// The same of a folder open on `folder` (the folder itself, whatever its
// name leads to now).
QList<QByteArray> namesIn(int folder);
// The working folder's bytes, of any length (the C library walks up a folder
// deeper than the system call's 4,096 bytes); empty when it cannot be named
// (removed, or a folder on the way that this user may not read).
QByteArray workingFolder();
// The folder part of an absolute path's bytes ("/" for an item at the root).
QByteArray folderOf(const QByteArray& path);

} // namespace brixolan::RawPaths

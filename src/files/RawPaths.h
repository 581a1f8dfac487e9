#pragma once

// File names as the system has them: bytes, which need not be UTF-8 (an
// old archive's Latin-1 name). A folder item is text; Qt 6.4 turns every
// byte that is not UTF-8 into U+FFFD, and the file can no longer be found.
// Here such a byte is kept in the text as a lone surrogate, U+DC80 + byte
// (which no valid UTF-8 gives), so that the bytes come back whole.

#include <QByteArray>
#include <QString>

namespace brixolan::RawPaths {

// The name's text: UTF-8 where the bytes are, each other byte kept.
QString text(const QByteArray& bytes);
// The bytes back, exactly.
QByteArray bytes(const QString& text);

// A file named by its bytes, opened for reading as a game is read. name() is
// what Qt's file classes open: the item itself where Qt keeps its bytes,
// else the opened file's own name in /proc, else empty.
class OpenedByBytes {
public:
    explicit OpenedByBytes(const QString& item);
    ~OpenedByBytes();
    OpenedByBytes(const OpenedByBytes&) = delete;
    OpenedByBytes& operator=(const OpenedByBytes&) = delete;

    QString name() const { return m_name; }
    // The file exists, but none of the roads above reaches it.
    bool unreachable() const { return m_unreachable; }

private:
    int m_fd = -1;
    QString m_name;
    bool m_unreachable = false;
};

} // namespace brixolan::RawPaths

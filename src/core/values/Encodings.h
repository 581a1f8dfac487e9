#pragma once

// Checking and cleaning text bytes in an encoding.

#include <QByteArray>
#include <QStringConverter>

namespace brixolan::Fncts {

// True when the bytes are valid data in the encoding.
bool IsValidInEncoding(const QByteArray& bytes, QStringConverter::Encoding encoding);
// Drops every invalid byte sequence and keeps the rest. Three beeps and an
// empty result when the result is still invalid.
QByteArray NettoiBadEncod(const QByteArray& bytes, QStringConverter::Encoding encoding);

} // namespace brixolan::Fncts

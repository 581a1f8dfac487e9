#pragma once

// What a later launch sends the running copy, and what the copy answers.
// One message: the greeting line, then the launch's token (its activation
// token and its startup id, each when it has one, as "NAME=" and the bytes),
// then the document's absolute path as its bytes (a launch opens one), each
// field ended by a NUL byte (which neither holds), then a NUL byte. The answer is the
// acknowledgement line. Both ends are the same build.

#include "launch/LaunchToken.h"

#include <QByteArray>
#include <QStringList>

namespace brixolan::HandOverMessage {

inline const QByteArray kGreeting = QByteArrayLiteral("brixolan-documents-2\n");
inline const QByteArray kAck = QByteArrayLiteral("ok\n");
inline const QByteArray kActivationField = QByteArrayLiteral("XDG_ACTIVATION_TOKEN=");
inline const QByteArray kStartupIdField = QByteArrayLiteral("DESKTOP_STARTUP_ID=");
// A message is at most this long, and names at most this many documents:
// the one a launch opens (of several, the last).
inline constexpr qint64 kMaxBytes = 64 * 1024;
inline constexpr int kMaxDocuments = 1;

// Parses a whole message; false when it is not one (yet). A token beyond
// its bound is none.
bool parse(const QByteArray& bytes, QStringList& documents, LaunchToken& token);

// Only what the running program takes: absolute paths within the bounds,
// the last ones kept. Anything more would never be answered; `leftOut`,
// when given, receives it.
QByteArray build(const QStringList& documents, const LaunchToken& token, QStringList* leftOut = nullptr);

} // namespace brixolan::HandOverMessage

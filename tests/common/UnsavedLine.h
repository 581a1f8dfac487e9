#pragma once

// The line a quit whose write failed leaves on stderr.

#include <QString>

#include <cstring>

namespace brixolan::test {

inline QString unsavedLine(const QString& file, int error) {
    return QStringLiteral("brixolan: the game could not be written to \"%1\": %2\n")
        .arg(file, QString::fromLocal8Bit(std::strerror(error)));
}

} // namespace brixolan::test

#include "util/BuildStamp.h"

// The date of the sources, rewritten by the build when it changes.
#include "BuildStampUtc.h"

namespace brixolan::Fncts {

QString TypeCompil() {
    static const QString description = QStringLiteral(BRIXOLAN_SYSTEM_NAME) + QStringLiteral(" ") +
                                       QString::number(BRIXOLAN_POINTER_BITS * 8) + QStringLiteral("-bit") +
                                       QStringLiteral(" (Qt") + QStringLiteral(BRIXOLAN_QT_VERSION) +
                                       QStringLiteral(")");
    return description;
}

QString BuildStamp() {
    // Configured as "yyyy-MM-dd HH:mm:ss" in UTC; shown to the minute.
    static const QString stamp = [] {
        const QString raw = QStringLiteral(BRIXOLAN_BUILD_STAMP_UTC);
        const QString date = raw.section(QLatin1Char(' '), 0, 0);
        const QString time = raw.section(QLatin1Char(' '), 1, 1).left(5);
        return date + QChar(0x00A0) + time + QChar(0x00A0) + QStringLiteral("UTC");
    }();
    return stamp;
}

} // namespace brixolan::Fncts

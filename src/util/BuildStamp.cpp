#include "util/BuildStamp.h"

#include "core/values/TextParts.h"
#include "util/Localisation.h"

// The date of the sources, rewritten by the build when it changes.
#include "BuildStampUtc.h"

namespace brixolan::Fncts {

namespace {
// The system, its pointer size in bits and Qt's version, each at its
// placeholder of `pattern`.
QString describe(const QString& pattern) {
    const QString values[] = {QStringLiteral(BRIXOLAN_SYSTEM_NAME), QString::number(BRIXOLAN_POINTER_BITS * 8),
                              QStringLiteral(BRIXOLAN_QT_VERSION)};
    QString description = FracTexte(pattern, 1);
    for (int i = 0; i < 3; ++i)
        description += values[i] + FracTexte(pattern, i + 2);
    return description;
}
} // namespace

QString TypeCompil() { return describe(Localisation::Txt_TypeCompil()); }

QString TypeCompilInEnglish() { return describe(QStringLiteral("\u00BF% \u00BF%-bit (Qt \u00BF%)")); }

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

#pragma once

// The game's start-up choice of translations for one language, as if the
// desktop named it alone: the game's own texts, its Qt texts and Qt's, from
// the build's translations folder beside the test. Gives the language the
// game took.

#include "util/Localisation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace brixolan::test {

inline QString speak(const QString& language) {
    for (QTranslator* t : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    QLocale::setDefault(QLocale(language));
    return Localisation::installTranslators(QCoreApplication::applicationDirPath() +
                                            QStringLiteral("/translations"));
}

} // namespace brixolan::test

#pragma once

#include "dialogs/WinNouvPart.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <memory>

namespace brixolan::test {

// Answers an open new-game dialog, or closes any other modal dialog, after a
// while, so that a failing test cannot hang in its modal loop; gone with the
// test function.
inline std::unique_ptr<QTimer> dialogFailsafe() {
    auto t = std::make_unique<QTimer>();
    t->setSingleShot(true);
    QObject::connect(t.get(), &QTimer::timeout, [] {
        if (WinNouvPart* d = WinNouvPart::current(); d && d->isVisible())
            d->BoutonNon_Pressed();
        else if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            d->reject();
    });
    t->start(5000);
    return t;
}

} // namespace brixolan::test

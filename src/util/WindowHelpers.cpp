/*
 * Helpers over a window's controls and the open top-level windows. Each problem they meet is
 * reported as a developer error through ShowPlainMessage, and none of them stops or answers a
 * failure.
 */
#include "util/WindowHelpers.h"

#include "core/report/Alerts.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QSlider>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace brixolan::Fncts {

bool CmLabBlockUI(int mode, QWidget* window, QLabel* label0, QLabel* label1) {
    switch (mode) {
    case 0:
        // Both labels are needed before anything is copied; a missing one is reported, and the
        // call still answers true.
        if (!label0 || !label1) {
            ShowPlainMessage(
                QStringLiteral("Error !\nPlease contact the authors.\nCmLabBlockUI, label missing"));
            return true;
        }
        // A label 0 owned by another widget is reported, but the setup goes on.
        if (label0->parentWidget() != window)
            ShowPlainMessage(QStringLiteral(
                "Error !\nPlease contact the authors.\nLabBlockUI, LabBlockUI(0).Parent is not Nil"));
        // Label 1 takes label 0's name plus "1", so "LabBlockUI" gives "LabBlockUI1". It also
        // takes label 0's geometry, so it lies over it, and a single space; label 0 is blanked
        // too.
        label1->setObjectName(label0->objectName() + QStringLiteral("1"));
        label1->setText(QStringLiteral(" "));
        label1->setGeometry(label0->geometry());
        label0->setText(QStringLiteral(" "));
        return true;
    case 1:
    case 2:
        return true;
    default:
        ShowPlainMessage(
            QStringLiteral("Error !\nPlease contact the authors.\nCmLabBlockUI, Which case ? TampNbre = ") +
            QString::number(mode));
        return true;
    }
}

void DecPosCtrl(QWidget* window) {
    if (!window) return;
    const QList<QWidget*> controls = window->findChildren<QWidget*>();
    for (QWidget* control : controls) {
        // findChildren searches every descendant, so nested sliders and bars move too; other
        // controls stay where they are.
        if (qobject_cast<QSlider*>(control))
            control->move(control->x(), control->y() + 2);
        else if (qobject_cast<QProgressBar*>(control))
            control->move(control->x(), control->y() + 3);
    }
}

void CtrlFenetrOuv(const QList<QWidget*>& windows) {
    // Open windows in the order their native windows were made.
    const QWindowList order = QGuiApplication::topLevelWindows();
    QList<QWidget*> open;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Hidden windows and those the caller lists are not reported.
        if (!w->isVisible() || windows.contains(w)) continue;
        const Qt::WindowType type = w->windowType();
        // Popups, tooltips, desktop and splash windows do not count as open windows.
        if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop || type == Qt::SplashScreen)
            continue;
        open.append(w);
    }
    // A widget with no native window in Qt's list sorts first, at index -1. The stable sort keeps
    // ties in topLevelWidgets order.
    std::stable_sort(open.begin(), open.end(), [&order](QWidget* a, QWidget* b) {
        return order.indexOf(a->windowHandle()) < order.indexOf(b->windowHandle());
    });
    QString collected;
    for (QWidget* w : open)
        collected += QStringLiteral("\n \u2022 '") + w->windowTitle() + QStringLiteral("'");
    // Nothing is shown when every open window was listed.
    if (!collected.isEmpty())
        ShowPlainMessage(QStringLiteral("Error ! Please contact the authors, PrefsCharger, Windows launched "
                                        "before read AffHelpTag !") +
                         collected);
}

// Does nothing, so a window's closing has no effect here.
void WAcrashWinClose(QWidget*) {}

} // namespace brixolan::Fncts

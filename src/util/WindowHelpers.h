#pragma once

// The module's helpers over windows and their controls.

#include <QList>

class QWidget;
class QLabel;

namespace brixolan::Fncts {

// Mode 0 sets up label 1 of a window's LabBlockUI pair from label 0; mode 1
// and 2 change nothing; any other mode is a developer error. Always True.
bool CmLabBlockUI(int mode, QWidget* window, QLabel* label0, QLabel* label1);
// Moves every slider 2 points and every progress bar 3 points down.
void DecPosCtrl(QWidget* window);
// Developer error naming every open window that is not in `windows`.
void CtrlFenetrOuv(const QList<QWidget*>& windows);
// The hook every window's closing calls.
void WAcrashWinClose(QWidget* window);

} // namespace brixolan::Fncts

#pragma once

// The colour-picker host: a small blank modal window laid over the colour
// swatch of the preferences window. It runs the system colour picker from its
// own timer while it is the open modal window, keeps the answer as colour
// text and closes itself; GetColor returns that text.

#include "dialogs/DialogFrame.h"

#include <QColor>

class QTimer;

namespace brixolan {

class WinModal : public DialogFrame {
    Q_OBJECT
public:
    explicit WinModal(QWidget* parent = nullptr);
    ~WinModal() override;

    // The open host, or a new one (over the preferences window when it is open).
    static WinModal& get();
    // The open host, nullptr when there is none.
    static WinModal* current();

    QString TpHexCol;     // the picked colour as colour text; empty when cancelled
    QColor TpColG;        // the colour handed to the picker, then the one picked
    QString TpTxtPromptG; // the picker's prompt
    bool TpDrapAlphaG = false;

    QTimer* TimerCol() const { return m_timerCol; }
    void TimerCol_Action();

    // Covers the screen rectangle (left, top, width, height), shows itself
    // modally, runs the picker and returns the colour text ("" when cancelled).
    // The host is gone once it returns.
    QString GetColor(const QColor& initial, const QString& prompt, bool alpha, qint16 left, qint16 top,
                     qint16 width, qint16 height);

    // Where the host goes for a requested rectangle: kept on the screen that
    // holds the rectangle, its top at least 60 points below that screen's top.
    static QRect hostGeometry(const QRect& requested, const QList<QRect>& screens);

    bool Event_CancelClosing(bool quitting) override;
    // The host has no activation handler.
    void Event_Activated() override {}

protected:
    void Event_Opening() override;

private:
    QTimer* m_timerCol = nullptr;
};

} // namespace brixolan

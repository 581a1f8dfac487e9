#pragma once

// The small floating control window: shows, while the current row is being
// composed, the key pegs it would get.

#include "util/LabBlockUI.h"

#include <QImage>
#include <climits>
#include <QPoint>
#include <QWidget>

class QLabel;

namespace brixolan {

class WinMain;

class WinControle : public QWidget {
    Q_OBJECT
public:
    explicit WinControle(QWidget* parent = nullptr);
    ~WinControle() override;

    // The open control window, nullptr when there is none. Never creates one.
    static WinControle* current();
    // The control window: the open one, or a new one that is shown (and so opens).
    static WinControle& get();

    // The picture the game draws the row and its pegs into; shown by the canvas.
    QImage BufferWCtrl;

    static constexpr int kWidth = 212;
    static constexpr int kHeight = 78;

    QWidget* CanvControle() const { return m_canvas; }
    QLabel* LabBlockUI(qint64 index) const { return m_labBlockUI ? m_labBlockUI->member(int(index)) : nullptr; }

    void Layout();
    void CreateControls();
    void LabBlockUI_Opening(QLabel* label);
    void Event_Opening();
    // True keeps the window open.
    bool Event_CancelClosing(bool quitting);
    void Event_Moved();
    void Event_Activated();
    // Places the window beside the main window, on the first display.
    void RePosFenetr(bool follow, bool defaultPlace);
    // Repaints the canvas from BufferWCtrl.
    void RefreshCanvas();

    // The remembered offsets to the main window, shared by every window for
    // the life of the program (tests reset them).
    struct Offsets {
        qint16 DecalageL = 0;
        qint16 DecalageT = 0;
        qint16 MemWMw = 0;
        qint16 MemWMh = 0;
    };
    static Offsets& offsets();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Opens now, and shows once the main window has shown.
    void openBeforeTheMainWindow(WinMain& wm);
    // The window's opening work, done once whichever way it opens.
    void openOnce();

    QWidget* m_canvas = nullptr;
    brixolan::LabBlockUI* m_labBlockUI = nullptr;
    bool m_opened = false;
    // Where RePosFenetr last put the window: a move event to this place is
    // our own move, not the player's.
    QPoint m_placedAt{INT_MIN, INT_MIN};
};

} // namespace brixolan

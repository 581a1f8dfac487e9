#pragma once

// The frame shared by the program's modal dialogs. A dialog holds the board
// (ModalHoldsBoard) from its opening to its close decision. It
// closes only through its own buttons: every other way (the window system's
// close command, quitting, reject(), done()) is refused with one beep.
// Return presses the dialog's default button and Escape its cancel button,
// whatever has focus.

#include "util/BoardIdle.h"
#include "util/LabBlockUI.h"

#include <memory>
#include <optional>

#include <QDialog>

class QLabel;
class QPushButton;

namespace brixolan {

class DialogFrame : public QDialog {
    Q_OBJECT
public:
    explicit DialogFrame(QWidget* parent = nullptr);
    ~DialogFrame() override;

    bool DrapMovableModal = false;
    // Fncts::DrapMenu as the dialog found it at its opening; False before the
    // opening and after the close decision.
    bool DrapMenuTemp() const { return m_boardHold && m_boardHold->kept(); }

    // Shows the dialog modally; returns when it has closed. The dialog may be
    // gone afterwards: touch nothing of it after the call.
    void ShowModal();
    // Asks the dialog to close; it closes only when the close decision accepts.
    void Close();
    // The close decision accepted: the dialog is closed or closing, and waits
    // only for its deletion. Accessors then count it as gone.
    bool closeAccepted() const { return m_closeAccepted; }

    QLabel* LabBlockUI(qint64 index) const { return m_labBlockUI ? m_labBlockUI->member(int(index)) : nullptr; }
    void LabBlockUI_Opening(QLabel*) {
        if (m_labBlockUI) m_labBlockUI->opening();
    }

    // True refuses the close.
    virtual bool Event_CancelClosing(bool quitting);
    virtual void Event_Activated();

    // The button Return presses, and the one Escape presses (none: Escape does nothing).
    virtual QPushButton* defaultButton() const { return nullptr; }
    virtual QPushButton* cancelButton() const { return nullptr; }

    // The left and top of a dialog of that size under the main window:
    // 30 points below its top, centred on it, kept on the screen that holds it.
    static QPoint placementUnder(const QRect& mainWindow, const QSize& dialog, const QRect& screen);
    // The screen rectangle of the main window's board (its content area, below
    // the menu bar); null when there is no main window.
    static QRect mainWindowBoard();
    // The full geometry of the screen that holds the board (display 0 when none does).
    static QRect mainWindowScreen();
    // The screen that holds the rectangle's centre, else the one it overlaps
    // most, else display 0.
    static QRect screenHolding(const QRect& r, const QList<QRect>& screens);

protected:
    // Runs once, when the dialog is first shown.
    virtual void Event_Opening() = 0;
    // Opening steps shared by the dialogs.
    void adjustControls();
    void placeUnderMainWindow();
    // The dialog is open: it refuses every close but its own, and holds the board.
    void beginModal();
    // Sets the title, the fixed content size and a frame with no title-bar buttons.
    void setFrame(const QString& title, int width, int height);
    // Closing by a button: clears DrapMovableModal and closes.
    void FermeFentr();

    // Element 0 is made with the controls (createLabBlockUI), element 1 at opening.
    void createLabBlockUI() { m_labBlockUI = std::make_unique<brixolan::LabBlockUI>(this); }
    std::unique_ptr<brixolan::LabBlockUI> m_labBlockUI;

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

public:
    void done(int result) override;

private:
    bool handleKey(QKeyEvent* key);
    bool m_opened = false;
    bool m_closeAccepted = false;
    // From the opening to the close decision.
    std::optional<ModalHoldsBoard> m_boardHold;
};

// The one open dialog of class D: registered while it is built, forgotten
// when it is deleted. A dialog closed but waiting for its deletion no longer
// counts, so opening again makes a new one rather than running a modal loop
// on a dialog about to go away.
template <typename D>
class OpenDialog {
public:
    static D* current() { return s_open && !s_open->closeAccepted() ? s_open : nullptr; }
    static D& get() {
        if (!current()) new D();
        return *s_open;
    }
    static void opened(D* dialog) { s_open = dialog; }
    static void gone(D* dialog) {
        if (s_open == dialog) s_open = nullptr;
    }

private:
    static inline D* s_open = nullptr;
};

} // namespace brixolan

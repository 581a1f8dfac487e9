#pragma once

// The board's idle flag (Fncts::DrapMenu) and the hold a modal puts on it.

namespace brixolan {

// Reads True while the board is idle (commands, keys and board input are
// accepted). While a modal holds the board it reads False whatever is written
// (see ModalHoldsBoard).
class BoardIsIdle {
public:
    operator bool() const { return m_idle && m_holds == 0; }
    BoardIsIdle& operator=(bool idle) {
        m_idle = idle;
        return *this;
    }

private:
    friend class ModalHoldsBoard;
    bool m_idle = false; // as last written
    int m_holds = 0;     // modals up
};

namespace Fncts {
// The board's idle flag, read and written under this name everywhere.
inline BoardIsIdle DrapMenu;
} // namespace Fncts

// The one way a modal (a message box, a developer message, a file dialog, the
// wait for a sound, a dialog frame, the update reader) holds the board: busy
// from its start to its end. While any modal is up the flag reads False, even
// once a chain that ended under it has made the board idle: a document handed
// over meanwhile is refused. When the last modal closes the board is idle if
// it was idle when the first one opened or was made idle meanwhile: a stale
// False put back would lock the board for good. A scope holds it from its
// start; a dialog frame from its opening to its close decision.
class ModalHoldsBoard {
public:
    ModalHoldsBoard() : m_kept(Fncts::DrapMenu) { ++Fncts::DrapMenu.m_holds; }
    ~ModalHoldsBoard() {
        if (Fncts::DrapMenu.m_holds > 0) --Fncts::DrapMenu.m_holds;
        Fncts::DrapMenu.m_idle = Fncts::DrapMenu.m_idle || m_kept;
    }
    ModalHoldsBoard(const ModalHoldsBoard&) = delete;
    ModalHoldsBoard& operator=(const ModalHoldsBoard&) = delete;
    // The flag as the modal found it.
    bool kept() const { return m_kept; }

private:
    const bool m_kept;
};

} // namespace brixolan

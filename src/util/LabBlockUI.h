#pragma once

// The hidden label pair every window carries. Member 0 is made with the
// window; the window's opening calls opening(), which adds member 1 through
// Fncts::CmLabBlockUI. Nothing ever shows them.

#include <QList>

class QLabel;
class QWidget;

namespace brixolan {

class LabBlockUI {
public:
    // Makes the design member 0 on `window`: "LabBlockUI", 0, 0, 16 x 16,
    // text "UI" centred in red, hidden.
    explicit LabBlockUI(QWidget* window);

    // The opening handler: completes the set to two members once.
    void opening();

    int count() const { return int(m_members.size()); }
    QLabel* member(int index) const { return index >= 0 && index < count() ? m_members[index] : nullptr; }
    // Adds a member copied from the design member (the platform's control-set
    // "new member"); opening() uses it for member 1.
    QLabel* addMember();

private:
    QWidget* m_window;
    QList<QLabel*> m_members;
};

} // namespace brixolan

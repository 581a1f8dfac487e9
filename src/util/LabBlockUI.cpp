/*
 * Gives a window hidden red "UI" labels: member 0 is made with the object, and opening() adds
 * member 1, handing the window and both labels to Fncts::CmLabBlockUI.
 */
#include "util/LabBlockUI.h"

#include "core/report/Alerts.h"
#include "util/WindowHelpers.h"

#include <QLabel>
#include <QPalette>

namespace brixolan {

namespace {

QLabel* makeDesignLabel(QWidget* window) {
    auto* label = new QLabel(QStringLiteral("UI"), window);
    label->setObjectName(QStringLiteral("LabBlockUI"));
    label->setGeometry(0, 0, 16, 16);
    label->setAlignment(Qt::AlignCenter);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, QColor(255, 0, 0));
    label->setPalette(pal);
    label->setEnabled(true);
    label->setWordWrap(false);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->hide();
    return label;
}

} // namespace

LabBlockUI::LabBlockUI(QWidget* window) : m_window(window) {
    m_members.append(makeDesignLabel(window));
}

QLabel* LabBlockUI::addMember() {
    // Each label takes the window as its Qt parent, which deletes it along with the window; the
    // list only keeps pointers.
    QLabel* label = makeDesignLabel(m_window);
    m_members.append(label);
    return label;
}

void LabBlockUI::opening() {
    // With two members the call does nothing, so repeated openings never add a third; with more
    // than two it only shows a plain message.
    if (count() < 2) {
        QLabel* label1 = addMember();
        Fncts::CmLabBlockUI(0, m_window, m_members[0], label1);
    } else if (count() > 2) {
        Fncts::ShowPlainMessage(
            QStringLiteral("Error !\nPlease contact the authors.\nLabBlockUI, LabBlockUI(2) is not Nil"));
    }
}

} // namespace brixolan

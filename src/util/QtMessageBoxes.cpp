#include "util/QtPlatform.h"

#include "core/values/TextParts.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace brixolan {

namespace {

// Qt's box answers its close control with the escape button; ours answers
// with none of its buttons (0), like a box closed because the program quits.
class AnswerBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void closeEvent(QCloseEvent* event) override { QDialog::closeEvent(event); }

    // Qt sizes a message box to its whole text, however tall: on a small
    // screen its buttons would lie out of reach. It keeps as much of its
    // text as leaves it within the screen's work area.
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event); // sizes the box to its text
        const QScreen* where = screen();
        if (!where) return;
        // The frame may not be known before the window is mapped: leave
        // at least a title bar's height for it.
        const int frame = qMax(frameGeometry().height() - geometry().height(),
                               style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
        const int room = where->availableGeometry().height() - frame;
        if (height() <= room) return;
        const QString whole = text();
        // The longest start of the text that fits (its first `fits`
        // characters, cut back to a line end), found by halving.
        qsizetype fits = 0, tooMany = whole.size();
        while (tooMany - fits > 1) {
            const qsizetype mid = (fits + tooMany) / 2;
            setText(cutAt(whole, mid)); // resizes the box
            if (height() <= room)
                fits = mid;
            else
                tooMany = mid;
        }
        setText(cutAt(whole, fits));
        adjustPosition(parentWidget()); // placed while it was taller
    }

private:
    static QString cutAt(const QString& text, qsizetype end) {
        const qsizetype lineEnd = end > 0 ? text.lastIndexOf(QLatin1Char('\n'), end - 1) : -1;
        return Fncts::CutWithEllipsis(text, lineEnd > 0 ? lineEnd : end);
    }
};

class QtMessageBoxes final : public IMessageBoxes {
public:
    int dialogBox(const DialogBoxRequest& request) override {
        AnswerBox box(Platform::transientParent());
        box.setWindowModality(Qt::ApplicationModal);
        box.setWindowTitle(QString());
        switch (request.icon) {
        case 0:
            box.setIcon(QMessageBox::Information);
            break;
        case 1:
            box.setIcon(QMessageBox::Warning);
            break;
        case 2:
            box.setIcon(QMessageBox::Question);
            break;
        case 3:
            box.setIcon(QMessageBox::Critical);
            break;
        default:
            box.setIcon(QMessageBox::NoIcon);
            break;
        }
        box.setText(request.message);
        box.setTextFormat(Qt::PlainText);

        QAbstractButton* action = request.actionCaption.isEmpty()
                                      ? box.addButton(QMessageBox::Ok)
                                      : box.addButton(request.actionCaption, QMessageBox::AcceptRole);
        QAbstractButton* cancel = nullptr;
        QAbstractButton* alternate = nullptr;
        if (!request.cancelCaption.isEmpty())
            cancel = box.addButton(request.cancelCaption, QMessageBox::RejectRole);
        if (!request.alternateCaption.isEmpty())
            alternate = box.addButton(request.alternateCaption, QMessageBox::DestructiveRole);
        if (cancel && request.cancelByDefault) {
            // The action's access key is its first letter, which a message
            // box takes with or without Alt.
            action->setText(QLatin1Char('&') +
                            QString(request.actionCaption).replace(QLatin1Char('&'), QStringLiteral("&&")));
            box.setDefaultButton(qobject_cast<QPushButton*>(cancel));
        } else {
            box.setDefaultButton(qobject_cast<QPushButton*>(action));
        }
        // Escape answers "cancel" when there is one; otherwise Qt's choice.
        if (cancel) box.setEscapeButton(cancel);
        if (request.textSelectable) box.setTextInteractionFlags(Qt::TextSelectableByMouse);

        box.exec();
        QAbstractButton* pressed = box.clickedButton();
        if (pressed && pressed == action) return 1;
        if (pressed && pressed == cancel) return 2;
        if (pressed && pressed == alternate) return 3;
        return 0;
    }

    void plainMessage(const QString& text) override {
        QMessageBox box(Platform::transientParent());
        box.setWindowModality(Qt::ApplicationModal);
        box.setTextFormat(Qt::PlainText);
        box.setText(text);
        box.addButton(QMessageBox::Ok);
        box.exec();
    }
};

} // namespace

IMessageBoxes& QtPlatform::messageBoxes() {
    static QtMessageBoxes qt;
    return qt;
}

} // namespace brixolan

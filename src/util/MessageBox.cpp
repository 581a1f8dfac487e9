/*
 * Builds a DialogBoxRequest from the captions and traits, hands it to the platform's message
 * boxes, and narrows the answer to a button that was shown. DrapDiagBox and the board hold stay
 * set from entry until the return.
 */
#include "util/MessageBox.h"

#include "core/report/Alerts.h"
#include "util/BoardIdle.h"
#include "util/Fncts.h"
#include "util/Platform.h"

namespace brixolan::Fncts {

int MyDialogBox(const QString& message, const QString& explanation, const QString& actionCaption,
                const QString& cancelCaption, const QString& alternateCaption, int icon, int traits) {
    DrapDiagBox = true;
    const ModalHoldsBoard hold;

    // An empty action caption only raises the plain alert: the box is still shown.
    if (actionCaption.isEmpty())
        ShowPlainMessage(QStringLiteral("Error !\nPlease contact the authors.\nMy DialogBox, BtnAct = ''"));

    DialogBoxRequest request;
    QString text = message;
    // Message "A" and explanation "B" give "A\n \nB"; when both are empty the text becomes a
    // single space.
    if (!explanation.isEmpty())
        text = message.isEmpty() ? explanation : message + QStringLiteral("\n \n") + explanation;
    request.message = text.isEmpty() ? QStringLiteral(" ") : text;
    request.actionCaption = actionCaption;
    request.cancelCaption = cancelCaption;
    request.alternateCaption = alternateCaption;
    request.icon = icon;
    // Cancel can be the default only when its button is shown.
    request.cancelByDefault = (traits & BoxCancelByDefault) && !cancelCaption.isEmpty();
    request.textSelectable = (traits & BoxTextSelectable) != 0;

    int answer = Platform::messageBoxes().dialogBox(request);
    // Only buttons that were shown can answer.
    if ((answer == RepCancel && cancelCaption.isEmpty()) ||
        (answer == RepAlternate && alternateCaption.isEmpty()) || answer < RepNone || answer > RepAlternate)
        answer = RepNone;
    DrapDiagBox = false;
    return answer;
}

} // namespace brixolan::Fncts

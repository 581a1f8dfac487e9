// The program's message box: text folding, buttons, answers, and the idle
// flag it holds while it is up, as every other modal does; plus the real Qt
// box under offscreen.

#include "DialogFailsafe.h"
#include "TestMain.h"
#include "core/report/Alerts.h"
#include "dialogs/WinInfos.h"
#include "dialogs/WinModal.h"
#include "dialogs/WinNouvPart.h"
#include "dialogs/WinPrefs.h"
#include "documents/SavedGames.h"
#include "util/BoardIdle.h"
#include "util/Fncts.h"
#include "util/MessageBox.h"
#include "audio/Sound.h"
#include "audio/SoundPlay.h"

#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

using namespace brixolan;
using brixolan::test::FakePlatform;

// Each test drives Fncts::MyDialogBox and its siblings through the fake platform's boxes, files
// and clock, except the realBox tests, which install the Qt box for one call.
class TestDialogBox : public QObject {
    Q_OBJECT
private slots:
    // Runs before every row, so scripted answers, hooks and the Fncts flags never leak from one
    // row into the next.
    void init() {
        FakePlatform::instance().reset();
        Fncts::resetModuleState();
    }

    void foldsTheExplanation_data();
    void foldsTheExplanation();
    void answerMapping_data();
    void answerMapping();
    void emptyActionCaptionIsADeveloperError();
    void holdsTheIdleFlagAndRestoresIt_data();
    void holdsTheIdleFlagAndRestoresIt();
    void nestedBoxRestoresTheOuterValue_data();
    void nestedBoxRestoresTheOuterValue();
    void developerMessagesAreWholeTexts();

    void realBox_data();
    void realBox();
    void realBoxTraits_data();
    void realBoxTraits();
};

// The folding rule: message, then "\n \n", then explanation; an empty side is dropped, and two
// empty sides give a single space.
void TestDialogBox::foldsTheExplanation_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("explanation");
    QTest::addColumn<QString>("shown");
    QTest::newRow("both") << "A"
                          << "B"
                          << "A\n \nB";
    QTest::newRow("explanation only") << ""
                                      << "B"
                                      << "B";
    QTest::newRow("message only") << "A"
                                  << ""
                                  << "A";
    QTest::newRow("neither") << ""
                             << ""
                             << " ";
}

void TestDialogBox::foldsTheExplanation() {
    QFETCH(QString, message);
    QFETCH(QString, explanation);
    QFETCH(QString, shown);
    auto& boxes = FakePlatform::instance().boxes;
    Fncts::MyDialogBox(message, explanation, QStringLiteral("Ok"), QString(), QString(), 0);
    QCOMPARE(boxes.requests.size(), 1);
    QCOMPARE(boxes.requests[0].message, shown);
    // The explanation always reaches the box inside the message, so the request's own explanation
    // field stays empty.
    QCOMPARE(boxes.requests[0].explanation, QString());
}

// `pressed` is the button index scripted into the fake box; `result` is what MyDialogBox must
// return. Pressing a button whose caption is empty counts as no button (0).
void TestDialogBox::answerMapping_data() {
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("alternate");
    QTest::addColumn<int>("pressed");
    QTest::addColumn<int>("result");
    QTest::newRow("action") << "Annuler"
                            << "Ne pas enregistrer" << 1 << 1;
    QTest::newRow("cancel") << "Annuler"
                            << "Ne pas enregistrer" << 2 << 2;
    QTest::newRow("alternate") << "Annuler"
                               << "Ne pas enregistrer" << 3 << 3;
    QTest::newRow("alternate without cancel") << ""
                                              << "FAQ" << 3 << 3;
    QTest::newRow("closed on no button") << "Annuler"
                                         << "" << 0 << 0;
    QTest::newRow("hidden cancel cannot answer") << ""
                                                 << "" << 2 << 0;
    QTest::newRow("hidden alternate cannot answer") << "Annuler"
                                                    << "" << 3 << 0;
}

void TestDialogBox::answerMapping() {
    QFETCH(QString, cancel);
    QFETCH(QString, alternate);
    QFETCH(int, pressed);
    QFETCH(int, result);
    auto& boxes = FakePlatform::instance().boxes;
    boxes.answers.append(pressed);
    QCOMPARE(Fncts::MyDialogBox(QStringLiteral("?"), QString(), QStringLiteral("Enregistrer"), cancel,
                                alternate, 0),
             result);
    // The captions reach the box unchanged, empty ones included.
    const DialogBoxRequest& r = boxes.requests.last();
    QCOMPARE(r.actionCaption, QStringLiteral("Enregistrer"));
    QCOMPARE(r.cancelCaption, cancel);
    QCOMPARE(r.alternateCaption, alternate);
}

void TestDialogBox::emptyActionCaptionIsADeveloperError() {
    auto& boxes = FakePlatform::instance().boxes;
    QString plainShownFirst;
    // Runs while the box is up, so reading the first plain text then shows the developer message
    // was shown before the box itself.
    boxes.whileShown = [&](const DialogBoxRequest&) -> std::optional<int> {
        plainShownFirst = boxes.plainTexts.value(0);
        return std::nullopt;
    };
    // With no answer scripted and the hook returning nullopt, the call still returns 1.
    QCOMPARE(Fncts::MyDialogBox(QStringLiteral("m"), QString(), QString(), QString(), QString(), 1), 1);
    QCOMPARE(plainShownFirst,
             QStringLiteral("Error !\nPlease contact the authors.\nMy DialogBox, BtnAct = ''"));
    // The developer message goes to plainTexts, so only the box itself is recorded as a request.
    QCOMPARE(boxes.requests.size(), 1);
}

// Every modal that holds the board busy (the box, a developer message, the
// file dialogs, a wait for a sound, the dialogs and the colour-picker host)
// gives the flag back the same way: as it was at the opening, unless the
// board became idle while it was up (a chain that ended under it), which then
// stays idle: a stale False put back would lock the board. A dialog gives it
// back in its close decision.
void TestDialogBox::holdsTheIdleFlagAndRestoresIt_data() {
    // Nine modals times three rows give 27 rows; e.g. "sound wait, made idle while up" starts busy
    // (false), turns idle under the modal and must end idle (true).
    QTest::addColumn<QString>("modal");
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("madeIdleWhileUp");
    QTest::addColumn<bool>("after");
    for (const char* modal : {"box", "developer message", "load dialog", "save dialog", "sound wait",
                              "new-game dialog", "preferences window", "about box", "colour-picker host"}) {
        QTest::addRow("%s, idle board", modal) << QString::fromLatin1(modal) << true << false << true;
        QTest::addRow("%s, busy board", modal) << QString::fromLatin1(modal) << false << false << false;
        QTest::addRow("%s, made idle while up", modal) << QString::fromLatin1(modal) << false << true << true;
    }
}

void TestDialogBox::holdsTheIdleFlagAndRestoresIt() {
    QFETCH(QString, modal);
    QFETCH(bool, before);
    QFETCH(bool, madeIdleWhileUp);
    QFETCH(bool, after);
    auto& fp = FakePlatform::instance();
    Fncts::DrapMenu = before;
    // `seen` makes whileUp run once, from whichever hook fires first, so later hooks of the same
    // modal cannot overwrite what was recorded.
    bool menuWhileUp = true, menuOnceMadeIdle = false, diagWhileUp = false, seen = false;
    const auto whileUp = [&] {
        if (seen) return;
        seen = true;
        menuWhileUp = Fncts::DrapMenu;
        diagWhileUp = Fncts::DrapDiagBox;
        // A chain that ends under the modal: the board stays busy while it is up.
        if (madeIdleWhileUp) Fncts::DrapMenu = true;
        // Read back at once after the assignment; the test expects false here and true only after
        // the modal has closed.
        menuOnceMadeIdle = Fncts::DrapMenu;
    };
    fp.boxes.whileShown = [&](const DialogBoxRequest&) -> std::optional<int> {
        whileUp();
        return std::nullopt;
    };
    // Each hook covers one kind of modal: the box, a plain developer message, the file dialogs and
    // the clock step taken while a sound is waited for.
    fp.boxes.whilePlainShown = [&](const QString&) { whileUp(); };
    fp.files.whileShown = whileUp;
    fp.clock.onStep = whileUp;
    // A dialog is up once its modal loop runs; it then closes by its own road.
    QTimer answerer;
    answerer.setSingleShot(true);
    // A 0 ms timer first fires inside the dialog's own modal loop, so activeModalWidget is the
    // dialog by then; for the other modals it finds no dialog and does nothing.
    answerer.start(0);
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<DialogFrame*>(QApplication::activeModalWidget());
        if (!dialog) return;
        whileUp();
        // The colour-picker host is closed by stopping its timer and running that timer's action
        // by hand; other dialogs are closed by cancel, or by their default button when there is no
        // cancel.
        if (auto* host = qobject_cast<WinModal*>(dialog)) {
            host->TimerCol()->stop();
            host->TimerCol_Action();
        } else {
            (dialog->cancelButton() ? dialog->cancelButton() : dialog->defaultButton())->click();
        }
    });
    const auto failsafe = test::dialogFailsafe();
    // DrapDiagBox is expected to be set only under the box, the two file dialogs and the
    // colour-picker host.
    bool diagExpected = true;
    if (modal == QLatin1String("box")) {
        Fncts::MyDialogBox(QStringLiteral("m"), QString(), QStringLiteral("Ok"), QString(), QString(), 0);
    } else if (modal == QLatin1String("developer message")) {
        Fncts::ShowDevError(QStringLiteral("MajMenuOptions, NoNiveau = 7"));
        diagExpected = false;
    } else if (modal == QLatin1String("load dialog")) {
        Fncts::MyDialogLoad(QString(), QStringLiteral("t"), QString());
    } else if (modal == QLatin1String("save dialog")) {
        Fncts::MyDialogSave(QString(), QStringLiteral("t"), QString(), QStringLiteral("n"));
    } else if (modal == QLatin1String("sound wait")) {
        fp.sounds.durationMs = 100;
        Fncts::PlayT(Sound::load(QStringLiteral("Zoum"), QStringLiteral("/res/Zoum.wav")), true);
        diagExpected = false;
    } else if (modal == QLatin1String("colour-picker host")) {
        WinModal::get().GetColor(QColor(1, 2, 3), QStringLiteral("p"), false, 100, 100, 28, 14);
    } else {
        diagExpected = false;
        if (modal == QLatin1String("new-game dialog"))
            WinNouvPart::get().ShowModal();
        else if (modal == QLatin1String("preferences window"))
            WinPrefs::get().ShowModal();
        else
            WinInfos::get().ShowModal();
    }
    // Runs the deleteLater deletions still queued, so closed dialogs are destroyed before the
    // flags are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(seen);
    QCOMPARE(menuWhileUp, false);
    QCOMPARE(menuOnceMadeIdle, false);
    QCOMPARE(diagWhileUp, diagExpected);
    QCOMPARE(Fncts::DrapMenu, after);
    // Whatever the modal, DrapDiagBox is false again once it has closed.
    QCOMPARE(Fncts::DrapDiagBox, false);
}

void TestDialogBox::nestedBoxRestoresTheOuterValue_data() {
    QTest::addColumn<bool>("idle");
    QTest::newRow("idle board") << true;
    QTest::newRow("a chain ends under the inner box") << false;
}

// Traced: the outer hook raises depth to 1 and opens the inner box; the inner hook, with depth 1,
// turns the board idle in the chain row, raises depth to 2 and returns nullopt, so the scripted 2
// answers it. The outer hook then returns 3 in place of its scripted 1.
void TestDialogBox::nestedBoxRestoresTheOuterValue() {
    QFETCH(bool, idle);
    auto& boxes = FakePlatform::instance().boxes;
    Fncts::DrapMenu = idle;
    bool menuAfterInner = true;
    int depth = 0;
    boxes.whileShown = [&](const DialogBoxRequest&) -> std::optional<int> {
        if (depth == 1 && !idle) Fncts::DrapMenu = true; // its last step, under the inner box
        if (++depth == 1) {
            const int inner = Fncts::MyDialogBox(QStringLiteral("inner"), QString(), QStringLiteral("Ok"),
                                                 QStringLiteral("Annuler"), QString(), 0);
            menuAfterInner = Fncts::DrapMenu;
            return inner == 2 ? 3 : 0; // the outer answer tells the inner one
        }
        return std::nullopt;
    };
    boxes.answers = {1, 2}; // outer scripted 1, inner 2
    const int outer = Fncts::MyDialogBox(QStringLiteral("outer"), QString(), QStringLiteral("Ok"), QString(),
                                         QStringLiteral("Autre"), 0);
    QCOMPARE(outer, 3);
    // The inner box gives back the outer box's busy value, not the idle one set under it.
    QCOMPARE(menuAfterInner, false); // busy while the outer box is up
    QCOMPARE(Fncts::DrapMenu, true); // idle once the last box has closed
    QCOMPARE(boxes.requests.size(), 2);
    QCOMPARE(boxes.requests[1].message, QStringLiteral("inner"));
}

void TestDialogBox::developerMessagesAreWholeTexts() {
    auto& fp = FakePlatform::instance();
    Fncts::DrapMenu = true;
    // ShowDevError puts "Error ! Please contact the authors.\n" in front of its text;
    // ShowPlainMessage shows its text as given.
    Fncts::ShowDevError(QStringLiteral("VibrerCapot, DrapMenu should be False !"));
    Fncts::ShowPlainMessage(QStringLiteral("Error ! Please contact the authors, CreerCoordPionsPioch\nx"));
    QCOMPARE(fp.boxes.plainTexts,
             (QStringList{QStringLiteral(
                              "Error ! Please contact the authors.\nVibrerCapot, DrapMenu should be False !"),
                          QStringLiteral("Error ! Please contact the authors, CreerCoordPionsPioch\nx")}));
    // Neither call goes through MyDialogBox, so no box request is recorded.
    QVERIFY(fp.boxes.requests.isEmpty());
    QCOMPARE(Fncts::DrapMenu, true); // given back once the message is closed
}

// ---- the Qt box ---------------------------------------------------------------

void TestDialogBox::realBox_data() {
    // Icons 0 to 3 map to Information, Warning, Question and Critical; 4 and -1, outside that
    // range, both give no icon.
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("expectedIcon");
    QTest::addColumn<QString>("press"); // caption of the button to click, or "Escape"
    QTest::addColumn<int>("result");
    QTest::newRow("note, action") << 0 << int(QMessageBox::Information) << "Lire" << 1;
    QTest::newRow("caution, alternate") << 1 << int(QMessageBox::Warning) << "FAQ" << 3;
    QTest::newRow("question, cancel") << 2 << int(QMessageBox::Question) << "Fermer" << 2;
    QTest::newRow("stop, escape = cancel") << 3 << int(QMessageBox::Critical) << "Escape" << 2;
    // The close control presses no button (Qt's own box would press the
    // escape button, here "Fermer").
    QTest::newRow("close control") << 0 << int(QMessageBox::Information) << "Close" << 0;
    QTest::newRow("no icon") << 4 << int(QMessageBox::NoIcon) << "Lire" << 1;
    QTest::newRow("negative icon") << -1 << int(QMessageBox::NoIcon) << "FAQ" << 3;
}

void TestDialogBox::realBox() {
    QFETCH(int, icon);
    QFETCH(int, expectedIcon);
    QFETCH(QString, press);
    QFETCH(int, result);
    // A null message-box interface makes the next MyDialogBox show a real QMessageBox.
    Platform::install(static_cast<IMessageBoxes*>(nullptr)); // the Qt box
    QString seenText;
    QStringList seenCaptions;
    int seenIcon = -99;
    Qt::WindowModality seenModality = Qt::NonModal;
    // Fires inside the box's own loop, reads what it shows, then answers by key, by closing it, or
    // by clicking the button with the wanted caption.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        seenText = box->text();
        seenIcon = int(box->icon());
        seenModality = box->windowModality();
        for (QAbstractButton* b : box->buttons())
            seenCaptions.append(b->text());
        if (press == QLatin1String("Escape")) {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        if (press == QLatin1String("Close")) {
            box->close();
            return;
        }
        for (QAbstractButton* b : box->buttons())
            if (b->text() == press) QTest::mouseClick(b, Qt::LeftButton);
    });
    const int answer =
        Fncts::MyDialogBox(QStringLiteral("Texte"), QStringLiteral("Suite"), QStringLiteral("Lire"),
                           QStringLiteral("Fermer"), QStringLiteral("FAQ"), icon);
    // The fake is put back before any comparison, so a failed check cannot leave the Qt box
    // installed for later tests.
    FakePlatform::instance().install();
    QCOMPARE(answer, result);
    // The Qt box folds the explanation with the same "\n \n" as the fake one.
    QCOMPARE(seenText, QStringLiteral("Texte\n \nSuite"));
    QCOMPARE(seenIcon, expectedIcon);
    QCOMPARE(seenModality, Qt::ApplicationModal);
    // Sorted so the check ignores the order in which the box lays out its buttons.
    seenCaptions.sort();
    QCOMPARE(seenCaptions, (QStringList{"FAQ", "Fermer", "Lire"}));
}

namespace {
// A style whose message boxes keep their text from the mouse (Fusion lets
// it be selected).
class TextNotSelectable final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    // Only the message-box text hint is changed; every other hint goes to the wrapped style.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_MessageBox_TextInteractionFlags) return Qt::NoTextInteraction;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};
} // namespace

// A box whose action cannot be undone answers Return with "cancel" and
// gives the action its first letter as access key; a box showing an address
// lets it be selected, to copy, whatever the style.
void TestDialogBox::realBoxTraits_data() {
    QTest::addColumn<int>("traits");
    QTest::addColumn<QString>("defaultCaption");
    QTest::addColumn<QString>("actionText");
    QTest::addColumn<bool>("selectable");
    QTest::newRow("usual") << int(Fncts::BoxUsual) << "Lire"
                           << "Lire" << false;
    QTest::newRow("cancel by default") << int(Fncts::BoxCancelByDefault) << "Fermer"
                                       << "&Lire" << false;
    QTest::newRow("text selectable") << int(Fncts::BoxTextSelectable) << "Lire"
                                     << "Lire" << true;
}

// The wrapped style is built from the current style's name, so a selectable text can only come
// from MyDialogBox itself; the scope guard puts the style back by name even when a check fails.
void TestDialogBox::realBoxTraits() {
    QFETCH(int, traits);
    QFETCH(QString, defaultCaption);
    QFETCH(QString, actionText);
    QFETCH(bool, selectable);
    Platform::install(static_cast<IMessageBoxes*>(nullptr)); // the Qt box
    const QString style = QApplication::style()->name();
    QApplication::setStyle(new TextNotSelectable(style));
    const auto styleBack = qScopeGuard([&style] { QApplication::setStyle(style); });
    QString defaultSeen, actionSeen;
    // Starts as the opposite of the expected value, so a timer that never found the box fails the
    // comparison.
    bool selectableSeen = !selectable;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        if (box->defaultButton()) defaultSeen = box->defaultButton()->text();
        for (QAbstractButton* b : box->buttons())
            if (box->buttonRole(b) == QMessageBox::AcceptRole) actionSeen = b->text();
        selectableSeen = box->textInteractionFlags().testFlag(Qt::TextSelectableByMouse);
        // Rejecting closes the box; only its traits are checked, not its answer.
        box->reject();
    });
    Fncts::MyDialogBox(QStringLiteral("Texte"), QString(), QStringLiteral("Lire"), QStringLiteral("Fermer"),
                       QString(), 0, traits);
    FakePlatform::instance().install();
    QCOMPARE(defaultSeen, defaultCaption);
    QCOMPARE(actionSeen, actionText);
    QCOMPARE(selectableSeen, selectable);
}

BRIXOLAN_TEST_MAIN(TestDialogBox)
#include "tst_dialogbox.moc"

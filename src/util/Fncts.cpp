#include "util/Fncts.h"

#include "util/BoardIdle.h"
#include "util/Platform.h"
// The date of the sources, rewritten by the build when it changes.
#include "BuildStampUtc.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QScopeGuard>
#include <QSlider>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace brixolan::Fncts {

// ---- module state -------------------------------------------------------------

void resetModuleState() {
    DrapMenu = BoardIsIdle(); // busy, and no modal holds it any more
    AinitProg = false;
    DossierPref.clear();
    DefAppEncod.reset();
    AlocaleProg.reset();
    AlertVerAjour = false;
    TexteVerMaJ.clear();
    DrapDiagBox = false;
    ArretUrg = false;
}

// ---- message boxes ------------------------------------------------------------

int MyDialogBox(const QString& message, const QString& explanation, const QString& actionCaption,
                const QString& cancelCaption, const QString& alternateCaption, int icon) {
    DrapDiagBox = true;
    const ModalHoldsBoard hold;

    if (actionCaption.isEmpty())
        ShowPlainMessage(QStringLiteral("Error !\nPlease contact the authors.\nMy DialogBox, BtnAct = ''"));

    DialogBoxRequest request;
    QString text = message;
    if (!explanation.isEmpty())
        text = message.isEmpty() ? explanation : message + QStringLiteral("\n \n") + explanation;
    request.message = text.isEmpty() ? QStringLiteral(" ") : text;
    request.actionCaption = actionCaption;
    request.cancelCaption = cancelCaption;
    request.alternateCaption = alternateCaption;
    request.icon = icon;

    int answer = Platform::messageBoxes().dialogBox(request);
    // Only buttons that were shown can answer.
    if ((answer == RepCancel && cancelCaption.isEmpty()) ||
        (answer == RepAlternate && alternateCaption.isEmpty()) || answer < RepNone || answer > RepAlternate)
        answer = RepNone;
    DrapDiagBox = false;
    return answer;
}

void ShowPlainMessage(const QString& wholeText) {
    const ModalHoldsBoard hold;
    Platform::messageBoxes().plainMessage(wholeText);
}

QString DevErrorText(const QString& detail) {
    return QStringLiteral("Error ! Please contact the authors.\n") + detail;
}

void ShowDevError(const QString& detail) {
    ShowPlainMessage(DevErrorText(detail));
}

// ---- beeps, pauses, sounds ----------------------------------------------------

void BeepNbT(int n) {
    if (n <= 0) return;
    Platform::beeper().beep();
    for (int i = 2; i <= n; ++i) {
        Pause(10, false);
        Platform::beeper().beep();
    }
}

void Pause(int ticks, bool doEvents) {
    IClock& clock = Platform::clock();
    const qint64 end = clock.ticks() + qBound(0, ticks, 0xFFFF);
    for (qint64 now = clock.ticks(); now < end; now = clock.ticks()) {
        if (doEvents) {
            ShowPlainMessage(QStringLiteral(
                "Error ! Please contact the authors, Fncts - Pause should no longer use App.DoEvents !"));
            QCoreApplication::processEvents();
        }
        // Asleep to the end, or a tick at a time between the events.
        clock.sleepUntil(doEvents ? now + 1 : end);
    }
}

namespace {

constexpr int kBurstBudget = 50;
constexpr qint64 kRecoveryTicks = 12;
constexpr qint64 kFailurePenaltyTicks = 120;
// Extra time granted to a waited sound beyond its own length.
constexpr qint64 kWaitMarginTicks = 30;

qint16 iNbrSon = 0;
qint64 TpDerTicks = 0;
// Copies made for overlapping plays, kept alive while they sound.
QList<SoundPtr> g_playingCopies;

void forgetFinishedCopies() {
    g_playingCopies.removeIf([](const SoundPtr& s) { return !s->isPlaying(); });
}

// Waits for a sound to end without handling user input. The sound library
// updates its state through the event loop, so the loop runs (user input
// excluded) with the board held busy, until the sound reports its end, and
// the wait is bounded by the sound's own length: a voice that never reports
// its end cannot hang the program.
void waitUntilFinished(const SoundPtr& sound) {
    IClock& clock = Platform::clock();
    const qint64 start = clock.ticks();
    const qint64 length = (qint64(sound->durationMs()) * 60 + 999) / 1000;
    const ModalHoldsBoard hold;
    QEventLoop loop;
    bool seenPlaying = sound->isPlaying();
    sound->onPlayingChanged([&] {
        if (sound->isPlaying())
            seenPlaying = true;
        else if (seenPlaying)
            loop.quit();
    });
    const auto unhook = qScopeGuard([&] { sound->onPlayingChanged({}); });
    constexpr auto flags = QEventLoop::ExcludeUserInputEvents;
    // A sound still loading has not started yet: it is given its length.
    clock.runUntil(loop, start + length, flags);
    if (sound->isPlaying()) clock.runUntil(loop, start + length + kWaitMarginTicks, flags);
}

} // namespace

void PlayT(const SoundPtr& sound, bool wait) {
    IClock& clock = Platform::clock();
    // Recovery: one unit per whole period since the reference.
    const qint64 periods = (clock.ticks() - TpDerTicks) / kRecoveryTicks;
    if (periods > 0) iNbrSon = qint16(std::max<qint64>(0, iNbrSon - periods));
    if (iNbrSon >= kBurstBudget) return;

    // Accepted, whether or not there is anything to play.
    TpDerTicks = clock.ticks();
    ++iNbrSon;
    if (!sound) return;

    try {
        forgetFinishedCopies();
        SoundPtr voice = sound;
        if (sound->isPlaying()) {
            voice = sound->clone();
            if (!voice) {
                TpDerTicks += kFailurePenaltyTicks;
                return;
            }
            static const bool releasedAtExit = [] {
                // Sound objects must not outlive the application object.
                qAddPostRoutine([] { g_playingCopies.clear(); });
                return true;
            }();
            Q_UNUSED(releasedAtExit);
            g_playingCopies.append(voice);
        }
        if (!voice->play()) {
            g_playingCopies.removeOne(voice);
            TpDerTicks += kFailurePenaltyTicks;
            return;
        }
        if (wait) waitUntilFinished(voice);
    } catch (...) {
        TpDerTicks += kFailurePenaltyTicks;
    }
}

void resetPlayTState() {
    iNbrSon = 0;
    TpDerTicks = 0;
    g_playingCopies.clear();
}

// ---- texts --------------------------------------------------------------------

QString CutWithEllipsis(const QString& text, qsizetype end) {
    end = qBound(qsizetype(0), end, text.size());
    if (end > 0 && text.at(end - 1).isHighSurrogate()) --end;
    return text.left(end) + QChar(0x2026);
}

QString FracTexte(const QString& text, int part) {
    static const QString placeholder = QStringLiteral("\u00BF%");
    if (part >= 1 && part <= text.count(placeholder) + 1) {
        qsizetype from = 0;
        for (int i = 1; i < part; ++i)
            from = text.indexOf(placeholder, from) + placeholder.size();
        const qsizetype to = text.indexOf(placeholder, from);
        return to < 0 ? text.mid(from) : text.mid(from, to - from);
    }
    ShowDevError(QStringLiteral("FracTexte. Partie = ") + QString::number(part) + QStringLiteral("\n \n") +
                 text);
    return {};
}

QString TypeCompil() {
    static const QString description = QStringLiteral(BRIXOLAN_SYSTEM_NAME) + QStringLiteral(" ") +
                                       QString::number(BRIXOLAN_POINTER_BITS * 8) + QStringLiteral("-bit") +
                                       QStringLiteral(" (Qt") + QStringLiteral(BRIXOLAN_QT_VERSION) +
                                       QStringLiteral(")");
    return description;
}

QString BuildStamp() {
    // Configured as "yyyy-MM-dd HH:mm:ss" in UTC; shown to the minute.
    static const QString stamp = [] {
        const QString raw = QStringLiteral(BRIXOLAN_BUILD_STAMP_UTC);
        const QString date = raw.section(QLatin1Char(' '), 0, 0);
        const QString time = raw.section(QLatin1Char(' '), 1, 1).left(5);
        return date + QChar(0x00A0) + time + QChar(0x00A0) + QStringLiteral("UTC");
    }();
    return stamp;
}

QString Naff(const QString& text, bool, bool) {
    return text;
}

QString NrmStgEnc(const QString& text, quint32) {
    return text;
}

// ---- windows ------------------------------------------------------------------

bool CmLabBlockUI(int mode, QWidget* window, QLabel* label0, QLabel* label1) {
    switch (mode) {
    case 0:
        if (!label0 || !label1) {
            ShowPlainMessage(
                QStringLiteral("Error !\nPlease contact the authors.\nCmLabBlockUI, label missing"));
            return true;
        }
        if (label0->parentWidget() != window)
            ShowPlainMessage(QStringLiteral(
                "Error !\nPlease contact the authors.\nLabBlockUI, LabBlockUI(0).Parent is not Nil"));
        label1->setObjectName(label0->objectName() + QStringLiteral("1"));
        label1->setText(QStringLiteral(" "));
        label1->setGeometry(label0->geometry());
        label0->setText(QStringLiteral(" "));
        return true;
    case 1:
    case 2:
        return true;
    default:
        ShowPlainMessage(
            QStringLiteral("Error !\nPlease contact the authors.\nCmLabBlockUI, Which case ? TampNbre = ") +
            QString::number(mode));
        return true;
    }
}

void DecPosCtrl(QWidget* window) {
    if (!window) return;
    const QList<QWidget*> controls = window->findChildren<QWidget*>();
    for (QWidget* control : controls) {
        if (qobject_cast<QSlider*>(control))
            control->move(control->x(), control->y() + 2);
        else if (qobject_cast<QProgressBar*>(control))
            control->move(control->x(), control->y() + 3);
    }
}

void CtrlFenetrOuv(const QList<QWidget*>& windows) {
    // Open windows in the order their native windows were made.
    const QWindowList order = QGuiApplication::topLevelWindows();
    QList<QWidget*> open;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || windows.contains(w)) continue;
        const Qt::WindowType type = w->windowType();
        if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop || type == Qt::SplashScreen)
            continue;
        open.append(w);
    }
    std::stable_sort(open.begin(), open.end(), [&order](QWidget* a, QWidget* b) {
        return order.indexOf(a->windowHandle()) < order.indexOf(b->windowHandle());
    });
    QString collected;
    for (QWidget* w : open)
        collected += QStringLiteral("\n \u2022 '") + w->windowTitle() + QStringLiteral("'");
    if (!collected.isEmpty())
        ShowPlainMessage(QStringLiteral("Error ! Please contact the authors, PrefsCharger, Windows launched "
                                        "before read AffHelpTag !") +
                         collected);
}

void WAcrashWinClose(QWidget*) {}

// ---- pictures -----------------------------------------------------------------

QImage GetPctDeSetImg(const Picture& picture, int n) {
    // Chosen by width, from what the picture knows without decoding: only the
    // representation returned is made.
    QList<int> order;
    for (int i = 0; i < picture.representationCount(); ++i) order.append(i);
    if (order.isEmpty()) return {};
    std::stable_sort(order.begin(), order.end(), [&picture](int a, int b) {
        return picture.representationPixels(a).width() < picture.representationPixels(b).width();
    });
    return picture.representation(order[qBound(0, n, int(order.size()) - 1)]);
}

} // namespace brixolan::Fncts

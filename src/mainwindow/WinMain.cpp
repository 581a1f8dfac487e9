#include "mainwindow/WinMain.h"

#include "app/App.h"
#include "app/Menubar.h"
#include "app/QuitRoad.h"
#include "board/DragCanvas.h"
#include "core/storage/DataFolderNames.h"
#include "core/storage/FileOpen.h"
#include "core/report/Alerts.h"
#include "dialogs/WinInfos.h"
#include "documents/DataFolder.h"
#include "mainwindow/UpdateCheck.h"
#include "mainwindow/WinControle.h"
#include "pieces/Catalogue.h"
#include "audio/Sounds.h"
#include "util/AfterFirstPaint.h"
#include "util/BoardIdle.h"
#include "util/Fncts.h"
#include "util/LabBlockUI.h"
#include "util/Localisation.h"
#include "util/MemoryRelease.h"
#include "util/MessageBox.h"
#include "util/Pause.h"
#include "util/Platform.h"
#include "util/WindowFont.h"
#include "util/WindowHelpers.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPalette>
#include <cmath>

namespace brixolan {

namespace {
WinMain* g_winMain = nullptr;

constexpr int kScreenMargin = 60;
constexpr int kStep15DelayMs = 50;
constexpr int kQuitDelayMs = 10;
constexpr qint64 kSecondsPerDay = 86400;

QString prefsFile() { return QDir(Fncts::DossierPref).filePath(QLatin1String(kPrefsFileName)); }

qint64 wholeDays(const QDateTime& when) {
    const qint64 secs = when.toSecsSinceEpoch();
    return secs >= 0 ? secs / kSecondsPerDay : -((-secs + kSecondsPerDay - 1) / kSecondsPerDay);
}
} // namespace

// ---- construction ---------------------------------------------------------

WinMain::WinMain(QWidget* parent) : QMainWindow(parent) {
    // From here on WinMain::get() answers this window, also while it is built.
    g_winMain = this;
    if (App* app = App::current()) connect(this, &WinMain::quitTaken, app, &App::quitTaken);
    setAcceptDrops(true);
    Layout();
    CreateControls();
    // The controls open with the window.
    CanvPlateau_Opening();
    LabBlockUI_Opening(LabBlockUI(0));
}

WinMain::~WinMain() {
    // The menu bar belongs to the application and outlives the window.
    if (App* app = App::current()) {
        QMenuBar* bar = app->Menubar1();
        if (bar && bar->parent() == this) bar->setParent(nullptr);
    }
    if (g_winMain == this) g_winMain = nullptr;
}

WinMain& WinMain::get() {
    if (!g_winMain) {
        auto* window = new WinMain();
        window->Event_Opening();
    }
    return *g_winMain;
}

WinMain* WinMain::current() { return g_winMain; }

void WinMain::Layout() {
    // No background colour of our own: the desktop's window colour shows
    // wherever the board does not cover, and the menu bar inside the window
    // keeps the desktop's palette, light or dark.
    setAutoFillBackground(false);
    if (App* app = App::current()) {
        QMenuBar* bar = app->Menubar1();
        setMenuBar(bar);
        // The bar is as wide as the board: its four menus fit it at the windows' size.
        bar->setFont(windowFont());
        // A bar taken back from an earlier window comes hidden.
        bar->setVisible(true);
    }
    setWindowTitle(QStringLiteral("Brixolan"));
    // Document window: close and minimise buttons, no maximise, fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    // The board fills the content area; the window is as tall as the board
    // plus the menu bar and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void WinMain::CreateControls() {
    m_canvas = new DragCanvas(this);
    m_canvas->setObjectName(QStringLiteral("CanvPlateau"));
    m_canvas->setGeometry(40, 0, 100, 124);
    m_canvas->setFocusPolicy(Qt::NoFocus);
    m_canvas->setAttribute(Qt::WA_OpaquePaintEvent);
    m_canvas->BringToFrontOnClick = false;
    m_canvas->BtnOkEffOn = false;
    m_canvas->MaskHitValue = 0;
    m_canvas->mDragNo = 0;
    m_canvas->DerPosEss = 0;
    setCentralWidget(m_canvas);

    const auto makeTimer = [this](const char* name, int periodMs) {
        auto* timer = new QTimer(this);
        timer->setObjectName(QLatin1String(name));
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(periodMs);
        return timer;
    };
    m_timerVerMaJ = makeTimer("TimerVerMaJ", 1);
    m_timerQuit = makeTimer("TimerQuit", kQuitDelayMs);
    m_timerDoEv = makeTimer("TimerDoEv", 1);
    connect(m_timerVerMaJ, &QTimer::timeout, this, &WinMain::TimerVerMaJ_Action);
    connect(m_timerQuit, &QTimer::timeout, this, &WinMain::TimerQuit_Action);
    connect(m_timerDoEv, &QTimer::timeout, this, &WinMain::TimerDoEv_Action);

    m_labBlockUI = std::make_unique<brixolan::LabBlockUI>(this);

    m_urlCnctVerMaJ = new UpdateConnection(this);
    m_urlCnctVerMaJ->setObjectName(QStringLiteral("URLCnctVerMaJ"));
    connect(m_urlCnctVerMaJ, &UpdateConnection::ContentReceived, this, &WinMain::URLCnctVerMaJ_ContentReceived);
    connect(m_urlCnctVerMaJ, &UpdateConnection::Error, this, &WinMain::URLCnctVerMaJ_Error);

    m_labelDebug = new QLabel(QStringLiteral("LabelDebug"), this);
    m_labelDebug->setObjectName(QStringLiteral("LabelDebug"));
    QPalette pal = m_labelDebug->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    m_labelDebug->setPalette(pal);
    QFont font = m_labelDebug->font();
    font.setPointSize(10);
    m_labelDebug->setFont(font);
    m_labelDebug->setGeometry(5, 52, 256, 14);
    m_labelDebug->hide();
}

QLabel* WinMain::LabBlockUI(qint64 index) const {
    if (!m_labBlockUI || index < 0 || index > INT_MAX) return nullptr;
    return m_labBlockUI->member(int(index));
}

void WinMain::LabBlockUI_Opening(QLabel* label) {
    if (label && m_labBlockUI && label == m_labBlockUI->member(0)) m_labBlockUI->opening();
}

void WinMain::CanvPlateau_Opening() {
    m_canvas->setFixedSize(kContentWidth, kContentHeight);
    m_canvas->BringToFrontOnClick = true;
    m_canvas->MaskHitValue = 128;
    // Screen scale 1 or 2: 1.5 and above draw at double resolution.
    const qreal factor = Platform::display().scaleFactorFor(this);
    const int rounded = int(std::floor(factor + 0.5));
    App::get().EcrFdpi = qint8(qBound(1, rounded, 2));
    layout()->activate();
    m_canvas->PrepareBuffer();
}

// ---- positions ------------------------------------------------------------

QPoint WinMain::ContentPos() const { return geometry().topLeft() + m_canvas->mapTo(this, QPoint(0, 0)); }

void WinMain::MoveContentTo(const QPoint& topLeft) {
    layout()->activate();
    const QPoint offset = m_canvas->mapTo(this, QPoint(0, 0));
    setGeometry(QRect(topLeft - offset, size()));
}

// ---- opening --------------------------------------------------------------

bool WinMain::ScreenTooSmall() {
    const QList<QRect> screens = Platform::display().screenGeometries();
    const QRect screen = screens.isEmpty() ? QRect() : screens.first();
    return screen.width() - kScreenMargin < kContentWidth || screen.height() - kScreenMargin < kContentHeight;
}

void WinMain::Event_Opening() {
    App& app = App::get();
    // The canvas's opening failed and already asked to quit: leave it to the
    // quit timer instead of starting a game without a board buffer.
    if (app.DrapOkQuit) return;

    app.DateDuJour = Platform::clock().now();
    m_timerDoEv->setInterval(10);
    Fncts::DrapMenu = false;
    app.OpEnCours = false;
    DrapCopyCheck = false;
    TricheTest = false;

    QString message;
    if (ScreenTooSmall()) {
        message = Fncts::DevErrorText(QStringLiteral(" \nThe screen size is too small."));
    } else if (!Fncts::DefDossAppDataPref()) {
        message = Fncts::DevErrorText(QStringLiteral(" \nImpossible to create the Preferences folder."));
    }

    if (message.isEmpty()) {
        int unavailable = 0;
        const bool ok = app.PrefsLire(prefsFile(), true, &unavailable);
        if (!unavailable) {
            app.MajMenuOptions();
            Initialisation(!ok, 0);
            DebCoup = (Gagne || Perdu) ? NoCoup : 0;
            if (app.WinCtrlOpen) WinControle::get();
            ThrNo = 15;
            ThrPd1 = ok;
            m_timerDoEv->setInterval(kStep15DelayMs);
            m_timerDoEv->start();
            return;
        }
        // No descriptor or memory left for the read: the game stays as it
        // is on disk for the next start, which this one's quit would replace.
        QuitRoad::reportUnreadAtStart(prefsFile(), unavailable);
        message = Localisation::Txt_ErreurLectFich() + QStringLiteral("\n") +
                  QString::fromLocal8Bit(FileOpen::errorText(unavailable));
    }

    // This copy cannot start: a launch meanwhile is not answered, waits for
    // the lock, which goes with this copy, and starts in its place.
    emit quitTaken();
    show();
    Fncts::BeepNbT(1);
    Fncts::MyDialogBox(message, QString(), Localisation::Btn_Quit(), QString(), QString(), Fncts::DiagStop);
    Fncts::DrapMenu = true; // so that the closing below is not refused
    Fncts::DossierPref.clear();
    close();
}

bool WinMain::UpdateCheckDue() const {
    const App& app = App::get();
    if (!app.AutoCheckUpdt) return false;
    if (!app.DateDuJour.isValid() || !app.DateDerLaunch.isValid()) return false;
    return wholeDays(app.DateDuJour) - wholeDays(app.DateDerLaunch) > 0;
}

void WinMain::ShowAboutBox() {
    WinInfos::get().ShowModal();
    // Once the box is deleted (queued before this): its fonts and heap go
    // before the sound module loads, which would otherwise stack on them.
    QTimer::singleShot(0, releaseUnusedMemory);
}

void WinMain::FinWMopen() {
    Fncts::DrapMenu = true;
    m_timerDoEv->setInterval(10);
    m_timerDoEv->stop();
    show();
    afterFirstPaint(this, [] { App::get().SetDesktopIcon(); });
    if (!ThrPd1) ShowAboutBox();
    Fncts::AinitProg = true;
    // A quit taken meanwhile (a quitting signal, the session's end, while the
    // box was up or before) loads nothing more: neither the sound output nor
    // the update check, nor what they would say. A saved game the launch was
    // given is still opened: the quit keeps it as the game in progress.
    const bool quitting = QuitRoad::quitTaken();
    // Once the first launch's about box is gone and what it left is handed
    // back: the two would make the launch's peak of memory (its fonts, the
    // sound server's client and its codecs).
    if (App::get().Sfx && !quitting) Sounds::openOutputOnceShown(this);
    if (!quitting && UpdateCheckDue()) {
        Fncts::AlertVerAjour = false;
        SendUpdateRequest();
    } else {
        Fncts::AlertVerAjour = true;
    }
    App::get().EvOpDoc(QString());
}

// ---- closing --------------------------------------------------------------

void WinMain::closeEvent(QCloseEvent* event) {
    if (Event_CancelClosing(m_quitting))
        event->ignore();
    else
        event->accept();
}

bool WinMain::Event_CancelClosing(bool quitting) {
    App& app = App::get();
    if (app.DrapOkQuit) {
        if (!quitting) Fncts::ShowDevError(QStringLiteral("The application should be quitting!"));
        Fncts::WAcrashWinClose(this);
        return false;
    }
    if (quitting) {
        // Refuse for now; the quit timer closes this window first, which saves.
        m_timerQuit->setInterval(kQuitDelayMs);
        m_timerQuit->start();
        return true;
    }
    if (ClosingRefused()) {
        Fncts::BeepNbT(1);
        return true;
    }
    // A piece carried at this moment is put back first, so that the cells
    // and the supply positions written are those of a board at rest.
    m_canvas->CloseGestureUnderWay();
    // After a quitting signal's write, again only if the game changed since
    // (an animation that ran to its end). A quit the player asked for that
    // cannot write the game is not taken: the game stays open, its box has
    // said why, and the player may free room and quit again. The write runs
    // no event loop: a launch meanwhile waits, and is refused just below.
    if (Fncts::AinitProg && !app.PrefsEcrire(prefsFile(), true) && !QuitRoad::nobodyAnswers()) return true;
    // From here the quit goes on: later launches are not answered any more.
    emit quitTaken();
    QuitRoad::markQuitWritten();
    Fncts::AinitProg = false;
    app.DrapOkQuit = true;
    Fncts::DrapMenu = false;
    m_timerQuit->setInterval(kQuitDelayMs);
    m_timerQuit->start();
    return true;
}

bool WinMain::ClosingRefused() const {
    // A release whose message box is up is still changing the board: busy too.
    return !Fncts::DrapMenu || m_canvas->mInRelease;
}

void WinMain::TimerQuit_Action() {
    if (App::get().DrapOkQuit)
        App::get().RequestQuit();
    else
        close();
}

// ---- keyboard -------------------------------------------------------------

void WinMain::keyPressEvent(QKeyEvent* event) {
    QString key;
    switch (event->key()) {
    case Qt::Key_Return: key = QString(QChar(13)); break;
    case Qt::Key_Enter: key = QString(QChar(3)); break;
    case Qt::Key_Backspace: key = QString(QChar(8)); break;
    case Qt::Key_Delete: key = QString(QChar(127)); break;
    default:
        // Ctrl+letter delivers control codes (Ctrl+C is 3, Ctrl+H is 8):
        // only the four real keys may validate or erase.
        key = event->text();
        if (key == QChar(13) || key == QChar(3) || key == QChar(8) || key == QChar(127)) key.clear();
        break;
    }
    if (Event_KeyDown(key))
        event->accept();
    else
        QMainWindow::keyPressEvent(event);
}

namespace {
// Shows a board button pressed for 10 ticks before its command runs.
void showPressed(DragCanvas* canvas, DragPic& item, const Picture& pressed, const Picture& normal) {
    canvas->BtnOkEffOn = true;
    item.image = pressed;
    canvas->RafraichBuffer(true);
    // The pause below handles no events: paint now so the player sees it.
    canvas->repaint();
    Fncts::Pause(10, false);
    item.image = normal;
    canvas->RafraichBuffer(true);
    canvas->BtnOkEffOn = false;
}

// The topmost item of that kind, nullptr when none.
DragPic* itemOfKind(DragCanvas* canvas, qint64 id) {
    const int n = canvas->FindId(id);
    return n < 0 ? nullptr : canvas->mPics.at(n).get();
}
} // namespace

bool WinMain::Event_KeyDown(const QString& key) {
    if (!(Fncts::AinitProg && Fncts::DrapMenu)) return true;
    if (App::get().OpEnCours) {
        Fncts::BeepNbT(1);
        return true;
    }
    const bool ok = key == QString(QChar(13)) || key == QString(QChar(3));
    const bool erase = !ok && (key == QString(QChar(8)) || key == QString(QChar(127)));
    if (!ok && !erase) return true;

    if (ok) {
        const Qt::KeyboardModifiers mods = Platform::inputState().modifiers();
        DrapCopyCheck = mods & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
        DragPic* item = itemOfKind(m_canvas, IdBoutonOk);
        if (!item) {
            Fncts::ShowDevError(QStringLiteral("KeyDown, ImgDrag = Nil !"));
            DrapCopyCheck = false;
            return true;
        }
        showPressed(m_canvas, *item, Pictures::BoutonOkOn(), Pictures::BoutonOk());
        BtnValider();
        return true;
    }

    DragPic* item = itemOfKind(m_canvas, IdBoutonEff);
    if (!item) {
        Fncts::ShowDevError(QStringLiteral("KeyDown, ImgDrag = Nil !"));
        return true;
    }
    showPressed(m_canvas, *item, Pictures::BoutonEffOn(), Pictures::BoutonEff());
    if (DrapCopyCheck) {
        Fncts::DrapMenu = false;
        CopieEssai(false);
    } else {
        BtnEffacer();
    }
    return true;
}

// ---- moved, resized, activated -------------------------------------------

void WinMain::Event_Moved() {
    if (Fncts::AinitProg && App::get().WinCtrlOpen)
        if (WinControle* control = WinControle::current()) control->RePosFenetr(true, false);
}

void WinMain::Event_Resized() { Event_Moved(); }

void WinMain::Event_Activated() { Fncts::CmLabBlockUI(2, this, nullptr, nullptr); }

void WinMain::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    Event_Moved();
}

void WinMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Event_Resized();
}

void WinMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Event_Activated();
}

// ---- menu-item accessors --------------------------------------------------

namespace {
QAction* windowItem(const WinMain* window, const char* name, qint64 index = -1) {
    return FindMenuItem(qobject_cast<QMenuBar*>(window->menuWidget()), QLatin1String(name), index);
}
} // namespace

QAction* WinMain::AideMenu() const { return windowItem(this, "AideMenu"); }
QAction* WinMain::AppleVMaJ() const { return windowItem(this, "AppleVMaJ"); }
QAction* WinMain::UntitledSeparator() const { return windowItem(this, "UntitledSeparator"); }
QAction* WinMain::AppleApropos() const { return windowItem(this, "AppleApropos"); }
QAction* WinMain::UntitledSeparator7() const { return windowItem(this, "UntitledSeparator7"); }
QAction* WinMain::AideAide() const { return windowItem(this, "AideAide"); }
QAction* WinMain::OptionsMenu() const { return windowItem(this, "OptionsMenu"); }
QAction* WinMain::OptionsVoirComb() const { return windowItem(this, "OptionsVoirComb"); }
QAction* WinMain::OptionsControle() const { return windowItem(this, "OptionsControle"); }
QAction* WinMain::UntitledSeparator2() const { return windowItem(this, "UntitledSeparator2"); }
QAction* WinMain::OptionPawn() const { return windowItem(this, "OptionPawn"); }
QAction* WinMain::OptionsPawn(qint64 index) const { return windowItem(this, "OptionsPawn", index); }
QAction* WinMain::OptionSkin() const { return windowItem(this, "OptionSkin"); }
QAction* WinMain::OptionsSkin(qint64 index) const { return windowItem(this, "OptionsSkin", index); }
QAction* WinMain::OptionsSfx() const { return windowItem(this, "OptionsSfx"); }
QAction* WinMain::UntitledSeparator1() const { return windowItem(this, "UntitledSeparator1"); }
QAction* WinMain::OptionsFacile() const { return windowItem(this, "OptionsFacile"); }
QAction* WinMain::OptionNiveau() const { return windowItem(this, "OptionNiveau"); }
QAction* WinMain::OptionsNiveau(qint64 index) const { return windowItem(this, "OptionsNiveau", index); }
QAction* WinMain::OptionNbCouleurs() const { return windowItem(this, "OptionNbCouleurs"); }
QAction* WinMain::OptionsNbC(qint64 index) const { return windowItem(this, "OptionsNbC", index); }
QAction* WinMain::OptionPlateau() const { return windowItem(this, "OptionPlateau"); }
QAction* WinMain::OptionsPlateau(qint64 index) const { return windowItem(this, "OptionsPlateau", index); }
QAction* WinMain::EditMenu() const { return windowItem(this, "EditMenu"); }
QAction* WinMain::ApplePrefs() const { return windowItem(this, "ApplePrefs"); }
QAction* WinMain::UntitledSeparator3() const { return windowItem(this, "UntitledSeparator3"); }
QAction* WinMain::EditPaste() const { return windowItem(this, "EditPaste"); }
QAction* WinMain::UntitledSeparator0() const { return windowItem(this, "UntitledSeparator0"); }
QAction* WinMain::EditCopiEss() const { return windowItem(this, "EditCopiEss"); }
QAction* WinMain::EditEffEss() const { return windowItem(this, "EditEffEss"); }
QAction* WinMain::FichMenu() const { return windowItem(this, "FichMenu"); }
QAction* WinMain::FichierQuitter() const { return windowItem(this, "FichierQuitter"); }
QAction* WinMain::UntitledSeparator5() const { return windowItem(this, "UntitledSeparator5"); }
QAction* WinMain::FichierCombPressPap() const { return windowItem(this, "FichierCombPressPap"); }
QAction* WinMain::FichierEnregistrerPartie() const { return windowItem(this, "FichierEnregistrerPartie"); }
QAction* WinMain::UntitledSeparator6() const { return windowItem(this, "UntitledSeparator6"); }
QAction* WinMain::FichierOuvrirPartie() const { return windowItem(this, "FichierOuvrirPartie"); }
QAction* WinMain::FichierNouvPartPpap() const { return windowItem(this, "FichierNouvPartPpap"); }
QAction* WinMain::FichierNouvPartEssai() const { return windowItem(this, "FichierNouvPartEssai"); }
QAction* WinMain::FichierNouvellePartie() const { return windowItem(this, "FichierNouvellePartie"); }

} // namespace brixolan

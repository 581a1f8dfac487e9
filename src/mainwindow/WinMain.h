#pragma once

// The game window, which is also the object that holds the game state.
// Its methods are spread over the subsystems that own them (a test keeps
// this list true):
//   mainwindow/WinMain.cpp       window, controls, opening, closing, keys, menu accessors
//   mainwindow/TimerDoEv.cpp     the deferred-step dispatcher
//   mainwindow/UpdateCheck.cpp   the update request and its reply
//   game/Setup.cpp               TirageCombinaison, Initialisation, JoueurTriche
//   game/RowCommands.cpp         BtnValider, BtnEffacer, EffEssEnCours, CopieEssai
//   game/Scoring.cpp             AffichageRepons, TestFinDeParti
//   pieces/Pieces.cpp            RetPion, RetFiche, CreerCapot, GetCouleur
//   documents/GameOpening.cpp        OuvrPartieFich, OuvrPartiePpap, OuvrPartieFin
//   documents/Documents.cpp          documents dropped on the window

#include "core/game/GameState.h"
#include "util/Picture.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <memory>

class QAction;
class QLabel;
class QMenu;

namespace brixolan {

class DragCanvas;
class LabBlockUI;
class UpdateConnection;

class WinMain : public QMainWindow, public GameState {
    Q_OBJECT
public:
    explicit WinMain(QWidget* parent = nullptr);
    ~WinMain() override;

    // The main window: the existing one, or a new one (created hidden, opened).
    static WinMain& get();
    // The existing main window, nullptr when there is none. Never creates one.
    static WinMain* current();

signals:
    // The quit is taken and will not be cancelled: the closing goes on, or
    // this copy cannot start. The application says it on (App::quitTaken).
    void quitTaken();

public:

    // ==== window and controls (mainwindow/WinMain.cpp) ====================
    DragCanvas* CanvPlateau() const { return m_canvas; }
    QTimer* TimerVerMaJ() const { return m_timerVerMaJ; }
    QTimer* TimerQuit() const { return m_timerQuit; }
    QTimer* TimerDoEv() const { return m_timerDoEv; }
    QLabel* LabBlockUI(qint64 index) const;
    QLabel* LabelDebug() const { return m_labelDebug; }
    UpdateConnection* URLCnctVerMaJ() const { return m_urlCnctVerMaJ; }

    void Layout();
    void CreateControls();
    void CanvPlateau_Opening();
    void Event_Opening();
    // The opening's screen check: the first screen cannot hold the window.
    static bool ScreenTooSmall();
    bool Event_CancelClosing(bool quitting);
    // The board is changing (an animation, a start-up not finished, a
    // release with its message box up): a close now is refused with a beep.
    bool ClosingRefused() const;
    bool Event_KeyDown(const QString& key);
    void Event_Moved();
    void Event_Resized();
    void Event_Activated();
    void TimerQuit_Action();
    void FinWMopen();
    void LabBlockUI_Opening(QLabel* label);
    // The daily rule of the end of opening: AutoCheckUpdt on and DateDuJour
    // on a later day (whole days since 1970, UTC) than DateDerLaunch.
    bool UpdateCheckDue() const;
    // The about box, shown modally at the end of opening after a first launch.
    void ShowAboutBox();
    // ==== update check (mainwindow/UpdateCheck.cpp) ======================
    // Sends the update request (end of opening when due, the menu command).
    void SendUpdateRequest();
    // The connection's events: store the text and arm TimerVerMaJ.
    void URLCnctVerMaJ_ContentReceived(const QString& url, int status, const QByteArray& content);
    void URLCnctVerMaJ_Error(int number, const QString& message);
    // Hands the stored text to the reader once the board is idle.
    void TimerVerMaJ_Action();

    // Positions: the program's window positions and sizes are those of the
    // content area, i.e. the board canvas (266 x 456 points). In Qt the menu
    // bar lives inside the main window above the canvas and move()/pos()
    // place the frame, so store and restore positions through these two:
    // ContentPos() is the screen position of the canvas's top-left corner,
    // MoveContentTo() moves the window so that the canvas lands at `topLeft`.
    static constexpr int kContentWidth = 266;
    static constexpr int kContentHeight = 456;
    QPoint ContentPos() const;
    void MoveContentTo(const QPoint& topLeft);

    // ==== menu-item accessors (mainwindow/WinMain.cpp) ====================
    // Each looks its item up by name (and index) in the window's menu bar at
    // every call; nullptr when the window has no menu bar or no such item.
    // Menus and submenus are reached through their menu action (QMenu::menuAction).
    QAction* AideMenu() const;
    QAction* AppleVMaJ() const;
    QAction* UntitledSeparator() const;
    QAction* AppleApropos() const;
    QAction* UntitledSeparator7() const;
    QAction* AideAide() const;
    QAction* OptionsMenu() const;
    QAction* OptionsVoirComb() const;
    QAction* OptionsControle() const;
    QAction* UntitledSeparator2() const;
    QAction* OptionPawn() const;
    QAction* OptionsPawn(qint64 index) const;
    QAction* OptionSkin() const;
    QAction* OptionsSkin(qint64 index) const;
    QAction* OptionsSfx() const;
    QAction* UntitledSeparator1() const;
    QAction* OptionsFacile() const;
    QAction* OptionNiveau() const;
    QAction* OptionsNiveau(qint64 index) const;
    QAction* OptionNbCouleurs() const;
    QAction* OptionsNbC(qint64 index) const;
    QAction* OptionPlateau() const;
    QAction* OptionsPlateau(qint64 index) const;
    QAction* EditMenu() const;
    QAction* ApplePrefs() const;
    QAction* UntitledSeparator3() const;
    QAction* EditPaste() const;
    QAction* UntitledSeparator0() const;
    QAction* EditCopiEss() const;
    QAction* EditEffEss() const;
    QAction* FichMenu() const;
    QAction* FichierQuitter() const;
    QAction* UntitledSeparator5() const;
    QAction* FichierCombPressPap() const;
    QAction* FichierEnregistrerPartie() const;
    QAction* UntitledSeparator6() const;
    QAction* FichierOuvrirPartie() const;
    QAction* FichierNouvPartPpap() const;
    QAction* FichierNouvPartEssai() const;
    QAction* FichierNouvellePartie() const;

    // ==== deferred steps (mainwindow/TimerDoEv.cpp) =======================
    void TimerDoEv_Action();
    // Stores nothing: sets the period of TimerDoEv and arms it once.
    void ArmTimerDoEv(int periodMs);
    // Arms TimerDoEv once with the period in force.
    void ArmTimerDoEv();
    // Sets the period of TimerDoEv without arming it.
    void SetTimerDoEvPeriod(int periodMs);

    // ==== game operations (game/*.cpp) ===================================
    void Initialisation(bool NouvPartie, qint16 TireComb);
    bool AffichageReponsA(bool Valider, bool Controle, bool Abandon);
    void EffEssEnCoursA();
    void CopieEssai(bool afterMove);
    void JoueurTriche(bool init);
    void BtnValider();
    void BtnEffacer();
    void TirageCombinaison();
    void TestFinDePartiA(bool b);
    void AffichageReponsC(bool Valider, bool Controle, bool Abandon, qint16 n);
    void AffichageReponsB(bool Valider, bool Controle, bool Abandon, qint16 n);
    void TestFinDePartiB();
    void EffEssEnCoursB();
    void EffEssEnCoursC();

    // ==== saved games and the clipboard (documents/*.cpp) =====================
    void OuvrPartieFich(const QString& file);
    void OuvrPartiePpap();
    void OuvrPartieFin(bool ok);

    // ==== pieces (pieces/*.cpp) ===========================================
    Picture CreerCapot();
    Picture RetPion(qint8 style, qint8 colour);
    Picture RetFiche(qint8 peg);
    QColor GetCouleur(const QImage& pixels, qint16 width, qint16 height, qint16 delta);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    // A saved game dropped on the window is handed over like an opened document (documents/Documents.cpp).
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

public:
    // True when the close in progress comes from quitting the application
    // (quit item or session end), False for the window's close box.
    bool m_quitting = false;

private:
    DragCanvas* m_canvas = nullptr;
    QTimer* m_timerVerMaJ = nullptr;
    QTimer* m_timerQuit = nullptr;
    QTimer* m_timerDoEv = nullptr;
    std::unique_ptr<brixolan::LabBlockUI> m_labBlockUI;
    QLabel* m_labelDebug = nullptr;
    UpdateConnection* m_urlCnctVerMaJ = nullptr;
};

} // namespace brixolan

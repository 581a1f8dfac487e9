#pragma once

// The game window, which is also the object that holds the game state.
// Its methods are spread over the subsystems that own them:
//   mainwindow/WinMain.cpp     window, controls, opening, closing, keys, menu accessors
//   mainwindow/TimerDoEv.cpp   the deferred-step dispatcher
//   game/*.cpp                 the game operations
//   pieces/*.cpp               RetPion, RetFiche, CreerCapot, GetCouleur
//   files/*.cpp                OuvrPartieFich, OuvrPartiePpap, OuvrPartieFin

#include "game/GameState.h"
#include "util/Picture.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

class QAction;
class QLabel;
class QMenu;
class QNetworkAccessManager;
class QNetworkReply;

namespace brixolan {

class DragCanvas;

class WinMain : public QMainWindow, public GameState {
    Q_OBJECT
public:
    explicit WinMain(QWidget* parent = nullptr);
    ~WinMain() override;

    // The main window: the existing one, or a new one (created hidden, opened).
    static WinMain& get();
    // The existing main window, nullptr when there is none. Never creates one.
    static WinMain* current();

    // ==== window and controls (mainwindow/WinMain.cpp) ====================
    DragCanvas* CanvPlateau() const { return m_canvas; }
    QTimer* TimerVerMaJ() const { return m_timerVerMaJ; }
    QTimer* TimerQuit() const { return m_timerQuit; }
    QTimer* TimerDoEv() const { return m_timerDoEv; }
    QLabel* LabBlockUI(qint64 index) const;
    QLabel* LabelDebug() const { return m_labelDebug; }

    void Layout();
    void CreateControls();
    void CanvPlateau_Opening();
    void Event_Opening();
    bool Event_CancelClosing(bool quitting);
    bool Event_KeyDown(const QString& key);
    void Event_Moved();
    void Event_Resized();
    void Event_Activated();
    void TimerQuit_Action();
    void FinWMopen();

    // ==== deferred steps (mainwindow/TimerDoEv.cpp) =======================
    void TimerDoEv_Action();
    // Stores nothing: sets the period of TimerDoEv and arms it once.
    void ArmTimerDoEv(int periodMs);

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

    // ==== saved games and the clipboard (files/*.cpp) =====================
    void OuvrPartieFich(const QString& file);
    void OuvrPartiePpap();
    void OuvrPartieFin(bool ok);

    // ==== pieces (pieces/*.cpp) ===========================================
    Picture CreerCapot();
    Picture RetPion(qint8 style, qint8 colour);
    Picture RetFiche(qint8 peg);
    QColor GetCouleur(const QImage& pixels, qint16 x, qint16 y, qint16 scale);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

public:
    // True when the close in progress comes from quitting the application
    // (quit item or session end), False for the window's close box.
    bool m_quitting = false;

private:
    DragCanvas* m_canvas = nullptr;
    QTimer* m_timerVerMaJ = nullptr;
    QTimer* m_timerQuit = nullptr;
    QTimer* m_timerDoEv = nullptr;
    QList<QLabel*> m_labBlockUI;
    QLabel* m_labelDebug = nullptr;
};

} // namespace brixolan

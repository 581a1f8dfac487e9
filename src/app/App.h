#pragma once

// The single application object: user preferences that are not game
// settings, run-time flags shared between windows, the launch dates and the
// current saved-game file. Its methods are spread over the subsystems (a
// test keeps this list true):
//   app/App.cpp                      the object, its events, the version texts, DefVolSon
//   app/Startup.cpp                  start-up and the run
//   app/Menubar.cpp                  the menu bar and its handlers
//   app/MenubarOptions.cpp           MajMenuOptions
//   app/Commands.cpp                 the menu command handlers
//   dialogs/DialogCommands.cpp       the about box and preferences commands
//   documents/PrefsFiles.cpp             PrefsLire, PrefsEcrire, VerifCouleurs
//   documents/SavedGames.cpp             the saved-game and clipboard commands
//   documents/Documents.cpp              EvOpDoc
//   mainwindow/WindowPlacement.cpp   ReplaceWM
//   mainwindow/UpdateCheck.cpp       the update check command
//   pieces/Pieces.cpp                MyDrawSetPicts, ChargerSkin
//   game/Setup.cpp                   CreerCoordPionsPioch

#include "launch/LaunchDocuments.h"
#include "launch/SingleInstance.h"
#include "util/Picture.h"

#include <QApplication>
#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QString>
#include <functional>

class QAction;
class QMenuBar;

namespace brixolan {

class App : public QApplication {
    Q_OBJECT
public:
    App(int& argc, char** argv);
    ~App() override;

    // The application object registered at start-up. Never creates one.
    static App& get();
    static App* current();

    // ---- version data ----
    // The version and the release date are the build's (project() in
    // CMakeLists.txt), as are the manual page's and the AppStream file's.
    static constexpr int MajorVersion = BRIXOLAN_VERSION_MAJOR;
    static constexpr int MinorVersion = BRIXOLAN_VERSION_MINOR;
    static constexpr int BugVersion = BRIXOLAN_VERSION_PATCH;
    static constexpr int NonReleaseVersion = 0;
    static constexpr int StageCode = 3; // final release
    static QString ShortVersion() { return QStringLiteral(BRIXOLAN_VERSION); }
    // "2026-12-13"; its year is the legal notice's.
    static QString ReleaseDate() { return QStringLiteral(BRIXOLAN_RELEASE_DATE); }
    static QString LongVersion();
    static QString PackageInfo() { return QStringLiteral("Brixolan"); }

    // ---- properties ----
    QString FichPartie;          // current saved-game file, empty = none
    bool OpEnCours = false;      // a mouse gesture on the board is under way
    bool WinCtrlOpen = false;    // the control window is open
    bool AutoCheckUpdt = false;  // daily update check at start-up
    QDateTime DateDuJour;        // when the main window opened in this run
    QDateTime DateDerLaunch;     // previous launch
    bool DrapOkQuit = false;     // quitting is allowed
    bool ReponseAlerte = false;  // answer of the new-game dialog
    bool Sfx = false;            // sound effects on
    qint8 EcrFdpi = 0;           // screen scale, 1 or 2
    qint8 CoulLettr = 0;         // background of letter pawns: colour 0..11, 12 = own colour
    qint8 CoulSymb = 0;          // background of symbol pawns, same coding
    QColor CoulFondFctrl = QColor(0, 0, 0); // background of the control window

    // ---- start-up and events (app/) ----
    // Start-up, in two halves around the construction of the App (main()):
    // the display declarations that must precede it, then the rest of
    // start-up and the event loop, with the command line's saved game as the
    // launch's first step chose it, and how long that step leaves a copy
    // that holds the data folder to answer; Run() returns the exit code.
    static void DeclareDisplaySupport();
    int Run(const LaunchDocuments::Chosen& chosen = {}, int launchWaitMs = SingleInstance::kLaunchWaitMs);
    // The desktop's name for the program (its .desktop file), before any window.
    void JoinDesktop();
    // The windows' icon: set once the main window's first paint is over.
    void SetDesktopIcon();
    void Event_Opening();
    void Event_DocumentOpened(const QString& item);
    void Event_MenuBarSelected();
    void MajMenuOptions();
    // The single menu bar, built on first call; the main window shows it.
    QMenuBar* Menubar1();

    // Menu handlers by item name; an item array's handler gets the element's index
    // (-1 for a single item).
    using MenuHandler = std::function<bool(qint64)>;
    void AddMenuHandler(const QString& itemName, MenuHandler handler);
    bool HasMenuHandler(const QString& itemName) const;
    // Binds the 21 command items to their handlers (start-up).
    void _ApplicationAddMenuHandlers();
    // Runs the handler registered under the item's name; false when none.
    bool MenuItemChosen(QAction* item);
    // The program's own quit request (quit item, quit timer): it goes
    // through the main window's closing with `quitting` True.
    void RequestQuit();

signals:
    // The session ends: a quit that the program did not ask for itself (the
    // session manager's last word after a logout), which will not be
    // cancelled.
    void sessionEnding();
    // A quit was taken that will not be cancelled (the main window's closing
    // goes on, a quitting signal, a start-up that cannot go on): later
    // launches are not answered any more.
    void quitTaken();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QMenuBar> m_menubar;
    QHash<QString, MenuHandler> m_menuHandlers;
    bool m_quitRequested = false;
    // The game written into the data folder the start holds; a failure is
    // told on stderr where no one answers a box. Why the last one failed.
    bool writeGame(const QString& file, const QByteArray& text);
    int m_unwrittenError = 0;
    QString m_unwrittenJournal;

public:

    // ---- menu handlers (app/Commands.cpp and documents/) ----
    bool _AideAide_Action();
    bool _AppleApropos_Action();
    bool _ApplePrefs_Action();
    bool _AppleVMaJ_Action();
    bool _EditCopiEss_Action();
    bool _EditEffEss_Action();
    bool _FichierEnregistrerPartie_Action();
    bool _FichierNouvellePartie_Action();
    bool _FichierNouvPartEssai_Action();
    bool _FichierOuvrirPartie_Action();
    bool _OptionsControle_Action();
    bool _OptionsNbC_Action(qint64 index);
    bool _OptionsNiveau_Action(qint64 index);
    bool _OptionsPawn_Action(qint64 index);
    bool _OptionsPlateau_Action(qint64 index);
    bool _OptionsSfx_Action();
    bool _OptionsSkin_Action(qint64 index);
    bool _OptionsVoirComb_Action();
    bool _FichierNouvPartPpap_Action();
    bool _FichierCombPressPap_Action();
    bool _OptionsFacile_Action();

    // ---- preferences and saved games (documents/) ----
    // `unavailable`, when given, gets the reason a read of the preferences
    // failed for that says nothing of the file (no descriptor or memory
    // left): nothing was read or set aside, and the start stops there. Of a
    // saved game, only no descriptor left: a box says so, and nothing of the
    // game in progress changes.
    bool PrefsLire(const QString& file, bool full, int* unavailable = nullptr);
    // For the preferences (`full`), a write that fails where the player can
    // answer keeps the program open and says why in a box; where no one can,
    // one line on stderr (QuitRoad::reportUnsavedAtQuit).
    bool PrefsEcrire(const QString& file, bool full);
    // The preferences written as the display goes away: no box, no beep, no
    // event loop, no call to the display (a minimised window is not
    // restored); a failure is told on stderr alone. True when written.
    bool PrefsEcrireWithoutDisplay(const QString& file);
    bool VerifCouleurs(bool check);
    bool DiagSiPartEnCours(bool b);
    void EvOpDoc(const QString& item);

    // ---- window placement (mainwindow/WindowPlacement.cpp) ----
    void ReplaceWM(qint16 left, qint16 top);

    // ---- the sounds' volume (app/App.cpp) ----
    qint16 DefVolSon(qint16 volume, bool apply);

    // ---- pieces (pieces/) ----
    Picture MyDrawSetPicts(const Picture& base, const Picture& over, qint16 x, qint16 y, qint16 w,
                           qint16 h, qint16 sx, qint16 sy, qint16 sw, qint16 sh);
    void ChargerSkin();

    // ---- game (game/) ----
    void CreerCoordPionsPioch();
};

} // namespace brixolan

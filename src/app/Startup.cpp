// Start-up: the order in which the program comes up, and what it shows of
// the launch's outcome.

#include "app/App.h"

#include "app/Menubar.h"
#include "app/QuitSignals.h"
#include "app/Startup.h"
#include "app/WindowActivation.h"
#include "core/report/Alerts.h"
#include "core/storage/QuitRoom.h"
#include "core/storage/DataFolderNames.h"
#include "core/storage/PathText.h"
#include "core/storage/RawPaths.h"
#include "core/storage/RedoJournal.h"
#include "core/storage/TrustedLinkWalk.h"
#include "core/storage/UserFolders.h"
#include "core/storage/WholeFileWriter.h"
#include "documents/DataFolder.h"
#include "documents/SavedGames.h"
#include "launch/LaunchDocuments.h"
#include "launch/LaunchFailureBox.h"
#include "launch/SingleInstance.h"
#include "mainwindow/WinMain.h"
#include "pieces/Catalogue.h"
#include "util/ProgramData.h"
#include "util/BoardIdle.h"
#include "util/Fncts.h"
#include "util/Localisation.h"
#include "util/MemoryRelease.h"
#include "util/MessageBox.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QIcon>
#include <QMenuBar>
#include <QPixmap>

#include <cstdlib>
#include <unistd.h>

namespace brixolan {

namespace {
// The running program's, once start-up has settled.
QPointer<SingleInstance> g_running;

// Once a quit is taken that will not be cancelled, later launches are not
// answered any more.
void watchForQuit() {
    static QPointer<App> connected;
    App* app = App::current();
    if (!app || connected == app) return;
    QObject::connect(app, &App::quitTaken, app, [] {
        if (g_running) g_running->stopListening();
    });
    connected = app;
}
} // namespace

void App::DeclareDisplaySupport() {
    // High-resolution displays: Qt 6 always draws at the screen's scale;
    // keep fractional factors so the board picks 1x or 2x pictures itself.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    // Dark mode: Qt 6.4 follows the platform theme by itself; nothing to declare.
}

void App::JoinDesktop() { QGuiApplication::setDesktopFileName(QStringLiteral("org.brixolan.Brixolan")); }

void App::SetDesktopIcon() {
    // The 128-pixel picture alone: the window manager scales it to the
    // panel's size, and each size given is decoded and sent to it.
    const QImage icon = Pictures::IconApp_128().representation(0);
    if (!icon.isNull()) setWindowIcon(QIcon(QPixmap::fromImage(icon)));
}

int App::Run(const LaunchDocuments::Chosen& chosen, int launchWaitMs) {
    Fncts::DrapMenu = false;
    Fncts::AinitProg = false;
    // Linux hands documents over on the command line (the file browser's
    // "open with"). A later launch passes them to the running program and
    // ends. Each was looked at first: what cannot be opened was said, and
    // never replaces the game.
    const QStringList& documents = chosen.documents;
    bool failed = chosen.failed;
    const auto statusOf = [&failed](int code) { return code == 0 && failed ? 1 : code; };
    // Texts in the user's language, when a translation is installed beside
    // the program; the French texts otherwise. Qt's own dialogs follow.
    // First, as a launch that cannot start says so.
    Localisation::installTranslators(ProgramData::dataDir() + QStringLiteral("/translations"));
    // On a screen too small for the game, the opening's box stops it before
    // the data folder is looked at: the launch makes and claims nothing.
    std::optional<SingleInstance> instance;
    if (WinMain::ScreenTooSmall()) {
        LaunchDocuments::sayNotOpened(documents, "the screen is too small for Brixolan");
        failed = failed || !documents.isEmpty();
    } else {
        instance.emplace(LaunchDataFolder());
        if (const std::optional<int> code = SettleLaunch(*instance, documents, launchWaitMs))
            return statusOf(*code);
    }
    // Once the lock is this launch's, a temporary file in the data folder is
    // what a crash during a write left, and a journal of a write in place
    // holds preferences that a crash cut short.
    if (instance && instance->holdsLock()) WholeFile::SettleAtStart(Fncts::DossierPref);
    if (instance) connect(&*instance, &SingleInstance::documentsReceived, this, &ShowAndOpenHandedDocuments);
    // Quitting goes through the main window's quit timer, never through the
    // last window closing.
    setQuitOnLastWindowClosed(false);
    // What each closed dialog leaves (fonts, freed heap) goes back.
    new ReleaseAfterDialogs(this);
    // The saved-game type needs no run-time registration here: the desktop
    // learns the ".brixolan" extension from the installed MIME data.
    // The desktop's name; logout and termination signals save the game.
    JoinDesktop();
    QuitSignals::catchQuitRequests(*this);
    Menubar1();
    _ApplicationAddMenuHandlers();
    Event_Opening();
    // Held until start-up has finished; a folder or another type is refused then.
    for (const QString& document : std::as_const(documents)) Event_DocumentOpened(document);
    // The main window: created hidden, its opening reads the preferences and
    // schedules the end of opening, which shows it.
    WinMain::get();
    // The start's own needs met (the read above among them), what the quit's
    // write will need is taken: descriptors in reserve, and room on the disk.
    if (instance && instance->holdsLock() && !Fncts::DossierPref.isEmpty())
        QuitRoom::keepForTheQuit(Fncts::DossierPref);
    const int code = exec();
    delete WinMain::current();
    // A room the quit did not spend leaves nothing behind.
    QuitRoom::release();
    return statusOf(code);
}

namespace {

// What a launch that gives up says on stderr: the player who started it
// from a terminal or a script learns which document and why.
const char* const kNoAnswer = "another copy of Brixolan holds this data folder and does not answer";
const char* const kUnreachable =
    "another copy of Brixolan holds this data folder, and later launches cannot reach it";

// Its text is true on both roads: the other copy is hung, or this launch
// cannot reach it (no runtime folder).
void showLaunchFailureBox() {
    Fncts::MyDialogBox(Localisation::Txt_LancementImposs(), QString(), Localisation::Btn_Quit(), QString(),
                       QString(), Fncts::DiagStop);
}

} // namespace

QString LaunchDataFolder() {
    return Fncts::DefDossAppDataPref() ? Fncts::DossierPref : QString();
}

QString RunningCopysDataFolder() {
    const TrustedLinkWalk::Item data =
        TrustedLinkWalk::find(ChildPath(RawPaths::text(UserFolders::dataHome()), DataFolderName()));
    return data.isFolder() ? LaunchDataFolder() : QString();
}

std::optional<int> SettleLaunch(SingleInstance& instance, const QStringList& documents, int waitMs) {
    for (;;) {
        const SingleInstance::Outcome settled = instance.settle(documents, waitMs);
        switch (settled) {
        case SingleInstance::Outcome::Primary:
            g_running = &instance;
            watchForQuit();
            return std::nullopt;
        case SingleInstance::Outcome::HandedOff:
            return LaunchDocuments::sayHandedOver(documents);
        case SingleInstance::Outcome::Failed:
        case SingleInstance::Outcome::NoCopy:
        case SingleInstance::Outcome::Unreachable: break;
        }
        switch (LaunchFailureBox::show(instance, documents, showLaunchFailureBox)) {
        case LaunchFailureBox::Outcome::HandedOff:
            return LaunchDocuments::sayHandedOver(documents);
        case LaunchFailureBox::Outcome::CopyEnded:
            // As a launch that finds no copy.
            continue;
        case LaunchFailureBox::Outcome::AnotherUp:
            // That box says it already.
            Fncts::BeepNbT(1);
            break;
        case LaunchFailureBox::Outcome::Closed:
            break;
        }
        LaunchDocuments::sayLaunchEnds(
            documents, settled == SingleInstance::Outcome::Unreachable ? kUnreachable : kNoAnswer);
        return 1;
    }
}

void ShowAndOpenHandedDocuments(const QStringList& documents, const LaunchToken& token) {
    WinMain* wm = WinMain::current();
    if (wm && wm->isMinimized()) wm->showNormal();
    // A modal up comes forward itself: the main window raised over it would
    // hide it where the window manager does not keep modals on top, and the
    // game would look frozen.
    QWidget* front = QApplication::activeModalWidget();
    if (!front) front = wm;
    if (front) {
        front->raise();
        WindowActivation::activate(front, token);
    }
    App* app = App::current();
    if (!app) return;
    // One launch's documents: the last is opened (a launch sends that one
    // alone).
    if (!documents.isEmpty()) app->Event_DocumentOpened(documents.last());
}

} // namespace brixolan

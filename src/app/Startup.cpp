// Start-up: the order in which the program comes up.

#include "app/App.h"

#include "app/Menubar.h"
#include "app/SessionEnd.h"
#include "app/SingleInstance.h"
#include "files/RawPaths.h"
#include "files/WholeFileWriter.h"
#include "pieces/Catalogue.h"
#include "mainwindow/WinMain.h"
#include "util/BoardIdle.h"
#include "util/Fncts.h"
#include "util/Localisation.h"

#include <QGuiApplication>
#include <QMenuBar>

#include <climits>
#include <unistd.h>

namespace brixolan {

namespace {
// Empty when it has no name any more.
QByteArray workingFolder() {
    char buffer[PATH_MAX];
    return ::getcwd(buffer, sizeof buffer) ? QByteArray(buffer) : QByteArray();
}
} // namespace

void App::DeclareDisplaySupport() {
    // High-resolution displays: Qt 6 always draws at the screen's scale;
    // keep fractional factors so the board picks 1x or 2x pictures itself.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    // Dark mode: Qt 6.4 follows the platform theme by itself; nothing to declare.
}

int App::Run() {
    Fncts::DrapMenu = false;
    Fncts::AinitProg = false;
    // Linux hands documents over on the command line (the file browser's
    // "open with"). A later launch passes them to the running program and ends.
    // Their bytes as they are, made absolute: Qt's text of them loses what is
    // not UTF-8, and of the working folder too.
    QStringList documents;
    const QByteArray here = workingFolder();
    for (const QByteArray& arg : RawArguments()) {
        if (arg.isEmpty()) continue;
        documents << RawPaths::text(arg.startsWith('/') || here.isEmpty() ? arg : here + '/' + arg);
    }
    // Texts in the user's language, when a translation is installed beside
    // the program; the French texts otherwise. Qt's own dialogs follow.
    // First, as a launch that cannot start says so.
    Localisation::installTranslators(Catalogue::dataDir() + QStringLiteral("/translations"));
    SingleInstance instance;
    if (const std::optional<int> code = SettleLaunch(instance, documents)) return *code;
    // Once the lock is this launch's, a temporary file in the data folder is
    // what a crash during a write left, and a journal of a write in place
    // holds preferences that a crash cut short.
    if (instance.holdsLock()) {
        WholeFile::RemoveLeftoverTemporaries(Fncts::DossierPref);
        WholeFile::ReplayInPlaceJournal(Fncts::DossierPref);
    }
    connect(&instance, &SingleInstance::documentsReceived, this, &ShowAndOpenHandedDocuments);
    // Quitting goes through the main window's quit timer, never through the
    // last window closing.
    setQuitOnLastWindowClosed(false);
    // The saved-game type needs no run-time registration here: the desktop
    // learns the ".brixolan" extension from the installed MIME data.
    // The desktop's name and icon; logout and termination signals save the game.
    SessionEnd::joinDesktop(*this);
    SessionEnd::install(*this);
    Menubar1();
    _ApplicationAddMenuHandlers();
    Event_Opening();
    // Held until start-up has finished; a folder or another type is refused then.
    for (const QString& document : std::as_const(documents)) Event_DocumentOpened(document);
    // The main window: created hidden, its opening reads the preferences and
    // schedules the end of opening, which shows it.
    WinMain::get();
    const int code = exec();
    delete WinMain::current();
    return code;
}

} // namespace brixolan

// App's side of the preferences file and saved games: the effects that need
// the application and the main window.

#include "app/App.h"
#include "app/QuitRoad.h"
#include "core/storage/DataFolderNames.h"
#include "core/storage/PrefsFileRead.h"
#include "core/storage/PrefsText.h"
#include "core/storage/RawPaths.h"
#include "core/storage/TrustedLinkWalk.h"
#include "core/storage/WholeFileWriter.h"
#include "core/report/Alerts.h"
#include "documents/PrefsAppValues.h"
#include "mainwindow/WinMain.h"
#include "mainwindow/WindowPlacement.h"
#include "util/Localisation.h"
#include "util/MessageBox.h"
#include "util/WindowHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brixolan {

bool App::VerifCouleurs(bool check) { return Prefs::VerifCouleurs(WinMain::get().CoulPions, check); }

namespace {

// The preferences' text: the settings and the game as they stand, and the
// window where Qt last placed it (no call to the display), or where the
// platform cannot tell it, where it was.
QByteArray prefsText(App& app, WinMain& w) {
    Prefs::WriteInput in;
    in.app = PrefsValuesOf(app);
    in.volume = app.DefVolSon(-1, false);
    const QPoint at = WindowPlaceToWrite(w.ContentPos());
    in.frame = QRect(at.x(), at.y(), WinMain::kContentWidth, WinMain::kContentHeight);
    app.CreerCoordPionsPioch();
    in.supply = w.CoordPionsPioch;
    w.CoordPionsPioch.clear();
    return Prefs::BuildText(in, w);
}

} // namespace

bool App::PrefsEcrire(const QString& file, bool full) {
    if (file.isEmpty()) return full;
    WinMain& w = WinMain::get();
    if (w.isMinimized()) w.showNormal();
    const QByteArray text = prefsText(*this, w);
    // Once a quitting signal or the session's end has written the game, the
    // closing writes it again only if it changed since.
    if (full && QuitRoad::writtenAtQuit(text)) return true;
    // A link to the preferences (kept in a folder of dotfiles, say) keeps
    // getting them; a saved game replaces the item the user chose.
    int error = 0;
    QString failed = file; // or the journal of a write in place
    const WholeFile::WriteResult result = WholeFile::Write(
        file, text, full ? WholeFile::AtALink::WriteItsTarget : WholeFile::AtALink::ReplaceIt, &error,
        &failed);
    if (result == WholeFile::WriteResult::Written) {
        if (full && QuitRoad::quitTaken()) QuitRoad::noteWrittenAtQuit(text);
        return true;
    }
    if (full) {
        // Under a quitting signal or the session's end no one will read the
        // box, which the quit closes at once: the session's journal gets the
        // line, first, should the program end in the next moment.
        if (QuitRoad::quitTaken()) QuitRoad::reportUnsavedAtQuit(failed, error);
        Fncts::BeepNbT(3);
        Fncts::ShowDevError(QStringLiteral("PrefsSauver, problem while writing file!"));
    } else {
        // A file that cannot be replaced gets the save steps' own message:
        // the writer learns it only as it replaces the file.
        const QString message = result == WholeFile::WriteResult::NotReplaceable
                                    ? Localisation::Txt_Rempl_Imposs()
                                    : Localisation::Txt_ErreurEcritFich();
        Fncts::BeepNbT(1);
        Fncts::MyDialogBox(message, QString(), Localisation::Btn_Ok(), QString(), QString(), Fncts::DiagCaution);
    }
    return false;
}

bool App::PrefsEcrireWithoutDisplay(const QString& file) {
    WinMain* w = WinMain::current();
    if (file.isEmpty() || !w) return false;
    // Left full by a write that this end cut short, the list would raise a box.
    w->CoordPionsPioch.clear();
    int error = 0;
    QString failed = file; // or the journal of a write in place
    if (WholeFile::Write(file, prefsText(*this, *w), WholeFile::AtALink::WriteItsTarget, &error, &failed) ==
        WholeFile::WriteResult::Written)
        return true;
    QuitRoad::reportUnsavedAtQuit(failed, error);
    return false;
}

bool App::PrefsLire(const QString& file, bool full) {
    WinMain& w = WinMain::get();
    bool missing = false;
    QByteArray bytes;
    bool readFailed = false;
    if (full) {
        // Looked up once, in the data folder the start holds.
        const Prefs::PrefsRead read = Prefs::ReadPreferences(file);
        missing = read.state == Prefs::PrefsRead::Missing;
        readFailed = read.state == Prefs::PrefsRead::Unreadable || read.state == Prefs::PrefsRead::Refused;
        bytes = read.bytes;
        if (readFailed) {
            Fncts::BeepNbT(3);
            Fncts::ShowDevError(QStringLiteral("PrefsCharger, problem while reading file!"));
        }
        // Kept aside, so that the closing cannot wipe a game that a passing
        // read error hid; never what the walk refused to follow (another
        // user's link), which is not this game's to move.
        Prefs::SetAsideUnreadable(read);
    } else {
        // By its bytes: a saved game's name need not be UTF-8.
        missing = !RawPaths::exists(file);
        if (!missing) {
            const Prefs::ReadFileResult read = Prefs::ReadWhole(file);
            bytes = read.bytes;
            if (!read.ok) {
                Fncts::BeepNbT(1);
                Fncts::MyDialogBox(Localisation::Txt_ErreurLectFich(), QString(), Localisation::Btn_Ok(),
                                   QString(), QString(), Fncts::DiagCaution);
            }
        }
    }
    const QStringList lines = missing ? QStringList() : Prefs::SplitLines(bytes);
    if (full) Fncts::CtrlFenetrOuv({&w});
    PrefsAppValues values = PrefsValuesOf(*this);
    const Prefs::ReadOutcome outcome = Prefs::ApplyLines(lines, full, missing, values, w);
    if (!full) return outcome.complete;
    ApplyPrefsValues(values, *this);
    DefVolSon(outcome.savedVolume, true);
    ReplaceWM(outcome.savedLeft, outcome.savedTop);
    Prefs::ApplyColourText(CoulFondFctrl, outcome.colourText);
    return outcome.complete;
}

} // namespace brixolan

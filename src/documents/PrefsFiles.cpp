// App's side of the preferences file and saved games: the effects that need
// the application and the main window.

#include "app/App.h"
#include "app/QuitRoad.h"
#include "core/storage/DataFolderNames.h"
#include "core/storage/FileOpen.h"
#include "core/storage/PrefsFileRead.h"
#include "core/storage/PrefsText.h"
#include "core/storage/QuitRoom.h"
#include "core/storage/RawPaths.h"
#include "core/storage/TrustedLinkWalk.h"
#include "core/storage/WholeFileWriter.h"
#include "core/game/Rules.h"
#include "core/report/Alerts.h"
#include "core/values/TextParts.h"
#include "documents/PrefsAppValues.h"
#include "mainwindow/WinMain.h"
#include "mainwindow/WindowPlacement.h"
#include "util/Fncts.h"
#include "util/Localisation.h"
#include "util/MessageBox.h"
#include "util/WindowHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brixolan {

bool App::VerifCouleurs(bool check) { return Rules::VerifCouleurs(WinMain::get().CoulPions, check); }

namespace {

// The common reasons a write fails, in the player's language; any other as
// the system says it.
QString reasonInWords(int error) {
    switch (error) {
    case ENOSPC:
        return Localisation::Txt_DisquePlein();
    case EACCES:
    case EPERM:
        return Localisation::Txt_AccesRefuse();
    case EROFS:
        return Localisation::Txt_LectureSeule();
    case EDQUOT:
        return Localisation::Txt_QuotaAtteint();
    case EMFILE:
    case ENFILE:
        return Localisation::Txt_TropDeFichiers();
    case 0:
    case EIO:
        return Localisation::Txt_ErreurDisque();
    // The data folder, or a folder on its way, removed, and none could be
    // had at its path.
    case ENOENT:
    case ENOTDIR:
        return Localisation::Txt_DossierDisparu();
    default:
        return QString::fromLocal8Bit(FileOpen::errorText(error));
    }
}

// Why the game could not be written, in the player's language.
QString unwrittenGameMessage(int error) {
    const QString reason = reasonInWords(error);
    const QString text = Localisation::Txt_PartieNonEcrite();
    return Fncts::FracTexte(text, 1) + reason + Fncts::FracTexte(text, 2);
}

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
    if (full) {
        // Once a quitting signal or the session's end has written the game,
        // the closing writes it again only if it changed since.
        if (QuitRoad::writtenAtQuit(text)) return true;
        if (writeGame(file, text)) return true;
        if (QuitRoad::nobodyAnswers()) return false;
        // The quit the player asked for: the game stays open, and the player
        // learns why, in their language, to free room or mend it and quit again.
        Fncts::BeepNbT(1);
        Fncts::MyDialogBox(unwrittenGameMessage(m_unwrittenError), QString(), Localisation::Btn_Ok(), QString(),
                           QString(), Fncts::DiagCaution);
        // The room a disk freed meanwhile, for the next try.
        QuitRoom::keepForTheQuit(Fncts::DossierPref);
        return false;
    }
    // A saved game replaces the item the user chose.
    int error = 0;
    const WholeFile::WriteResult result = WholeFile::Write(file, text, WholeFile::AtALink::ReplaceIt, &error);
    if (result == WholeFile::WriteResult::Written) return true;
    // A file that cannot be replaced gets the save steps' own message: the
    // writer learns it only as it replaces the file.
    const QString message = result == WholeFile::WriteResult::NotReplaceable ? Localisation::Txt_Rempl_Imposs()
                                                                             : Localisation::Txt_ErreurEcritFich();
    Fncts::BeepNbT(1);
    Fncts::MyDialogBox(message, QString(), Localisation::Btn_Ok(), QString(), QString(), Fncts::DiagCaution);
    return false;
}

bool App::writeGame(const QString& file, const QByteArray& text) {
    // A link to the preferences (kept in a folder of dotfiles, say) keeps
    // getting them.
    QString noJournalIn;
    m_unwrittenError = 0;
    if (WholeFile::Write(file, text, WholeFile::AtALink::WriteItsTarget, &m_unwrittenError, &noJournalIn) ==
        WholeFile::WriteResult::Written) {
        if (QuitRoad::quitTaken()) QuitRoad::noteWrittenAtQuit(text);
        QuitRoad::noteGameWritten();
        return true;
    }
    // Where no one will read a box (a quitting signal, the session's end, a
    // logout request), the session's journal gets the line, first, should
    // the program end in the next moment.
    m_unwrittenJournal = noJournalIn;
    if (QuitRoad::nobodyAnswers()) QuitRoad::reportUnsavedAtQuit(file, m_unwrittenError, noJournalIn);
    return false;
}

bool App::PrefsEcrireWithoutDisplay(const QString& file) {
    WinMain* w = WinMain::current();
    if (file.isEmpty() || !w) return false;
    // Left full by a write that this end cut short, the list would raise a box.
    w->CoordPionsPioch.clear();
    if (writeGame(file, prefsText(*this, *w))) return true;
    // Said whoever else could answer: the display is gone.
    if (!QuitRoad::nobodyAnswers()) QuitRoad::reportUnsavedAtQuit(file, m_unwrittenError, m_unwrittenJournal);
    return false;
}

bool App::PrefsLire(const QString& file, bool full, int* unavailable) {
    WinMain& w = WinMain::get();
    bool missing = false;
    QByteArray bytes;
    bool readFailed = false;
    if (full) {
        // Looked up once, in the data folder the start holds.
        const Prefs::PrefsRead read = Prefs::ReadPreferences(file);
        // No descriptor or memory left for the read says nothing of the file:
        // neither read nor set aside, and no new game in place of the player's.
        if (read.state == Prefs::PrefsRead::Unavailable) {
            if (unavailable) *unavailable = read.error;
            return false;
        }
        missing = read.state == Prefs::PrefsRead::Missing;
        // A file read whole that holds nothing of the format is no read error.
        readFailed = read.state != Prefs::PrefsRead::Read && !missing && !read.noKnownLine;
        bytes = read.bytes;
        if (readFailed) {
            Fncts::BeepNbT(3);
            Fncts::ShowDevError(QStringLiteral("PrefsCharger, problem while reading file!"));
        }
        // Kept aside, so that the closing cannot wipe a game that a passing
        // read error hid; never what the walk refused to follow (another
        // user's link), which is not this game's to move. Each under a name
        // of its own, said.
        if (read.state == Prefs::PrefsRead::Unreadable) {
            int error = 0;
            const QByteArray aside = Prefs::SetAsideUnreadable(read, &error);
            const QByteArray prefs = RawPaths::bytes(file);
            const QByteArray why = read.noKnownLine ? QByteArrayLiteral("no line of the game's format in it")
                                                    : FileOpen::errorText(read.error ? read.error : EIO);
            FileOpen::say(aside.isEmpty()
                              ? "brixolan: the game in \"" + prefs + "\" could not be read (" + why +
                                    ") nor set aside: " + FileOpen::errorText(error) + '\n'
                              : "brixolan: the game in \"" + prefs + "\" could not be read (" + why +
                                    "): set aside as \"" + RawPaths::bytes(read.folder.path) + '/' + aside +
                                    "\"\n");
        }
    } else {
        // By its bytes: a saved game's name need not be UTF-8.
        missing = !RawPaths::exists(file);
        if (!missing) {
            const Prefs::ReadFileResult read = Prefs::ReadWhole(file);
            // No descriptor left says nothing of the file: said as what it
            // is, and the game in progress stays as it is.
            if (!read.ok && (read.error == EMFILE || read.error == ENFILE)) {
                Fncts::BeepNbT(1);
                Fncts::MyDialogBox(Localisation::Txt_FichNonOuvert(), QString(), Localisation::Btn_Ok(),
                                   QString(), QString(), Fncts::DiagCaution);
                if (unavailable) *unavailable = read.error;
                return false;
            }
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

// App's side of the preferences file and saved games: reading and writing
// whole files, and the effects that need the application and the main window.

#include "app/App.h"
#include "files/FnctsFiles.h"
#include "files/PrefsText.h"
#include "mainwindow/WinMain.h"
#include "util/Fncts.h"
#include "util/Localisation.h"
#include "util/Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace brixolan {

namespace Prefs {

WriteResult WriteWhole(const QString& file, const QByteArray& bytes) {
    const QFileInfo target(file); // follows a link
    const bool inTheWay = target.exists() || target.isSymLink();
    // Only a regular file is ours to replace, as only one is read.
    if (target.exists() && !target.isFile()) return WriteResult::NotReplaceable;

    // A name of our own in the target's folder (not the link's target's):
    // the rename below then replaces the item the user chose.
    const QDir folder = target.absoluteDir();
    QFile temp;
    bool made = false;
    for (int attempt = 0; attempt < 16 && !made; ++attempt) {
        temp.setFileName(folder.filePath(QStringLiteral(".Brixolan-%1.tmp")
                                             .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))));
        made = temp.open(QIODevice::WriteOnly | QIODevice::NewOnly);
        if (!made && !QFileInfo(temp.fileName()).isSymLink() && !QFileInfo::exists(temp.fileName())) break;
    }
    if (!made) return inTheWay ? WriteResult::NotReplaceable : WriteResult::Failed;

    // Writes up to 16 KiB only leave the buffer at the flush, and some file
    // systems report a full disk only when the bytes reach it: both count.
    bool written = temp.write(bytes) == bytes.size() && temp.flush() && ::fsync(temp.handle()) == 0;
    temp.close();
    written = written && temp.error() == QFileDevice::NoError;
    // A replaced file keeps its permissions (a read-only game stays so).
    if (written && target.isFile()) written = temp.setPermissions(target.permissions());
    if (!written) {
        temp.remove();
        return WriteResult::Failed;
    }
    if (::rename(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(file).constData()) != 0) {
        const int error = errno;
        temp.remove();
        return error == EPERM || error == EACCES ? WriteResult::NotReplaceable : WriteResult::Failed;
    }
    return WriteResult::Written;
}

ReadFileResult ReadWhole(const QString& file) {
    ReadFileResult r;
    // Only a regular file: opening a pipe or a device could block or never end.
    if (!QFileInfo(file).isFile()) return r;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return r;
    if (in.size() > kMaxPrefsFileBytes) return r;
    r.bytes = in.read(kMaxPrefsFileBytes + 1);
    r.ok = in.error() == QFileDevice::NoError && r.bytes.size() <= kMaxPrefsFileBytes;
    if (r.bytes.size() > kMaxPrefsFileBytes) r.bytes.clear();
    return r;
}

void SetAsideUnreadable(const QString& file) {
    const QFileInfo info(file);
    const QString aside = info.dir().filePath(QLatin1String(kPrefsUnreadableName));
    QFile::remove(aside);
    QFile::rename(file, aside);
}

} // namespace Prefs

bool App::VerifCouleurs(bool check) { return Prefs::VerifCouleurs(WinMain::get().CoulPions, check); }

void App::ReplaceWM(qint16 left, qint16 top) {
    WinMain& w = WinMain::get();
    const QList<QRect> screens = Platform::display().screenGeometries();
    const QSize display = screens.isEmpty() ? QSize() : screens.first().size();
    const QPoint at = Prefs::PlaceWindow(left, top, QSize(WinMain::kContentWidth, WinMain::kContentHeight), display);
    w.MoveContentTo(at);
}

bool App::PrefsEcrire(const QString& file, bool full) {
    if (file.isEmpty()) return full;
    WinMain& w = WinMain::get();
    Prefs::WriteInput in;
    in.app = PrefsAppValues::from(*this);
    in.volume = DefVolSon(-1, false);
    if (w.isMinimized()) w.showNormal();
    const QPoint at = w.ContentPos();
    in.frame = QRect(at.x(), at.y(), WinMain::kContentWidth, WinMain::kContentHeight);
    CreerCoordPionsPioch();
    in.supply = w.CoordPionsPioch;
    w.CoordPionsPioch.clear();
    const Prefs::WriteResult result = Prefs::WriteWhole(file, Prefs::BuildText(in, w));
    if (result == Prefs::WriteResult::Written) return true;
    if (full) {
        Fncts::BeepNbT(3);
        Fncts::ShowDevError(QStringLiteral("PrefsSauver, problem while writing file!"));
    } else if (result == Prefs::WriteResult::NotReplaceable) {
        // The save steps' message for a file that cannot be replaced: the
        // writer learns it only as it replaces the file.
        Fncts::BeepNbT(1);
        Fncts::MyDialogBox(Localisation::Txt_Rempl_Imposs(), QString(), Localisation::Btn_Ok(), QString(), QString(),
                           Fncts::DiagCaution);
    } else {
        Fncts::BeepNbT(1);
        Fncts::MyDialogBox(Localisation::Txt_ErreurEcritFich(), QString(), Localisation::Btn_Ok(), QString(),
                           QString(), Fncts::DiagCaution);
    }
    return false;
}

bool App::PrefsLire(const QString& file, bool full) {
    WinMain& w = WinMain::get();
    const bool missing = !QFileInfo::exists(file);
    QStringList lines;
    if (!missing) {
        const Prefs::ReadFileResult read = Prefs::ReadWhole(file);
        if (!read.ok) {
            if (full) {
                Fncts::BeepNbT(3);
                Fncts::ShowDevError(QStringLiteral("PrefsCharger, problem while reading file!"));
                // Kept aside, so that the closing cannot wipe a game that a
                // passing read error hid.
                Prefs::SetAsideUnreadable(file);
            } else {
                Fncts::BeepNbT(1);
                Fncts::MyDialogBox(Localisation::Txt_ErreurLectFich(), QString(), Localisation::Btn_Ok(), QString(),
                                   QString(), Fncts::DiagCaution);
            }
        }
        lines = Prefs::SplitLines(read.bytes);
    }
    if (full) Fncts::CtrlFenetrOuv({&w});
    PrefsAppValues values = PrefsAppValues::from(*this);
    const Prefs::ReadOutcome outcome = Prefs::ApplyLines(lines, full, missing, values, w);
    if (!full) return outcome.complete;
    values.applyTo(*this);
    DefVolSon(outcome.savedVolume, true);
    ReplaceWM(outcome.savedLeft, outcome.savedTop);
    Prefs::ApplyColourText(CoulFondFctrl, outcome.colourText);
    return outcome.complete;
}

} // namespace brixolan

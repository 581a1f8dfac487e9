// The saved-game document type and the file dialogs.

#include "core/storage/PathText.h"
#include "core/report/Alerts.h"
#include "core/values/TextParts.h"
#include "documents/DataFolder.h"
#include "documents/SavedGames.h"
#include "util/BoardIdle.h"
#include "util/Fncts.h"
#include "util/Localisation.h"
#include "util/MessageBox.h"
#include "util/Platform.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>

namespace brixolan {

namespace FileTypes {
QString Name() { return QLatin1String(kName); }
QString Extension() { return QLatin1String(kExtension); }
QString DialogFilter(const QString& typeName) {
    if (typeName == Name()) return typeName + QStringLiteral(" (*") + Extension() + QLatin1Char(')');
    return typeName;
}
QString DefaultDocumentName() { return QStringLiteral("Brixolan Gm") + Extension(); }
} // namespace FileTypes

namespace Fncts {

namespace {

enum class DialogKind { Load, Save };

// A name chosen without the extension gets it: the open dialog's filter and
// the file browser's type would hide it otherwise.
QString completedName(const QString& chosen) {
    if (chosen.isEmpty() || QFileInfo(chosen).isDir() || chosen.endsWith(FileTypes::Extension(), Qt::CaseInsensitive))
        return chosen;
    return chosen + FileTypes::Extension();
}

// The one question about an item already at the name, the game's, whatever
// the name and the dialog (which asks none of its own). True: replace it.
// Return, pressed once more after the dialog's, keeps the file.
bool replaceExisting(const QString& name) {
    const QFileInfo info(name);
    if (!info.exists() && !info.isSymLink()) return true;
    BeepNbT(1);
    const QString question = Localisation::Txt_FichExiste();
    return MyDialogBox(FracTexte(question, 1) + info.fileName() + FracTexte(question, 2), QString(),
                       Localisation::Btn_Remplacer(), Localisation::Btn_Annuler(), QString(), DiagCaution,
                       BoxCancelByDefault) == RepAction;
}

QString showDialog(DialogKind kind, const QString& initial, const QString& title, const QString& filter,
                   const QString& name) {
    DrapDiagBox = true;
    const ModalHoldsBoard hold;
    const QString folder = DialogStartFolder(initial);
    const QString qtFilter = FileTypes::DialogFilter(filter);
    QString chosen;
    if (kind == DialogKind::Load) {
        chosen = Platform::fileDialogs().openFile(title, folder, qtFilter);
    } else {
        // A file kept is another name to choose, as in a dialog that asks
        // itself: the dialog again, at that name.
        QString start = QDir(folder).filePath(name);
        for (;;) {
            chosen = completedName(Platform::fileDialogs().saveFile(title, start, qtFilter));
            if (chosen.isEmpty() || QFileInfo(chosen).isDir() || replaceExisting(chosen)) break;
            start = chosen;
        }
    }
    DrapDiagBox = false;
    return chosen;
}

} // namespace

QString DialogStartFolder(const QString& initial) {
    if (!initial.isEmpty()) {
        if (DossPasPack_f(initial)) return initial;
        const QFileInfo info(initial);
        const QString parent = info.absolutePath();
        if (!parent.isEmpty() && QFileInfo(parent).isDir()) return parent;
    }
    // Linux names a Documents folder even where the user has none; the file
    // dialog would then open in the working folder. The home folder is where
    // such a user keeps documents.
    for (const QString& folder : {QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), QDir::homePath()})
        if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
    return RetDossCetApp();
}

QString MyDialogLoad(const QString& initial, const QString& title, const QString& filter) {
    return showDialog(DialogKind::Load, initial, title, filter, QString());
}

QString MyDialogSave(const QString& initial, const QString& title, const QString& filter, const QString& name) {
    return showDialog(DialogKind::Save, initial, title, filter, name);
}

void PressPapTxt(const QString& text) {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(text);
}

} // namespace Fncts

} // namespace brixolan

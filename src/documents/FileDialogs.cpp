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
// the file browser's type would hide it otherwise. The dialog asked about the
// name it gave back, never about the completed one, so an existing completed
// file is asked about here. Empty when the user keeps that file.
QString completeSavedName(const QString& chosen) {
    if (chosen.isEmpty() || QFileInfo(chosen).isDir() || chosen.endsWith(FileTypes::Extension(), Qt::CaseInsensitive))
        return chosen;
    const QString completed = chosen + FileTypes::Extension();
    const QFileInfo info(completed);
    if (!info.exists() && !info.isSymLink()) return completed;
    BeepNbT(1);
    const QString question = Localisation::Txt_FichExiste();
    const int answer = MyDialogBox(FracTexte(question, 1) + info.fileName() + FracTexte(question, 2), QString(),
                                   Localisation::Btn_Remplacer(), Localisation::Btn_Annuler(), QString(), DiagCaution);
    return answer == RepAction ? completed : QString();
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
        chosen = completeSavedName(
            Platform::fileDialogs().saveFile(title, QDir(folder).filePath(name), qtFilter));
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

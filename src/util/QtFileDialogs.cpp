#include "util/QtPlatform.h"

#include "core/storage/RawPaths.h"
#include "util/Localisation.h"

#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListView>
#include <QScreen>
#include <QScrollBar>
#include <QTreeView>

#include <algorithm>

namespace brixolan {

namespace {

// Qt's own file dialog sizes its detail view's columns for English samples
// ("128.88 GB", "10/29/81 02:02PM"): a longer header (Spanish "Última
// modificación", Italian "Dimensione") is cut, and so is a longer cell (a
// file's type, "Текстовый документ", or its date in many a language). When
// it shows, and when the folder it shows has been read (in a thread of
// Qt's, after the dialog has shown), each column takes at least its
// header's width and its cells', and the dialog widens until every column
// is in view; on a screen too narrow for that, the names' column gives up
// what it can spare.
class ColumnsShownWhole final : public QObject {
public:
    explicit ColumnsShownWhole(QFileDialog* dialog) : QObject(dialog) {
        if (const auto* files = dialog->findChild<QFileSystemModel*>())
            connect(files, &QFileSystemModel::directoryLoaded, this, [dialog](const QString& folder) {
                if (dialog->isVisible() && QDir(folder) == dialog->directory()) fit(dialog);
            });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) fit(static_cast<QFileDialog*>(watched));
        return false;
    }

private:
    static void fit(QFileDialog* dialog) {
        auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        if (!tree) return; // a native dialog
        QHeaderView* header = tree->header();
        // What each column needs: its header's width and, once the folder
        // has been read, its cells' (QTreeView's own measure, public
        // through its base).
        QList<int> need(header->count(), 0);
        int needed = tree->verticalScrollBar()->sizeHint().width();
        for (int i = 0; i < header->count(); ++i) {
            if (header->isSectionHidden(i)) continue;
            need[i] = std::max(header->sectionSizeHint(i),
                               static_cast<const QAbstractItemView*>(tree)->sizeHintForColumn(i));
            header->resizeSection(i, std::max(header->sectionSize(i), need[i]));
            needed += header->sectionSize(i);
        }
        // The view shown now (detail or list) has the room the columns get.
        QAbstractScrollArea* shown = tree;
        if (auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
            list && !tree->isVisible())
            shown = list;
        int missing = needed - shown->maximumViewportSize().width();
        if (missing <= 0) return;
        int wider = missing;
        if (const QScreen* where = dialog->screen())
            wider = std::clamp(where->availableGeometry().width() - dialog->width(), 0, missing);
        dialog->resize(dialog->width() + wider, dialog->height());
        missing -= wider;
        // On a screen too narrow, each column gives up what it has beyond
        // its need (kept from an earlier dialog), the names' first; then the
        // names' column down to its header's width.
        const auto giveUp = [header, &missing](int column, int floor) {
            if (missing <= 0 || header->isSectionHidden(column)) return;
            const int spare = std::clamp(header->sectionSize(column) - floor, 0, missing);
            header->resizeSection(column, header->sectionSize(column) - spare);
            missing -= spare;
        };
        for (int i = 0; i < header->count(); ++i)
            giveUp(i, need[i]);
        giveUp(0, header->sectionSizeHint(0));
    }
};

class QtFileDialogs final : public IFileDialogs {
public:
    QString openFile(const QString& title, const QString& startDir, const QString& filter) override {
        const std::unique_ptr<QFileDialog> dialog = Platform::newOpenDialog(title, startDir, filter);
        if (dialog->exec() != QDialog::Accepted) return {};
        return dialog->selectedFiles().value(0);
    }
    QString saveFile(const QString& title, const QString& startPath, const QString& filter) override {
        const std::unique_ptr<QFileDialog> dialog = Platform::newSaveDialog(title, startPath, filter);
        if (dialog->exec() != QDialog::Accepted) return {};
        return dialog->selectedFiles().value(0);
    }
    bool revealInFileBrowser(const QString& path) override {
        // Linux file browsers have no common "select this item" call: open its folder.
        // Its name's bytes, as the system has them: a folder named in Latin-1
        // is still found, and reaches the browser as its own bytes.
        const QString folder = RawPaths::isFolder(path) ? path : QFileInfo(path).absolutePath();
        return QDesktopServices::openUrl(
            QUrl::fromEncoded("file://" + RawPaths::bytes(folder).toPercentEncoding("/")));
    }
};

} // namespace

IFileDialogs& QtPlatform::fileDialogs() {
    static QtFileDialogs qt;
    return qt;
}

std::unique_ptr<QFileDialog> Platform::newSaveDialog(const QString& title, const QString& startPath,
                                                     const QString& filter) {
    // QFileDialog::getSaveFileName's steps, but for the question about an
    // existing file: the caller completes the name and asks its own, in the
    // game's words, about the completed one, whatever the dialog (Qt's
    // asked only about a name typed with the extension, and in Qt's words;
    // GTK's chooser asks nothing either with this option). No default
    // suffix: Qt would add it after a native dialog has closed.
    const QFileInfo start(startPath);
    auto dialog = std::make_unique<QFileDialog>(
        Platform::transientParent(), title, start.isDir() ? start.absoluteFilePath() : start.absolutePath(),
        filter);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    if (!start.isDir()) dialog->selectFile(start.fileName());
    // The game's own word, which Qt's and GTK's dialogs take in place of
    // theirs (Qt's Polish differs from the game's). No access key: GTK would
    // show the "&".
    dialog->setLabelText(QFileDialog::Accept, Localisation::Btn_Enreg());
    dialog->installEventFilter(new ColumnsShownWhole(dialog.get()));
    return dialog;
}

std::unique_ptr<QFileDialog> Platform::newOpenDialog(const QString& title, const QString& startDir,
                                                     const QString& filter) {
    // QFileDialog::getOpenFileName's steps. The game has no word of its own
    // for opening: the dialog keeps the desktop's.
    auto dialog = std::make_unique<QFileDialog>(Platform::transientParent(), title, startDir, filter);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->installEventFilter(new ColumnsShownWhole(dialog.get()));
    return dialog;
}

} // namespace brixolan

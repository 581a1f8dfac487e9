// Every text of the game fits where it is shown, in every language: the
// dialogs and the control window keep their fixed sizes, so a translation
// must be worded to fit them. The windows are built for real, offscreen,
// under each font a desktop commonly gives (set as the application's font,
// as the desktop's platform theme does), at the scale of the screen the test
// runs on (this test runs at scale 1 and at scale 2). Every text is drawn in
// the desktop's family.
//
// A text is cut when it is wider than the room its control gives it on one
// line, or when its letters reach above or below that room: a label's
// contents, a button's or a check box's text area as the style lays it out,
// a popup's field for each of its rows, a window title's room in a title
// bar, the main window's menu bar, where all four menus must be seen, and
// the level's name on the cover (with the easy mode's), which the cover
// itself reports when it is too long, and the columns' headers of the file
// dialogs, in Qt's words for the language, each whole in its column, with the
// cells of a folder a player has (a file's type and date, in the language),
// and every column in the view. The segments of the preferences window show pictures
// only; menus and message boxes size themselves.

#include "CommandFixture.h"

#include "OneKeyTranslator.h"
#include "TestMain.h"
#include "Translations.h"
#include "dialogs/WinInfos.h"
#include "dialogs/WinModal.h"
#include "dialogs/WinNouvPart.h"
#include "dialogs/WinPrefs.h"
#include "documents/SavedGames.h"
#include "mainwindow/WinControle.h"
#include "util/Localisation.h"
#include "util/Platform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QTranslator>
#include <QTreeView>
#include <algorithm>
#include <cmath>

using namespace brixolan;
using brixolan::test::FakePlatform;
using brixolan::test::OneKeyTranslator;

namespace {

// The names of the table's texts that a shown text is: the text itself, or
// the end of a text that adds it to a value (the version line of the about box).
QStringList namesOf(const QString& shownText) {
    QStringList exact, ending;
    for (const auto& e : Localisation::entries()) {
        const QString t = e.getter(QString());
        if (t == shownText)
            exact << QLatin1String(e.name);
        else if (t.size() > 1 && shownText.endsWith(t))
            ending << QLatin1String(e.name);
    }
    return exact.isEmpty() ? ending : exact;
}

// A cell's text, font and icon as the view's delegate lays them out.
class CellOption final : public QStyledItemDelegate {
public:
    void fill(QStyleOptionViewItem* option, const QModelIndex& index) const {
        initStyleOption(option, index);
    }
};

// What a window shows that does not fit, and the table's texts measured.
class Measure {
public:
    QStringList cuts;
    QSet<QString> measured;
    // Every text is in the desktop's family, whatever its size.
    const QString family = QFontInfo(QApplication::font()).family();

    void window(QWidget* w, const QString& windowName) {
        m_window = windowName;
        title(w);
        for (QWidget* child : w->findChildren<QWidget*>()) {
            if (!child->isVisibleTo(w)) continue;
            // The about box's links show the build's addresses and pictures.
            if (qobject_cast<LinkControl*>(child)) continue;
            if (auto* combo = qobject_cast<QComboBox*>(child))
                popup(combo);
            else if (auto* box = qobject_cast<QCheckBox*>(child))
                button(box, QStyle::SE_CheckBoxContents);
            else if (auto* push = qobject_cast<QPushButton*>(child))
                button(push, QStyle::SE_PushButtonContents);
            else if (auto* label = qobject_cast<QLabel*>(child))
                this->label(label);
        }
    }

    // The four menus of the main window's bar fit its width: Qt hides the
    // menus that do not behind a "»" button.
    void menuBar(QMenuBar* bar) {
        m_window = QStringLiteral("main window");
        const QStyle* s = bar->style();
        const int margin = s->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, bar) +
                           s->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, bar);
        int needed = 0;
        for (QAction* a : bar->actions())
            needed = std::max(needed, bar->actionGeometry(a).right() + 1 + margin);
        for (QAction* a : bar->actions()) {
            note(a->text());
            inFamily(QStringLiteral("menu bar"), a->text(), bar->font());
            if (bar->actionGeometry(a).right() + 1 + margin > bar->width())
                cut(QStringLiteral("menu bar"), a->text(),
                    QStringLiteral(
                        "is hidden behind the bar's \u00BB button: the menus need %1 px, the bar has %2, "
                        "%3 px too wide")
                        .arg(needed)
                        .arg(bar->width())
                        .arg(needed - bar->width()));
        }
    }

    // The level's name on the cover, with the easy mode's after it: the
    // cover says itself when a caption is too long for it (a developer
    // message); the overflow is measured as the cover draws it, in its 3x
    // text layer (a 30-pixel font, at most 420 pixels of its 495).
    void cover(WinMain& wm) {
        m_window = QStringLiteral("cover");
        const char* levelKeys[] = {"Menu_OptNivDebutant", "Menu_OptNivNormal", "Menu_OptNivExpert"};
        QString (*const levelNames[])(const QString&) = {&Localisation::Menu_OptNivDebutant,
                                                         &Localisation::Menu_OptNivNormal,
                                                         &Localisation::Menu_OptNivExpert};
        QFont font(QApplication::font().family());
        font.setPixelSize(30);
        QImage layer(495, 180, QImage::Format_ARGB32_Premultiplied);
        const int dpm = int(std::lround(216 / 0.0254));
        layer.setDotsPerMeterX(dpm);
        layer.setDotsPerMeterY(dpm);
        const QFontMetricsF fm(font, &layer);
        for (int level = 0; level < 3; ++level)
            for (bool easy : {false, true}) {
                wm.NoNiveau = qint16(level);
                wm.ModeFacile = easy;
                auto& said = FakePlatform::instance().boxes.plainTexts;
                said.clear();
                // The cover says it once its captions are drawn, from the event loop.
                wm.CreerCapot().representation(0);
                QCoreApplication::sendPostedEvents();
                const QString caption = Localisation::NiveauEtFacile(levelNames[level](QString()), easy);
                QString names =
                    QLatin1String(levelKeys[level]) + (easy ? QStringLiteral("+Menu_OptFacile") : QString());
                for (const QString& name : names.split(QLatin1Char('+')))
                    measured.insert(name);
                if (said.isEmpty()) continue;
                const int width = int(std::ceil(fm.horizontalAdvance(caption) / 3));
                cuts << QStringLiteral(
                            "cover \u203A caption (%1) \u201C%2\u201D is %3 px too wide (%4 > 140)")
                            .arg(names.replace(QLatin1Char('+'), QLatin1Char('/')), caption)
                            .arg(width - 140)
                            .arg(width);
                said.clear();
            }
        wm.NoNiveau = 0;
        wm.ModeFacile = false;
    }

    // Each column's header in the room the style leaves it, each cell's
    // text (a file's type, its date) in the width its column leaves it, and
    // the column within the view.
    void fileColumns(QFileDialog* dialog, const QString& windowName) {
        m_window = windowName;
        const auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        if (!tree) {
            cuts << windowName + QStringLiteral(" has no detail view");
            return;
        }
        QHeaderView* header = tree->header();
        for (int i = 0; i < header->count(); ++i) {
            if (header->isSectionHidden(i)) continue;
            const QString control = QStringLiteral("column %1").arg(i);
            QStyleOptionHeader option;
            option.initFrom(header);
            option.rect = QRect(0, 0, header->sectionSize(i), header->height());
            option.section = i;
            option.orientation = Qt::Horizontal;
            option.text = header->model()->headerData(i, Qt::Horizontal).toString();
            if (header->isSortIndicatorShown() && header->sortIndicatorSection() == i)
                option.sortIndicator = header->sortIndicatorOrder() == Qt::AscendingOrder
                                           ? QStyleOptionHeader::SortDown
                                           : QStyleOptionHeader::SortUp;
            // Qt elides the header to its label's width; only the section
            // clips it, at the header's height.
            const QRect label = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
            fit(control, option.text, header->font(), header,
                QRect(label.x(), 0, label.width(), header->height()));
            // On a screen too narrow for every column whole, the dialog takes
            // its whole width and the names' column gives up what it must.
            if (i == 0 && dialog->width() >= dialog->screen()->availableGeometry().width()) continue;
            const QAbstractItemModel* model = tree->model();
            for (int row = 0; row < model->rowCount(tree->rootIndex()); ++row) {
                const QModelIndex cell = model->index(row, i, tree->rootIndex());
                QStyleOptionViewItem item;
                item.initFrom(tree);
                CellOption().fill(&item, cell);
                item.rect = tree->visualRect(cell);
                item.widget = tree;
                // The style draws the text within its margins, elided to them.
                const int margin =
                    tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1;
                const QRect text = tree->style()
                                       ->subElementRect(QStyle::SE_ItemViewItemText, &item, tree)
                                       .adjusted(margin, 0, -margin, 0);
                // Its width only: the rows' height is Qt's own.
                const int width = int(std::ceil(QFontMetricsF(item.font, tree).horizontalAdvance(item.text)));
                if (width > text.width())
                    cut(QStringLiteral("column %1 row %2").arg(i).arg(row), item.text,
                        QStringLiteral("is %1 px too wide (%2 > %3)")
                            .arg(width - text.width())
                            .arg(width)
                            .arg(text.width()));
            }
            const int beyond =
                header->sectionViewportPosition(i) + header->sectionSize(i) - tree->viewport()->width();
            if (beyond > 0)
                cut(control, option.text, QStringLiteral("ends %1 px beyond the view").arg(beyond));
        }
    }

private:
    QString m_window;

    void note(const QString& text) {
        for (const QString& name : namesOf(text))
            measured.insert(name);
    }

    void cut(const QString& control, const QString& text, const QString& how) {
        const QStringList names = namesOf(text);
        cuts << QStringLiteral("%1 \u203A %2 (%3) \u201C%4\u201D %5")
                    .arg(m_window, control,
                         names.isEmpty() ? QStringLiteral("not from the table")
                                         : names.join(QLatin1Char('/')),
                         text, how);
    }

    void inFamily(const QString& control, const QString& text, const QFont& font) {
        const QString drawnIn = QFontInfo(font).family();
        if (drawnIn != family)
            cut(control, text,
                QStringLiteral("is drawn in %1, not in the desktop's %2").arg(drawnIn, family));
    }

    // Wider than the room, in whole pixels, or inked above or below it. The
    // controls draw a line centred on the room's height; what is cut is the
    // ink that falls outside, not the line's spacing (Noto Sans's lines are
    // a third taller than its letters): the text is drawn as they draw it,
    // at the screen's scale, and its ink looked for beyond the room.
    void fit(const QString& control, const QString& text, const QFont& font, const QWidget* on,
             const QRect& room, int flags = 0) {
        note(text);
        inFamily(control, text, font);
        const QFontMetricsF fm(font, on);
        const int width = int(std::ceil(fm.size(flags, text).width()));
        if (width > room.width())
            cut(control, text,
                QStringLiteral("is %1 px too wide (%2 > %3)")
                    .arg(width - room.width())
                    .arg(width)
                    .arg(room.width()));
        const qreal dpr = on->devicePixelRatioF();
        const int h = room.height();
        QImage drawn(QSize(width + 4, 3 * h) * dpr, QImage::Format_ARGB32_Premultiplied);
        drawn.setDevicePixelRatio(dpr);
        drawn.fill(Qt::white);
        {
            QPainter p(&drawn);
            p.setFont(font);
            p.setPen(Qt::black);
            p.drawText(QRectF(2, h, width, h),
                       int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip) | flags, text);
        }
        int above = 0, below = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
            if (std::none_of(row, row + drawn.width(), [](QRgb c) { return qGray(c) < 160; })) continue;
            if (y < h * dpr) above = std::max(above, int(std::ceil((h * dpr - y) / dpr)));
            if (y >= 2 * h * dpr) below = std::max(below, int(std::ceil((y + 1 - 2 * h * dpr) / dpr)));
        }
        if (above > 0 || below > 0)
            cut(control, text,
                QStringLiteral("is cut %1 px at the top and %2 px at the bottom of its %3")
                    .arg(above)
                    .arg(below)
                    .arg(h));
    }

    void label(QLabel* l) {
        if (l->text().isEmpty()) return;
        const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        fit(l->objectName(), l->text(), l->font(), l, room);
    }

    void button(QAbstractButton* b, QStyle::SubElement contents) {
        if (b->text().isEmpty()) return;
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = b->text();
        option.icon = b->icon();
        option.iconSize = b->iconSize();
        if (auto* push = qobject_cast<QPushButton*>(b)) {
            if (push->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
            if (push->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
        }
        const QRect room = b->style()->subElementRect(contents, &option, b);
        fit(b->objectName(), b->text(), b->font(), b, room, Qt::TextShowMnemonic);
    }

    void popup(QComboBox* c) {
        QStyleOptionComboBox option;
        option.initFrom(c);
        option.editable = c->isEditable();
        const QRect room =
            c->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, c);
        for (int i = 0; i < c->count(); ++i)
            fit(QStringLiteral("%1 row %2").arg(c->objectName()).arg(i), c->itemText(i), c->font(), c, room);
    }

    // The room a title bar leaves the title, with the window's own buttons,
    // in the title font made bold as title bars draw it.
    void title(QWidget* w) {
        if (w->windowFlags().testFlag(Qt::FramelessWindowHint)) {
            if (!w->windowTitle().isEmpty())
                cut(QStringLiteral("title"), w->windowTitle(), QStringLiteral("has no title bar"));
            return;
        }
        QStyleOptionTitleBar option;
        option.initFrom(w);
        option.text = w->windowTitle();
        option.titleBarFlags = w->windowFlags();
        option.subControls = QStyle::SC_All;
        option.rect = QRect(0, 0, w->width(), w->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, w));
        const QRect room =
            w->style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarLabel, w);
        QFont font = QApplication::font("QMdiSubWindowTitleBar");
        font.setBold(true);
        fit(QStringLiteral("title"), w->windowTitle(), font, w, room);
    }
};

// The texts the game shows in fixed sizes; each must be measured.
const QStringList kFixedPlaces{"Btn_NouvPart",
                               "Btn_Annuler",
                               "StText_Plateau",
                               "StText_NbPions",
                               "StText_Niveau",
                               "Menu_OptFacile",
                               "Menu_OptPlat4trous",
                               "Menu_OptPlat6trous",
                               "Menu_OptionsNbC6",
                               "Menu_OptionsNbC8",
                               "Menu_OptionsNbC10",
                               "Menu_OptionsNbC12",
                               "Menu_OptNivDebutant",
                               "Menu_OptNivNormal",
                               "Menu_OptNivExpert",
                               "WinPref_Title",
                               "Btn_Ok",
                               "Pref_ChBoxAutoUpdt",
                               "StText_VolSfx",
                               "StText_CoulLettr",
                               "StText_CoulSymb",
                               "StTexteColFdFctrl",
                               "Menu_AppleApropos",
                               "Infos_StTextCopRight",
                               "Titre_WinControle",
                               "Menu_Fichier",
                               "Menu_Edit",
                               "Menu_Options",
                               "Menu_Aide"};

// Fonts that players' desktops commonly give, at 96 dots per inch: Debian's
// default and its next size up, KDE Plasma's, GNOME's. Debian's packages
// fonts-dejavu-core, fonts-noto-core and fonts-cantarell.
struct DesktopFont {
    const char* family;
    int points;
};
const DesktopFont kDesktopFonts[] = {
    {"DejaVu Sans", 10}, {"DejaVu Sans", 11}, {"Noto Sans", 10}, {"Cantarell", 11}};

} // namespace

class TestFit : public QObject {
    Q_OBJECT
    qreal scale = 1;

    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Opens every window with fixed sizes in the language installed, as the
    // player sees it, and measures what it shows.
    Measure measureEveryWindow() {
        Measure m;
        // The menu bar is built once per launch, in the launch's language.
        delete WinMain::current();
        delete App::get().Menubar1();
        WinMain& wm = test::freshMainWindow();
        test::startIdleGame(wm);
        wm.show();
        m.menuBar(App::get().Menubar1());
        m.cover(wm);

        WinNouvPart& newGame = WinNouvPart::get();
        newGame.show();
        m.window(&newGame, QStringLiteral("WinNouvPart"));
        newGame.BoutonNon_Pressed();

        WinPrefs& prefs = WinPrefs::get();
        prefs.show();
        m.window(&prefs, QStringLiteral("WinPrefs"));
        auto* host = new WinModal(&prefs);
        host->show();
        m.window(host, QStringLiteral("WinModal"));
        delete host;
        prefs.PushButtAnnuler_Pressed();

        WinInfos& about = WinInfos::get();
        about.show();
        m.window(&about, QStringLiteral("WinInfos"));
        about.BoutonOk_Pressed();

        // A folder as a player's: a saved game (a text document to the
        // desktop) and a folder, each with its type and date.
        QTemporaryDir games;
        QDir(games.path()).mkdir(QStringLiteral("games"));
        QFile game(games.filePath(FileTypes::DefaultDocumentName()));
        if (game.open(QIODevice::WriteOnly)) game.write("Nb Trous :@: 4\r\nNb Couleurs :@: 8\r\n");
        game.close();
        for (const bool save : {false, true}) {
            const QString title =
                save ? Localisation::Txt_SelectDossSauv() : Localisation::Txt_SelectFichier();
            const auto dialog = save ? Platform::newSaveDialog(title, games.path(), QString())
                                     : Platform::newOpenDialog(title, games.path(), QString());
            dialog->setOption(QFileDialog::DontUseNativeDialog);
            // Its cells come from a thread of Qt's, once the dialog shows.
            QSignalSpy loaded(dialog->findChild<QFileSystemModel*>(), &QFileSystemModel::directoryLoaded);
            dialog->show();
            if (loaded.isEmpty() && !loaded.wait(30000)) m.cuts << QStringLiteral("the folder never loaded");
            m.fileColumns(dialog.get(), save ? QStringLiteral("save dialog") : QStringLiteral("open dialog"));
        }

        WinControle& control = WinControle::get();
        m.window(&control, QStringLiteral("WinControle"));
        Fncts::DrapMenu = true;
        control.close();
        delete WinControle::current();
        settle();
        Fncts::DrapMenu = true;
        return m;
    }

    QString report(const QString& where, const QStringList& cuts) const {
        QStringList lines;
        for (const QString& c : cuts)
            lines << QStringLiteral("%1, scale %2: %3").arg(where).arg(scale).arg(c);
        return QLatin1Char('\n') + lines.join(QLatin1Char('\n'));
    }

private slots:
    void initTestCase() {
        scale = QGuiApplication::primaryScreen()->devicePixelRatio();
        // The desktop's font is given in points: its size in pixels follows the screen's dots per inch.
        QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 96.0);
        qInfo("Measured at scale %g in the style %s", scale, qPrintable(QApplication::style()->name()));
    }

    // Every language, French included, at each font a desktop commonly gives.
    void everyTextFits_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("points");
        QStringList languages{QStringLiteral("fr")};
        for (const QString& language : test::languagesPresent())
            if (language != languages.first()) languages << language;
        for (const DesktopFont& font : kDesktopFonts)
            for (const QString& language : languages)
                QTest::addRow("%s, %s %d", qPrintable(language), font.family, font.points)
                    << language << QString::fromLatin1(font.family) << font.points;
    }

    void everyTextFits() {
        QFETCH(QString, language);
        QFETCH(QString, family);
        QFETCH(int, points);
        const QFont desktop(family, points);
        const QString where = QStringLiteral("%1, %2 %3 pt (%4 px)")
                                  .arg(language, family)
                                  .arg(points)
                                  .arg(QFontInfo(desktop).pixelSize());
        QVERIFY2(
            QFontInfo(desktop).family() == family,
            qPrintable(where + QStringLiteral(": the font is not installed (scripts/setup.sh --with-tests "
                                              "installs it)")));
        // The game's translation and Qt's, as the game's start-up installs them.
        if (language != QLatin1String("fr"))
            QVERIFY2(QFileInfo::exists(test::compiledFile(language)),
                     qPrintable(QStringLiteral("%1: %2 is missing: is the language listed in "
                                               "translations/CMakeLists.txt?")
                                    .arg(language, test::compiledFile(language))));
        const QLocale locale;
        QLocale::setDefault(QLocale(language));
        const auto removeTranslators = qScopeGuard([&locale] {
            for (QTranslator* t : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
                QCoreApplication::removeTranslator(t);
                delete t;
            }
            QLocale::setDefault(locale);
        });
        QCOMPARE(Localisation::installTranslators(QFileInfo(test::compiledFile(language)).absolutePath()),
                 language);
        const QFont before = QApplication::font();
        QApplication::setFont(desktop);
        const Measure m = measureEveryWindow();
        QApplication::setFont(before);
        QStringList notMeasured;
        for (const QString& name : kFixedPlaces)
            if (!m.measured.contains(name)) notMeasured << name;
        QVERIFY2(notMeasured.isEmpty(), qPrintable(where + QStringLiteral(": not measured: ") +
                                                   notMeasured.join(QStringLiteral(", "))));
        QVERIFY2(m.cuts.isEmpty(), qPrintable(report(where, m.cuts)));
    }

    // Each kind of control reports a text too long for it, by name and by
    // how much; a text on three lines overflows a label's height.
    void anOverlongTextIsFound_data() {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("how");
        const QString wide = QStringLiteral(" px too wide");
        QTest::newRow("label") << QByteArray("StTexteColFdFctrl") << "WinPrefs \u203A LabColFdFctrl" << wide;
        QTest::newRow("label with a value")
            << QByteArray("Infos_StTextCopRight") << "WinInfos \u203A StTextCopRight" << wide;
        QTest::newRow("button") << QByteArray("Btn_NouvPart") << "WinNouvPart \u203A BoutonOui" << wide;
        QTest::newRow("check box") << QByteArray("Pref_ChBoxAutoUpdt") << "WinPrefs \u203A CheckBoxAutoUpdt"
                                   << wide;
        QTest::newRow("popup row") << QByteArray("Menu_OptNivExpert")
                                   << "WinNouvPart \u203A PopupNiveau row 2" << wide;
        QTest::newRow("window title")
            << QByteArray("Titre_WinControle") << "WinControle \u203A title" << wide;
        QTest::newRow("menu bar") << QByteArray("Menu_Options") << "main window \u203A menu bar" << wide;
        QTest::newRow("cover caption") << QByteArray("Menu_OptNivNormal") << "cover \u203A caption" << wide;
        QTest::newRow("label, three lines") << QByteArray("StText_Niveau") << "WinNouvPart \u203A StaticText3"
                                            << " px at the top and ";
    }

    void anOverlongTextIsFound() {
        QFETCH(QByteArray, key);
        QFETCH(QString, where);
        QFETCH(QString, how);
        const QString name = QString::fromLatin1(key);
        const QString french = Localisation::frenchDefault(name);
        OneKeyTranslator translator("Localisation." + key,
                                    how == QLatin1String(" px too wide")
                                        ? french.repeated(8)
                                        : QStringList(3, french).join(QLatin1Char('\n')));
        QCoreApplication::installTranslator(&translator);
        const Measure m = measureEveryWindow();
        QCoreApplication::removeTranslator(&translator);
        const QString named = where + QStringLiteral(" (") + name + QLatin1Char(')');
        const auto found = std::find_if(m.cuts.cbegin(), m.cuts.cend(),
                                        [&](const QString& c) { return c.startsWith(named); });
        QVERIFY2(found != m.cuts.cend(), qPrintable(m.cuts.join(QLatin1Char('\n'))));
        QVERIFY2(found->contains(how), qPrintable(*found));
        // Nothing else is cut: what names that text, or the menus it pushes out.
        for (const QString& c : m.cuts) {
            const QString names = c.section(QStringLiteral(" ("), 1).section(QLatin1Char(')'), 0, 0);
            QVERIFY2(names.split(QLatin1Char('/')).contains(name) || c.startsWith(where), qPrintable(c));
        }
    }
};

BRIXOLAN_TEST_MAIN(TestFit)
#include "tst_fit.moc"

// Qt's own texts in the game's language: the standard buttons, the file
// dialog, the colour picker and a network error of the update check. Where
// Qt has no qtbase file for the language (Swedish), its older qt file and
// the game's own Swedish for the rest serve; where Qt's words clash with the
// game's (Ukrainian, British English) or with each other's access keys, the
// game's own file of Qt texts wins. The file dialogs' save button says the
// game's own word, not Qt's; the help box's build line is in the language
// too. Each row installs the translators as the game's start-up does, for
// one language.

#include "GameLanguage.h"
#include "PrivateXServer.h"
#include "TestMain.h"
#include "Translations.h"
#include "util/BuildStamp.h"
#include "util/Localisation.h"
#include "util/Platform.h"

#include <QAbstractSpinBox>
#include <QColorDialog>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeView>
#include <QXmlStreamReader>

using namespace brixolan;
using brixolan::test::speak;

namespace {

// Set in the child that runs on GNOME's theme.
constexpr char kOnGnome[] = "BRIXOLAN_TEST_ON_GNOME";

QString buttonText(QDialogButtonBox::StandardButton which) {
    QDialogButtonBox box(which);
    return box.button(which)->text();
}

// The error a request to a port where nobody listens comes back with.
QString refusedConnectionError() {
    QTcpServer closed;
    if (!closed.listen(QHostAddress::LocalHost)) return {};
    const quint16 port = closed.serverPort();
    closed.close();
    QNetworkAccessManager manager;
    QNetworkReply* reply =
        manager.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port))));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    const QString error = reply->errorString();
    delete reply;
    return error;
}

// The languages the game has a file of Qt texts for (qtbase_extra_<language>.ts).
QStringList extraLanguages() {
    QStringList languages;
    for (const QString& name : QDir(QStringLiteral(BRIXOLAN_TRANSLATIONS_SOURCE_DIR))
                                   .entryList({QStringLiteral("qtbase_extra_*.ts")}, QDir::Files, QDir::Name))
        languages << name.mid(13, name.size() - 13 - 3);
    return languages;
}

// The texts of a dialog's labels and buttons, as it would show them.
QStringList shownTexts(const QDialog& dialog) {
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (label->isVisibleTo(&dialog)) texts << label->text();
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        if (button->isVisibleTo(&dialog)) texts << button->text();
    return texts;
}

// The pairs of `texts` that share an access key, each said once.
QStringList clashesIn(const QStringList& texts) {
    QStringList clashes;
    QHash<QKeySequence, QString> taken;
    for (const QString& text : texts) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (key.isEmpty()) continue;
        if (taken.contains(key))
            clashes << taken.value(key) + QStringLiteral(" and ") + text;
        else
            taken.insert(key, text);
    }
    return clashes;
}

// The items of the menu a right click on `widget` at `at` opens, as shown,
// whether the menu runs its own loop (a spin box's) or not; closed again.
QStringList menuOpenedAt(QWidget* widget, const QPoint& at) {
    QStringList items;
    bool read = false;
    const auto readMenu = [&items, &read] {
        if (read) return;
        read = true;
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (const QAction* action : menu->actions())
                if (action->isVisible() && !action->isSeparator()) items << action->text();
            menu->close();
        }
    };
    QTimer whileItRuns;
    whileItRuns.setSingleShot(true);
    QObject::connect(&whileItRuns, &QTimer::timeout, readMenu);
    whileItRuns.start(0);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &rightClick);
    readMenu();
    return items;
}

// The view of a file dialog's files shown now, list or detail; none in
// another dialog.
QAbstractItemView* fileViewOf(const QDialog& dialog) {
    for (QAbstractItemView* view : dialog.findChildren<QAbstractItemView*>())
        if (view->isVisible() && (view->objectName() == QLatin1String("listView") ||
                                  view->objectName() == QLatin1String("treeView")))
            return view;
    return nullptr;
}

// Every menu a player opens in `dialog` with a right click, by where: its
// text fields' and spin boxes', the file view's on a file and on the
// folder, and the detail view's header's.
QList<std::pair<QString, QStringList>> menusOf(QDialog& dialog) {
    QList<std::pair<QString, QStringList>> menus;
    const auto add = [&menus](const QString& where, QWidget* widget, const QPoint& at) {
        const std::pair<QString, QStringList> menu{where, menuOpenedAt(widget, at)};
        if (!menu.second.isEmpty() && !menus.contains(menu)) menus.append(menu);
    };
    for (QAbstractSpinBox* box : dialog.findChildren<QAbstractSpinBox*>())
        if (box->isVisible()) add(QStringLiteral("QAbstractSpinBox"), box, box->rect().center());
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>())
        if (edit->isVisible() && !qobject_cast<QAbstractSpinBox*>(edit->parentWidget()))
            add(QStringLiteral("QLineEdit"), edit, edit->rect().center());
    if (QAbstractItemView* view = fileViewOf(dialog)) {
        const QRect first = view->visualRect(view->model()->index(0, 0, view->rootIndex()));
        add(QStringLiteral("QFileDialog, on a file"), view->viewport(), first.center());
        add(QStringLiteral("QFileDialog, on the folder"), view->viewport(),
            QPoint(first.center().x(), view->viewport()->height() - 2));
        if (auto* tree = qobject_cast<QTreeView*>(view))
            add(QStringLiteral("QFileDialog's header"), tree->header(), QPoint(4, 4));
    }
    return menus;
}

} // namespace

class TestQtTexts : public QObject {
    Q_OBJECT
private slots:
    void cleanupTestCase() { speak(QStringLiteral("fr")); }

    void qtSpeaksTheGamesLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("buttons");    // Save, Cancel, Close
        QTest::addColumn<QStringList>("fileDialog"); // the folder's and the name's labels
        QTest::addColumn<QString>("pickScreenColour");
        QTest::addColumn<QString>("refused");
        QTest::newRow("Swedish") << "sv" << QStringList{"Spara", "Avbryt", "Stäng"}
                                 << QStringList{"Leta i:", "Fil&namn:"} << "Hämta färg från &skärmen"
                                 << "Anslutningen nekades";
        QTest::newRow("German") << "de" << QStringList{"Speichern", "Abbrechen", "Schließen"}
                                << QStringList{"Suchen in:", "Datei&name:"} << "&Farbe vom Bildschirm wählen"
                                << "Verbindung verweigert";
    }
    void qtSpeaksTheGamesLanguage() {
        QFETCH(QString, language);
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, fileDialog);
        QCOMPARE(speak(language), language);

        QCOMPARE((QStringList{buttonText(QDialogButtonBox::Save), buttonText(QDialogButtonBox::Cancel),
                              buttonText(QDialogButtonBox::Close)}),
                 buttons);
        const auto dialog = Platform::newOpenDialog(QStringLiteral("title"), QDir::tempPath(), QString());
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        QCOMPARE((QStringList{dialog->findChild<QLabel*>(QStringLiteral("lookInLabel"))->text(),
                              dialog->findChild<QLabel*>(QStringLiteral("fileNameLabel"))->text()}),
                 fileDialog);
        QColorDialog colours;
        colours.setOption(QColorDialog::DontUseNativeDialog);
        QStringList colourButtons;
        for (QPushButton* b : colours.findChildren<QPushButton*>())
            colourButtons << b->text();
        QFETCH(QString, pickScreenColour);
        QVERIFY2(colourButtons.contains(pickScreenColour),
                 qPrintable(colourButtons.join(QStringLiteral(" | "))));
        QTEST(refusedConnectionError(), "refused");
    }

    // The game's own file of Qt texts is searched before Qt's: its words
    // stand where Qt's own translation says otherwise.
    void gamesWordsBeforeQts_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("notShown");
        QTest::newRow("Ukrainian") << "uk" << QStringList{"Гаразд", "С&иній:"}
                                   << QStringList{"OK", "&Блакитний:"};
        QTest::newRow("English") << "en"
                                 << QStringList{"&Basic colours", "Cus&tom colours", "&Pick Screen Colour",
                                                "&Add to Custom Colours"}
                                 << QStringList{"&Basic colors", "&Pick Screen Color"};
        QTest::newRow("Swedish") << "sv"
                                 << QStringList{"Hämta färg från &skärmen", "Lägg &till i anpassade färger",
                                                "Anpassade &färger"}
                                 << QStringList{"&Lägg till i anpassade färger"};
        // Qt's Russian "&Нас:" reads as the pronoun "us".
        QTest::newRow("Russian") << "ru" << QStringList{"&Насыщенность:", "&Яркость:"}
                                 << QStringList{"&Нас:", "&Ярк:"};
    }
    void gamesWordsBeforeQts() {
        QFETCH(QString, language);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, notShown);
        QCOMPARE(speak(language), language);
        QColorDialog colours;
        colours.setOption(QColorDialog::DontUseNativeDialog);
        const QStringList texts = shownTexts(colours);
        for (const QString& text : shown)
            QVERIFY2(texts.contains(text),
                     qPrintable(text + QStringLiteral(" in ") + texts.join(QStringLiteral(" | "))));
        for (const QString& text : notShown)
            QVERIFY2(!texts.contains(text), qPrintable(text));
    }

    // Every message of the game's Qt texts is translated, with Qt's
    // placeholders, and none is left unfinished (lrelease would drop it).
    void gamesQtTextsFinished_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : extraLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void gamesQtTextsFinished() {
        QFETCH(QString, language);
        QFile file(QDir(QStringLiteral(BRIXOLAN_TRANSLATIONS_SOURCE_DIR))
                       .filePath(QStringLiteral("qtbase_extra_%1.ts").arg(language)));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QString source, declared;
        int messages = 0;
        static const QRegularExpression placeholder(QStringLiteral("%\\d"));
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            if (xml.name() == QLatin1String("TS")) declared = xml.attributes().value("language").toString();
            if (xml.name() == QLatin1String("source")) source = xml.readElementText();
            if (xml.name() != QLatin1String("translation")) continue;
            ++messages;
            QVERIFY2(xml.attributes().value("type").isEmpty(), qPrintable(source));
            const QString translation = xml.readElementText();
            QVERIFY2(!translation.trimmed().isEmpty(), qPrintable(source));
            QStringList wanted, given;
            for (const auto& m : placeholder.globalMatch(source))
                wanted << m.captured();
            for (const auto& m : placeholder.globalMatch(translation))
                given << m.captured();
            wanted.sort();
            given.sort();
            QVERIFY2(wanted == given, qPrintable(source + QStringLiteral(" -> ") + translation));
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(declared, language);
        QVERIFY(messages > 0);
    }

    // Within one dialog no two labels or buttons share an access key, nor
    // two items of a menu the dialog opens (its text fields', its spin
    // boxes', the file view's on a file and on the folder, the view's
    // header's), in French and every language the game ships: Qt's own
    // translations do not see each other's keys. The dialogs as the game
    // makes them, shown: Qt's own, whose widgets these are, on this
    // process's desktop, the plain one here, GNOME's in the child of the
    // next test.
    void accessKeysOfOneDialogDistinct_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("dialog");
        for (const QString& language : QStringList{QStringLiteral("fr")} + test::listedLanguages())
            for (const char* dialog : {"colour", "open", "save"})
                QTest::addRow("%s %s", qPrintable(language), dialog)
                    << language << QString::fromLatin1(dialog);
    }
    void accessKeysOfOneDialogDistinct() {
        QFETCH(QString, language);
        QFETCH(QString, dialog);
        QCOMPARE(speak(language), language);
        if (qEnvironmentVariableIsSet(kOnGnome))
            QCOMPARE(buttonText(QDialogButtonBox::Ok), QCoreApplication::translate("QGnomeTheme", "&OK"));
        // A folder with a saved game in it, for the file view's menu on a file.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QFile game(folder.filePath(QStringLiteral("game.brixolan")));
        QVERIFY(game.open(QIODevice::WriteOnly));
        game.close();
        std::unique_ptr<QDialog> shown;
        if (dialog == QLatin1String("colour"))
            shown = std::make_unique<QColorDialog>();
        else
            shown = dialog == QLatin1String("open")
                        ? Platform::newOpenDialog(QStringLiteral("title"), folder.path(), QString())
                        : Platform::newSaveDialog(QStringLiteral("title"), folder.path(), QString());
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        QVERIFY2(shown->findChild<QLineEdit*>() && shown->findChild<QLineEdit*>()->isVisible(),
                 "the dialog shown is not Qt's own");
        if (const QAbstractItemView* files = fileViewOf(*shown))
            QTRY_VERIFY_WITH_TIMEOUT(files->model()->rowCount(files->rootIndex()) > 0, 30000);

        QStringList clashes = clashesIn(shownTexts(*shown));
        for (const auto& [where, items] : menusOf(*shown))
            for (const QString& clash : clashesIn(items))
                clashes << where + QStringLiteral(": ") + clash;
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QStringLiteral("; "))));
    }

    // The same on GNOME, whose theme gives OK, Save, Cancel and Close access
    // keys of their own: the check above in a child under GNOME's theme as
    // Qt takes it on a GNOME desktop without Qt's GTK theme (with that
    // theme, qt6-gtk-platformtheme, GTK's own choosers stand in for these
    // dialogs, in GTK's words), on an X server of the test's own.
    void accessKeysOfOneDialogDistinctOnGnome() {
        if (qEnvironmentVariableIsSet(kOnGnome)) QSKIP("this is the child");
        test::PrivateXServer x;
        QString why;
        if (!x.start(why)) QSKIP(qPrintable(why));
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("QT_QPA_PLATFORMTHEME"), QStringLiteral("gnome"));
        env.insert(QStringLiteral("DISPLAY"), x.display());
        env.insert(QLatin1String(kOnGnome), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("accessKeysOfOneDialogDistinct")});
        QVERIFY(child.waitForFinished(240000));
        const QString output = QString::fromUtf8(child.readAll());
        QStringList failures;
        for (const QString& line : output.split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("FAIL!"))) failures << line;
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 qPrintable(failures.isEmpty() ? output : failures.join(QLatin1Char('\n'))));
    }

    // The detail view's header menu shows or hides a column: Qt builds each
    // item as its word for "Show " and the column's name, which in these
    // languages reads well only after a noun and a colon ("Столбец: Размер").
    void headerMenuNamesTheColumn_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("Russian") << "ru"
                                 << "Столбец: ";
        QTest::newRow("Ukrainian") << "uk"
                                   << "Стовпець: ";
        QTest::newRow("Polish") << "pl"
                                << "Kolumna: ";
        QTest::newRow("Brazilian Portuguese") << "pt_BR"
                                              << "Coluna: ";
    }
    void headerMenuNamesTheColumn() {
        QFETCH(QString, language);
        QFETCH(QString, prefix);
        QCOMPARE(speak(language), language);
        const auto dialog = Platform::newOpenDialog(QStringLiteral("title"), QDir::tempPath(), QString());
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        const auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        QVERIFY(tree);
        // The header's menu shows its actions.
        QCOMPARE(tree->header()->contextMenuPolicy(), Qt::ActionsContextMenu);
        QStringList items;
        for (const QAction* action : tree->header()->actions())
            items << action->text();
        QVERIFY(!items.isEmpty());
        for (const QString& item : items)
            QVERIFY2(item.startsWith(prefix) && item.size() > prefix.size(), qPrintable(item));
    }

    // The help box's build line names Qt's version after a space, and says
    // the system's bits in the player's words, not in the French ones.
    void buildLineInTheGamesLanguage_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : QStringList{QStringLiteral("fr")} + test::listedLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void buildLineInTheGamesLanguage() {
        QFETCH(QString, language);
        speak(QStringLiteral("fr"));
        const QString french = Fncts::TypeCompil();
        QCOMPARE(speak(language), language);
        const QString line = Fncts::TypeCompil();
        QVERIFY2(line.contains(QStringLiteral("Qt ") + QLatin1String(qVersion())), qPrintable(line));
        QVERIFY2(line.contains(QString::number(QT_POINTER_SIZE * 8)), qPrintable(line));
        if (language != QLatin1String("fr")) QVERIFY2(line != french, qPrintable(line));
    }

    // Qt's Polish says "Zachowaj" where the game says "Zapisz": the save
    // dialog takes the game's word, with no access key (GTK would show the
    // "&"), in every language.
    void saveButtonSaysTheGamesWord_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : test::listedLanguages() + QStringList{QStringLiteral("fr")})
            QTest::newRow(qPrintable(language)) << language;
    }
    void saveButtonSaysTheGamesWord() {
        QFETCH(QString, language);
        QCOMPARE(speak(language), language);
        const auto dialog = Platform::newSaveDialog(QStringLiteral("title"), QDir::tempPath(), QString());
        QCOMPARE(dialog->labelText(QFileDialog::Accept), Localisation::Btn_Enreg());
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        QPushButton* accept =
            dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Save);
        if (!accept)
            accept = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
                         ->button(QDialogButtonBox::Open);
        QVERIFY(accept);
        QCOMPARE(accept->text(), Localisation::Btn_Enreg());
        QVERIFY(!accept->text().contains(QLatin1Char('&')));
    }
};

BRIXOLAN_TEST_MAIN(TestQtTexts)
#include "tst_qttexts.moc"

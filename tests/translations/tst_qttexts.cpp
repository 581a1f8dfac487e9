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

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QPushButton>
#include <QTcpServer>
#include <QTranslator>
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

    // Within one dialog no two labels or buttons share an access key, in
    // French and every language the game ships: Qt's own translations do not
    // see each other's keys. On this process's desktop: the plain one here,
    // GNOME's in the child of the next test.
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
        std::unique_ptr<QDialog> shown;
        if (dialog == QLatin1String("colour")) {
            auto colours = std::make_unique<QColorDialog>();
            colours->setOption(QColorDialog::DontUseNativeDialog);
            shown = std::move(colours);
        } else {
            auto files = dialog == QLatin1String("open")
                             ? Platform::newOpenDialog(QStringLiteral("title"), QDir::tempPath(), QString())
                             : Platform::newSaveDialog(QStringLiteral("title"), QDir::tempPath(), QString());
            files->setOption(QFileDialog::DontUseNativeDialog);
            shown = std::move(files);
        }
        QStringList clashes;
        QHash<QKeySequence, QString> taken;
        for (const QString& text : shownTexts(*shown)) {
            const QKeySequence key = QKeySequence::mnemonic(text);
            if (key.isEmpty()) continue;
            if (taken.contains(key))
                clashes << taken.value(key) + QStringLiteral(" and ") + text;
            else
                taken.insert(key, text);
        }
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QStringLiteral("; "))));
    }

    // The same on GNOME, whose theme gives OK, Save, Cancel and Close access
    // keys of their own: the check above in a child under Qt's GTK theme
    // (qt6-gtk-platformtheme), on an X server of the test's own for GTK.
    void accessKeysOfOneDialogDistinctOnGnome() {
        if (qEnvironmentVariableIsSet(kOnGnome)) QSKIP("this is the child");
        if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                               QStringLiteral("/platformthemes/libqgtk3.so")))
            QSKIP("Qt's GTK theme is not installed (qt6-gtk-platformtheme)");
        test::PrivateXServer x;
        QString why;
        if (!x.start(why)) QSKIP(qPrintable(why));
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_QPA_PLATFORMTHEME"), QStringLiteral("gtk3"));
        env.insert(QStringLiteral("DISPLAY"), x.display());
        env.insert(QLatin1String(kOnGnome), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("accessKeysOfOneDialogDistinct")});
        QVERIFY(child.waitForFinished(120000));
        const QString output = QString::fromUtf8(child.readAll());
        QStringList failures;
        for (const QString& line : output.split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("FAIL!"))) failures << line;
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 qPrintable(failures.isEmpty() ? output : failures.join(QLatin1Char('\n'))));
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

// Qt's own texts in the game's language: the standard buttons, the file
// dialog, the colour picker and a network error of the update check. Where
// Qt has no qtbase file for the language (Swedish), its older qt file and
// the game's own Swedish for the rest serve. The file dialogs' save button
// says the game's own word, not Qt's. Each row installs the translators as
// the game's start-up does, for one language.

#include "TestMain.h"
#include "Translations.h"
#include "util/Localisation.h"
#include "util/Platform.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QTcpServer>
#include <QTranslator>

using namespace brixolan;

namespace {

// The game's start-up choice of translations, for `language` alone.
QString speak(const QString& language) {
    for (QTranslator* t : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    QLocale::setDefault(QLocale(language));
    return Localisation::installTranslators(QCoreApplication::applicationDirPath() +
                                            QStringLiteral("/translations"));
}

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
                                 << QStringList{"Sök i:", "Fil&namn:"} << "&Hämta färg från skärmen"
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

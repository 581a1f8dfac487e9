// The files the game writes are the same bytes whatever its language: a game
// saved in one language opens in another, and a code copied in one language
// pastes in another. Only the clipboard's instruction and summary lines are
// translated; the line read back is not.

#include "CommandFixture.h"

#include "FileItems.h"
#include "TestMain.h"
#include "Translations.h"
#include "core/values/ClipboardBlock.h"
#include "core/game/Rules.h"
#include "util/Localisation.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenuBar>
#include <QTranslator>

using namespace brixolan;
using brixolan::test::FakePlatform;
using brixolan::test::readAll;

namespace {

// A language in which every text of the table differs from the French.
class EveryTextChanged : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override {
        if (qstrcmp(context, "Localisation") != 0) return {};
        const QString french = Localisation::frenchDefault(QString::fromLatin1(sourceText).mid(13));
        return french.isEmpty() ? QString() : QStringLiteral("\u27E8") + french + QStringLiteral("\u27E9");
    }
};

QClipboard& clipboard() {
    return *QGuiApplication::clipboard();
}

} // namespace

class TestNeutralFiles : public QObject {
    Q_OBJECT
    FakePlatform& fp = FakePlatform::instance();
    QTemporaryDir dir;
    WinMain* wm = nullptr;
    QTranslator* installed = nullptr;

    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }

    // A launch in that language (nullptr: French): its menu bar too, as the
    // level's name in the clipboard comes from its menu item.
    void launchIn(QTranslator* language) {
        if (installed) QCoreApplication::removeTranslator(installed);
        installed = language;
        if (language) QCoreApplication::installTranslator(language);
        delete WinMain::current();
        delete App::get().Menubar1();
        wm = &test::freshMainWindow();
        test::startIdleGame(*wm);
        fp.reset();
    }

    // Copies the current game's code and returns the clipboard's lines.
    QStringList copyCode() {
        Fncts::DrapMenu = true;
        test::openMenuBar();
        App::get()._FichierCombPressPap_Action();
        return clipboard().text().split(QLatin1Char('\n'));
    }

private slots:
    void cleanup() {
        if (installed) QCoreApplication::removeTranslator(installed);
        installed = nullptr;
    }

    void sameFilesInEveryLanguage_data() {
        QTest::addColumn<QString>("language"); // empty: every text changed
        QTest::newRow("every text changed") << QString();
        for (const QString& language : test::listedLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }

    void sameFilesInEveryLanguage() {
        QFETCH(QString, language);
        EveryTextChanged changed;
        QTranslator file;
        QTranslator* other = &changed;
        if (!language.isEmpty()) {
            QVERIFY(file.load(test::compiledFile(language)));
            other = &file;
        }

        // In French: a game in progress at Normal, easy mode, its second row
        // holding a code of the level, saved.
        launchIn(nullptr);
        wm->NbTrous = 6;
        wm->NbCouleurs = 10;
        wm->NoNiveau = 1;
        wm->ModeFacile = true;
        wm->Initialisation(true, TireNouvelle);
        test::runChain(*wm);
        wm->NoCoup = 1;
        for (int h = 0; h < kHoles; ++h)
            wm->Essai[h][1] = wm->CoulPions[h == 2 ? 0 : h];
        QVERIFY(App::get().PrefsEcrire(path("saved.brixolan"), false));

        // Opened in French and in the other language, it is written back the
        // same, with the same preferences; its code line is the same too.
        QStringList code[2];
        for (int run = 0; run < 2; ++run) {
            launchIn(run == 0 ? nullptr : other);
            // The same spreading of the supply's pawns in both.
            Rules::seedRandom(30);
            fp.files.openAnswers = {path("saved.brixolan")};
            QVERIFY(App::get()._FichierOuvrirPartie_Action());
            test::runChain(*wm);
            QVERIFY(fp.boxes.requests.isEmpty());
            const QString suffix = QString::number(run);
            QVERIFY(App::get().PrefsEcrire(dir.filePath(QStringLiteral("game") + suffix), false));
            QVERIFY(App::get().PrefsEcrire(dir.filePath(QStringLiteral("prefs") + suffix), true));
            code[run] = copyCode();
            QCOMPARE(code[run].size(), 4);
        }
        QCOMPARE(readAll(path("game1")), readAll(path("game0")));
        QCOMPARE(readAll(path("prefs1")), readAll(path("prefs0")));
        QVERIFY2(code[1][0] != code[0][0] && code[1][1] != code[0][1], qPrintable(code[1].join('\n')));
        QCOMPARE(code[1][2], code[0][2]);
        const auto game = ClipboardBlock::Read(code[0].join(QLatin1Char('\n')));
        QVERIFY(game);
        const QStringList otherCode = code[1];

        // Back in French, the code copied in the other language pastes.
        launchIn(nullptr);
        clipboard().setText(otherCode.join(QLatin1Char('\n')));
        QVERIFY(App::get()._FichierNouvPartPpap_Action());
        QVERIFY(fp.boxes.requests.isEmpty());
        QCOMPARE(wm->NbTrous, game->NbTrous);
        QCOMPARE(wm->NbCouleurs, game->NbCouleurs);
        QCOMPARE(wm->NoNiveau, game->NoNiveau);
        QCOMPARE(wm->ModeFacile, game->ModeFacile);
        QCOMPARE(wm->Combinaison, game->Combinaison);
    }

    // The summary line is written as its language writes it: its own dash
    // before easy mode, lower case after a comma where the language wants it.
    // The quit item, English in French, is the language's too.
    void summaryAndQuitInTheLanguage_data() {
        QTest::addColumn<QString>("language"); // empty: French
        QTest::addColumn<qint16>("holes");
        QTest::addColumn<qint16>("level");
        QTest::addColumn<bool>("easy");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("quit");
        const auto row = [](const char* name, const char* language, int holes, int level, bool easy,
                            const char* summary, const char* quit) {
            QTest::newRow(name) << QString::fromLatin1(language) << qint16(holes) << qint16(level) << easy
                                << QString::fromUtf8(summary) << QString::fromUtf8(quit);
        };
        row("French", "", 6, 1, true,
            "Plateau : 6 trous, Nombre de pions : 10, Niveau : Normal - Mode facile", "E&xit");
        row("English", "en", 6, 1, true,
            "Board: 6 Holes, Number of Colours: 10, Level: Normal \u2013 Easy Mode", "E&xit");
        row("Russian", "ru", 6, 1, true,
            "Доска: 6 лунок, число цветов: 10, уровень: Обычный\u202F\u2014\u202FЛёгкий режим", "&Выход");
        row("Russian, not easy", "ru", 4, 2, false, "Доска: 4 лунки, число цветов: 10, уровень: Эксперт",
            "&Выход");
        row("Polish", "pl", 6, 0, true,
            "Plansza: 6 pól, liczba kolorów: 10, poziom: Początkujący \u2013 Tryb łatwy", "&Zakończ");
    }

    void summaryAndQuitInTheLanguage() {
        QFETCH(QString, language);
        QTranslator file;
        if (!language.isEmpty()) QVERIFY(file.load(test::compiledFile(language)));
        launchIn(language.isEmpty() ? nullptr : &file);
        QFETCH(qint16, holes);
        QFETCH(qint16, level);
        QFETCH(bool, easy);
        wm->NbTrous = holes;
        wm->NbCouleurs = 10;
        wm->NoNiveau = level;
        wm->ModeFacile = easy;
        wm->Initialisation(true, TireNouvelle);
        test::runChain(*wm);
        wm->Gagne = true; // the secret is copied, whatever the row holds
        const QStringList code = copyCode();
        QCOMPARE(code.size(), 4);
        QTEST(code[1], "summary");
        QTEST(test::item("FichierQuitter")->text(), "quit");
    }
};

BRIXOLAN_TEST_MAIN(TestNeutralFiles)
#include "tst_neutral.moc"

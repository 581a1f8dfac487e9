// The table of localised texts, the placeholder splitter and the build texts.

#include "OneKeyTranslator.h"
#include "TestMain.h"
#include "core/storage/DataFolderNames.h"
#include "core/values/TextParts.h"
#include "util/BuildStamp.h"
#include "util/Localisation.h"

#include <QRegularExpression>
#include <QSet>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTranslator>

using namespace brixolan;
using brixolan::test::FakePlatform;
using brixolan::test::OneKeyTranslator;

// Each private slot runs as one QtTest test function in declaration order; a slot ending in _data
// fills the row table that its namesake then reads row by row with QFETCH or QTEST.
class TestLocalisation : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and clears the fake platform singleton, so message boxes or
    // beeps recorded by one test do not show up in another; fracTexte relies on this when it
    // requires that no plain text box was recorded.
    void init() { FakePlatform::instance().reset(); }

    void frenchDefaults_data();
    void frenchDefaults();
    void tableHoldsEveryKeyOnce();
    void textsFollowTheTypographyRules();
    void rulesTextShape();
    void translationOverridesOneKeyOnly();
    void qtTextsInTheGameLanguage_data();
    void qtTextsInTheGameLanguage();

    void fracTexte_data();
    void fracTexte();
    void fracTexteBadPartIsADeveloperError_data();
    void fracTexteBadPartIsADeveloperError();
    void helpMessageFillsItsPlaceholders();

    void buildTextsDescribeThisBuild();
};

// Every row pairs the text a Localisation getter returns when passed an empty QString with the
// exact French text expected, and the row carries the getter's own name.
void TestLocalisation::frenchDefaults_data() {
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");
    // The getter is taken as a plain function pointer, so each name listed below must be a static
    // member of Localisation with the signature QString(const QString&), or the row does not
    // compile.
    auto row = [](const char* name, QString (*getter)(const QString&), const char16_t* expected) {
        QTest::newRow(name) << getter(QString()) << QString::fromUtf16(expected);
    };
// clang-format off
#define row(Name, Text) row(#Name, &Localisation::Name, Text)
    // The macro named row expands to a call of the lambda also named row, because a function-like
    // macro is not expanded again inside its own expansion; for example row(Btn_Ok, u"Ok") becomes
    // row("Btn_Ok", &Localisation::Btn_Ok, u"Ok").
    row(Menu_Fichier, u"Fichier");
    row(Menu_FichierNouvellePartie, u"Nouvelle partie\u2026");
    row(Menu_FichierNouvPartEssai, u"Cr\u00E9er combinaison");
    row(Menu_FichierNouvPartPap, u"Coller combinaison");
    row(Menu_FichierChargerPartie, u"Charger partie\u2026");
    row(Menu_FichierSauverPartie, u"Enregistrer partie\u2026");
    row(Menu_FichierCombPressPap, u"Copier combinaison");
    row(Menu_Edit, u"\u00C9dition");
    row(Menu_EditEffEss, u"Effacer l'essai en cours");
    row(Menu_EditCopiEss, u"Copier l'essai pr\u00E9c\u00E9dent");
    row(Menu_EditPasteTxt, u"Coller texte");
    row(Menu_Preferences, u"Pr\u00E9f\u00E9rences\u2026");
    row(Menu_Options, u"Options");
    row(Menu_OptPlateau, u"Plateau");
    row(Menu_OptPlat4trous, u"4 trous");
    row(Menu_OptPlat6trous, u"6 trous");
    row(Menu_OptNbPions, u"Nombre de pions");
    row(Menu_OptionsNbC6, u"6");
    row(Menu_OptionsNbC8, u"8");
    row(Menu_OptionsNbC10, u"10");
    row(Menu_OptionsNbC12, u"12");
    row(Menu_OptNiveau, u"Niveau");
    row(Menu_OptNivDebutant, u"D\u00E9butant");
    row(Menu_OptNivNormal, u"Normal");
    row(Menu_OptNivExpert, u"Expert");
    row(Menu_OptFacile, u"Mode facile");
    row(Menu_OptSfx, u"Effets sonores");
    row(Menu_OptSkin, u"Habillage");
    row(Menu_OptSknGris, u"Gris");
    row(Menu_OptSknBleu, u"Bleu");
    row(Menu_OptSknJaune, u"Jaune");
    row(Menu_OptSknVert, u"Vert");
    row(Menu_OptSknRouge, u"Rouge");
    row(Menu_OptSknViolet, u"Violet");
    row(Menu_OptPawn, u"Pions");
    row(Menu_OptPwnCoul, u"Couleurs");
    row(Menu_OptPwnLettr, u"Lettres");
    row(Menu_OptPwnSymb, u"Symboles");
    row(Menu_OptPwnToons, u"Toons");
    row(Menu_OptControle, u"Afficher Contr\u00F4le");
    row(Menu_OptVoirComb, u"D\u00E9voiler combinaison");
    row(Menu_Aide, u"Aide");
    row(Menu_AideAide, u"Aide Brixolan");
    row(Menu_AppleApropos, u"\u00C0 propos de Brixolan");
    row(Menu_AppleVMaJ, u"V\u00E9rifier les mises \u00E0 jour\u2026");
    row(Btn_Ok, u"Ok");
    row(Btn_Annuler, u"Annuler");
    row(Btn_Fermer, u"Fermer");
    row(Btn_Enreg, u"Enregistrer");
    row(Btn_NePasEnreg, u"Ne pas enregistrer");
    row(Btn_LireAbout, u"Lire \u00C0 propos");
    row(Btn_FAQ, u"FAQ");
    row(Btn_SiteWeb, u"Site Web");
    row(Btn_Historic, u"Historique");
    row(Btn_JeTriche, u"Je contr\u00F4lais");
    row(Btn_NouvPart, u"Nouvelle partie");
    row(Btn_Quit, u"Quitter");
    row(Btn_Remplacer, u"Remplacer");
    row(Titre_WinControle, u"Contr\u00F4le");
    row(WinPref_Title, u"Pr\u00E9f\u00E9rences");
    row(StText_Plateau, u"Plateau :");
    row(StText_NbPions, u"Nombre de pions :");
    row(StText_Niveau, u"Niveau :");
    row(StText_VolSfx, u"Effets sonores :");
    row(StText_CoulLettr, u"Couleur des pions lettres :");
    row(StText_CoulSymb, u"Couleur des pions symboles :");
    row(StTexteColFdFctrl, u"Couleur de fond de la fen\u00EAtre contr\u00F4le :");
    row(Pref_ChBoxAutoUpdt, u"V\u00E9rifier automatiquement les mises \u00E0 jour");
    row(PushButtSelColFdFctrl_HT, u"\u2325 clic sur le bouton pour r\u00E9initialiser la couleur par d\u00E9faut");
    row(Txt_SelectFichier, u"S\u00E9lectionner le fichier \u00E0 charger :");
    row(Txt_SelectDossSauv, u"S\u00E9lectionner le dossier de sauvegarde :");
    row(Txt_EnrPartieEnCours, u"Une partie est en cours, souhaitez-vous l'enregistrer ?");
    row(Txt_Rempl_Imposs, u"Remplacement impossible !");
    row(Txt_FichExiste, u"Le fichier \u201C\u00BF%\u201D existe d\u00E9j\u00E0. Voulez-vous le remplacer ?");
    row(Txt_ErreurLectFich, u"Il y a eu une erreur pendant la lecture du fichier.");
    row(Txt_ErreurEcritFich, u"Il y a eu une erreur pendant l'\u00E9criture du fichier.");
    row(Txt_PartieNonEcrite, u"La partie n'a pas pu \u00EAtre enregistr\u00E9e : \u00BF%.\nBrixolan reste ouvert : lib\u00E9rez de la place ou corrigez le probl\u00E8me, puis quittez \u00E0 nouveau.");
    row(Txt_DisquePlein, u"le disque est plein");
    row(Txt_AccesRefuse, u"l'acc\u00E8s est refus\u00E9");
    row(Txt_LectureSeule, u"le disque est en lecture seule");
    row(Txt_QuotaAtteint, u"votre quota d'espace disque est atteint");
    row(Txt_TropDeFichiers, u"trop de fichiers sont ouverts");
    row(Txt_ErreurDisque, u"le disque a signal\u00E9 une erreur de lecture ou d'\u00E9criture");
    row(Txt_DossierDisparu, u"le dossier o\u00F9 Brixolan conserve la partie n'existe plus");
    row(Txt_FichNonOuvert, u"Trop de fichiers sont ouverts : le fichier n'a pas pu \u00EAtre ouvert. R\u00E9essayez plus tard.");
    row(Txt_OpEnCours, u"Une op\u00E9ration est en cours, vous devez d'abord l'arr\u00EAter !");
    row(Txt_AbPartieEnCours, u"Une partie est en cours, souhaitez-vous l'abandonner et d\u00E9voiler la combinaison ?");
    // This text breaks its line with \r, not \n; the typography test accepts either character, but
    // only in its short list of named entries.
    row(Txt_CombinNonValide, u"La combinaison de votre essai n'est pas valide.\rElle doit \u00EAtre du niveau \u00BF%.");
    row(Txt_CopierCombinaison, u"Copiez le texte ci-dessous et s\u00E9lectionnez le menu \u201C\u00BF%\u201D dans \u00BF% :");
    row(Txt_AideNonDispo, u"L'aide n'est pas disponible pour \u00BF%.\nVeuillez lire \u201C\u00BF%\u201D.\n \nCette version a \u00E9t\u00E9 compil\u00E9e pour \u00BF% le \u00BF%.");
    row(Txt_Ver_a_jour, u"Cette version est \u00E0 jour.");
    row(Txt_Ver_Nouv, u"Une nouvelle mise \u00E0 jour est disponible.");
    row(Txt_Ver_MaJ_impo, u"Impossible de v\u00E9rifier les mises \u00E0 jour pour le moment, veuillez v\u00E9rifier votre connexion internet ou r\u00E9essayer plus tard.");
    row(Txt_Triche, u"Cette image est affich\u00E9e parce que vous avez trich\u00E9, soit en d\u00E9pla\u00E7ant le capot, soit en affichant la fen\u00EAtre de contr\u00F4le.");
    row(Txt_DeplCapot, u"Vous avez failli d\u00E9voiler la combinaison en d\u00E9pla\u00E7ant le capot, si vous tenez \u00E0 le faire, maintenez press\u00E9e la touche \u21E7 (uniquement la premi\u00E8re fois de chaque partie).");
    row(Txt_CombVue, u"Cette image est affich\u00E9e parce que vous jouez une partie avec la combinaison non tir\u00E9e par l'ordinateur.");
    row(Txt_SelectCoul, u"S\u00E9lectionner une couleur");
    row(Txt_LienNonOuvert, u"Aucun programme n'a pu ouvrir cette adresse. Vous pouvez la copier ci-dessous :");
    row(Infos_StTextCopRight, u" \u2013 Licence MIT");
    row(Infos_LicenceImgSons, u"Les images et les sons ont \u00E9t\u00E9 cr\u00E9\u00E9s pour Brixolan et sont plac\u00E9s sous la m\u00EAme licence MIT.");
    row(Menu_FichierQuitter, u"E&xit");
    // QCOMPARE is exact, so the trailing space is part of the pinned text.
    row(Txt_ErreurServeur, u"Server Error ");
    row(Txt_ResumePartie, u"Plateau : \u00BF%, Nombre de pions : \u00BF%, Niveau : \u00BF%");
    row(Txt_NiveauFacile, u"\u00BF% - \u00BF%");
    row(Menu_PrefCoulDefaut, u"R\u00E9initialiser la couleur par d\u00E9faut");
    row(Infos_DroitsAuteur, u"\u00A9 \u00BF% Les d\u00E9veloppeurs de Brixolan");
    row(Txt_TypeCompil, u"\u00BF% \u00BF% bits (Qt \u00BF%)");
    row(Txt_LancementImposs, u"Brixolan ne peut pas d\u00E9marrer : une autre instance de Brixolan est d\u00E9j\u00E0 ouverte ou en cours de d\u00E9marrage, mais elle ne r\u00E9pond pas.\nUtilisez-la, ou quittez-la puis relancez Brixolan.");
#undef row
    // clang-format on
}

// A failure reports the row name, which is the getter's name, so it points straight at the key
// that changed.
void TestLocalisation::frenchDefaults() {
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

// Walks the whole table: every entry must be non-empty, must be what frenchDefault returns when
// looked up by the entry's name, and must add its key to a set.
void TestLocalisation::tableHoldsEveryKeyOnce() {
    const auto& entries = Localisation::entries();
    // The same count is required of the key set below; because a set keeps duplicates only once,
    // matching sizes show that no two entries share a key.
    QCOMPARE(entries.size(), 109);
    QSet<QString> keys;
    for (const auto& e : entries) {
        QVERIFY2(!e.getter(QString()).isEmpty(), e.name);
        QCOMPARE(Localisation::frenchDefault(QLatin1String(e.name)), e.getter(QString()));
        keys.insert(e.key());
    }
    QCOMPARE(keys.size(), 109);
    // These three checks show keys written as "Localisation." followed by the getter name, which
    // is also the form the translator in translationOverridesOneKeyOnly overrides.
    QVERIFY(keys.contains(QStringLiteral("Localisation.Infos_StTextCopRight")));
    QVERIFY(keys.contains(QStringLiteral("Localisation.Infos_LicenceImgSons")));
    QVERIFY(keys.contains(QStringLiteral("Localisation.Txt_LancementImposs")));
}

// Checks house typography on every French text: one ellipsis character instead of three dots,
// ASCII apostrophes, an ordinary space before : ? and !, no leading lookup marker, and line breaks
// and placeholders only where they are listed.
void TestLocalisation::textsFollowTheTypographyRules() {
    const QString placeholder = QStringLiteral("\u00BF%");
    for (const auto& e : Localisation::entries()) {
        const QString text = e.getter(QString());
        const QByteArray name(e.name);
        QVERIFY2(!text.startsWith(QChar(0x2021)), name);       // lookup marker never shown
        QVERIFY2(!text.contains(QStringLiteral("...")), name); // ellipsis is one character
        QVERIFY2(!text.contains(QChar(0x2019)), name);         // apostrophes are ASCII
        QVERIFY2(!text.contains(QChar(0x00A0)), name);         // ordinary space before : ? !
        // Either \n or \r counts as a break; the comparison fails both ways, so a listed entry
        // that loses its break fails too.
        const bool breaks = text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
        QCOMPARE(breaks,
                 name == "Txt_CombinNonValide" || name == "Txt_AideNonDispo" || name == "Infos_Texte" ||
                     name == "Txt_LancementImposs" || name == "Txt_PartieNonEcrite");
        // Each count matches the number of values its caller fills in; for example
        // Txt_AideNonDispo needs four, which helpMessageFillsItsPlaceholders fills.
        const int expectedPlaceholders = name == "Txt_AideNonDispo"        ? 4
                                         : name == "Txt_ResumePartie"      ? 3
                                         : name == "Txt_TypeCompil"        ? 3
                                         : name == "Txt_CopierCombinaison" ? 2
                                         : name == "Txt_NiveauFacile"      ? 2
                                         : name == "Txt_CombinNonValide"   ? 1
                                         : name == "Txt_FichExiste"        ? 1
                                         : name == "Txt_PartieNonEcrite"   ? 1
                                         : name == "Infos_DroitsAuteur"    ? 1
                                                                           : 0;
        // QString::count counts occurrences that do not overlap; the placeholder cannot overlap
        // itself, so this is the exact number of markers.
        QCOMPARE(int(text.count(placeholder)), expectedPlaceholders);
    }
}

// Infos_Texte is the rules text: its line layout, its quotes of two menu items by their current
// French texts, and its data folder path for this platform are all pinned here.
void TestLocalisation::rulesTextShape() {
    const QString text = Localisation::Infos_Texte();
    // Splitting on \n yields one string per line, including empty ones, so the counts below cover
    // lines made of a single space and exactly one line that is empty.
    const QStringList lines = text.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 40);
    QVERIFY(!text.contains(QLatin1Char('\r')));
    QCOMPARE(lines.count(QStringLiteral(" ")), 11);
    QCOMPARE(lines.count(QString()), 1);
    QVERIFY(lines.contains(QStringLiteral("R\u00E8gles du jeu :")));
    // Names the two menu items by their French texts, and this platform's data folder.
    QVERIFY(text.contains(QStringLiteral("\u201C") + Localisation::Menu_FichierNouvPartEssai() +
                          QStringLiteral("\u201D")));
    QVERIFY(text.contains(QStringLiteral("\u201C") + Localisation::Menu_FichierCombPressPap() +
                          QStringLiteral("\u201D")));
    // The folder name is built from Fncts::AppIdentifier, so renaming the application identifier
    // changes the expected text.
    QVERIFY(text.contains(QLatin1String(Fncts::AppIdentifier) + QStringLiteral(" Datas")));
    // Only the Linux data location is accepted; the check on the next line rejects the folder name
    // used on another platform.
    QVERIFY(text.contains(QStringLiteral("~/.local/share")));
    QVERIFY(!text.contains(QStringLiteral("Application Support")));
    QVERIFY(text.contains(QStringLiteral("licence MIT")));
}

// A translator that knows one key changes only that text; the texts beside it keep their French
// defaults.
void TestLocalisation::translationOverridesOneKeyOnly() {
    OneKeyTranslator translator("Localisation.Btn_Annuler", QStringLiteral("Cancel"));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QString cancel = Localisation::Btn_Annuler();
    const QString ok = Localisation::Btn_Ok();
    const QString close = Localisation::Btn_Fermer();
    // The translator is removed before any comparison, because a failing QCOMPARE returns at once
    // and would otherwise leave it installed for the tests that follow.
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(cancel, QStringLiteral("Cancel"));
    QCOMPARE(ok, QStringLiteral("Ok"));
    QCOMPARE(close, QStringLiteral("Fermer"));
    // With the translator gone, the same lookup gives the French text again, so the getter must
    // ask the translators on every call rather than cache an earlier answer.
    QCOMPARE(Localisation::Btn_Annuler(), QStringLiteral("Annuler"));
}

// Qt's own dialogs speak the language of the game's texts, never the user's
// language when the game has no translation for it.
void TestLocalisation::qtTextsInTheGameLanguage_data() {
    // The locale stands for the user's system language; the translation column names the file put
    // in the folder, or is empty for none.
    QTest::addColumn<QString>("userLocale");
    QTest::addColumn<QString>("gameTranslation"); // file in the translations folder, or none
    // The language code that installTranslators is expected to return.
    QTest::addColumn<QString>("language");
    // Expected translations of two of Qt's own strings, looked up in the QFileDialog and
    // QPlatformTheme contexts.
    QTest::addColumn<QString>("lookIn");
    QTest::addColumn<QString>("cancel");
    const QString french = QStringLiteral("fr"), voirDans = QStringLiteral("Voir dans :"),
                  annuler = QStringLiteral("Annuler");
    QTest::newRow("French user") << "fr_FR" << QString() << french << voirDans << annuler;
    // A user language with no game translation falls back to French for Qt's strings, not to that
    // user language.
    QTest::newRow("German user, no German game texts") << "de_DE" << QString() << french << voirDans << annuler;
    QTest::newRow("Swedish user, no Swedish game texts") << "sv_SE" << QString() << french << voirDans << annuler;
    QTest::newRow("German user, German game texts")
        << "de_DE" << "brixolan_de.qm" << "de" << "Suchen in:" << "Abbrechen";
    QTest::newRow("Brazilian user, Brazilian game texts")
        << "pt_BR" << "brixolan_pt_BR.qm" << "pt_BR" << "Procurar em:" << "Cancelar";
}

// Builds a throw-away translations folder, sets the user locale, installs translators from that
// folder and checks which language Qt's own strings come out in.
void TestLocalisation::qtTextsInTheGameLanguage() {
    QFETCH(QString, userLocale);
    QFETCH(QString, gameTranslation);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // When the row names a game translation, a minimal translation file is written under that
    // name, so only the file name tells which language exists.
    if (!gameTranslation.isEmpty()) {
        // The smallest translation file: its header and no text.
        static const uchar header[16] = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                         0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};
        // The file name carries the language, as in brixolan_de.qm or brixolan_pt_BR.qm, matching
        // the language column of the row.
        QFile qm(folder.filePath(gameTranslation));
        QVERIFY(qm.open(QIODevice::WriteOnly));
        qm.write(reinterpret_cast<const char*>(header), sizeof header);
    }
    // A default-constructed QLocale is a copy of the current default locale, saved here before it
    // is replaced.
    const QLocale savedLocale;
    QLocale::setDefault(QLocale(userLocale));
    // The guard runs on every exit, including the early return of a failed QTEST; it only removes
    // and deletes translators that are children of the application object.
    const auto restore = qScopeGuard([&] {
        QLocale::setDefault(savedLocale);
        for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    });
    // QTEST compares the returned language with the row's "language" column.
    QTEST(Localisation::installTranslators(folder.path()), "language");
    QTEST(QCoreApplication::translate("QFileDialog", "Look in:"), "lookIn");
    QTEST(QCoreApplication::translate("QPlatformTheme", "Cancel"), "cancel");
    // The game's own texts stay French where the translation has none.
    QCOMPARE(Localisation::Btn_Annuler(), QStringLiteral("Annuler"));
}

void TestLocalisation::fracTexte_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("part");
    QTest::addColumn<QString>("expected");
    // Txt_CopierCombinaison has two placeholders and therefore three parts, the last being " :".
    const QString copier = Localisation::Txt_CopierCombinaison();
    QTest::newRow("copy line, part 1")
        << copier << 1 << QStringLiteral("Copiez le texte ci-dessous et s\u00E9lectionnez le menu \u201C");
    QTest::newRow("copy line, part 2") << copier << 2 << QStringLiteral("\u201D dans ");
    QTest::newRow("copy line, part 3") << copier << 3 << QStringLiteral(" :");
    QTest::newRow("no placeholder") << QStringLiteral("abc") << 1 << QStringLiteral("abc");
    // A placeholder at the end still has a part after it, and that part is empty rather than an
    // error.
    QTest::newRow("ends with placeholder") << QStringLiteral("a\u00BF%") << 2 << QString();
    QTest::newRow("adjacent placeholders") << QStringLiteral("a\u00BF%\u00BF%b") << 2 << QString();
    QTest::newRow("after adjacent") << QStringLiteral("a\u00BF%\u00BF%b") << 3 << QStringLiteral("b");
    // An empty text has no placeholder and so one part, which is empty.
    QTest::newRow("empty text") << QString() << 1 << QString();
    QTest::newRow("invalid level, part 1")
        << Localisation::Txt_CombinNonValide() << 1
        << QStringLiteral("La combinaison de votre essai n'est pas valide.\rElle doit \u00EAtre du niveau ");
    QTest::newRow("invalid level, part 2") << Localisation::Txt_CombinNonValide() << 2 << QStringLiteral(".");
    // Txt_AideNonDispo has four placeholders; part 3 lies between the second and third, and part 5
    // is the final ".".
    QTest::newRow("help, part 3") << Localisation::Txt_AideNonDispo() << 3
                                  << QStringLiteral(
                                         "\u201D.\n \nCette version a \u00E9t\u00E9 compil\u00E9e pour ");
    QTest::newRow("help, part 5") << Localisation::Txt_AideNonDispo() << 5 << QStringLiteral(".");
}

// Valid parts must never report an error, which is checked by finding no recorded plain text box.
void TestLocalisation::fracTexte() {
    QFETCH(QString, text);
    QFETCH(int, part);
    QFETCH(QString, expected);
    QCOMPARE(Fncts::FracTexte(text, part), expected);
    QVERIFY(FakePlatform::instance().boxes.plainTexts.isEmpty());
}

// Each row asks for a part that does not exist: past k+1, zero, or negative.
void TestLocalisation::fracTexteBadPartIsADeveloperError_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("part");
    QTest::newRow("one past the last") << Localisation::Txt_CopierCombinaison() << 4;
    QTest::newRow("zero") << QStringLiteral("abc") << 0;
    QTest::newRow("negative") << QStringLiteral("abc") << -3;
    QTest::newRow("2 of a text without placeholder") << QStringLiteral("abc") << 2;
}

// An out-of-range part returns an empty string and shows exactly one plain text box naming
// FracTexte, the part asked for and the whole text; for part 4 of Txt_CopierCombinaison the box
// starts "Error ! Please contact the authors.\nFracTexte. Partie = 4", and there is no beep and no
// question box.
void TestLocalisation::fracTexteBadPartIsADeveloperError() {
    QFETCH(QString, text);
    QFETCH(int, part);
    auto& fp = FakePlatform::instance();
    QCOMPARE(Fncts::FracTexte(text, part), QString());
    QCOMPARE(fp.boxes.plainTexts,
             QStringList{QStringLiteral("Error ! Please contact the authors.\nFracTexte. Partie = ") +
                         QString::number(part) + QStringLiteral("\n \n") + text});
    QCOMPARE(fp.beeper.count, 0);
    QVERIFY(fp.boxes.requests.isEmpty());
}

// Rebuilds the help message from the five parts of Txt_AideNonDispo with the four values placed
// between them, and checks the whole result.
void TestLocalisation::helpMessageFillsItsPlaceholders() {
    // The help message as its caller builds it: five fresh lookups, values between.
    const QStringList values{QStringLiteral("Brixolan"), Localisation::Menu_AppleApropos(),
                             Fncts::TypeCompil(), Fncts::BuildStamp()};
    QString shown;
    for (int part = 1; part <= 5; ++part) {
        // The text is looked up again for each part, as in the code that builds the message.
        shown += Fncts::FracTexte(Localisation::Txt_AideNonDispo(), part);
        // Part n is followed by values[n-1]; part 5 is the tail and has no value after it.
        if (part <= 4) shown += values[part - 1];
    }
    QCOMPARE(shown, QStringLiteral("L'aide n'est pas disponible pour Brixolan.\nVeuillez lire \u201C\u00C0 "
                                   "propos de Brixolan\u201D.\n"
                                   " \nCette version a \u00E9t\u00E9 compil\u00E9e pour ") +
                        Fncts::TypeCompil() + QStringLiteral(" le ") + Fncts::BuildStamp() +
                        QStringLiteral("."));
}

// TypeCompil gives the French build description and TypeCompilInEnglish the English one; both use
// the pointer size in bits, so 8 bytes gives "64 bits" and "64-bit" with the running Qt version.
void TestLocalisation::buildTextsDescribeThisBuild() {
    const QString description = Fncts::TypeCompil();
    // French, the game's own language, and English for the command line.
    QCOMPARE(description,
             QStringLiteral("Linux %1 bits (Qt %2)").arg(QT_POINTER_SIZE * 8).arg(QLatin1String(qVersion())));
    QCOMPARE(Fncts::TypeCompilInEnglish(),
             QStringLiteral("Linux %1-bit (Qt %2)").arg(QT_POINTER_SIZE * 8).arg(QLatin1String(qVersion())));
    QVERIFY(!description.contains(QStringLiteral("Windows")));
    const QRegularExpression stamp(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}\u00A0\\d{2}:\\d{2}\u00A0UTC$"));
    QVERIFY2(stamp.match(Fncts::BuildStamp()).hasMatch(), qPrintable(Fncts::BuildStamp()));
    // Two calls in one run must give the same stamp.
    QCOMPARE(Fncts::BuildStamp(), Fncts::BuildStamp());
}

BRIXOLAN_TEST_MAIN(TestLocalisation)
#include "tst_localisation.moc"

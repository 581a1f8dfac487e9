/*
 * Maps each text name to a function that returns that text in the running language, with French
 * built in as the fallback. One table of names and French texts is expanded three times: into one
 * getter per entry, into entries(), the list of names with their getters, and into frenchDefault's
 * name match, so all three cover the same entries. A getter asks Qt for "Localisation." plus its
 * name and falls back to the French text. installTranslators picks and installs the game's
 * translation file for the user's languages, then Qt's own files for the language it settled on.
 */
#include "util/Localisation.h"

#include "core/values/TextParts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

// The French texts are the program's own; other languages come from Qt
// translation files (context "Localisation", source text = the key).

namespace brixolan::Localisation {

namespace {

// clang-format off
// The rules and about text of the about box.
#define INFOS_TEXTE \
    "Le but du jeu est de découvrir la combinaison tirée par l'ordinateur. Outre le nombre de trous (4 ou 6) et le nombre de couleurs (6, 8, 10 ou 12), vous choisissez l'un des trois modes de tirage :\n" \
    "• Débutant : la combinaison ne comporte que des couleurs différentes ;\n" \
    "• Normal : une même couleur peut figurer plusieurs fois dans la combinaison ;\n" \
    "• Expert : les couleurs peuvent se répéter et un ou plusieurs trous peuvent rester vides.\n" \
    "En mode facile, les fiches de réponse sont placées dans l'ordre des pions.\n" \
    " \n" \
    "Règles du jeu :\n" \
    "Vous disposez de 16 essais pour trouver la combinaison. Composez votre essai en faisant glisser les pions de la réserve, à droite du plateau, sur la rangée en cours.\n" \
    "Vous pouvez échanger deux pions de la rangée en les déplaçant l'un sur l'autre, ou changer une couleur en déposant un nouveau pion sur un pion déjà placé. Pour effacer un pion, faites-le glisser hors de la rangée et lâchez-le n'importe où. Un double-clic sur un pion le place sur la rangée ou l'efface.\n" \
    "Le bouton rouge Effacer efface toute la rangée en cours.\n" \
    "Pour recopier l'essai précédent sur la rangée en cours, choisissez le menu “Copier l'essai précédent”, ou maintenez la touche ⇧, ⌥ ou ⌃ enfoncée en cliquant sur le bouton Effacer.\n" \
    "Si vous maintenez l'une de ces touches enfoncée en validant, votre essai est aussi recopié sur la rangée suivante.\n" \
    "\n" \
    "Vous pouvez déplacer librement les pions de la réserve, par exemple pour mettre en haut les couleurs qui ne peuvent pas être dans la combinaison et en bas celles qui doivent y être.\n" \
    "En maintenant l'une de ces touches enfoncée et en cliquant sur la rangée en cours, vous placez une coche, par exemple sur un pion (ou un trou) dont la place est sûre.\n" \
    " \n" \
    "Validez votre essai avec le bouton vert. L'ordinateur répond par des fiches : une fiche blanche pour chaque pion de la bonne couleur mal placé, une fiche noire pour chaque pion de la bonne couleur bien placé.\n" \
    "L'ordre et la disposition des fiches ne disent rien de la position des pions concernés.\n" \
    " \n" \
    "Un son différent signale un essai qui ne peut pas gagner, par exemple deux pions de la même couleur ou un trou vide au niveau Débutant : il vous évite de perdre un essai par inadvertance.\n" \
    " \n" \
    "La partie en cours est restaurée à chaque lancement de Brixolan, et vous pouvez enregistrer une partie à tout moment.\n" \
    " \n" \
    "Mode test : maintenez les touches ⌃ et ⌥ enfoncées en déplaçant le capot pour l'empêcher de revenir à sa place.\n" \
    " \n" \
    "Le menu “Créer combinaison” lance une nouvelle partie avec votre essai en cours comme combinaison, ou avec la même combinaison quand la partie est terminée : une autre personne peut ainsi jouer sur le même ordinateur.\n" \
    "Le menu “Copier combinaison” place dans le presse-papiers un texte que vous pouvez envoyer à un ami par e-mail ; il le collera dans Brixolan pour jouer la même partie.\n" \
    " \n" \
    "Brixolan est un logiciel libre, distribué sous la licence MIT : vous pouvez l'utiliser, le copier, le modifier et le redistribuer librement, dans le respect de cette licence.\n" \
    " \n" \
    "Les auteurs de Brixolan\n" \
    "N'hésitez pas à nous envoyer vos suggestions et à nous signaler les anomalies que vous rencontrez : vos remarques nous aident à améliorer le jeu.\n" \
    " \n" \
    "Brixolan crée un dossier nommé “org.brixolan.Brixolan Datas” dans le dossier des données des applications (~/.local/share) ; il y conserve ses préférences et la partie en cours.\n" \
    " \n" \
    "Les auteurs ne sauraient être tenus pour responsables des conséquences de l'utilisation de ce programme, ni d'une éventuelle perte de données.\n" \
    " \n" \
    "Merci à tous ceux qui ont testé le jeu et contribué à ses graphismes et à ses localisations.\n" \
    "Graphisme : les développeurs de Brixolan\n" \
    "Localisation Anglaise : les développeurs de Brixolan"

// Name and French text of every entry, in table order.
#define BRIXOLAN_LOCALISATION_TABLE(X) \
    X(Menu_Fichier, "Fichier") \
    X(Menu_FichierNouvellePartie, "Nouvelle partie…") \
    X(Menu_FichierNouvPartEssai, "Créer combinaison") \
    X(Menu_FichierNouvPartPap, "Coller combinaison") \
    X(Menu_FichierChargerPartie, "Charger partie…") \
    X(Menu_FichierSauverPartie, "Enregistrer partie…") \
    X(Menu_FichierCombPressPap, "Copier combinaison") \
    X(Menu_Edit, "Édition") \
    X(Menu_EditEffEss, "Effacer l'essai en cours") \
    X(Menu_EditCopiEss, "Copier l'essai précédent") \
    X(Menu_EditPasteTxt, "Coller texte") \
    X(Menu_Preferences, "Préférences…") \
    X(Menu_Options, "Options") \
    X(Menu_OptPlateau, "Plateau") \
    X(Menu_OptPlat4trous, "4 trous") \
    X(Menu_OptPlat6trous, "6 trous") \
    X(Menu_OptNbPions, "Nombre de pions") \
    X(Menu_OptionsNbC6, "6") \
    X(Menu_OptionsNbC8, "8") \
    X(Menu_OptionsNbC10, "10") \
    X(Menu_OptionsNbC12, "12") \
    X(Menu_OptNiveau, "Niveau") \
    X(Menu_OptNivDebutant, "Débutant") \
    X(Menu_OptNivNormal, "Normal") \
    X(Menu_OptNivExpert, "Expert") \
    X(Menu_OptFacile, "Mode facile") \
    X(Menu_OptSfx, "Effets sonores") \
    X(Menu_OptSkin, "Habillage") \
    X(Menu_OptSknGris, "Gris") \
    X(Menu_OptSknBleu, "Bleu") \
    X(Menu_OptSknJaune, "Jaune") \
    X(Menu_OptSknVert, "Vert") \
    X(Menu_OptSknRouge, "Rouge") \
    X(Menu_OptSknViolet, "Violet") \
    X(Menu_OptPawn, "Pions") \
    X(Menu_OptPwnCoul, "Couleurs") \
    X(Menu_OptPwnLettr, "Lettres") \
    X(Menu_OptPwnSymb, "Symboles") \
    X(Menu_OptPwnToons, "Toons") \
    X(Menu_OptControle, "Afficher Contrôle") \
    X(Menu_OptVoirComb, "Dévoiler combinaison") \
    X(Menu_Aide, "Aide") \
    X(Menu_AideAide, "Aide Brixolan") \
    X(Menu_AppleApropos, "À propos de Brixolan") \
    X(Menu_AppleVMaJ, "Vérifier les mises à jour…") \
    X(Btn_Ok, "Ok") \
    X(Btn_Annuler, "Annuler") \
    X(Btn_Fermer, "Fermer") \
    X(Btn_Enreg, "Enregistrer") \
    X(Btn_NePasEnreg, "Ne pas enregistrer") \
    X(Btn_LireAbout, "Lire À propos") \
    X(Btn_FAQ, "FAQ") \
    X(Btn_SiteWeb, "Site Web") \
    X(Btn_Historic, "Historique") \
    X(Btn_JeTriche, "Je contrôlais") \
    X(Btn_NouvPart, "Nouvelle partie") \
    X(Btn_Quit, "Quitter") \
    X(Btn_Remplacer, "Remplacer") \
    X(Titre_WinControle, "Contrôle") \
    X(WinPref_Title, "Préférences") \
    X(StText_Plateau, "Plateau :") \
    X(StText_NbPions, "Nombre de pions :") \
    X(StText_Niveau, "Niveau :") \
    X(StText_VolSfx, "Effets sonores :") \
    X(StText_CoulLettr, "Couleur des pions lettres :") \
    X(StText_CoulSymb, "Couleur des pions symboles :") \
    X(StTexteColFdFctrl, "Couleur de fond de la fenêtre contrôle :") \
    X(Pref_ChBoxAutoUpdt, "Vérifier automatiquement les mises à jour") \
    X(PushButtSelColFdFctrl_HT, "⌥ clic sur le bouton pour réinitialiser la couleur par défaut") \
    X(Infos_Texte, INFOS_TEXTE) \
    X(Infos_StTextCopRight, " – Licence MIT") \
    X(Infos_LicenceImgSons, "Les images et les sons ont été créés pour Brixolan et sont placés sous la même licence MIT.") \
    X(Txt_SelectFichier, "Sélectionner le fichier à charger :") \
    X(Txt_SelectDossSauv, "Sélectionner le dossier de sauvegarde :") \
    X(Txt_EnrPartieEnCours, "Une partie est en cours, souhaitez-vous l'enregistrer ?") \
    X(Txt_Rempl_Imposs, "Remplacement impossible !") \
    X(Txt_FichExiste, "Le fichier “¿%” existe déjà. Voulez-vous le remplacer ?") \
    X(Txt_ErreurLectFich, "Il y a eu une erreur pendant la lecture du fichier.") \
    X(Txt_ErreurEcritFich, "Il y a eu une erreur pendant l'écriture du fichier.") \
    X(Txt_PartieNonEcrite, "La partie n'a pas pu être enregistrée : ¿%.\nBrixolan reste ouvert : libérez de la place ou corrigez le problème, puis quittez à nouveau.") \
    X(Txt_DisquePlein, "le disque est plein") \
    X(Txt_AccesRefuse, "l'accès est refusé") \
    X(Txt_LectureSeule, "le disque est en lecture seule") \
    X(Txt_QuotaAtteint, "votre quota d'espace disque est atteint") \
    X(Txt_TropDeFichiers, "trop de fichiers sont ouverts") \
    X(Txt_ErreurDisque, "le disque a signalé une erreur de lecture ou d'écriture") \
    X(Txt_DossierDisparu, "le dossier où Brixolan conserve la partie n'existe plus") \
    X(Txt_FichNonOuvert, "Trop de fichiers sont ouverts : le fichier n'a pas pu être ouvert. Réessayez plus tard.") \
    X(Txt_OpEnCours, "Une opération est en cours, vous devez d'abord l'arrêter !") \
    X(Txt_LancementImposs, "Brixolan ne peut pas démarrer : une autre instance de Brixolan est déjà ouverte ou en cours de démarrage, mais elle ne répond pas.\nUtilisez-la, ou quittez-la puis relancez Brixolan.") \
    X(Txt_AbPartieEnCours, "Une partie est en cours, souhaitez-vous l'abandonner et dévoiler la combinaison ?") \
    X(Txt_CombinNonValide, "La combinaison de votre essai n'est pas valide.\rElle doit être du niveau ¿%.") \
    X(Txt_CopierCombinaison, "Copiez le texte ci-dessous et sélectionnez le menu “¿%” dans ¿% :") \
    X(Txt_AideNonDispo, "L'aide n'est pas disponible pour ¿%.\nVeuillez lire “¿%”.\n \nCette version a été compilée pour ¿% le ¿%.") \
    X(Txt_Ver_a_jour, "Cette version est à jour.") \
    X(Txt_Ver_Nouv, "Une nouvelle mise à jour est disponible.") \
    X(Txt_Ver_MaJ_impo, "Impossible de vérifier les mises à jour pour le moment, veuillez vérifier votre connexion internet ou réessayer plus tard.") \
    X(Txt_Triche, "Cette image est affichée parce que vous avez triché, soit en déplaçant le capot, soit en affichant la fenêtre de contrôle.") \
    X(Txt_DeplCapot, "Vous avez failli dévoiler la combinaison en déplaçant le capot, si vous tenez à le faire, maintenez pressée la touche ⇧ (uniquement la première fois de chaque partie).") \
    X(Txt_CombVue, "Cette image est affichée parce que vous jouez une partie avec la combinaison non tirée par l'ordinateur.") \
    X(Txt_SelectCoul, "Sélectionner une couleur") \
    X(Txt_LienNonOuvert, "Aucun programme n'a pu ouvrir cette adresse. Vous pouvez la copier ci-dessous :") \
    X(Menu_FichierQuitter, "E&xit") \
    X(Txt_ErreurServeur, "Server Error ") \
    X(Txt_ResumePartie, "Plateau : ¿%, Nombre de pions : ¿%, Niveau : ¿%") \
    X(Txt_NiveauFacile, "¿% - ¿%") \
    X(Menu_PrefCoulDefaut, "Réinitialiser la couleur par défaut") \
    X(Infos_DroitsAuteur, "© ¿% Les développeurs de Brixolan") \
    X(Txt_TypeCompil, "¿% ¿% bits (Qt ¿%)")

// clang-format on

QString lookUp(const char* key, const char* frenchUtf8, const QString& language) {
    // Translators are installed for the user's language; any other language
    // would need its own translator, which no caller asks for.
    Q_UNUSED(language);
    // An empty translation counts as missing, just like the echoed key, so a blank entry in a file
    // still shows French. For example, with no translator that knows the key, Btn_Annuler() gets
    // "Localisation.Btn_Annuler" back and returns "Annuler".
    const QString translated = QCoreApplication::translate("Localisation", key);
    // Qt hands the source text (here the key) back when no translator knows it.
    if (translated.isEmpty() || translated == QLatin1String(key)) return QString::fromUtf8(frenchUtf8);
    return translated;
}

} // namespace

// The # operator turns the entry name into the key, so renaming an entry also renames its key and
// leaves any existing translations of it unused.
#define BRIXOLAN_DEFINE_GETTER(Name, French)                                                                 \
    QString Name(const QString& language) {                                                                  \
        return lookUp("Localisation." #Name, French, language);                                              \
    }
// One getter is defined here per table entry; a row added to the table gets a getter, an entries()
// item and a frenchDefault case at once.
BRIXOLAN_LOCALISATION_TABLE(BRIXOLAN_DEFINE_GETTER)
#undef BRIXOLAN_DEFINE_GETTER

const QList<Entry>& entries() {
// Each item pairs the bare entry name, without the "Localisation." prefix that the getters use,
// with the address of its getter, in table order.
#define BRIXOLAN_ENTRY(Name, French) Entry{#Name, &Name},
    // Built on the first call, once for the whole run as a function-local static, and handed out
    // by reference, so every caller shares the same list.
    static const QList<Entry> all{BRIXOLAN_LOCALISATION_TABLE(BRIXOLAN_ENTRY)};
#undef BRIXOLAN_ENTRY
    return all;
}

// Always returns the built-in French, whatever translator is installed: "Btn_Ok" gives "Ok", while
// an unknown name, or one carrying the "Localisation." prefix, gives an empty string. Names are
// compared one row at a time in table order.
QString frenchDefault(const QString& name) {
#define BRIXOLAN_DEFAULT(Name, French)                                                                       \
    if (name == QLatin1String(#Name)) return QString::fromUtf8(French);
    BRIXOLAN_LOCALISATION_TABLE(BRIXOLAN_DEFAULT)
#undef BRIXOLAN_DEFAULT
    return {};
}

// With easy off, the level comes back untouched; otherwise the pieces of Txt_NiveauFacile around
// its two placeholders frame the level and the easy-mode caption, which with the French texts
// gives e.g. "Normal - Mode facile". Both the pattern and the caption follow the running language.
QString NiveauEtFacile(const QString& level, bool easy) {
    if (!easy) return level;
    const QString join = Txt_NiveauFacile();
    return Fncts::FracTexte(join, 1) + level + Fncts::FracTexte(join, 2) + Menu_OptFacile() +
           Fncts::FracTexte(join, 3);
}

namespace {
// The translation file of the first of the user's languages that is French
// or has one; empty for French. Each name is tried whole, then shortened
// from its end ("de_Latn_CH", "de_Latn", "de"), as Qt's own lookup does;
// then, when the language has only translations for regions of its own
// ("pt_BR"), the first of them serves every region ("pt_PT", "pt").
// Qt's lookup alone would pass over French, which has no file.
QString chosenFile(const QString& folder) {
    // The folder is used as given; a relative path resolves against the current directory.
    const QDir dir(folder);
    // uiLanguages lists the user's languages in order of preference; the first one that is French
    // or yields a file decides, and later ones are tried only when every earlier one yields
    // nothing.
    for (const QString& language : QLocale().uiLanguages()) {
        // This is tested before any file lookup, so a preferred French variant such as fr-CA stops
        // the search even when files exist for languages listed after it.
        if (QLocale(language).language() == QLocale::French) return {};
        QString name = language;
        // uiLanguages spells names with hyphens ("pt-BR"), while the files use underscores.
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        for (;;) {
            const QString file = dir.filePath(QStringLiteral("brixolan_") + name + QStringLiteral(".qm"));
            // Only a regular file counts; a folder with that name is passed over.
            if (QFileInfo(file).isFile()) return file;
            const qsizetype cut = name.lastIndexOf(QLatin1Char('_'));
            // With no underscore left, or one only at the start, `name` is the bare language,
            // which the regional search below relies on.
            if (cut <= 0) break;
            name.truncate(cut);
        }
        // `name` is now the language alone.
        const QStringList regional = dir.entryList(
            {QStringLiteral("brixolan_") + name + QStringLiteral("_*.qm")}, QDir::Files, QDir::Name);
        // QDir::Name sorts the matches, so with brixolan_pt_BR.qm and brixolan_pt_PT.qm both
        // present, a user asking for plain "pt" gets pt_BR.
        if (!regional.isEmpty()) return dir.filePath(regional.first());
    }
    // No listed language is French and none has a file, so the game stays French.
    return {};
}
} // namespace

// Returns the locale part of the loaded file's name, or an empty string when French won, no file
// matched or the file failed to load; installTranslators reads an empty result as French.
QString installUserTranslator(const QString& folder) {
    const QString file = chosenFile(folder);
    if (file.isEmpty()) return {};
    // Parented to the application, so an installed translator lives for the whole run; one that
    // fails to load is deleted here instead.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(file)) {
        delete translator;
        return {};
    }
    // Qt searches installed translators newest first, so the translators for Qt's texts that
    // installTranslators adds afterwards are consulted before this one.
    QCoreApplication::installTranslator(translator);
    // "brixolan_pt_BR.qm" is in "pt_BR".
    return QFileInfo(file).completeBaseName().section(QLatin1Char('_'), 1);
}

QString installTranslators(const QString& folder) {
    // The language the game's texts are in, not the user's: with no
    // translation of the game, its dialogs stay French like its texts.
    QString language = installUserTranslator(folder);
    // For example, a user asking for "pt" with only brixolan_pt_BR.qm present gets "pt_BR", and
    // Qt's files are then sought for pt_BR.
    if (language.isEmpty()) language = QStringLiteral("fr");
    // Qt's own texts: its qtbase file, else the older file of all Qt (Debian
    // has only that one for Swedish); then, searched first, the game's own
    // words for the Qt texts it shows: those neither file has, and those
    // whose access keys would clash within one dialog.
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Captures `language` by reference, so every call below uses the language settled on above.
    const auto install = [&language](const QString& prefix, const QString& where) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        // Loading by locale tries names built from the language, such as qtbase_pt_BR and then
        // qtbase_pt; the file is kept only if its base name starts with the prefix followed by
        // '_', so a file found under the bare prefix, with no language part, is not installed.
        if (translator->load(QLocale(language), prefix, QStringLiteral("_"), where) &&
            QFileInfo(translator->filePath()).completeBaseName().startsWith(prefix + QLatin1Char('_'))) {
            QCoreApplication::installTranslator(translator);
            return true;
        }
        // A translator that finds no file, or only a bare-prefix one, is deleted, and the caller
        // gets false.
        delete translator;
        return false;
    };
    // The all-Qt "qt" file is tried only when no qtbase file was installed, so at most one of the
    // two is in use.
    if (!install(QStringLiteral("qtbase"), qtFolder)) install(QStringLiteral("qt"), qtFolder);
    // Its result is ignored: when the game's folder has no qtbase_extra file for the language,
    // Qt's texts rely only on the translator above, if any.
    install(QStringLiteral("qtbase_extra"), folder);
    return language;
}

} // namespace brixolan::Localisation

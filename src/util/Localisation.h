#pragma once

// Every user-visible text of the program, one getter per text. A getter looks
// its key "Localisation.<Name>" up in the translators installed for the
// user's language and falls back to the French text built into the program.
// Texts that carry values hold the placeholder "¿%"; callers cut them with
// Fncts::FracTexte and put the values between the parts.

#include <QList>
#include <QString>

namespace brixolan::Localisation {

// The language argument is accepted for symmetry with the callers; the empty
// text (what every caller passes) means the language the user runs in.
QString Menu_Fichier(const QString& language = {});
QString Menu_FichierNouvellePartie(const QString& language = {});
QString Menu_FichierNouvPartEssai(const QString& language = {});
QString Menu_FichierNouvPartPap(const QString& language = {});
QString Menu_FichierChargerPartie(const QString& language = {});
QString Menu_FichierSauverPartie(const QString& language = {});
QString Menu_FichierCombPressPap(const QString& language = {});
QString Menu_Edit(const QString& language = {});
QString Menu_EditEffEss(const QString& language = {});
QString Menu_EditCopiEss(const QString& language = {});
QString Menu_EditPasteTxt(const QString& language = {});
QString Menu_Preferences(const QString& language = {});
QString Menu_Options(const QString& language = {});
QString Menu_OptPlateau(const QString& language = {});
QString Menu_OptPlat4trous(const QString& language = {});
QString Menu_OptPlat6trous(const QString& language = {});
QString Menu_OptNbPions(const QString& language = {});
QString Menu_OptionsNbC6(const QString& language = {});
QString Menu_OptionsNbC8(const QString& language = {});
QString Menu_OptionsNbC10(const QString& language = {});
QString Menu_OptionsNbC12(const QString& language = {});
QString Menu_OptNiveau(const QString& language = {});
QString Menu_OptNivDebutant(const QString& language = {});
QString Menu_OptNivNormal(const QString& language = {});
QString Menu_OptNivExpert(const QString& language = {});
QString Menu_OptFacile(const QString& language = {});
QString Menu_OptSfx(const QString& language = {});
QString Menu_OptSkin(const QString& language = {});
QString Menu_OptSknGris(const QString& language = {});
QString Menu_OptSknBleu(const QString& language = {});
QString Menu_OptSknJaune(const QString& language = {});
QString Menu_OptSknVert(const QString& language = {});
QString Menu_OptSknRouge(const QString& language = {});
QString Menu_OptSknViolet(const QString& language = {});
QString Menu_OptPawn(const QString& language = {});
QString Menu_OptPwnCoul(const QString& language = {});
QString Menu_OptPwnLettr(const QString& language = {});
QString Menu_OptPwnSymb(const QString& language = {});
QString Menu_OptPwnToons(const QString& language = {});
QString Menu_OptControle(const QString& language = {});
QString Menu_OptVoirComb(const QString& language = {});
QString Menu_Aide(const QString& language = {});
QString Menu_AideAide(const QString& language = {});
QString Menu_AppleApropos(const QString& language = {});
QString Menu_AppleVMaJ(const QString& language = {});
QString Btn_Ok(const QString& language = {});
QString Btn_Annuler(const QString& language = {});
QString Btn_Fermer(const QString& language = {});
QString Btn_Enreg(const QString& language = {});
QString Btn_NePasEnreg(const QString& language = {});
QString Btn_LireAbout(const QString& language = {});
QString Btn_FAQ(const QString& language = {});
QString Btn_SiteWeb(const QString& language = {});
QString Btn_Historic(const QString& language = {});
QString Btn_JeTriche(const QString& language = {});
QString Btn_NouvPart(const QString& language = {});
QString Btn_Quit(const QString& language = {});
QString Btn_Remplacer(const QString& language = {});
QString Titre_WinControle(const QString& language = {});
QString WinPref_Title(const QString& language = {});
QString StText_Plateau(const QString& language = {});
QString StText_NbPions(const QString& language = {});
QString StText_Niveau(const QString& language = {});
QString StText_VolSfx(const QString& language = {});
QString StText_CoulLettr(const QString& language = {});
QString StText_CoulSymb(const QString& language = {});
QString StTexteColFdFctrl(const QString& language = {});
QString Pref_ChBoxAutoUpdt(const QString& language = {});
QString PushButtSelColFdFctrl_HT(const QString& language = {});
QString Infos_Texte(const QString& language = {});
QString Infos_StTextCopRight(const QString& language = {});
QString Infos_LicenceImgSons(const QString& language = {});
QString Txt_SelectFichier(const QString& language = {});
QString Txt_SelectDossSauv(const QString& language = {});
QString Txt_EnrPartieEnCours(const QString& language = {});
QString Txt_Rempl_Imposs(const QString& language = {});
QString Txt_FichExiste(const QString& language = {});
QString Txt_ErreurLectFich(const QString& language = {});
QString Txt_ErreurEcritFich(const QString& language = {});
// Why the game could not be written at a quit the player asked for ("¿%":
// the reason); the common reasons in the player's words: a full disk, no
// right, a read-only disk, a quota, too many open files, a disk error, the
// data folder gone.
QString Txt_PartieNonEcrite(const QString& language = {});
QString Txt_DisquePlein(const QString& language = {});
QString Txt_AccesRefuse(const QString& language = {});
QString Txt_LectureSeule(const QString& language = {});
QString Txt_QuotaAtteint(const QString& language = {});
QString Txt_TropDeFichiers(const QString& language = {});
QString Txt_ErreurDisque(const QString& language = {});
QString Txt_DossierDisparu(const QString& language = {});
// A saved game the system refused to open for want of descriptors.
QString Txt_FichNonOuvert(const QString& language = {});
QString Txt_OpEnCours(const QString& language = {});
QString Txt_LancementImposs(const QString& language = {});
QString Txt_AbPartieEnCours(const QString& language = {});
QString Txt_CombinNonValide(const QString& language = {});
QString Txt_CopierCombinaison(const QString& language = {});
QString Txt_AideNonDispo(const QString& language = {});
QString Txt_Ver_a_jour(const QString& language = {});
QString Txt_Ver_Nouv(const QString& language = {});
QString Txt_Ver_MaJ_impo(const QString& language = {});
QString Txt_Triche(const QString& language = {});
QString Txt_DeplCapot(const QString& language = {});
QString Txt_CombVue(const QString& language = {});
QString Txt_SelectCoul(const QString& language = {});
// A link that no program could open; the address follows, to copy.
QString Txt_LienNonOuvert(const QString& language = {});
// The quit item and the prefix of a failed update check: English in French
// and English, translated in the other languages.
QString Menu_FichierQuitter(const QString& language = {});
QString Txt_ErreurServeur(const QString& language = {});
// The clipboard summary (board, colours, level) and the join of a level with
// easy mode: the words, the case and the punctuation are the language's.
QString Txt_ResumePartie(const QString& language = {});
QString Txt_NiveauFacile(const QString& language = {});
// The item of the preferences' colour button's context menu.
QString Menu_PrefCoulDefaut(const QString& language = {});
// The about box's legal notice after the version: "©", the year, the holder.
QString Infos_DroitsAuteur(const QString& language = {});
// The build's description: the system, its pointer size in bits, Qt's version.
QString Txt_TypeCompil(const QString& language = {});

// A level's name, followed in easy mode by easy mode's name, joined as
// Txt_NiveauFacile joins them: the cover's caption and the summary's level.
QString NiveauEtFacile(const QString& level, bool easy);

// ---- table access (start-up and tests) ----
struct Entry {
    const char* name; // e.g. "Btn_Ok"
    QString (*getter)(const QString&);
    QString key() const { return QStringLiteral("Localisation.") + QLatin1String(name); }
};
// All the texts, in table order.
const QList<Entry>& entries();
// The built-in French text of a name; empty when the name is unknown.
QString frenchDefault(const QString& name);

// Installs the game's translation for the user's language, from
// "brixolan_<language>.qm" in `folder`. The desktop's languages are taken in
// its order of preference (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG): the
// first that is French, or that has a file, decides. Returns the language of
// the file loaded ("de", "pt_BR"), or an empty text (and changes nothing)
// when the choice is French or no language has a file.
QString installUserTranslator(const QString& folder);

// Start-up: the game's translation as above, then Qt's own ("qtbase_<language>.qm":
// file dialog, colour picker, standard buttons, key names) in the language the
// game's texts are in, French unless a translation loaded. Returns that language.
QString installTranslators(const QString& folder);

} // namespace brixolan::Localisation

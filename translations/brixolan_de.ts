<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Localisation</name>
    <message>
        <source>Localisation.Menu_Fichier</source>
        <extracomment>Fichier</extracomment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Localisation.Menu_FichierNouvellePartie</source>
        <extracomment>Nouvelle partie…</extracomment>
        <translation>Neues Spiel…</translation>
    </message>
    <message>
        <source>Localisation.Menu_FichierNouvPartEssai</source>
        <extracomment>Créer combinaison</extracomment>
        <translation>Code erstellen</translation>
    </message>
    <message>
        <source>Localisation.Menu_FichierNouvPartPap</source>
        <extracomment>Coller combinaison</extracomment>
        <translation>Code einfügen</translation>
    </message>
    <message>
        <source>Localisation.Menu_FichierChargerPartie</source>
        <extracomment>Charger partie…</extracomment>
        <translation>Spiel öffnen…</translation>
    </message>
    <message>
        <source>Localisation.Menu_FichierSauverPartie</source>
        <extracomment>Enregistrer partie…</extracomment>
        <translation>Spiel speichern…</translation>
    </message>
    <message>
        <source>Localisation.Menu_FichierCombPressPap</source>
        <extracomment>Copier combinaison</extracomment>
        <translation>Code kopieren</translation>
    </message>
    <message>
        <source>Localisation.Menu_Edit</source>
        <extracomment>Édition</extracomment>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Localisation.Menu_EditEffEss</source>
        <extracomment>Effacer l'essai en cours</extracomment>
        <translation>Aktuellen Versuch löschen</translation>
    </message>
    <message>
        <source>Localisation.Menu_EditCopiEss</source>
        <extracomment>Copier l'essai précédent</extracomment>
        <translation>Vorherigen Versuch kopieren</translation>
    </message>
    <message>
        <source>Localisation.Menu_EditPasteTxt</source>
        <extracomment>Coller texte</extracomment>
        <translation>Text einfügen</translation>
    </message>
    <message>
        <source>Localisation.Menu_Preferences</source>
        <extracomment>Préférences…</extracomment>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Localisation.Menu_Options</source>
        <extracomment>Options</extracomment>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptPlateau</source>
        <extracomment>Plateau</extracomment>
        <translation>Spielbrett</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptPlat4trous</source>
        <extracomment>4 trous</extracomment>
        <translation>4 Löcher</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptPlat6trous</source>
        <extracomment>6 trous</extracomment>
        <translation>6 Löcher</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptNbPions</source>
        <extracomment>Nombre de pions</extracomment>
        <translation>Anzahl der Farben</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptionsNbC6</source>
        <extracomment>6</extracomment>
        <translation>6</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptionsNbC8</source>
        <extracomment>8</extracomment>
        <translation>8</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptionsNbC10</source>
        <extracomment>10</extracomment>
        <translation>10</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptionsNbC12</source>
        <extracomment>12</extracomment>
        <translation>12</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptNiveau</source>
        <extracomment>Niveau</extracomment>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptNivDebutant</source>
        <extracomment>Débutant</extracomment>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptNivNormal</source>
        <extracomment>Normal</extracomment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptNivExpert</source>
        <extracomment>Expert</extracomment>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptFacile</source>
        <extracomment>Mode facile</extracomment>
        <translation>Leichter Modus</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptSfx</source>
        <extracomment>Effets sonores</extracomment>
        <translation>Soundeffekte</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptSkin</source>
        <extracomment>Habillage</extracomment>
        <translation>Design</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptSknGris</source>
        <extracomment>Gris</extracomment>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptSknBleu</source>
        <extracomment>Bleu</extracomment>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptSknJaune</source>
        <extracomment>Jaune</extracomment>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptSknVert</source>
        <extracomment>Vert</extracomment>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptSknRouge</source>
        <extracomment>Rouge</extracomment>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptSknViolet</source>
        <extracomment>Violet</extracomment>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptPawn</source>
        <extracomment>Pions</extracomment>
        <translation>Steine</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptPwnCoul</source>
        <extracomment>Couleurs</extracomment>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptPwnLettr</source>
        <extracomment>Lettres</extracomment>
        <translation>Buchstaben</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptPwnSymb</source>
        <extracomment>Symboles</extracomment>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptPwnToons</source>
        <extracomment>Toons</extracomment>
        <translation>Cartoons</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptControle</source>
        <extracomment>Afficher Contrôle</extracomment>
        <translation>Kontrollfenster anzeigen</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptVoirComb</source>
        <extracomment>Dévoiler combinaison</extracomment>
        <translation>Code aufdecken</translation>
    </message>
    <message>
        <source>Localisation.Menu_Aide</source>
        <extracomment>Aide</extracomment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Localisation.Menu_AideAide</source>
        <extracomment>Aide Brixolan</extracomment>
        <translation>Brixolan-Hilfe</translation>
    </message>
    <message>
        <source>Localisation.Menu_AppleApropos</source>
        <extracomment>À propos de Brixolan</extracomment>
        <translation>Über Brixolan</translation>
    </message>
    <message>
        <source>Localisation.Menu_AppleVMaJ</source>
        <extracomment>Vérifier les mises à jour…</extracomment>
        <translation>Nach Aktualisierungen suchen…</translation>
    </message>
    <message>
        <source>Localisation.Btn_Ok</source>
        <extracomment>Ok</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Localisation.Btn_Annuler</source>
        <extracomment>Annuler</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Localisation.Btn_Fermer</source>
        <extracomment>Fermer</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Localisation.Btn_Enreg</source>
        <extracomment>Enregistrer</extracomment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Localisation.Btn_NePasEnreg</source>
        <extracomment>Ne pas enregistrer</extracomment>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <source>Localisation.Btn_LireAbout</source>
        <extracomment>Lire À propos</extracomment>
        <translation>Info anzeigen</translation>
    </message>
    <message>
        <source>Localisation.Btn_FAQ</source>
        <extracomment>FAQ</extracomment>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Localisation.Btn_SiteWeb</source>
        <extracomment>Site Web</extracomment>
        <translation>Website</translation>
    </message>
    <message>
        <source>Localisation.Btn_Historic</source>
        <extracomment>Historique</extracomment>
        <translation>Versionsverlauf</translation>
    </message>
    <message>
        <source>Localisation.Btn_JeTriche</source>
        <extracomment>Je contrôlais</extracomment>
        <translation>Ich wollte nur nachsehen</translation>
    </message>
    <message>
        <source>Localisation.Btn_NouvPart</source>
        <extracomment>Nouvelle partie</extracomment>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Localisation.Btn_Quit</source>
        <extracomment>Quitter</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Localisation.Btn_Remplacer</source>
        <extracomment>Remplacer</extracomment>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Localisation.Titre_WinControle</source>
        <extracomment>Contrôle</extracomment>
        <translation>Kontrollfenster</translation>
    </message>
    <message>
        <source>Localisation.WinPref_Title</source>
        <extracomment>Préférences</extracomment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Localisation.StText_Plateau</source>
        <extracomment>Plateau :</extracomment>
        <translation>Spielbrett:</translation>
    </message>
    <message>
        <source>Localisation.StText_NbPions</source>
        <extracomment>Nombre de pions :</extracomment>
        <translation>Anzahl der Farben:</translation>
    </message>
    <message>
        <source>Localisation.StText_Niveau</source>
        <extracomment>Niveau :</extracomment>
        <translation>Stufe:</translation>
    </message>
    <message>
        <source>Localisation.StText_VolSfx</source>
        <extracomment>Effets sonores :</extracomment>
        <translation>Soundeffekte:</translation>
    </message>
    <message>
        <source>Localisation.StText_CoulLettr</source>
        <extracomment>Couleur des pions lettres :</extracomment>
        <translation>Farbe der Buchstabensteine:</translation>
    </message>
    <message>
        <source>Localisation.StText_CoulSymb</source>
        <extracomment>Couleur des pions symboles :</extracomment>
        <translation>Farbe der Symbolsteine:</translation>
    </message>
    <message>
        <source>Localisation.StTexteColFdFctrl</source>
        <extracomment>Couleur de fond de la fenêtre contrôle :</extracomment>
        <translation>Hintergrundfarbe des Kontrollfensters:</translation>
    </message>
    <message>
        <source>Localisation.Pref_ChBoxAutoUpdt</source>
        <extracomment>Vérifier automatiquement les mises à jour</extracomment>
        <translation>Automatisch nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>Localisation.PushButtSelColFdFctrl_HT</source>
        <extracomment>⌥ clic sur le bouton pour réinitialiser la couleur par défaut</extracomment>
        <translation>Alt+Klick auf die Schaltfläche stellt die Standardfarbe wieder her</translation>
    </message>
    <message>
        <source>Localisation.Infos_Texte</source>
        <extracomment>Le but du jeu est de découvrir la combinaison tirée par l'ordinateur. Outre le nombre de trous (4 ou 6) et le nombre de couleurs (6, 8, 10 ou 12), vous choisissez l'un des trois modes de tirage :
• Débutant : la combinaison ne comporte que des couleurs différentes ;
• Normal : une même couleur peut figurer plusieurs fois dans la combinaison ;
• Expert : les couleurs peuvent se répéter et un ou plusieurs trous peuvent rester vides.
En mode facile, les fiches de réponse sont placées dans l'ordre des pions.
 
Règles du jeu :
Vous disposez de 16 essais pour trouver la combinaison. Composez votre essai en faisant glisser les pions de la réserve, à droite du plateau, sur la rangée en cours.
Vous pouvez échanger deux pions de la rangée en les déplaçant l'un sur l'autre, ou changer une couleur en déposant un nouveau pion sur un pion déjà placé. Pour effacer un pion, faites-le glisser hors de la rangée et lâchez-le n'importe où. Un double-clic sur un pion le place sur la rangée ou l'efface.
Le bouton rouge Effacer efface toute la rangée en cours.
Pour recopier l'essai précédent sur la rangée en cours, choisissez le menu “Copier l'essai précédent”, ou maintenez la touche ⇧, ⌥ ou ⌃ enfoncée en cliquant sur le bouton Effacer.
Si vous maintenez l'une de ces touches enfoncée en validant, votre essai est aussi recopié sur la rangée suivante.

Vous pouvez déplacer librement les pions de la réserve, par exemple pour mettre en haut les couleurs qui ne peuvent pas être dans la combinaison et en bas celles qui doivent y être.
En maintenant l'une de ces touches enfoncée et en cliquant sur la rangée en cours, vous placez une coche, par exemple sur un pion (ou un trou) dont la place est sûre.
 
Validez votre essai avec le bouton vert. L'ordinateur répond par des fiches : une fiche blanche pour chaque pion de la bonne couleur mal placé, une fiche noire pour chaque pion de la bonne couleur bien placé.
L'ordre et la disposition des fiches ne disent rien de la position des pions concernés.
 
Un son différent signale un essai qui ne peut pas gagner, par exemple deux pions de la même couleur ou un trou vide au niveau Débutant : il vous évite de perdre un essai par inadvertance.
 
La partie en cours est restaurée à chaque lancement de Brixolan, et vous pouvez enregistrer une partie à tout moment.
 
Mode test : maintenez les touches ⌃ et ⌥ enfoncées en déplaçant le capot pour l'empêcher de revenir à sa place.
 
Le menu “Créer combinaison” lance une nouvelle partie avec votre essai en cours comme combinaison, ou avec la même combinaison quand la partie est terminée : une autre personne peut ainsi jouer sur le même ordinateur.
Le menu “Copier combinaison” place dans le presse-papiers un texte que vous pouvez envoyer à un ami par e-mail ; il le collera dans Brixolan pour jouer la même partie.
 
Brixolan est un logiciel libre, distribué sous la licence MIT : vous pouvez l'utiliser, le copier, le modifier et le redistribuer librement, dans le respect de cette licence.
 
Les auteurs de Brixolan
N'hésitez pas à nous envoyer vos suggestions et à nous signaler les anomalies que vous rencontrez : vos remarques nous aident à améliorer le jeu.
 
Brixolan crée un dossier nommé “org.brixolan.Brixolan Datas” dans le dossier des données des applications (~/.local/share) ; il y conserve ses préférences et la partie en cours.
 
Les auteurs ne sauraient être tenus pour responsables des conséquences de l'utilisation de ce programme, ni d'une éventuelle perte de données.
 
Merci à tous ceux qui ont testé le jeu et contribué à ses graphismes et à ses localisations.
Graphisme : les développeurs de Brixolan
Localisation Anglaise : les développeurs de Brixolan</extracomment>
        <translation>Ziel des Spiels ist es, den Code zu finden, den der Computer ausgelost hat. Neben der Zahl der Löcher (4 oder 6) und der Zahl der Farben (6, 8, 10 oder 12) wählen Sie eine von drei Stufen:
• Anfänger: Alle Farben im Code sind verschieden;
• Normal: Eine Farbe kann mehrmals im Code vorkommen;
• Experte: Farben können sich wiederholen, und ein oder mehrere Löcher können leer bleiben.
Im leichten Modus stehen die Wertungsstifte in derselben Reihenfolge wie die Steine.
 
Spielregeln:
Sie haben 16 Versuche, um den Code zu finden. Stellen Sie Ihren Versuch zusammen, indem Sie Steine aus dem Vorrat rechts neben dem Spielbrett auf die aktuelle Reihe ziehen.
Sie können zwei Steine der Reihe vertauschen, indem Sie den einen auf den anderen ziehen, oder eine Farbe ändern, indem Sie einen neuen Stein auf einen bereits gesetzten legen. Um einen Stein zu entfernen, ziehen Sie ihn aus der Reihe und lassen ihn irgendwo los. Ein Doppelklick auf einen Stein setzt ihn in die Reihe oder entfernt ihn.
Der rote Löschknopf leert die ganze aktuelle Reihe.
Um den vorherigen Versuch in die aktuelle Reihe zu kopieren, wählen Sie im Menü „Bearbeiten“ den Eintrag „Vorherigen Versuch kopieren“, oder halten Sie beim Klick auf den Löschknopf die Umschalt-, Alt- oder Strg-Taste gedrückt.
Wenn Sie beim Bestätigen eine dieser Tasten gedrückt halten, wird Ihr Versuch auch in die nächste Reihe kopiert.

Sie können die Steine im Vorrat frei verschieben, zum Beispiel um oben die Farben abzulegen, die nicht im Code vorkommen können, und unten die, die darin vorkommen müssen.
Wenn Sie eine dieser Tasten gedrückt halten und auf die aktuelle Reihe klicken, setzen Sie ein Häkchen, zum Beispiel auf einen Stein (oder ein Loch), dessen Platz feststeht.
 
Bestätigen Sie Ihren Versuch mit dem grünen Knopf. Der Computer antwortet mit Wertungsstiften: ein weißer Stift für jeden Stein in der richtigen Farbe an der falschen Stelle, ein schwarzer Stift für jeden Stein in der richtigen Farbe an der richtigen Stelle.
Reihenfolge und Anordnung der Wertungsstifte verraten nichts darüber, an welcher Stelle die betreffenden Steine stehen.
 
Ein anderer Sound zeigt einen Versuch an, der nicht gewinnen kann, zum Beispiel zwei Steine derselben Farbe oder ein leeres Loch auf der Stufe Anfänger: So verschenken Sie keinen Versuch aus Versehen.
 
Das laufende Spiel wird bei jedem Start von Brixolan wiederhergestellt, und Sie können jederzeit ein Spiel speichern.
 
Testmodus: Halten Sie beim Verschieben der Abdeckung Strg und Alt gedrückt, damit sie nicht an ihren Platz zurückkehrt.
 
Der Menüeintrag „Code erstellen“ startet ein neues Spiel mit Ihrem aktuellen Versuch als Code oder, wenn das Spiel zu Ende ist, mit demselben Code: So kann eine andere Person am selben Computer spielen.
Der Menüeintrag „Code kopieren“ legt einen Text in die Zwischenablage, den Sie einem Freund per E-Mail schicken können; er fügt ihn in Brixolan ein und spielt dasselbe Spiel.
 
Brixolan ist freie Software unter der MIT-Lizenz: Sie dürfen es im Rahmen dieser Lizenz frei verwenden, kopieren, verändern und weitergeben.
 
Die Autoren von Brixolan
Schicken Sie uns gerne Ihre Vorschläge und melden Sie uns Fehler, auf die Sie stoßen: Ihre Rückmeldungen helfen uns, das Spiel zu verbessern.
 
Brixolan legt im Datenordner der Anwendungen (~/.local/share) einen Ordner namens „org.brixolan.Brixolan Datas“ an; darin bewahrt es seine Einstellungen und das laufende Spiel auf.
 
Die Autoren haften weder für die Folgen der Nutzung dieses Programms noch für einen etwaigen Datenverlust.
 
Danke an alle, die das Spiel getestet und zu seiner Grafik und seinen Übersetzungen beigetragen haben.
Grafik: die Entwickler von Brixolan
Englische Übersetzung: die Entwickler von Brixolan</translation>
    </message>
    <message>
        <source>Localisation.Infos_StTextCopRight</source>
        <extracomment> – Licence MIT</extracomment>
        <translation> – MIT-Lizenz</translation>
    </message>
    <message>
        <source>Localisation.Infos_LicenceImgSons</source>
        <extracomment>Les images et les sons ont été créés pour Brixolan et sont placés sous la même licence MIT.</extracomment>
        <translation>Die Bilder und Sounds wurden eigens für Brixolan erstellt und stehen unter derselben MIT-Lizenz.</translation>
    </message>
    <message>
        <source>Localisation.Txt_SelectFichier</source>
        <extracomment>Sélectionner le fichier à charger :</extracomment>
        <translation>Zu öffnendes Spiel auswählen</translation>
    </message>
    <message>
        <source>Localisation.Txt_SelectDossSauv</source>
        <extracomment>Sélectionner le dossier de sauvegarde :</extracomment>
        <translation>Speicherort für das Spiel auswählen</translation>
    </message>
    <message>
        <source>Localisation.Txt_EnrPartieEnCours</source>
        <extracomment>Une partie est en cours, souhaitez-vous l'enregistrer ?</extracomment>
        <translation>Ein Spiel läuft gerade. Möchten Sie es speichern?</translation>
    </message>
    <message>
        <source>Localisation.Txt_Rempl_Imposs</source>
        <extracomment>Remplacement impossible !</extracomment>
        <translation>Die Datei kann nicht ersetzt werden.</translation>
    </message>
    <message>
        <source>Localisation.Txt_FichExiste</source>
        <extracomment>Le fichier “¿%” existe déjà. Voulez-vous le remplacer ?</extracomment>
        <translation>Eine Datei namens „¿%“ ist bereits vorhanden. Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>Localisation.Txt_ErreurLectFich</source>
        <extracomment>Il y a eu une erreur pendant la lecture du fichier.</extracomment>
        <translation>Beim Lesen der Datei ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Localisation.Txt_ErreurEcritFich</source>
        <extracomment>Il y a eu une erreur pendant l'écriture du fichier.</extracomment>
        <translation>Beim Schreiben der Datei ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Localisation.Txt_PartieNonEcrite</source>
        <extracomment>La partie n'a pas pu être enregistrée : ¿%.
Brixolan reste ouvert : libérez de la place ou corrigez le problème, puis quittez à nouveau.</extracomment>
        <translation>Das Spiel konnte nicht gespeichert werden: ¿%.
Brixolan bleibt geöffnet: Geben Sie Speicherplatz frei oder beheben Sie das Problem, und beenden Sie Brixolan dann erneut.</translation>
    </message>
    <message>
        <source>Localisation.Txt_DisquePlein</source>
        <extracomment>le disque est plein</extracomment>
        <translation>Der Datenträger ist voll</translation>
    </message>
    <message>
        <source>Localisation.Txt_AccesRefuse</source>
        <extracomment>l'accès est refusé</extracomment>
        <translation>der Zugriff wurde verweigert</translation>
    </message>
    <message>
        <source>Localisation.Txt_LectureSeule</source>
        <extracomment>le disque est en lecture seule</extracomment>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Localisation.Txt_QuotaAtteint</source>
        <extracomment>votre quota d'espace disque est atteint</extracomment>
        <translation>Ihr Speicherkontingent ist ausgeschöpft</translation>
    </message>
    <message>
        <source>Localisation.Txt_TropDeFichiers</source>
        <extracomment>trop de fichiers sont ouverts</extracomment>
        <translation>zu viele Dateien sind geöffnet</translation>
    </message>
    <message>
        <source>Localisation.Txt_ErreurDisque</source>
        <extracomment>le disque a signalé une erreur de lecture ou d'écriture</extracomment>
        <translation>der Datenträger meldete einen Lese- oder Schreibfehler</translation>
    </message>
    <message>
        <source>Localisation.Txt_DossierDisparu</source>
        <extracomment>le dossier où Brixolan conserve la partie n'existe plus</extracomment>
        <translation>der Ordner, in dem Brixolan das Spiel aufbewahrt, existiert nicht mehr</translation>
    </message>
    <message>
        <source>Localisation.Txt_FichNonOuvert</source>
        <extracomment>Trop de fichiers sont ouverts : le fichier n'a pas pu être ouvert. Réessayez plus tard.</extracomment>
        <translation>Zu viele Dateien sind geöffnet: Die Datei konnte nicht geöffnet werden. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Localisation.Txt_OpEnCours</source>
        <extracomment>Une opération est en cours, vous devez d'abord l'arrêter !</extracomment>
        <translation>Es läuft noch ein Vorgang. Bitte schließen Sie ihn zuerst ab.</translation>
    </message>
    <message>
        <source>Localisation.Txt_LancementImposs</source>
        <extracomment>Brixolan ne peut pas démarrer : une autre instance de Brixolan est déjà ouverte ou en cours de démarrage, mais elle ne répond pas.
Utilisez-la, ou quittez-la puis relancez Brixolan.</extracomment>
        <translation>Brixolan kann nicht starten: Eine andere Instanz von Brixolan ist bereits geöffnet oder startet gerade, reagiert aber nicht.
Verwenden Sie diese Instanz, oder beenden Sie sie und starten Sie Brixolan erneut.</translation>
    </message>
    <message>
        <source>Localisation.Txt_AbPartieEnCours</source>
        <extracomment>Une partie est en cours, souhaitez-vous l'abandonner et dévoiler la combinaison ?</extracomment>
        <translation>Ein Spiel läuft gerade. Möchten Sie es aufgeben und den Code aufdecken?</translation>
    </message>
    <message>
        <source>Localisation.Txt_CombinNonValide</source>
        <extracomment>La combinaison de votre essai n'est pas valide.<byte value="xd"/>Elle doit être du niveau ¿%.</extracomment>
        <translation>Ihr Versuch ist kein gültiger Code.<byte value="xd"/>Er muss den Regeln der Stufe ¿% entsprechen.</translation>
    </message>
    <message>
        <source>Localisation.Txt_CopierCombinaison</source>
        <extracomment>Copiez le texte ci-dessous et sélectionnez le menu “¿%” dans ¿% :</extracomment>
        <translation>Kopieren Sie den Text unten und wählen Sie den Menüeintrag „¿%“ in ¿%:</translation>
    </message>
    <message>
        <source>Localisation.Txt_AideNonDispo</source>
        <extracomment>L'aide n'est pas disponible pour ¿%.
Veuillez lire “¿%”.
 
Cette version a été compilée pour ¿% le ¿%.</extracomment>
        <translation>Für ¿% ist keine Hilfe verfügbar.
Bitte lesen Sie „¿%“.
 
Diese Version wurde für ¿% kompiliert (Stand: ¿%).</translation>
    </message>
    <message>
        <source>Localisation.Txt_Ver_a_jour</source>
        <extracomment>Cette version est à jour.</extracomment>
        <translation>Diese Version ist auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>Localisation.Txt_Ver_Nouv</source>
        <extracomment>Une nouvelle mise à jour est disponible.</extracomment>
        <translation>Eine neue Version ist verfügbar.</translation>
    </message>
    <message>
        <source>Localisation.Txt_Ver_MaJ_impo</source>
        <extracomment>Impossible de vérifier les mises à jour pour le moment, veuillez vérifier votre connexion internet ou réessayer plus tard.</extracomment>
        <translation>Zurzeit kann nicht nach Aktualisierungen gesucht werden. Bitte prüfen Sie Ihre Internetverbindung oder versuchen Sie es später noch einmal.</translation>
    </message>
    <message>
        <source>Localisation.Txt_Triche</source>
        <extracomment>Cette image est affichée parce que vous avez triché, soit en déplaçant le capot, soit en affichant la fenêtre de contrôle.</extracomment>
        <translation>Dieses Bild erscheint, weil Sie geschummelt haben: entweder durch Verschieben der Abdeckung oder durch Öffnen des Kontrollfensters.</translation>
    </message>
    <message>
        <source>Localisation.Txt_DeplCapot</source>
        <extracomment>Vous avez failli dévoiler la combinaison en déplaçant le capot, si vous tenez à le faire, maintenez pressée la touche ⇧ (uniquement la première fois de chaque partie).</extracomment>
        <translation>Beinahe hätten Sie den Code aufgedeckt, als Sie die Abdeckung verschoben haben. Wenn Sie das wirklich wollen, halten Sie die Umschalttaste gedrückt (nur beim ersten Mal in jedem Spiel).</translation>
    </message>
    <message>
        <source>Localisation.Txt_CombVue</source>
        <extracomment>Cette image est affichée parce que vous jouez une partie avec la combinaison non tirée par l'ordinateur.</extracomment>
        <translation>Dieses Bild erscheint, weil Sie ein Spiel mit einem Code spielen, den nicht der Computer ausgelost hat.</translation>
    </message>
    <message>
        <source>Localisation.Txt_SelectCoul</source>
        <extracomment>Sélectionner une couleur</extracomment>
        <translation>Farbe auswählen</translation>
    </message>
    <message>
        <source>Localisation.Txt_LienNonOuvert</source>
        <extracomment>Aucun programme n'a pu ouvrir cette adresse. Vous pouvez la copier ci-dessous :</extracomment>
        <translation>Kein Programm konnte diese Adresse öffnen. Sie können sie unten kopieren:</translation>
    </message>
    <message>
        <source>Localisation.Menu_FichierQuitter</source>
        <extracomment>E&amp;xit</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Localisation.Txt_ErreurServeur</source>
        <extracomment>Server Error </extracomment>
        <translation>Serverfehler </translation>
    </message>
    <message>
        <source>Localisation.Txt_ResumePartie</source>
        <extracomment>Plateau : ¿%, Nombre de pions : ¿%, Niveau : ¿%</extracomment>
        <translation>Spielbrett: ¿%, Anzahl der Farben: ¿%, Stufe: ¿%</translation>
    </message>
    <message>
        <source>Localisation.Txt_NiveauFacile</source>
        <extracomment>¿% - ¿%</extracomment>
        <translation>¿% – ¿%</translation>
    </message>
    <message>
        <source>Localisation.Menu_PrefCoulDefaut</source>
        <extracomment>Réinitialiser la couleur par défaut</extracomment>
        <translation>Standardfarbe wiederherstellen</translation>
    </message>
    <message>
        <source>Localisation.Infos_DroitsAuteur</source>
        <extracomment>© ¿% Les développeurs de Brixolan</extracomment>
        <translation>© ¿% Die Entwickler von Brixolan</translation>
    </message>
    <message>
        <source>Localisation.Txt_TypeCompil</source>
        <extracomment>¿% ¿% bits (Qt ¿%)</extracomment>
        <translation>¿% ¿%-Bit (Qt ¿%)</translation>
    </message>
</context>
</TS>

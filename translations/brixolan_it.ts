<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Localisation</name>
    <message>
        <source>Localisation.Menu_Fichier</source>
        <extracomment>Fichier</extracomment>
        <translation>File</translation>
    </message>
    <message>
        <source>Localisation.Menu_FichierNouvellePartie</source>
        <extracomment>Nouvelle partie…</extracomment>
        <translation>Nuova partita…</translation>
    </message>
    <message>
        <source>Localisation.Menu_FichierNouvPartEssai</source>
        <extracomment>Créer combinaison</extracomment>
        <translation>Crea combinazione</translation>
    </message>
    <message>
        <source>Localisation.Menu_FichierNouvPartPap</source>
        <extracomment>Coller combinaison</extracomment>
        <translation>Incolla combinazione</translation>
    </message>
    <message>
        <source>Localisation.Menu_FichierChargerPartie</source>
        <extracomment>Charger partie…</extracomment>
        <translation>Apri partita…</translation>
    </message>
    <message>
        <source>Localisation.Menu_FichierSauverPartie</source>
        <extracomment>Enregistrer partie…</extracomment>
        <translation>Salva partita…</translation>
    </message>
    <message>
        <source>Localisation.Menu_FichierCombPressPap</source>
        <extracomment>Copier combinaison</extracomment>
        <translation>Copia combinazione</translation>
    </message>
    <message>
        <source>Localisation.Menu_Edit</source>
        <extracomment>Édition</extracomment>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Localisation.Menu_EditEffEss</source>
        <extracomment>Effacer l'essai en cours</extracomment>
        <translation>Cancella il tentativo in corso</translation>
    </message>
    <message>
        <source>Localisation.Menu_EditCopiEss</source>
        <extracomment>Copier l'essai précédent</extracomment>
        <translation>Copia il tentativo precedente</translation>
    </message>
    <message>
        <source>Localisation.Menu_EditPasteTxt</source>
        <extracomment>Coller texte</extracomment>
        <translation>Incolla testo</translation>
    </message>
    <message>
        <source>Localisation.Menu_Preferences</source>
        <extracomment>Préférences…</extracomment>
        <translation>Preferenze…</translation>
    </message>
    <message>
        <source>Localisation.Menu_Options</source>
        <extracomment>Options</extracomment>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptPlateau</source>
        <extracomment>Plateau</extracomment>
        <translation>Tabellone</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptPlat4trous</source>
        <extracomment>4 trous</extracomment>
        <translation>4 fori</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptPlat6trous</source>
        <extracomment>6 trous</extracomment>
        <translation>6 fori</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptNbPions</source>
        <extracomment>Nombre de pions</extracomment>
        <translation>Numero di colori</translation>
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
        <translation>Livello</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptNivDebutant</source>
        <extracomment>Débutant</extracomment>
        <translation>Principiante</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptNivNormal</source>
        <extracomment>Normal</extracomment>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptNivExpert</source>
        <extracomment>Expert</extracomment>
        <translation>Esperto</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptFacile</source>
        <extracomment>Mode facile</extracomment>
        <translation>Modo facile</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptSfx</source>
        <extracomment>Effets sonores</extracomment>
        <translation>Effetti sonori</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptSkin</source>
        <extracomment>Habillage</extracomment>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptSknGris</source>
        <extracomment>Gris</extracomment>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptSknBleu</source>
        <extracomment>Bleu</extracomment>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptSknJaune</source>
        <extracomment>Jaune</extracomment>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptSknVert</source>
        <extracomment>Vert</extracomment>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptSknRouge</source>
        <extracomment>Rouge</extracomment>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptSknViolet</source>
        <extracomment>Violet</extracomment>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptPawn</source>
        <extracomment>Pions</extracomment>
        <translation>Pedine</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptPwnCoul</source>
        <extracomment>Couleurs</extracomment>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptPwnLettr</source>
        <extracomment>Lettres</extracomment>
        <translation>Lettere</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptPwnSymb</source>
        <extracomment>Symboles</extracomment>
        <translation>Simboli</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptPwnToons</source>
        <extracomment>Toons</extracomment>
        <translation>Cartoon</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptControle</source>
        <extracomment>Afficher Contrôle</extracomment>
        <translation>Mostra finestra di controllo</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptVoirComb</source>
        <extracomment>Dévoiler combinaison</extracomment>
        <translation>Rivela combinazione</translation>
    </message>
    <message>
        <source>Localisation.Menu_Aide</source>
        <extracomment>Aide</extracomment>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Localisation.Menu_AideAide</source>
        <extracomment>Aide Brixolan</extracomment>
        <translation>Guida di Brixolan</translation>
    </message>
    <message>
        <source>Localisation.Menu_AppleApropos</source>
        <extracomment>À propos de Brixolan</extracomment>
        <translation>Informazioni su Brixolan</translation>
    </message>
    <message>
        <source>Localisation.Menu_AppleVMaJ</source>
        <extracomment>Vérifier les mises à jour…</extracomment>
        <translation>Verifica aggiornamenti…</translation>
    </message>
    <message>
        <source>Localisation.Btn_Ok</source>
        <extracomment>Ok</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Localisation.Btn_Annuler</source>
        <extracomment>Annuler</extracomment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Localisation.Btn_Fermer</source>
        <extracomment>Fermer</extracomment>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Localisation.Btn_Enreg</source>
        <extracomment>Enregistrer</extracomment>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Localisation.Btn_NePasEnreg</source>
        <extracomment>Ne pas enregistrer</extracomment>
        <translation>Non salvare</translation>
    </message>
    <message>
        <source>Localisation.Btn_LireAbout</source>
        <extracomment>Lire À propos</extracomment>
        <translation>Apri Informazioni</translation>
    </message>
    <message>
        <source>Localisation.Btn_FAQ</source>
        <extracomment>FAQ</extracomment>
        <translation>Domande frequenti</translation>
    </message>
    <message>
        <source>Localisation.Btn_SiteWeb</source>
        <extracomment>Site Web</extracomment>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Localisation.Btn_Historic</source>
        <extracomment>Historique</extracomment>
        <translation>Cronologia versioni</translation>
    </message>
    <message>
        <source>Localisation.Btn_JeTriche</source>
        <extracomment>Je contrôlais</extracomment>
        <translation>Stavo solo controllando</translation>
    </message>
    <message>
        <source>Localisation.Btn_NouvPart</source>
        <extracomment>Nouvelle partie</extracomment>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Localisation.Btn_Quit</source>
        <extracomment>Quitter</extracomment>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Localisation.Btn_Remplacer</source>
        <extracomment>Remplacer</extracomment>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Localisation.Titre_WinControle</source>
        <extracomment>Contrôle</extracomment>
        <translation>Finestra di controllo</translation>
    </message>
    <message>
        <source>Localisation.WinPref_Title</source>
        <extracomment>Préférences</extracomment>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Localisation.StText_Plateau</source>
        <extracomment>Plateau :</extracomment>
        <translation>Tabellone:</translation>
    </message>
    <message>
        <source>Localisation.StText_NbPions</source>
        <extracomment>Nombre de pions :</extracomment>
        <translation>Numero di colori:</translation>
    </message>
    <message>
        <source>Localisation.StText_Niveau</source>
        <extracomment>Niveau :</extracomment>
        <translation>Livello:</translation>
    </message>
    <message>
        <source>Localisation.StText_VolSfx</source>
        <extracomment>Effets sonores :</extracomment>
        <translation>Effetti sonori:</translation>
    </message>
    <message>
        <source>Localisation.StText_CoulLettr</source>
        <extracomment>Couleur des pions lettres :</extracomment>
        <translation>Colore delle pedine con lettere:</translation>
    </message>
    <message>
        <source>Localisation.StText_CoulSymb</source>
        <extracomment>Couleur des pions symboles :</extracomment>
        <translation>Colore delle pedine con simboli:</translation>
    </message>
    <message>
        <source>Localisation.StTexteColFdFctrl</source>
        <extracomment>Couleur de fond de la fenêtre contrôle :</extracomment>
        <translation>Sfondo della finestra di controllo:</translation>
    </message>
    <message>
        <source>Localisation.Pref_ChBoxAutoUpdt</source>
        <extracomment>Vérifier automatiquement les mises à jour</extracomment>
        <translation>Verifica automaticamente gli aggiornamenti</translation>
    </message>
    <message>
        <source>Localisation.PushButtSelColFdFctrl_HT</source>
        <extracomment>⌥ clic sur le bouton pour réinitialiser la couleur par défaut</extracomment>
        <translation>Alt+clic sul pulsante per ripristinare il colore predefinito</translation>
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
        <translation>Lo scopo del gioco è scoprire la combinazione estratta dal computer. Oltre al numero di fori (4 o 6) e al numero di colori (6, 8, 10 o 12), scegli uno dei tre livelli:
• Principiante: tutti i colori della combinazione sono diversi;
• Normale: lo stesso colore può comparire più volte nella combinazione;
• Esperto: i colori possono ripetersi e uno o più fori possono restare vuoti.
In modo facile, i pioli di risposta sono disposti nello stesso ordine delle pedine.
 
Regole del gioco:
Hai 16 tentativi per trovare la combinazione. Componi il tuo tentativo trascinando le pedine dalla riserva, a destra del tabellone, sulla riga in corso.
Puoi scambiare due pedine della riga spostandone una sull’altra, oppure cambiare un colore lasciando cadere una nuova pedina su una già posizionata. Per togliere una pedina, trascinala fuori dalla riga e rilasciala in un punto qualsiasi. Un doppio clic su una pedina la mette sulla riga o la toglie.
Il pulsante rosso Cancella svuota l’intera riga in corso.
Per ricopiare il tentativo precedente sulla riga in corso, scegli «Copia il tentativo precedente» dal menu Modifica, oppure tieni premuto il tasto Shift, Alt o Ctrl mentre fai clic sul pulsante Cancella.
Se tieni premuto uno di questi tasti quando confermi, il tuo tentativo viene ricopiato anche sulla riga successiva.

Puoi spostare liberamente le pedine della riserva, per esempio per mettere in alto i colori che non possono far parte della combinazione e in basso quelli che devono esserci.
Tenendo premuto uno di questi tasti e facendo clic sulla riga in corso, metti un segno di spunta, per esempio su una pedina (o un foro) la cui posizione è certa.
 
Conferma il tuo tentativo con il pulsante verde. Il computer risponde con dei pioli: un piolo bianco per ogni pedina del colore giusto al posto sbagliato, un piolo nero per ogni pedina del colore giusto al posto giusto.
L’ordine e la disposizione dei pioli non dicono nulla sulla posizione delle pedine a cui si riferiscono.
 
Un suono diverso segnala un tentativo che non può essere la combinazione, per esempio due pedine dello stesso colore o un foro vuoto al livello Principiante: così eviti di sprecare un tentativo per distrazione.
 
La partita in corso viene ripristinata a ogni avvio di Brixolan, e puoi salvare una partita in qualsiasi momento.
 
Modo test: tieni premuti i tasti Ctrl e Alt mentre sposti la copertura per impedirle di tornare al suo posto.
 
La voce «Crea combinazione» del menu File avvia una nuova partita con il tuo tentativo in corso come combinazione, oppure con la stessa combinazione se la partita è finita: così un’altra persona può giocare sullo stesso computer.
La voce «Copia combinazione» del menu File mette negli appunti un testo che puoi inviare a un amico per e-mail; il tuo amico lo incollerà in Brixolan per giocare la stessa partita.
 
Brixolan è software libero, distribuito con licenza MIT: puoi usarlo, copiarlo, modificarlo e ridistribuirlo liberamente, nel rispetto di questa licenza.
 
Gli autori di Brixolan
Non esitare a inviarci i tuoi suggerimenti e a segnalarci i problemi che incontri: i tuoi commenti ci aiutano a migliorare il gioco.
 
Brixolan crea una cartella chiamata «org.brixolan.Brixolan Datas» nella cartella dei dati delle applicazioni (~/.local/share), dove conserva le sue preferenze e la partita in corso.
 
Gli autori non possono essere ritenuti responsabili delle conseguenze dell’uso di questo programma, né di un’eventuale perdita di dati.
 
Grazie a tutti coloro che hanno provato il gioco e contribuito alla sua grafica e alle sue traduzioni.
Grafica: gli sviluppatori di Brixolan
Traduzione inglese: gli sviluppatori di Brixolan</translation>
    </message>
    <message>
        <source>Localisation.Infos_StTextCopRight</source>
        <extracomment> – Licence MIT</extracomment>
        <translation> – Licenza MIT</translation>
    </message>
    <message>
        <source>Localisation.Infos_LicenceImgSons</source>
        <extracomment>Les images et les sons ont été créés pour Brixolan et sont placés sous la même licence MIT.</extracomment>
        <translation>Le immagini e i suoni sono stati creati per Brixolan e sono distribuiti con la stessa licenza MIT.</translation>
    </message>
    <message>
        <source>Localisation.Txt_SelectFichier</source>
        <extracomment>Sélectionner le fichier à charger :</extracomment>
        <translation>Seleziona il file da aprire</translation>
    </message>
    <message>
        <source>Localisation.Txt_SelectDossSauv</source>
        <extracomment>Sélectionner le dossier de sauvegarde :</extracomment>
        <translation>Seleziona dove salvare la partita</translation>
    </message>
    <message>
        <source>Localisation.Txt_EnrPartieEnCours</source>
        <extracomment>Une partie est en cours, souhaitez-vous l'enregistrer ?</extracomment>
        <translation>C’è una partita in corso. Vuoi salvarla?</translation>
    </message>
    <message>
        <source>Localisation.Txt_Rempl_Imposs</source>
        <extracomment>Remplacement impossible !</extracomment>
        <translation>Impossibile sostituire il file.</translation>
    </message>
    <message>
        <source>Localisation.Txt_FichExiste</source>
        <extracomment>Le fichier “¿%” existe déjà. Voulez-vous le remplacer ?</extracomment>
        <translation>Il file «¿%» esiste già. Vuoi sostituirlo?</translation>
    </message>
    <message>
        <source>Localisation.Txt_ErreurLectFich</source>
        <extracomment>Il y a eu une erreur pendant la lecture du fichier.</extracomment>
        <translation>Si è verificato un errore durante la lettura del file.</translation>
    </message>
    <message>
        <source>Localisation.Txt_ErreurEcritFich</source>
        <extracomment>Il y a eu une erreur pendant l'écriture du fichier.</extracomment>
        <translation>Si è verificato un errore durante la scrittura del file.</translation>
    </message>
    <message>
        <source>Localisation.Txt_PartieNonEcrite</source>
        <extracomment>La partie n'a pas pu être enregistrée : ¿%.
Brixolan reste ouvert : libérez de la place ou corrigez le problème, puis quittez à nouveau.</extracomment>
        <translation>Impossibile salvare la partita: ¿%.
Brixolan resta aperto: libera spazio o risolvi il problema, poi esci di nuovo.</translation>
    </message>
    <message>
        <source>Localisation.Txt_DisquePlein</source>
        <extracomment>le disque est plein</extracomment>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>Localisation.Txt_AccesRefuse</source>
        <extracomment>l'accès est refusé</extracomment>
        <translation>l'accesso è negato</translation>
    </message>
    <message>
        <source>Localisation.Txt_LectureSeule</source>
        <extracomment>le disque est en lecture seule</extracomment>
        <translation>il disco è di sola lettura</translation>
    </message>
    <message>
        <source>Localisation.Txt_QuotaAtteint</source>
        <extracomment>votre quota d'espace disque est atteint</extracomment>
        <translation>la tua quota di spazio su disco è esaurita</translation>
    </message>
    <message>
        <source>Localisation.Txt_TropDeFichiers</source>
        <extracomment>trop de fichiers sont ouverts</extracomment>
        <translation>ci sono troppi file aperti</translation>
    </message>
    <message>
        <source>Localisation.Txt_ErreurDisque</source>
        <extracomment>le disque a signalé une erreur de lecture ou d'écriture</extracomment>
        <translation>il disco ha segnalato un errore di lettura o scrittura</translation>
    </message>
    <message>
        <source>Localisation.Txt_DossierDisparu</source>
        <extracomment>le dossier où Brixolan conserve la partie n'existe plus</extracomment>
        <translation>la cartella in cui Brixolan conserva la partita non esiste più</translation>
    </message>
    <message>
        <source>Localisation.Txt_FichNonOuvert</source>
        <extracomment>Trop de fichiers sont ouverts : le fichier n'a pas pu être ouvert. Réessayez plus tard.</extracomment>
        <translation>Ci sono troppi file aperti: non è stato possibile aprire il file. Riprova più tardi.</translation>
    </message>
    <message>
        <source>Localisation.Txt_OpEnCours</source>
        <extracomment>Une opération est en cours, vous devez d'abord l'arrêter !</extracomment>
        <translation>C’è un’operazione in corso. Completala prima.</translation>
    </message>
    <message>
        <source>Localisation.Txt_LancementImposs</source>
        <extracomment>Brixolan ne peut pas démarrer : une autre instance de Brixolan est déjà ouverte ou en cours de démarrage, mais elle ne répond pas.
Utilisez-la, ou quittez-la puis relancez Brixolan.</extracomment>
        <translation>Impossibile avviare Brixolan: un’altra istanza di Brixolan è già aperta o in fase di avvio, ma non risponde.
Usa quell’istanza, oppure chiudila e riavvia Brixolan.</translation>
    </message>
    <message>
        <source>Localisation.Txt_AbPartieEnCours</source>
        <extracomment>Une partie est en cours, souhaitez-vous l'abandonner et dévoiler la combinaison ?</extracomment>
        <translation>C’è una partita in corso. Vuoi abbandonarla e rivelare la combinazione?</translation>
    </message>
    <message>
        <source>Localisation.Txt_CombinNonValide</source>
        <extracomment>La combinaison de votre essai n'est pas valide.<byte value="xd"/>Elle doit être du niveau ¿%.</extracomment>
        <translation>La combinazione del tuo tentativo non è valida.<byte value="xd"/>Deve rispettare le regole del livello ¿%.</translation>
    </message>
    <message>
        <source>Localisation.Txt_CopierCombinaison</source>
        <extracomment>Copiez le texte ci-dessous et sélectionnez le menu “¿%” dans ¿% :</extracomment>
        <translation>Copia il testo qui sotto e scegli «¿%» dal menu File di ¿%:</translation>
    </message>
    <message>
        <source>Localisation.Txt_AideNonDispo</source>
        <extracomment>L'aide n'est pas disponible pour ¿%.
Veuillez lire “¿%”.
 
Cette version a été compilée pour ¿% le ¿%.</extracomment>
        <translation>La guida non è disponibile per ¿%.
Leggi «¿%».
 
Questa versione è stata compilata per ¿% il ¿%.</translation>
    </message>
    <message>
        <source>Localisation.Txt_Ver_a_jour</source>
        <extracomment>Cette version est à jour.</extracomment>
        <translation>Hai già la versione più recente.</translation>
    </message>
    <message>
        <source>Localisation.Txt_Ver_Nouv</source>
        <extracomment>Une nouvelle mise à jour est disponible.</extracomment>
        <translation>È disponibile una nuova versione.</translation>
    </message>
    <message>
        <source>Localisation.Txt_Ver_MaJ_impo</source>
        <extracomment>Impossible de vérifier les mises à jour pour le moment, veuillez vérifier votre connexion internet ou réessayer plus tard.</extracomment>
        <translation>Impossibile verificare gli aggiornamenti in questo momento. Controlla la connessione a Internet o riprova più tardi.</translation>
    </message>
    <message>
        <source>Localisation.Txt_Triche</source>
        <extracomment>Cette image est affichée parce que vous avez triché, soit en déplaçant le capot, soit en affichant la fenêtre de contrôle.</extracomment>
        <translation>Questa immagine compare perché hai barato, spostando la copertura oppure mostrando la finestra di controllo.</translation>
    </message>
    <message>
        <source>Localisation.Txt_DeplCapot</source>
        <extracomment>Vous avez failli dévoiler la combinaison en déplaçant le capot, si vous tenez à le faire, maintenez pressée la touche ⇧ (uniquement la première fois de chaque partie).</extracomment>
        <translation>Spostando la copertura stavi per rivelare la combinazione. Se vuoi davvero farlo, tieni premuto il tasto Shift (solo la prima volta in ogni partita).</translation>
    </message>
    <message>
        <source>Localisation.Txt_CombVue</source>
        <extracomment>Cette image est affichée parce que vous jouez une partie avec la combinaison non tirée par l'ordinateur.</extracomment>
        <translation>Questa immagine compare perché stai giocando una partita la cui combinazione non è stata estratta dal computer.</translation>
    </message>
    <message>
        <source>Localisation.Txt_SelectCoul</source>
        <extracomment>Sélectionner une couleur</extracomment>
        <translation>Seleziona un colore</translation>
    </message>
    <message>
        <source>Localisation.Txt_LienNonOuvert</source>
        <extracomment>Aucun programme n'a pu ouvrir cette adresse. Vous pouvez la copier ci-dessous :</extracomment>
        <translation>Nessun programma è riuscito ad aprire questo indirizzo. Puoi copiarlo qui sotto:</translation>
    </message>
    <message>
        <source>Localisation.Menu_FichierQuitter</source>
        <extracomment>E&amp;xit</extracomment>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Localisation.Txt_ErreurServeur</source>
        <extracomment>Server Error </extracomment>
        <translation>Errore del server </translation>
    </message>
    <message>
        <source>Localisation.Txt_ResumePartie</source>
        <extracomment>Plateau : ¿%, Nombre de pions : ¿%, Niveau : ¿%</extracomment>
        <translation>Tabellone: ¿%, numero di colori: ¿%, livello: ¿%</translation>
    </message>
    <message>
        <source>Localisation.Txt_NiveauFacile</source>
        <extracomment>¿% - ¿%</extracomment>
        <translation>¿% – ¿%</translation>
    </message>
    <message>
        <source>Localisation.Menu_PrefCoulDefaut</source>
        <extracomment>Réinitialiser la couleur par défaut</extracomment>
        <translation>Ripristina il colore predefinito</translation>
    </message>
    <message>
        <source>Localisation.Infos_DroitsAuteur</source>
        <extracomment>© ¿% Les développeurs de Brixolan</extracomment>
        <translation>© ¿% Gli sviluppatori di Brixolan</translation>
    </message>
    <message>
        <source>Localisation.Txt_TypeCompil</source>
        <extracomment>¿% ¿% bits (Qt ¿%)</extracomment>
        <translation>¿% a ¿% bit (Qt ¿%)</translation>
    </message>
</context>
</TS>

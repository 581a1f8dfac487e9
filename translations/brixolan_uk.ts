<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Localisation</name>
    <message>
        <source>Localisation.Menu_Fichier</source>
        <extracomment>Fichier</extracomment>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Localisation.Menu_FichierNouvellePartie</source>
        <extracomment>Nouvelle partie…</extracomment>
        <translation>Нова гра…</translation>
    </message>
    <message>
        <source>Localisation.Menu_FichierNouvPartEssai</source>
        <extracomment>Créer combinaison</extracomment>
        <translation>Створити комбінацію</translation>
    </message>
    <message>
        <source>Localisation.Menu_FichierNouvPartPap</source>
        <extracomment>Coller combinaison</extracomment>
        <translation>Вставити комбінацію</translation>
    </message>
    <message>
        <source>Localisation.Menu_FichierChargerPartie</source>
        <extracomment>Charger partie…</extracomment>
        <translation>Завантажити гру…</translation>
    </message>
    <message>
        <source>Localisation.Menu_FichierSauverPartie</source>
        <extracomment>Enregistrer partie…</extracomment>
        <translation>Зберегти гру…</translation>
    </message>
    <message>
        <source>Localisation.Menu_FichierCombPressPap</source>
        <extracomment>Copier combinaison</extracomment>
        <translation>Копіювати комбінацію</translation>
    </message>
    <message>
        <source>Localisation.Menu_Edit</source>
        <extracomment>Édition</extracomment>
        <translation>Зміни</translation>
    </message>
    <message>
        <source>Localisation.Menu_EditEffEss</source>
        <extracomment>Effacer l'essai en cours</extracomment>
        <translation>Стерти поточну спробу</translation>
    </message>
    <message>
        <source>Localisation.Menu_EditCopiEss</source>
        <extracomment>Copier l'essai précédent</extracomment>
        <translation>Копіювати попередню спробу</translation>
    </message>
    <message>
        <source>Localisation.Menu_EditPasteTxt</source>
        <extracomment>Coller texte</extracomment>
        <translation>Вставити текст</translation>
    </message>
    <message>
        <source>Localisation.Menu_Preferences</source>
        <extracomment>Préférences…</extracomment>
        <translation>Налаштування…</translation>
    </message>
    <message>
        <source>Localisation.Menu_Options</source>
        <extracomment>Options</extracomment>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptPlateau</source>
        <extracomment>Plateau</extracomment>
        <translation>Дошка</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptPlat4trous</source>
        <extracomment>4 trous</extracomment>
        <translation>4 лунки</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptPlat6trous</source>
        <extracomment>6 trous</extracomment>
        <translation>6 лунок</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptNbPions</source>
        <extracomment>Nombre de pions</extracomment>
        <translation>Кількість кольорів</translation>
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
        <translation>Рівень</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptNivDebutant</source>
        <extracomment>Débutant</extracomment>
        <translation>Новачок</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptNivNormal</source>
        <extracomment>Normal</extracomment>
        <translation>Середній</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptNivExpert</source>
        <extracomment>Expert</extracomment>
        <translation>Експерт</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptFacile</source>
        <extracomment>Mode facile</extracomment>
        <translation>Легкий режим</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptSfx</source>
        <extracomment>Effets sonores</extracomment>
        <translation>Звукові ефекти</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptSkin</source>
        <extracomment>Habillage</extracomment>
        <translation>Оформлення</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptSknGris</source>
        <extracomment>Gris</extracomment>
        <translation>Сіре</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptSknBleu</source>
        <extracomment>Bleu</extracomment>
        <translation>Синє</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptSknJaune</source>
        <extracomment>Jaune</extracomment>
        <translation>Жовте</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptSknVert</source>
        <extracomment>Vert</extracomment>
        <translation>Зелене</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptSknRouge</source>
        <extracomment>Rouge</extracomment>
        <translation>Червоне</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptSknViolet</source>
        <extracomment>Violet</extracomment>
        <translation>Фіолетове</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptPawn</source>
        <extracomment>Pions</extracomment>
        <translation>Фішки</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptPwnCoul</source>
        <extracomment>Couleurs</extracomment>
        <translation>Кольори</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptPwnLettr</source>
        <extracomment>Lettres</extracomment>
        <translation>Літери</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptPwnSymb</source>
        <extracomment>Symboles</extracomment>
        <translation>Символи</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptPwnToons</source>
        <extracomment>Toons</extracomment>
        <translation>Мультяшки</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptControle</source>
        <extracomment>Afficher Contrôle</extracomment>
        <translation>Вікно контролю</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptVoirComb</source>
        <extracomment>Dévoiler combinaison</extracomment>
        <translation>Розкрити комбінацію</translation>
    </message>
    <message>
        <source>Localisation.Menu_Aide</source>
        <extracomment>Aide</extracomment>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Localisation.Menu_AideAide</source>
        <extracomment>Aide Brixolan</extracomment>
        <translation>Довідка з Brixolan</translation>
    </message>
    <message>
        <source>Localisation.Menu_AppleApropos</source>
        <extracomment>À propos de Brixolan</extracomment>
        <translation>Про програму Brixolan</translation>
    </message>
    <message>
        <source>Localisation.Menu_AppleVMaJ</source>
        <extracomment>Vérifier les mises à jour…</extracomment>
        <translation>Перевірити оновлення…</translation>
    </message>
    <message>
        <source>Localisation.Btn_Ok</source>
        <extracomment>Ok</extracomment>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Localisation.Btn_Annuler</source>
        <extracomment>Annuler</extracomment>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Localisation.Btn_Fermer</source>
        <extracomment>Fermer</extracomment>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Localisation.Btn_Enreg</source>
        <extracomment>Enregistrer</extracomment>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Localisation.Btn_NePasEnreg</source>
        <extracomment>Ne pas enregistrer</extracomment>
        <translation>Не зберігати</translation>
    </message>
    <message>
        <source>Localisation.Btn_LireAbout</source>
        <extracomment>Lire À propos</extracomment>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Localisation.Btn_FAQ</source>
        <extracomment>FAQ</extracomment>
        <translation>Поширені запитання</translation>
    </message>
    <message>
        <source>Localisation.Btn_SiteWeb</source>
        <extracomment>Site Web</extracomment>
        <translation>Сайт</translation>
    </message>
    <message>
        <source>Localisation.Btn_Historic</source>
        <extracomment>Historique</extracomment>
        <translation>Історія версій</translation>
    </message>
    <message>
        <source>Localisation.Btn_JeTriche</source>
        <extracomment>Je contrôlais</extracomment>
        <translation>Просто перевірка</translation>
    </message>
    <message>
        <source>Localisation.Btn_NouvPart</source>
        <extracomment>Nouvelle partie</extracomment>
        <translation>Нова гра</translation>
    </message>
    <message>
        <source>Localisation.Btn_Quit</source>
        <extracomment>Quitter</extracomment>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Localisation.Btn_Remplacer</source>
        <extracomment>Remplacer</extracomment>
        <translation>Замінити</translation>
    </message>
    <message>
        <source>Localisation.Titre_WinControle</source>
        <extracomment>Contrôle</extracomment>
        <translation>Вікно контролю</translation>
    </message>
    <message>
        <source>Localisation.WinPref_Title</source>
        <extracomment>Préférences</extracomment>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Localisation.StText_Plateau</source>
        <extracomment>Plateau :</extracomment>
        <translation>Дошка:</translation>
    </message>
    <message>
        <source>Localisation.StText_NbPions</source>
        <extracomment>Nombre de pions :</extracomment>
        <translation>Кількість кольорів:</translation>
    </message>
    <message>
        <source>Localisation.StText_Niveau</source>
        <extracomment>Niveau :</extracomment>
        <translation>Рівень:</translation>
    </message>
    <message>
        <source>Localisation.StText_VolSfx</source>
        <extracomment>Effets sonores :</extracomment>
        <translation>Гучність звуків:</translation>
    </message>
    <message>
        <source>Localisation.StText_CoulLettr</source>
        <extracomment>Couleur des pions lettres :</extracomment>
        <translation>Колір фішок із літерами:</translation>
    </message>
    <message>
        <source>Localisation.StText_CoulSymb</source>
        <extracomment>Couleur des pions symboles :</extracomment>
        <translation>Колір фішок із символами:</translation>
    </message>
    <message>
        <source>Localisation.StTexteColFdFctrl</source>
        <extracomment>Couleur de fond de la fenêtre contrôle :</extracomment>
        <translation>Колір тла вікна контролю:</translation>
    </message>
    <message>
        <source>Localisation.Pref_ChBoxAutoUpdt</source>
        <extracomment>Vérifier automatiquement les mises à jour</extracomment>
        <translation>Автоматично перевіряти оновлення</translation>
    </message>
    <message>
        <source>Localisation.PushButtSelColFdFctrl_HT</source>
        <extracomment>⌥ clic sur le bouton pour réinitialiser la couleur par défaut</extracomment>
        <translation>Клацніть кнопку з натиснутою Alt, щоб відновити типовий колір</translation>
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
        <translation>Мета гри — розгадати комбінацію, яку загадав комп’ютер. Окрім кількості лунок (4 або 6) і кількості кольорів (6, 8, 10 або 12), ви обираєте один із трьох рівнів:
• Новачок: усі кольори в комбінації різні;
• Середній: той самий колір може трапитися в комбінації кілька разів;
• Експерт: кольори можуть повторюватися, а одна чи кілька лунок можуть лишитися порожніми.
У легкому режимі кілочки-відповіді стоять у тому самому порядку, що й фішки.
 
Правила гри:
Щоб розгадати комбінацію, у вас є 16 спроб. Складіть спробу, перетягуючи фішки із запасу праворуч від дошки до поточного ряду.
Дві фішки в ряду можна поміняти місцями, перетягнувши одну на іншу, а колір можна змінити, поклавши нову фішку поверх уже поставленої. Щоб прибрати фішку, перетягніть її за межі ряду й відпустіть будь-де. Подвійне клацання фішки ставить її в ряд або прибирає з нього.
Червона кнопка стирає весь поточний ряд.
Щоб скопіювати попередню спробу до поточного ряду, виберіть пункт меню «Копіювати попередню спробу» або клацніть червону кнопку, утримуючи клавішу Shift, Alt чи Ctrl.
Якщо утримувати одну з цих клавіш під час підтвердження спроби, її буде скопійовано й до наступного ряду.

Фішки в запасі можна вільно переставляти, наприклад щоб підняти нагору кольори, яких не може бути в комбінації, а вниз опустити ті, що в ній точно є.
Якщо утримувати одну з цих клавіш і клацнути поточний ряд, там з’явиться позначка — наприклад, на фішці (або лунці), місце якої не викликає сумнівів.
 
Підтвердьте спробу зеленою кнопкою. Комп’ютер відповість кілочками: білий кілочок за кожну фішку правильного кольору не на своєму місці, чорний кілочок за кожну фішку правильного кольору на своєму місці.
Порядок і розташування кілочків нічого не кажуть про те, до яких фішок вони стосуються.
 
Особливий звук попереджає про завідомо програшну спробу, наприклад із двома фішками одного кольору або з порожньою лункою на рівні «Новачок»: так ви не змарнуєте спробу через неуважність.
 
Поточна гра відновлюється під час кожного запуску Brixolan, а зберегти гру можна будь-коли.
 
Тестовий режим: якщо посувати кришку, утримуючи клавіші Ctrl і Alt, вона не повернеться на місце.
 
Пункт меню «Створити комбінацію» починає нову гру, у якій комбінацією стає ваша поточна спроба, а якщо гру закінчено — та сама комбінація: так на одному комп’ютері може зіграти інша людина.
Пункт меню «Копіювати комбінацію» копіює до буфера обміну текст, який можна надіслати другові електронною поштою: друг вставить його в Brixolan і зіграє з тією самою комбінацією.
 
Brixolan — вільна програма, що поширюється за ліцензією MIT: ви можете вільно використовувати, копіювати, змінювати й поширювати її, дотримуючись умов цієї ліцензії.
 
Автори Brixolan
Надсилайте нам свої пропозиції й повідомляйте про помічені помилки: ваші відгуки допомагають зробити гру кращою.
 
Brixolan створює теку «org.brixolan.Brixolan Datas» у теці даних програм (~/.local/share) і зберігає в ній свої налаштування й поточну гру.
 
Автори не несуть відповідальності за наслідки використання цієї програми та за можливу втрату даних.
 
Дякуємо всім, хто тестував гру й долучився до її графіки та перекладів.
Графіка: розробники Brixolan
Англійський переклад: розробники Brixolan</translation>
    </message>
    <message>
        <source>Localisation.Infos_StTextCopRight</source>
        <extracomment> – Licence MIT</extracomment>
        <translation> — ліцензія MIT</translation>
    </message>
    <message>
        <source>Localisation.Infos_LicenceImgSons</source>
        <extracomment>Les images et les sons ont été créés pour Brixolan et sont placés sous la même licence MIT.</extracomment>
        <translation>Зображення та звуки створено спеціально для Brixolan, і вони поширюються за тією самою ліцензією MIT.</translation>
    </message>
    <message>
        <source>Localisation.Txt_SelectFichier</source>
        <extracomment>Sélectionner le fichier à charger :</extracomment>
        <translation>Виберіть файл для завантаження</translation>
    </message>
    <message>
        <source>Localisation.Txt_SelectDossSauv</source>
        <extracomment>Sélectionner le dossier de sauvegarde :</extracomment>
        <translation>Виберіть, куди зберегти гру</translation>
    </message>
    <message>
        <source>Localisation.Txt_EnrPartieEnCours</source>
        <extracomment>Une partie est en cours, souhaitez-vous l'enregistrer ?</extracomment>
        <translation>Гру ще не закінчено. Зберегти її?</translation>
    </message>
    <message>
        <source>Localisation.Txt_Rempl_Imposs</source>
        <extracomment>Remplacement impossible !</extracomment>
        <translation>Не вдалося замінити файл.</translation>
    </message>
    <message>
        <source>Localisation.Txt_FichExiste</source>
        <extracomment>Le fichier “¿%” existe déjà. Voulez-vous le remplacer ?</extracomment>
        <translation>Файл «¿%» уже існує. Замінити його?</translation>
    </message>
    <message>
        <source>Localisation.Txt_ErreurLectFich</source>
        <extracomment>Il y a eu une erreur pendant la lecture du fichier.</extracomment>
        <translation>Під час читання файлу сталася помилка.</translation>
    </message>
    <message>
        <source>Localisation.Txt_ErreurEcritFich</source>
        <extracomment>Il y a eu une erreur pendant l'écriture du fichier.</extracomment>
        <translation>Під час запису файлу сталася помилка.</translation>
    </message>
    <message>
        <source>Localisation.Txt_PartieNonEcrite</source>
        <extracomment>La partie n'a pas pu être enregistrée : ¿%.
Brixolan reste ouvert : libérez de la place ou corrigez le problème, puis quittez à nouveau.</extracomment>
        <translation>Не вдалося зберегти гру: ¿%.
Brixolan залишається відкритим: звільніть місце або усуньте проблему, потім вийдіть знову.</translation>
    </message>
    <message>
        <source>Localisation.Txt_DisquePlein</source>
        <extracomment>le disque est plein</extracomment>
        <translation>диск заповнено</translation>
    </message>
    <message>
        <source>Localisation.Txt_AccesRefuse</source>
        <extracomment>l'accès est refusé</extracomment>
        <translation>доступ заборонено</translation>
    </message>
    <message>
        <source>Localisation.Txt_LectureSeule</source>
        <extracomment>le disque est en lecture seule</extracomment>
        <translation>диск доступний лише для читання</translation>
    </message>
    <message>
        <source>Localisation.Txt_QuotaAtteint</source>
        <extracomment>votre quota d'espace disque est atteint</extracomment>
        <translation>вашу дискову квоту вичерпано</translation>
    </message>
    <message>
        <source>Localisation.Txt_TropDeFichiers</source>
        <extracomment>trop de fichiers sont ouverts</extracomment>
        <translation>відкрито забагато файлів</translation>
    </message>
    <message>
        <source>Localisation.Txt_ErreurDisque</source>
        <extracomment>le disque a signalé une erreur de lecture ou d'écriture</extracomment>
        <translation>диск повідомив про помилку читання або запису</translation>
    </message>
    <message>
        <source>Localisation.Txt_DossierDisparu</source>
        <extracomment>le dossier où Brixolan conserve la partie n'existe plus</extracomment>
        <translation>тека, у якій Brixolan зберігає гру, більше не існує</translation>
    </message>
    <message>
        <source>Localisation.Txt_FichNonOuvert</source>
        <extracomment>Trop de fichiers sont ouverts : le fichier n'a pas pu être ouvert. Réessayez plus tard.</extracomment>
        <translation>Відкрито забагато файлів: не вдалося відкрити файл. Спробуйте ще раз пізніше.</translation>
    </message>
    <message>
        <source>Localisation.Txt_OpEnCours</source>
        <extracomment>Une opération est en cours, vous devez d'abord l'arrêter !</extracomment>
        <translation>Зараз виконується інша дія: спершу завершіть її.</translation>
    </message>
    <message>
        <source>Localisation.Txt_LancementImposs</source>
        <extracomment>Brixolan ne peut pas démarrer : une autre instance de Brixolan est déjà ouverte ou en cours de démarrage, mais elle ne répond pas.
Utilisez-la, ou quittez-la puis relancez Brixolan.</extracomment>
        <translation>Не вдається запустити Brixolan: інша копія Brixolan уже відкрита або запускається, але не відповідає.
Скористайтеся тією копією або закрийте її й запустіть Brixolan знову.</translation>
    </message>
    <message>
        <source>Localisation.Txt_AbPartieEnCours</source>
        <extracomment>Une partie est en cours, souhaitez-vous l'abandonner et dévoiler la combinaison ?</extracomment>
        <translation>Гру ще не закінчено. Здатися й розкрити комбінацію?</translation>
    </message>
    <message>
        <source>Localisation.Txt_CombinNonValide</source>
        <extracomment>La combinaison de votre essai n'est pas valide.<byte value="xd"/>Elle doit être du niveau ¿%.</extracomment>
        <translation>Ваша спроба не може стати комбінацією.<byte value="xd"/>Комбінація має відповідати рівню «¿%».</translation>
    </message>
    <message>
        <source>Localisation.Txt_CopierCombinaison</source>
        <extracomment>Copiez le texte ci-dessous et sélectionnez le menu “¿%” dans ¿% :</extracomment>
        <translation>Скопіюйте текст нижче й виберіть пункт меню «¿%» у програмі ¿%:</translation>
    </message>
    <message>
        <source>Localisation.Txt_AideNonDispo</source>
        <extracomment>L'aide n'est pas disponible pour ¿%.
Veuillez lire “¿%”.
 
Cette version a été compilée pour ¿% le ¿%.</extracomment>
        <translation>Довідка для програми ¿% недоступна.
Прочитайте розділ «¿%».
 
Цю версію зібрано для ¿%, дата збирання: ¿%.</translation>
    </message>
    <message>
        <source>Localisation.Txt_Ver_a_jour</source>
        <extracomment>Cette version est à jour.</extracomment>
        <translation>У вас встановлено найновішу версію.</translation>
    </message>
    <message>
        <source>Localisation.Txt_Ver_Nouv</source>
        <extracomment>Une nouvelle mise à jour est disponible.</extracomment>
        <translation>Доступна нова версія.</translation>
    </message>
    <message>
        <source>Localisation.Txt_Ver_MaJ_impo</source>
        <extracomment>Impossible de vérifier les mises à jour pour le moment, veuillez vérifier votre connexion internet ou réessayer plus tard.</extracomment>
        <translation>Зараз не вдається перевірити оновлення. Перевірте з’єднання з інтернетом або спробуйте пізніше.</translation>
    </message>
    <message>
        <source>Localisation.Txt_Triche</source>
        <extracomment>Cette image est affichée parce que vous avez triché, soit en déplaçant le capot, soit en affichant la fenêtre de contrôle.</extracomment>
        <translation>Цей значок показано, бо ви схитрували: посунули кришку або відкрили вікно контролю.</translation>
    </message>
    <message>
        <source>Localisation.Txt_DeplCapot</source>
        <extracomment>Vous avez failli dévoiler la combinaison en déplaçant le capot, si vous tenez à le faire, maintenez pressée la touche ⇧ (uniquement la première fois de chaque partie).</extracomment>
        <translation>Посунувши кришку, ви ледь не розкрили комбінацію. Якщо справді хочете це зробити, утримуйте клавішу Shift (лише першого разу в кожній грі).</translation>
    </message>
    <message>
        <source>Localisation.Txt_CombVue</source>
        <extracomment>Cette image est affichée parce que vous jouez une partie avec la combinaison non tirée par l'ordinateur.</extracomment>
        <translation>Цей значок показано, бо комбінацію в цій грі загадав не комп’ютер.</translation>
    </message>
    <message>
        <source>Localisation.Txt_SelectCoul</source>
        <extracomment>Sélectionner une couleur</extracomment>
        <translation>Виберіть колір</translation>
    </message>
    <message>
        <source>Localisation.Txt_LienNonOuvert</source>
        <extracomment>Aucun programme n'a pu ouvrir cette adresse. Vous pouvez la copier ci-dessous :</extracomment>
        <translation>Жодна програма не змогла відкрити цю адресу. Ви можете скопіювати її нижче:</translation>
    </message>
    <message>
        <source>Localisation.Menu_FichierQuitter</source>
        <extracomment>E&amp;xit</extracomment>
        <translation>&amp;Вийти</translation>
    </message>
    <message>
        <source>Localisation.Txt_ErreurServeur</source>
        <extracomment>Server Error </extracomment>
        <translation>Помилка сервера </translation>
    </message>
    <message>
        <source>Localisation.Txt_ResumePartie</source>
        <extracomment>Plateau : ¿%, Nombre de pions : ¿%, Niveau : ¿%</extracomment>
        <translation>Дошка: ¿%, кількість кольорів: ¿%, рівень: ¿%</translation>
    </message>
    <message>
        <source>Localisation.Txt_NiveauFacile</source>
        <extracomment>¿% - ¿%</extracomment>
        <translation>¿% — ¿%</translation>
    </message>
    <message>
        <source>Localisation.Menu_PrefCoulDefaut</source>
        <extracomment>Réinitialiser la couleur par défaut</extracomment>
        <translation>Відновити типовий колір</translation>
    </message>
    <message>
        <source>Localisation.Infos_DroitsAuteur</source>
        <extracomment>© ¿% Les développeurs de Brixolan</extracomment>
        <translation>© ¿% Розробники Brixolan</translation>
    </message>
    <message>
        <source>Localisation.Txt_TypeCompil</source>
        <extracomment>¿% ¿% bits (Qt ¿%)</extracomment>
        <translation>¿% (¿% біти, Qt ¿%)</translation>
    </message>
</context>
</TS>

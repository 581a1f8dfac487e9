<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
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
        <translation>Новая игра…</translation>
    </message>
    <message>
        <source>Localisation.Menu_FichierNouvPartEssai</source>
        <extracomment>Créer combinaison</extracomment>
        <translation>Создать комбинацию</translation>
    </message>
    <message>
        <source>Localisation.Menu_FichierNouvPartPap</source>
        <extracomment>Coller combinaison</extracomment>
        <translation>Вставить комбинацию</translation>
    </message>
    <message>
        <source>Localisation.Menu_FichierChargerPartie</source>
        <extracomment>Charger partie…</extracomment>
        <translation>Загрузить игру…</translation>
    </message>
    <message>
        <source>Localisation.Menu_FichierSauverPartie</source>
        <extracomment>Enregistrer partie…</extracomment>
        <translation>Сохранить игру…</translation>
    </message>
    <message>
        <source>Localisation.Menu_FichierCombPressPap</source>
        <extracomment>Copier combinaison</extracomment>
        <translation>Копировать комбинацию</translation>
    </message>
    <message>
        <source>Localisation.Menu_Edit</source>
        <extracomment>Édition</extracomment>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Localisation.Menu_EditEffEss</source>
        <extracomment>Effacer l'essai en cours</extracomment>
        <translation>Стереть текущую попытку</translation>
    </message>
    <message>
        <source>Localisation.Menu_EditCopiEss</source>
        <extracomment>Copier l'essai précédent</extracomment>
        <translation>Копировать предыдущую попытку</translation>
    </message>
    <message>
        <source>Localisation.Menu_EditPasteTxt</source>
        <extracomment>Coller texte</extracomment>
        <translation>Вставить текст</translation>
    </message>
    <message>
        <source>Localisation.Menu_Preferences</source>
        <extracomment>Préférences…</extracomment>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>Localisation.Menu_Options</source>
        <extracomment>Options</extracomment>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptPlateau</source>
        <extracomment>Plateau</extracomment>
        <translation>Доска</translation>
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
        <translation>Число цветов</translation>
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
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptNivDebutant</source>
        <extracomment>Débutant</extracomment>
        <translation>Новичок</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptNivNormal</source>
        <extracomment>Normal</extracomment>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptNivExpert</source>
        <extracomment>Expert</extracomment>
        <translation>Эксперт</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptFacile</source>
        <extracomment>Mode facile</extracomment>
        <translation>Лёгкий режим</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptSfx</source>
        <extracomment>Effets sonores</extracomment>
        <translation>Звуковые эффекты</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptSkin</source>
        <extracomment>Habillage</extracomment>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptSknGris</source>
        <extracomment>Gris</extracomment>
        <translation>Серое</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptSknBleu</source>
        <extracomment>Bleu</extracomment>
        <translation>Синее</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptSknJaune</source>
        <extracomment>Jaune</extracomment>
        <translation>Жёлтое</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptSknVert</source>
        <extracomment>Vert</extracomment>
        <translation>Зелёное</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptSknRouge</source>
        <extracomment>Rouge</extracomment>
        <translation>Красное</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptSknViolet</source>
        <extracomment>Violet</extracomment>
        <translation>Фиолетовое</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptPawn</source>
        <extracomment>Pions</extracomment>
        <translation>Фишки</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptPwnCoul</source>
        <extracomment>Couleurs</extracomment>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptPwnLettr</source>
        <extracomment>Lettres</extracomment>
        <translation>Буквы</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptPwnSymb</source>
        <extracomment>Symboles</extracomment>
        <translation>Символы</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptPwnToons</source>
        <extracomment>Toons</extracomment>
        <translation>Мультяшки</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptControle</source>
        <extracomment>Afficher Contrôle</extracomment>
        <translation>Окно контроля</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptVoirComb</source>
        <extracomment>Dévoiler combinaison</extracomment>
        <translation>Раскрыть комбинацию</translation>
    </message>
    <message>
        <source>Localisation.Menu_Aide</source>
        <extracomment>Aide</extracomment>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Localisation.Menu_AideAide</source>
        <extracomment>Aide Brixolan</extracomment>
        <translation>Справка Brixolan</translation>
    </message>
    <message>
        <source>Localisation.Menu_AppleApropos</source>
        <extracomment>À propos de Brixolan</extracomment>
        <translation>О программе Brixolan</translation>
    </message>
    <message>
        <source>Localisation.Menu_AppleVMaJ</source>
        <extracomment>Vérifier les mises à jour…</extracomment>
        <translation>Проверить обновления…</translation>
    </message>
    <message>
        <source>Localisation.Btn_Ok</source>
        <extracomment>Ok</extracomment>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Localisation.Btn_Annuler</source>
        <extracomment>Annuler</extracomment>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Localisation.Btn_Fermer</source>
        <extracomment>Fermer</extracomment>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Localisation.Btn_Enreg</source>
        <extracomment>Enregistrer</extracomment>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Localisation.Btn_NePasEnreg</source>
        <extracomment>Ne pas enregistrer</extracomment>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>Localisation.Btn_LireAbout</source>
        <extracomment>Lire À propos</extracomment>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Localisation.Btn_FAQ</source>
        <extracomment>FAQ</extracomment>
        <translation>Частые вопросы</translation>
    </message>
    <message>
        <source>Localisation.Btn_SiteWeb</source>
        <extracomment>Site Web</extracomment>
        <translation>Сайт</translation>
    </message>
    <message>
        <source>Localisation.Btn_Historic</source>
        <extracomment>Historique</extracomment>
        <translation>История версий</translation>
    </message>
    <message>
        <source>Localisation.Btn_JeTriche</source>
        <extracomment>Je contrôlais</extracomment>
        <translation>Просто проверка</translation>
    </message>
    <message>
        <source>Localisation.Btn_NouvPart</source>
        <extracomment>Nouvelle partie</extracomment>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Localisation.Btn_Quit</source>
        <extracomment>Quitter</extracomment>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Localisation.Btn_Remplacer</source>
        <extracomment>Remplacer</extracomment>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Localisation.Titre_WinControle</source>
        <extracomment>Contrôle</extracomment>
        <translation>Окно контроля</translation>
    </message>
    <message>
        <source>Localisation.WinPref_Title</source>
        <extracomment>Préférences</extracomment>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Localisation.StText_Plateau</source>
        <extracomment>Plateau :</extracomment>
        <translation>Доска:</translation>
    </message>
    <message>
        <source>Localisation.StText_NbPions</source>
        <extracomment>Nombre de pions :</extracomment>
        <translation>Число цветов:</translation>
    </message>
    <message>
        <source>Localisation.StText_Niveau</source>
        <extracomment>Niveau :</extracomment>
        <translation>Уровень:</translation>
    </message>
    <message>
        <source>Localisation.StText_VolSfx</source>
        <extracomment>Effets sonores :</extracomment>
        <translation>Громкость звуков:</translation>
    </message>
    <message>
        <source>Localisation.StText_CoulLettr</source>
        <extracomment>Couleur des pions lettres :</extracomment>
        <translation>Цвет фишек с буквами:</translation>
    </message>
    <message>
        <source>Localisation.StText_CoulSymb</source>
        <extracomment>Couleur des pions symboles :</extracomment>
        <translation>Цвет фишек с символами:</translation>
    </message>
    <message>
        <source>Localisation.StTexteColFdFctrl</source>
        <extracomment>Couleur de fond de la fenêtre contrôle :</extracomment>
        <translation>Цвет фона окна контроля:</translation>
    </message>
    <message>
        <source>Localisation.Pref_ChBoxAutoUpdt</source>
        <extracomment>Vérifier automatiquement les mises à jour</extracomment>
        <translation>Автоматически проверять обновления</translation>
    </message>
    <message>
        <source>Localisation.PushButtSelColFdFctrl_HT</source>
        <extracomment>⌥ clic sur le bouton pour réinitialiser la couleur par défaut</extracomment>
        <translation>Alt+щелчок по кнопке возвращает цвет по умолчанию</translation>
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
        <translation>Цель игры — разгадать комбинацию, которую загадал компьютер. Помимо числа лунок (4 или 6) и числа цветов (6, 8, 10 или 12), вы выбираете один из трёх уровней:
• Новичок: все цвета в комбинации разные;
• Обычный: один и тот же цвет может встречаться в комбинации несколько раз;
• Эксперт: цвета могут повторяться, а одна или несколько лунок могут остаться пустыми.
В лёгком режиме штырьки-ответы стоят в том же порядке, что и фишки.
 
Правила игры:
На разгадку комбинации у вас есть 16 попыток. Составьте попытку, перетаскивая фишки из запаса справа от доски в текущий ряд.
Две фишки в ряду можно поменять местами, перетащив одну на другую, а цвет можно сменить, положив новую фишку поверх уже стоящей. Чтобы убрать фишку, перетащите её за пределы ряда и отпустите где угодно. Двойной щелчок по фишке ставит её в ряд или убирает из него.
Красная кнопка стирает весь текущий ряд.
Чтобы скопировать предыдущую попытку в текущий ряд, выберите пункт меню «Копировать предыдущую попытку» или щёлкните по красной кнопке, удерживая клавишу Shift, Alt или Ctrl.
Если при подтверждении удерживать одну из этих клавиш, попытка будет скопирована и в следующий ряд.

Фишки в запасе можно свободно переставлять, например чтобы поднять наверх цвета, которых не может быть в комбинации, а вниз опустить те, что в ней точно есть.
Если удерживать одну из этих клавиш и щёлкнуть по текущему ряду, там появится галочка — например, на фишке (или лунке), место которой не вызывает сомнений.
 
Подтвердите попытку зелёной кнопкой. Компьютер ответит штырьками: белый штырёк за каждую фишку верного цвета не на своём месте, чёрный штырёк за каждую фишку верного цвета на своём месте.
Порядок и расположение штырьков ничего не говорят о том, к каким фишкам они относятся.
 
Особый звук предупреждает о заведомо проигрышной попытке, например с двумя фишками одного цвета или с пустой лункой на уровне «Новичок»: так вы не потратите попытку по невнимательности.
 
Текущая игра восстанавливается при каждом запуске Brixolan, а сохранить игру можно в любой момент.
 
Тестовый режим: если сдвигать крышку, удерживая клавиши Ctrl и Alt, она не вернётся на место.
 
Пункт меню «Создать комбинацию» начинает новую игру, в которой комбинацией становится ваша текущая попытка, а если игра окончена — та же комбинация: так на одном компьютере может сыграть другой человек.
Пункт меню «Копировать комбинацию» помещает в буфер обмена текст, который можно отправить другу по электронной почте: друг вставит его в Brixolan и сыграет с той же комбинацией.
 
Brixolan — свободная программа, распространяемая по лицензии MIT: вы можете свободно использовать, копировать, изменять и распространять её, соблюдая условия этой лицензии.
 
Авторы Brixolan
Присылайте нам свои предложения и сообщайте о замеченных ошибках: ваши отзывы помогают сделать игру лучше.
 
Brixolan создаёт папку «org.brixolan.Brixolan Datas» в папке данных приложений (~/.local/share) и хранит в ней свои настройки и текущую игру.
 
Авторы не несут ответственности за последствия использования этой программы и за возможную потерю данных.
 
Спасибо всем, кто тестировал игру и внёс вклад в её графику и переводы.
Графика: разработчики Brixolan
Английский перевод: разработчики Brixolan</translation>
    </message>
    <message>
        <source>Localisation.Infos_StTextCopRight</source>
        <extracomment> – Licence MIT</extracomment>
        <translation> — лицензия MIT</translation>
    </message>
    <message>
        <source>Localisation.Infos_LicenceImgSons</source>
        <extracomment>Les images et les sons ont été créés pour Brixolan et sont placés sous la même licence MIT.</extracomment>
        <translation>Изображения и звуки созданы специально для Brixolan и распространяются по той же лицензии MIT.</translation>
    </message>
    <message>
        <source>Localisation.Txt_SelectFichier</source>
        <extracomment>Sélectionner le fichier à charger :</extracomment>
        <translation>Выберите файл для загрузки</translation>
    </message>
    <message>
        <source>Localisation.Txt_SelectDossSauv</source>
        <extracomment>Sélectionner le dossier de sauvegarde :</extracomment>
        <translation>Выберите, куда сохранить игру</translation>
    </message>
    <message>
        <source>Localisation.Txt_EnrPartieEnCours</source>
        <extracomment>Une partie est en cours, souhaitez-vous l'enregistrer ?</extracomment>
        <translation>Игра ещё не окончена. Сохранить её?</translation>
    </message>
    <message>
        <source>Localisation.Txt_Rempl_Imposs</source>
        <extracomment>Remplacement impossible !</extracomment>
        <translation>Не удалось заменить файл.</translation>
    </message>
    <message>
        <source>Localisation.Txt_FichExiste</source>
        <extracomment>Le fichier “¿%” existe déjà. Voulez-vous le remplacer ?</extracomment>
        <translation>Файл «¿%» уже существует. Заменить его?</translation>
    </message>
    <message>
        <source>Localisation.Txt_ErreurLectFich</source>
        <extracomment>Il y a eu une erreur pendant la lecture du fichier.</extracomment>
        <translation>При чтении файла произошла ошибка.</translation>
    </message>
    <message>
        <source>Localisation.Txt_ErreurEcritFich</source>
        <extracomment>Il y a eu une erreur pendant l'écriture du fichier.</extracomment>
        <translation>При записи файла произошла ошибка.</translation>
    </message>
    <message>
        <source>Localisation.Txt_PartieNonEcrite</source>
        <extracomment>La partie n'a pas pu être enregistrée : ¿%.
Brixolan reste ouvert : libérez de la place ou corrigez le problème, puis quittez à nouveau.</extracomment>
        <translation>Не удалось сохранить игру: ¿%.
Brixolan остаётся открытым: освободите место или устраните проблему, затем выйдите снова.</translation>
    </message>
    <message>
        <source>Localisation.Txt_DisquePlein</source>
        <extracomment>le disque est plein</extracomment>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>Localisation.Txt_AccesRefuse</source>
        <extracomment>l'accès est refusé</extracomment>
        <translation>доступ запрещён</translation>
    </message>
    <message>
        <source>Localisation.Txt_LectureSeule</source>
        <extracomment>le disque est en lecture seule</extracomment>
        <translation>диск доступен только для чтения</translation>
    </message>
    <message>
        <source>Localisation.Txt_QuotaAtteint</source>
        <extracomment>votre quota d'espace disque est atteint</extracomment>
        <translation>ваша дисковая квота исчерпана</translation>
    </message>
    <message>
        <source>Localisation.Txt_TropDeFichiers</source>
        <extracomment>trop de fichiers sont ouverts</extracomment>
        <translation>открыто слишком много файлов</translation>
    </message>
    <message>
        <source>Localisation.Txt_ErreurDisque</source>
        <extracomment>le disque a signalé une erreur de lecture ou d'écriture</extracomment>
        <translation>диск сообщил об ошибке чтения или записи</translation>
    </message>
    <message>
        <source>Localisation.Txt_DossierDisparu</source>
        <extracomment>le dossier où Brixolan conserve la partie n'existe plus</extracomment>
        <translation>папка, в которой Brixolan хранит игру, больше не существует</translation>
    </message>
    <message>
        <source>Localisation.Txt_FichNonOuvert</source>
        <extracomment>Trop de fichiers sont ouverts : le fichier n'a pas pu être ouvert. Réessayez plus tard.</extracomment>
        <translation>Открыто слишком много файлов: файл не удалось открыть. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Localisation.Txt_OpEnCours</source>
        <extracomment>Une opération est en cours, vous devez d'abord l'arrêter !</extracomment>
        <translation>Сейчас выполняется другое действие: сначала завершите его.</translation>
    </message>
    <message>
        <source>Localisation.Txt_LancementImposs</source>
        <extracomment>Brixolan ne peut pas démarrer : une autre instance de Brixolan est déjà ouverte ou en cours de démarrage, mais elle ne répond pas.
Utilisez-la, ou quittez-la puis relancez Brixolan.</extracomment>
        <translation>Не удаётся запустить Brixolan: другая копия Brixolan уже открыта или запускается, но не отвечает.
Воспользуйтесь этой копией или закройте её и запустите Brixolan снова.</translation>
    </message>
    <message>
        <source>Localisation.Txt_AbPartieEnCours</source>
        <extracomment>Une partie est en cours, souhaitez-vous l'abandonner et dévoiler la combinaison ?</extracomment>
        <translation>Игра ещё не окончена. Сдаться и раскрыть комбинацию?</translation>
    </message>
    <message>
        <source>Localisation.Txt_CombinNonValide</source>
        <extracomment>La combinaison de votre essai n'est pas valide.<byte value="xd"/>Elle doit être du niveau ¿%.</extracomment>
        <translation>Ваша попытка не может стать комбинацией.<byte value="xd"/>Комбинация должна соответствовать уровню «¿%».</translation>
    </message>
    <message>
        <source>Localisation.Txt_CopierCombinaison</source>
        <extracomment>Copiez le texte ci-dessous et sélectionnez le menu “¿%” dans ¿% :</extracomment>
        <translation>Скопируйте текст ниже и выберите пункт меню «¿%» в программе ¿%:</translation>
    </message>
    <message>
        <source>Localisation.Txt_AideNonDispo</source>
        <extracomment>L'aide n'est pas disponible pour ¿%.
Veuillez lire “¿%”.
 
Cette version a été compilée pour ¿% le ¿%.</extracomment>
        <translation>Справка для программы ¿% недоступна.
Прочтите раздел «¿%».
 
Эта версия собрана для ¿%, дата сборки: ¿%.</translation>
    </message>
    <message>
        <source>Localisation.Txt_Ver_a_jour</source>
        <extracomment>Cette version est à jour.</extracomment>
        <translation>У вас установлена последняя версия.</translation>
    </message>
    <message>
        <source>Localisation.Txt_Ver_Nouv</source>
        <extracomment>Une nouvelle mise à jour est disponible.</extracomment>
        <translation>Доступна новая версия.</translation>
    </message>
    <message>
        <source>Localisation.Txt_Ver_MaJ_impo</source>
        <extracomment>Impossible de vérifier les mises à jour pour le moment, veuillez vérifier votre connexion internet ou réessayer plus tard.</extracomment>
        <translation>Сейчас не удаётся проверить обновления. Проверьте подключение к интернету или попробуйте позже.</translation>
    </message>
    <message>
        <source>Localisation.Txt_Triche</source>
        <extracomment>Cette image est affichée parce que vous avez triché, soit en déplaçant le capot, soit en affichant la fenêtre de contrôle.</extracomment>
        <translation>Этот значок показан, потому что вы схитрили: сдвинули крышку или открыли окно контроля.</translation>
    </message>
    <message>
        <source>Localisation.Txt_DeplCapot</source>
        <extracomment>Vous avez failli dévoiler la combinaison en déplaçant le capot, si vous tenez à le faire, maintenez pressée la touche ⇧ (uniquement la première fois de chaque partie).</extracomment>
        <translation>Сдвинув крышку, вы чуть не раскрыли комбинацию. Если вы действительно хотите это сделать, удерживайте клавишу Shift (только в первый раз за игру).</translation>
    </message>
    <message>
        <source>Localisation.Txt_CombVue</source>
        <extracomment>Cette image est affichée parce que vous jouez une partie avec la combinaison non tirée par l'ordinateur.</extracomment>
        <translation>Этот значок показан, потому что комбинацию в этой игре загадал не компьютер.</translation>
    </message>
    <message>
        <source>Localisation.Txt_SelectCoul</source>
        <extracomment>Sélectionner une couleur</extracomment>
        <translation>Выберите цвет</translation>
    </message>
    <message>
        <source>Localisation.Txt_LienNonOuvert</source>
        <extracomment>Aucun programme n'a pu ouvrir cette adresse. Vous pouvez la copier ci-dessous :</extracomment>
        <translation>Ни одна программа не смогла открыть этот адрес. Вы можете скопировать его ниже:</translation>
    </message>
    <message>
        <source>Localisation.Menu_FichierQuitter</source>
        <extracomment>E&amp;xit</extracomment>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Localisation.Txt_ErreurServeur</source>
        <extracomment>Server Error </extracomment>
        <translation>Ошибка сервера </translation>
    </message>
    <message>
        <source>Localisation.Txt_ResumePartie</source>
        <extracomment>Plateau : ¿%, Nombre de pions : ¿%, Niveau : ¿%</extracomment>
        <translation>Доска: ¿%, число цветов: ¿%, уровень: ¿%</translation>
    </message>
    <message>
        <source>Localisation.Txt_NiveauFacile</source>
        <extracomment>¿% - ¿%</extracomment>
        <translation>¿% — ¿%</translation>
    </message>
    <message>
        <source>Localisation.Menu_PrefCoulDefaut</source>
        <extracomment>Réinitialiser la couleur par défaut</extracomment>
        <translation>Вернуть цвет по умолчанию</translation>
    </message>
    <message>
        <source>Localisation.Infos_DroitsAuteur</source>
        <extracomment>© ¿% Les développeurs de Brixolan</extracomment>
        <translation>© ¿% Разработчики Brixolan</translation>
    </message>
    <message>
        <source>Localisation.Txt_TypeCompil</source>
        <extracomment>¿% ¿% bits (Qt ¿%)</extracomment>
        <translation>¿% (¿% бита, Qt ¿%)</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Localisation</name>
    <message>
        <source>Localisation.Menu_Fichier</source>
        <extracomment>Fichier</extracomment>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Localisation.Menu_FichierNouvellePartie</source>
        <extracomment>Nouvelle partie…</extracomment>
        <translation>Nueva partida…</translation>
    </message>
    <message>
        <source>Localisation.Menu_FichierNouvPartEssai</source>
        <extracomment>Créer combinaison</extracomment>
        <translation>Crear combinación</translation>
    </message>
    <message>
        <source>Localisation.Menu_FichierNouvPartPap</source>
        <extracomment>Coller combinaison</extracomment>
        <translation>Pegar combinación</translation>
    </message>
    <message>
        <source>Localisation.Menu_FichierChargerPartie</source>
        <extracomment>Charger partie…</extracomment>
        <translation>Abrir partida…</translation>
    </message>
    <message>
        <source>Localisation.Menu_FichierSauverPartie</source>
        <extracomment>Enregistrer partie…</extracomment>
        <translation>Guardar partida…</translation>
    </message>
    <message>
        <source>Localisation.Menu_FichierCombPressPap</source>
        <extracomment>Copier combinaison</extracomment>
        <translation>Copiar combinación</translation>
    </message>
    <message>
        <source>Localisation.Menu_Edit</source>
        <extracomment>Édition</extracomment>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Localisation.Menu_EditEffEss</source>
        <extracomment>Effacer l'essai en cours</extracomment>
        <translation>Borrar el intento actual</translation>
    </message>
    <message>
        <source>Localisation.Menu_EditCopiEss</source>
        <extracomment>Copier l'essai précédent</extracomment>
        <translation>Copiar el intento anterior</translation>
    </message>
    <message>
        <source>Localisation.Menu_EditPasteTxt</source>
        <extracomment>Coller texte</extracomment>
        <translation>Pegar texto</translation>
    </message>
    <message>
        <source>Localisation.Menu_Preferences</source>
        <extracomment>Préférences…</extracomment>
        <translation>Preferencias…</translation>
    </message>
    <message>
        <source>Localisation.Menu_Options</source>
        <extracomment>Options</extracomment>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptPlateau</source>
        <extracomment>Plateau</extracomment>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptPlat4trous</source>
        <extracomment>4 trous</extracomment>
        <translation>4 huecos</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptPlat6trous</source>
        <extracomment>6 trous</extracomment>
        <translation>6 huecos</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptNbPions</source>
        <extracomment>Nombre de pions</extracomment>
        <translation>Número de colores</translation>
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
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptNivDebutant</source>
        <extracomment>Débutant</extracomment>
        <translation>Principiante</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptNivNormal</source>
        <extracomment>Normal</extracomment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptNivExpert</source>
        <extracomment>Expert</extracomment>
        <translation>Experto</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptFacile</source>
        <extracomment>Mode facile</extracomment>
        <translation>Modo fácil</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptSfx</source>
        <extracomment>Effets sonores</extracomment>
        <translation>Efectos de sonido</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptSkin</source>
        <extracomment>Habillage</extracomment>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptSknGris</source>
        <extracomment>Gris</extracomment>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptSknBleu</source>
        <extracomment>Bleu</extracomment>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptSknJaune</source>
        <extracomment>Jaune</extracomment>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptSknVert</source>
        <extracomment>Vert</extracomment>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptSknRouge</source>
        <extracomment>Rouge</extracomment>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptSknViolet</source>
        <extracomment>Violet</extracomment>
        <translation>Violeta</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptPawn</source>
        <extracomment>Pions</extracomment>
        <translation>Fichas</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptPwnCoul</source>
        <extracomment>Couleurs</extracomment>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptPwnLettr</source>
        <extracomment>Lettres</extracomment>
        <translation>Letras</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptPwnSymb</source>
        <extracomment>Symboles</extracomment>
        <translation>Símbolos</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptPwnToons</source>
        <extracomment>Toons</extracomment>
        <translation>Dibujos animados</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptControle</source>
        <extracomment>Afficher Contrôle</extracomment>
        <translation>Mostrar ventana de control</translation>
    </message>
    <message>
        <source>Localisation.Menu_OptVoirComb</source>
        <extracomment>Dévoiler combinaison</extracomment>
        <translation>Revelar combinación</translation>
    </message>
    <message>
        <source>Localisation.Menu_Aide</source>
        <extracomment>Aide</extracomment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Localisation.Menu_AideAide</source>
        <extracomment>Aide Brixolan</extracomment>
        <translation>Ayuda de Brixolan</translation>
    </message>
    <message>
        <source>Localisation.Menu_AppleApropos</source>
        <extracomment>À propos de Brixolan</extracomment>
        <translation>Acerca de Brixolan</translation>
    </message>
    <message>
        <source>Localisation.Menu_AppleVMaJ</source>
        <extracomment>Vérifier les mises à jour…</extracomment>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Localisation.Btn_Ok</source>
        <extracomment>Ok</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Localisation.Btn_Annuler</source>
        <extracomment>Annuler</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Localisation.Btn_Fermer</source>
        <extracomment>Fermer</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Localisation.Btn_Enreg</source>
        <extracomment>Enregistrer</extracomment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Localisation.Btn_NePasEnreg</source>
        <extracomment>Ne pas enregistrer</extracomment>
        <translation>No guardar</translation>
    </message>
    <message>
        <source>Localisation.Btn_LireAbout</source>
        <extracomment>Lire À propos</extracomment>
        <translation>Ver «Acerca de»</translation>
    </message>
    <message>
        <source>Localisation.Btn_FAQ</source>
        <extracomment>FAQ</extracomment>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <source>Localisation.Btn_SiteWeb</source>
        <extracomment>Site Web</extracomment>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Localisation.Btn_Historic</source>
        <extracomment>Historique</extracomment>
        <translation>Historial de versiones</translation>
    </message>
    <message>
        <source>Localisation.Btn_JeTriche</source>
        <extracomment>Je contrôlais</extracomment>
        <translation>Solo estaba mirando</translation>
    </message>
    <message>
        <source>Localisation.Btn_NouvPart</source>
        <extracomment>Nouvelle partie</extracomment>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Localisation.Btn_Quit</source>
        <extracomment>Quitter</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Localisation.Btn_Remplacer</source>
        <extracomment>Remplacer</extracomment>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Localisation.Titre_WinControle</source>
        <extracomment>Contrôle</extracomment>
        <translation>Ventana de control</translation>
    </message>
    <message>
        <source>Localisation.WinPref_Title</source>
        <extracomment>Préférences</extracomment>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Localisation.StText_Plateau</source>
        <extracomment>Plateau :</extracomment>
        <translation>Tablero:</translation>
    </message>
    <message>
        <source>Localisation.StText_NbPions</source>
        <extracomment>Nombre de pions :</extracomment>
        <translation>Número de colores:</translation>
    </message>
    <message>
        <source>Localisation.StText_Niveau</source>
        <extracomment>Niveau :</extracomment>
        <translation>Nivel:</translation>
    </message>
    <message>
        <source>Localisation.StText_VolSfx</source>
        <extracomment>Effets sonores :</extracomment>
        <translation>Efectos de sonido:</translation>
    </message>
    <message>
        <source>Localisation.StText_CoulLettr</source>
        <extracomment>Couleur des pions lettres :</extracomment>
        <translation>Color de las fichas con letras:</translation>
    </message>
    <message>
        <source>Localisation.StText_CoulSymb</source>
        <extracomment>Couleur des pions symboles :</extracomment>
        <translation>Color de las fichas con símbolos:</translation>
    </message>
    <message>
        <source>Localisation.StTexteColFdFctrl</source>
        <extracomment>Couleur de fond de la fenêtre contrôle :</extracomment>
        <translation>Color de fondo de la ventana de control:</translation>
    </message>
    <message>
        <source>Localisation.Pref_ChBoxAutoUpdt</source>
        <extracomment>Vérifier automatiquement les mises à jour</extracomment>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>Localisation.PushButtSelColFdFctrl_HT</source>
        <extracomment>⌥ clic sur le bouton pour réinitialiser la couleur par défaut</extracomment>
        <translation>Alt+clic en el botón para restablecer el color predeterminado</translation>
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
        <translation>El objetivo del juego es descubrir la combinación que ha elegido el ordenador al azar. Además del número de huecos (4 o 6) y del número de colores (6, 8, 10 o 12), eliges uno de los tres niveles:
• Principiante: todos los colores de la combinación son distintos;
• Normal: un mismo color puede aparecer varias veces en la combinación;
• Experto: los colores pueden repetirse y uno o varios huecos pueden quedar vacíos.
En el modo fácil, las clavijas de respuesta se colocan en el mismo orden que las fichas.
 
Reglas del juego:
Tienes 16 intentos para encontrar la combinación. Forma tu intento arrastrando las fichas de la reserva, a la derecha del tablero, hasta la fila actual.
Puedes intercambiar dos fichas de la fila moviendo una sobre la otra, o cambiar un color soltando una ficha nueva sobre una ya colocada. Para quitar una ficha, arrástrala fuera de la fila y suéltala en cualquier sitio. Con un doble clic, una ficha se coloca en la fila o se quita de ella.
El botón rojo Borrar borra toda la fila actual.
Para copiar el intento anterior en la fila actual, elige «Copiar el intento anterior» en el menú Edición o mantén pulsada la tecla Mayúsculas, Alt o Control mientras haces clic en el botón Borrar.
Si mantienes pulsada una de estas teclas al validar, tu intento también se copia en la fila siguiente.

Puedes mover libremente las fichas de la reserva, por ejemplo para poner arriba los colores que no pueden estar en la combinación y abajo los que tienen que estar.
Si mantienes pulsada una de estas teclas y haces clic en la fila actual, pones una marca, por ejemplo en una ficha (o un hueco) de cuya posición estés seguro.
 
Valida tu intento con el botón verde. El ordenador responde con clavijas: una clavija blanca por cada ficha del color correcto en una posición equivocada y una clavija negra por cada ficha del color correcto en la posición correcta.
El orden y la disposición de las clavijas no indican nada sobre la posición de las fichas a las que corresponden.
 
Un sonido distinto avisa de un intento que no puede ser la combinación, por ejemplo dos fichas del mismo color o un hueco vacío en el nivel Principiante: así no desperdicias un intento por descuido.
 
La partida en curso se recupera cada vez que abres Brixolan, y puedes guardar una partida en cualquier momento.
 
Modo de prueba: mantén pulsadas las teclas Control y Alt mientras mueves la tapa para que no vuelva a su sitio.
 
La opción «Crear combinación» del menú Archivo empieza una partida nueva con tu intento actual como combinación, o con la misma combinación si la partida ha terminado: así otra persona puede jugar en el mismo ordenador.
La opción «Copiar combinación» del menú Archivo pone en el portapapeles un texto que puedes enviar a un amigo por correo electrónico; tu amigo lo pegará en Brixolan para jugar la misma partida.
 
Brixolan es software libre, distribuido bajo la licencia MIT: puedes usarlo, copiarlo, modificarlo y redistribuirlo libremente, siempre que respetes dicha licencia.
 
Los autores de Brixolan
No dudes en enviarnos tus sugerencias y en avisarnos de los fallos que encuentres: tus comentarios nos ayudan a mejorar el juego.
 
Brixolan crea una carpeta llamada «org.brixolan.Brixolan Datas» en la carpeta de datos de las aplicaciones (~/.local/share); allí guarda sus preferencias y la partida en curso.
 
Los autores no se hacen responsables de las consecuencias del uso de este programa ni de una posible pérdida de datos.
 
Gracias a todos los que han probado el juego y han contribuido a sus gráficos y a sus traducciones.
Gráficos: los desarrolladores de Brixolan
Traducción al inglés: los desarrolladores de Brixolan</translation>
    </message>
    <message>
        <source>Localisation.Infos_StTextCopRight</source>
        <extracomment> – Licence MIT</extracomment>
        <translation> – Licencia MIT</translation>
    </message>
    <message>
        <source>Localisation.Infos_LicenceImgSons</source>
        <extracomment>Les images et les sons ont été créés pour Brixolan et sont placés sous la même licence MIT.</extracomment>
        <translation>Las imágenes y los sonidos se crearon para Brixolan y se distribuyen bajo la misma licencia MIT.</translation>
    </message>
    <message>
        <source>Localisation.Txt_SelectFichier</source>
        <extracomment>Sélectionner le fichier à charger :</extracomment>
        <translation>Selecciona el archivo que quieres abrir</translation>
    </message>
    <message>
        <source>Localisation.Txt_SelectDossSauv</source>
        <extracomment>Sélectionner le dossier de sauvegarde :</extracomment>
        <translation>Selecciona dónde guardar la partida</translation>
    </message>
    <message>
        <source>Localisation.Txt_EnrPartieEnCours</source>
        <extracomment>Une partie est en cours, souhaitez-vous l'enregistrer ?</extracomment>
        <translation>Hay una partida en curso. ¿Quieres guardarla?</translation>
    </message>
    <message>
        <source>Localisation.Txt_Rempl_Imposs</source>
        <extracomment>Remplacement impossible !</extracomment>
        <translation>No se puede reemplazar el archivo.</translation>
    </message>
    <message>
        <source>Localisation.Txt_FichExiste</source>
        <extracomment>Le fichier “¿%” existe déjà. Voulez-vous le remplacer ?</extracomment>
        <translation>El archivo «¿%» ya existe. ¿Quieres reemplazarlo?</translation>
    </message>
    <message>
        <source>Localisation.Txt_ErreurLectFich</source>
        <extracomment>Il y a eu une erreur pendant la lecture du fichier.</extracomment>
        <translation>Se ha producido un error al leer el archivo.</translation>
    </message>
    <message>
        <source>Localisation.Txt_ErreurEcritFich</source>
        <extracomment>Il y a eu une erreur pendant l'écriture du fichier.</extracomment>
        <translation>Se ha producido un error al escribir el archivo.</translation>
    </message>
    <message>
        <source>Localisation.Txt_PartieNonEcrite</source>
        <extracomment>La partie n'a pas pu être enregistrée : ¿%.
Brixolan reste ouvert : libérez de la place ou corrigez le problème, puis quittez à nouveau.</extracomment>
        <translation>No se pudo guardar la partida: ¿%.
Brixolan sigue abierto: libera espacio o resuelve el problema y vuelve a salir.</translation>
    </message>
    <message>
        <source>Localisation.Txt_DisquePlein</source>
        <extracomment>le disque est plein</extracomment>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>Localisation.Txt_AccesRefuse</source>
        <extracomment>l'accès est refusé</extracomment>
        <translation>el acceso está denegado</translation>
    </message>
    <message>
        <source>Localisation.Txt_LectureSeule</source>
        <extracomment>le disque est en lecture seule</extracomment>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>Localisation.Txt_QuotaAtteint</source>
        <extracomment>votre quota d'espace disque est atteint</extracomment>
        <translation>se ha agotado tu cuota de disco</translation>
    </message>
    <message>
        <source>Localisation.Txt_TropDeFichiers</source>
        <extracomment>trop de fichiers sont ouverts</extracomment>
        <translation>hay demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>Localisation.Txt_ErreurDisque</source>
        <extracomment>le disque a signalé une erreur de lecture ou d'écriture</extracomment>
        <translation>el disco indicó un error de lectura o escritura</translation>
    </message>
    <message>
        <source>Localisation.Txt_DossierDisparu</source>
        <extracomment>le dossier où Brixolan conserve la partie n'existe plus</extracomment>
        <translation>la carpeta donde Brixolan guarda la partida ya no existe</translation>
    </message>
    <message>
        <source>Localisation.Txt_FichNonOuvert</source>
        <extracomment>Trop de fichiers sont ouverts : le fichier n'a pas pu être ouvert. Réessayez plus tard.</extracomment>
        <translation>Hay demasiados archivos abiertos: no se pudo abrir el archivo. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Localisation.Txt_OpEnCours</source>
        <extracomment>Une opération est en cours, vous devez d'abord l'arrêter !</extracomment>
        <translation>Hay una operación en curso. Termínala primero.</translation>
    </message>
    <message>
        <source>Localisation.Txt_LancementImposs</source>
        <extracomment>Brixolan ne peut pas démarrer : une autre instance de Brixolan est déjà ouverte ou en cours de démarrage, mais elle ne répond pas.
Utilisez-la, ou quittez-la puis relancez Brixolan.</extracomment>
        <translation>Brixolan no puede iniciarse: ya hay otra copia de Brixolan abierta o iniciándose, pero no responde.
Usa esa copia o ciérrala y vuelve a abrir Brixolan.</translation>
    </message>
    <message>
        <source>Localisation.Txt_AbPartieEnCours</source>
        <extracomment>Une partie est en cours, souhaitez-vous l'abandonner et dévoiler la combinaison ?</extracomment>
        <translation>Hay una partida en curso. ¿Quieres abandonarla y revelar la combinación?</translation>
    </message>
    <message>
        <source>Localisation.Txt_CombinNonValide</source>
        <extracomment>La combinaison de votre essai n'est pas valide.<byte value="xd"/>Elle doit être du niveau ¿%.</extracomment>
        <translation>La combinación de tu intento no es válida.<byte value="xd"/>Debe cumplir las reglas del nivel ¿%.</translation>
    </message>
    <message>
        <source>Localisation.Txt_CopierCombinaison</source>
        <extracomment>Copiez le texte ci-dessous et sélectionnez le menu “¿%” dans ¿% :</extracomment>
        <translation>Copia el texto de abajo y elige «¿%» en el menú Archivo de ¿%:</translation>
    </message>
    <message>
        <source>Localisation.Txt_AideNonDispo</source>
        <extracomment>L'aide n'est pas disponible pour ¿%.
Veuillez lire “¿%”.
 
Cette version a été compilée pour ¿% le ¿%.</extracomment>
        <translation>La ayuda no está disponible para ¿%.
Consulta «¿%».
 
Esta versión se compiló para ¿% el ¿%.</translation>
    </message>
    <message>
        <source>Localisation.Txt_Ver_a_jour</source>
        <extracomment>Cette version est à jour.</extracomment>
        <translation>Tienes la versión más reciente.</translation>
    </message>
    <message>
        <source>Localisation.Txt_Ver_Nouv</source>
        <extracomment>Une nouvelle mise à jour est disponible.</extracomment>
        <translation>Hay una versión nueva disponible.</translation>
    </message>
    <message>
        <source>Localisation.Txt_Ver_MaJ_impo</source>
        <extracomment>Impossible de vérifier les mises à jour pour le moment, veuillez vérifier votre connexion internet ou réessayer plus tard.</extracomment>
        <translation>No se pueden buscar actualizaciones en este momento. Comprueba tu conexión a Internet o vuelve a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>Localisation.Txt_Triche</source>
        <extracomment>Cette image est affichée parce que vous avez triché, soit en déplaçant le capot, soit en affichant la fenêtre de contrôle.</extracomment>
        <translation>Esta imagen aparece porque has hecho trampa, ya sea moviendo la tapa o mostrando la ventana de control.</translation>
    </message>
    <message>
        <source>Localisation.Txt_DeplCapot</source>
        <extracomment>Vous avez failli dévoiler la combinaison en déplaçant le capot, si vous tenez à le faire, maintenez pressée la touche ⇧ (uniquement la première fois de chaque partie).</extracomment>
        <translation>Has estado a punto de revelar la combinación al mover la tapa. Si de verdad quieres hacerlo, mantén pulsada la tecla Mayúsculas (solo la primera vez en cada partida).</translation>
    </message>
    <message>
        <source>Localisation.Txt_CombVue</source>
        <extracomment>Cette image est affichée parce que vous jouez une partie avec la combinaison non tirée par l'ordinateur.</extracomment>
        <translation>Esta imagen aparece porque estás jugando una partida con una combinación que no ha elegido el ordenador.</translation>
    </message>
    <message>
        <source>Localisation.Txt_SelectCoul</source>
        <extracomment>Sélectionner une couleur</extracomment>
        <translation>Selecciona un color</translation>
    </message>
    <message>
        <source>Localisation.Txt_LienNonOuvert</source>
        <extracomment>Aucun programme n'a pu ouvrir cette adresse. Vous pouvez la copier ci-dessous :</extracomment>
        <translation>Ningún programa pudo abrir esta dirección. Puedes copiarla aquí abajo:</translation>
    </message>
    <message>
        <source>Localisation.Menu_FichierQuitter</source>
        <extracomment>E&amp;xit</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Localisation.Txt_ErreurServeur</source>
        <extracomment>Server Error </extracomment>
        <translation>Error del servidor </translation>
    </message>
    <message>
        <source>Localisation.Txt_ResumePartie</source>
        <extracomment>Plateau : ¿%, Nombre de pions : ¿%, Niveau : ¿%</extracomment>
        <translation>Tablero: ¿%, número de colores: ¿%, nivel: ¿%</translation>
    </message>
    <message>
        <source>Localisation.Txt_NiveauFacile</source>
        <extracomment>¿% - ¿%</extracomment>
        <translation>¿% – ¿%</translation>
    </message>
    <message>
        <source>Localisation.Menu_PrefCoulDefaut</source>
        <extracomment>Réinitialiser la couleur par défaut</extracomment>
        <translation>Restablecer el color predeterminado</translation>
    </message>
    <message>
        <source>Localisation.Infos_DroitsAuteur</source>
        <extracomment>© ¿% Les développeurs de Brixolan</extracomment>
        <translation>© ¿% Los desarrolladores de Brixolan</translation>
    </message>
    <message>
        <source>Localisation.Txt_TypeCompil</source>
        <extracomment>¿% ¿% bits (Qt ¿%)</extracomment>
        <translation>¿% de ¿% bits (Qt ¿%)</translation>
    </message>
</context>
</TS>

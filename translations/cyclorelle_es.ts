<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
<context>
    <name>cyc::Affinites</name>
    <message>
        <source>&apos;%1&apos; n&apos;est pas une date correcte</source>
        <translation>«%1» no es una fecha válida</translation>
    </message>
</context>
<context>
    <name>cyc::Aide</name>
    <message>
        <source>Cyclorelle - Aide</source>
        <translation>Cyclorelle - Ayuda</translation>
    </message>
    <message>
        <source>Page d&apos;aide</source>
        <translation>Página de ayuda</translation>
    </message>
    <message>
        <source>&amp;Sommaire</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Précédent</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>S&amp;uivant</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>Cyclorelle - Aide - </source>
        <translation>Cyclorelle - Ayuda - </translation>
    </message>
</context>
<context>
    <name>cyc::Annee</name>
    <message>
        <source>Annorama de %1 pour l&apos;année %2</source>
        <translation>Annorama de %1 para el año %2</translation>
    </message>
</context>
<context>
    <name>cyc::Application</name>
    <message>
        <source>Cyclorelle est déjà ouvert avec les mêmes fichiers (%1), et sa fenêtre ne répond pas.<byte value="xd"/>
Fermez l&apos;autre fenêtre de Cyclorelle, ou attendez qu&apos;elle ait fini de se fermer, puis relancez Cyclorelle. Ce second lancement s&apos;arrête sans rien modifier.</source>
        <translation>Cyclorelle ya está abierto con los mismos archivos (%1) y su ventana no responde.<byte value="xd"/>
Cierre la otra ventana de Cyclorelle, o espere a que termine de cerrarse, y vuelva a iniciar Cyclorelle. Este segundo inicio se detiene sin modificar nada.</translation>
    </message>
</context>
<context>
    <name>cyc::CalendriersSuivis</name>
    <message>
        <source>Impossible de créer le dossier des calendriers %1.</source>
        <translation>No se puede crear la carpeta de calendarios %1.</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le calendrier %1 : %2</source>
        <translation>No se puede escribir el calendario %1: %2</translation>
    </message>
    <message>
        <source>Impossible de supprimer le calendrier %1 : %2</source>
        <translation>No se puede eliminar el calendario %1: %2</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier %1 : %2</source>
        <translation>No se puede escribir el archivo %1: %2</translation>
    </message>
</context>
<context>
    <name>cyc::CoffreKeychain</name>
    <message>
        <source>le bureau n&apos;a pas de service de secrets (trousseau) pour garder le mot de passe</source>
        <translation>el escritorio no tiene servicio de secretos (depósito de claves) para guardar la contraseña</translation>
    </message>
    <message>
        <source>le trousseau du bureau refuse l&apos;accès au mot de passe</source>
        <translation>el depósito de claves del escritorio deniega el acceso a la contraseña</translation>
    </message>
    <message>
        <source>le trousseau du bureau a échoué (%1)</source>
        <translation>el depósito de claves del escritorio ha fallado (%1)</translation>
    </message>
</context>
<context>
    <name>cyc::CommandeSynchro</name>
    <message>
        <source>le fichier du mot de passe %1 est introuvable</source>
        <translation>no se encuentra el archivo de la contraseña %1</translation>
    </message>
    <message>
        <source>le fichier du mot de passe %1 est lisible par d&apos;autres que vous : chmod 600 %1</source>
        <translation>el archivo de la contraseña %1 lo pueden leer otros usuarios: chmod 600 %1</translation>
    </message>
    <message>
        <source>le fichier du mot de passe %1 est illisible</source>
        <translation>el archivo de la contraseña %1 no se puede leer</translation>
    </message>
    <message>
        <source>le fichier du mot de passe %1 est vide</source>
        <translation>el archivo de la contraseña %1 está vacío</translation>
    </message>
    <message>
        <source>aucun compte de synchronisation : donnez --serveur et --utilisateur (ou réglez-le dans Fichier, Synchronisation)</source>
        <translation>no hay ninguna cuenta de sincronización: indique --serveur y --utilisateur (o configúrela en Archivo, Sincronización)</translation>
    </message>
    <message>
        <source>la synchronisation demande un nom d&apos;utilisateur (--utilisateur)</source>
        <translation>la sincronización necesita un nombre de usuario (--utilisateur)</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Cyclorelle est ouvert avec les mêmes fichiers (%1) : fermez-le avant de synchroniser.</source>
        <translation>Cyclorelle está abierto con los mismos archivos (%1): ciérrelo antes de sincronizar.</translation>
    </message>
    <message>
        <source>Synchronisation impossible : %1.</source>
        <translation>No se puede sincronizar: %1.</translation>
    </message>
    <message>
        <source>Synchronisation impossible : le trousseau du bureau n&apos;a pas de mot de passe pour ce compte ; donnez --mot-de-passe-fichier FICHIER.</source>
        <translation>No se puede sincronizar: el depósito de claves del escritorio no tiene contraseña para esta cuenta; indique --mot-de-passe-fichier ARCHIVO.</translation>
    </message>
    <message>
        <source>Synchronisation impossible : %1 ; donnez --mot-de-passe-fichier FICHIER.</source>
        <translation>No se puede sincronizar: %1; indique --mot-de-passe-fichier ARCHIVO.</translation>
    </message>
    <message>
        <source>la synchronisation retirerait %1 personnes de la liste des prénoms ; rien n&apos;a été retiré. Pour les retirer (la liste d&apos;avant sera gardée dans une copie datée) : cyclorelle --synchronise --accepte-retraits</source>
        <translation>la sincronización quitaría %1 personas de la lista de nombres; no se ha quitado nada. Para quitarlas (la lista anterior se guarda en una copia fechada): cyclorelle --synchronise --accepte-retraits</translation>
    </message>
</context>
<context>
    <name>cyc::ContactLu</name>
    <message>
        <source>sans date de naissance</source>
        <translation>sin fecha de nacimiento</translation>
    </message>
    <message>
        <source>sans année de naissance</source>
        <translation>sin año de nacimiento</translation>
    </message>
    <message>
        <source>sans prénom</source>
        <translation>sin nombre</translation>
    </message>
    <message>
        <source>date de naissance illisible (%1)</source>
        <translation>fecha de nacimiento ilegible (%1)</translation>
    </message>
    <message>
        <source>Le fichier n&apos;est ni un fichier vCard ni un tableau CSV de contacts.</source>
        <translation>El archivo no es ni un archivo vCard ni una tabla CSV de contactos.</translation>
    </message>
    <message>
        <source>Le fichier ne contient aucun contact.</source>
        <translation>El archivo no contiene ningún contacto.</translation>
    </message>
    <message>
        <source>(sans nom)</source>
        <translation>(sin nombre)</translation>
    </message>
</context>
<context>
    <name>cyc::Contacts</name>
    <message>
        <source>Aucune personne n&apos;a été ajoutée.</source>
        <translation>No se ha añadido ninguna persona.</translation>
    </message>
    <message>
        <source>1 personne ajoutée.</source>
        <translation>1 persona añadida.</translation>
    </message>
    <message>
        <source>%1 personnes ajoutées.</source>
        <translation>%1 personas añadidas.</translation>
    </message>
    <message>
        <source>1 contact ignoré :</source>
        <translation>1 contacto omitido:</translation>
    </message>
    <message>
        <source>%1 contacts ignorés :</source>
        <translation>%1 contactos omitidos:</translation>
    </message>
</context>
<context>
    <name>cyc::ContactsExclus</name>
    <message>
        <source>Contacts e&amp;xclus :</source>
        <translation>Contactos e&amp;xcluidos:</translation>
    </message>
    <message>
        <source>Contacts exclus</source>
        <translation>Contactos excluidos</translation>
    </message>
    <message>
        <source>Retirés de la liste des prénoms sur un appareil ; leur carte reste sur le serveur</source>
        <translation>Quitados de la lista de nombres en un dispositivo; su tarjeta sigue en el servidor</translation>
    </message>
    <message>
        <source>Réta&amp;blir</source>
        <translation>&amp;Restablecer</translation>
    </message>
    <message>
        <source>Rétablir le contact exclu</source>
        <translation>Restablecer el contacto excluido</translation>
    </message>
    <message>
        <source>Remet la personne dans la liste des prénoms, ici puis sur chaque appareil à sa prochaine synchronisation</source>
        <translation>Vuelve a poner a la persona en la lista de nombres, aquí y luego en cada dispositivo en su próxima sincronización</translation>
    </message>
    <message>
        <source>%1 (rétabli à la prochaine synchronisation)</source>
        <translation>%1 (restablecido en la próxima sincronización)</translation>
    </message>
    <message>
        <source>Le contact n&apos;a pas pu être rétabli : %1.</source>
        <translation>No se ha podido restablecer el contacto: %1.</translation>
    </message>
</context>
<context>
    <name>cyc::Courbes</name>
    <message>
        <source>Biorythme de %1 né(e) le %2 pour le mois %3</source>
        <translation>Biorritmo de %1, nacido/a el %2, para %3</translation>
    </message>
    <message>
        <source>____  Physique</source>
        <translation>____  Física</translation>
    </message>
    <message>
        <source>____  Emotionnelle</source>
        <translation>____  Emocional</translation>
    </message>
    <message>
        <source>____  Intellectuelle</source>
        <translation>____  Intelectual</translation>
    </message>
</context>
<context>
    <name>cyc::Csv</name>
    <message>
        <source>Le tableau n&apos;a pas de colonne de prénom et de date de naissance.</source>
        <translation>La tabla no tiene columnas de nombre y fecha de nacimiento.</translation>
    </message>
</context>
<context>
    <name>cyc::Cycles</name>
    <message>
        <source>Courbe physique : jour critique.</source>
        <translation>Curva física: día crítico.</translation>
    </message>
    <message>
        <source>Courbe physique : position haute.</source>
        <translation>Curva física: fase alta.</translation>
    </message>
    <message>
        <source>Courbe physique : position basse.</source>
        <translation>Curva física: fase baja.</translation>
    </message>
    <message>
        <source>Courbe émotionnelle : jour critique.</source>
        <translation>Curva emocional: día crítico.</translation>
    </message>
    <message>
        <source>Courbe émotionnelle : position haute.</source>
        <translation>Curva emocional: fase alta.</translation>
    </message>
    <message>
        <source>Courbe émotionnelle : position basse.</source>
        <translation>Curva emocional: fase baja.</translation>
    </message>
    <message>
        <source>Courbe intellectuelle : jour critique.</source>
        <translation>Curva intelectual: día crítico.</translation>
    </message>
    <message>
        <source>Courbe intellectuelle : position haute.</source>
        <translation>Curva intelectual: fase alta.</translation>
    </message>
    <message>
        <source>Courbe intellectuelle : position basse.</source>
        <translation>Curva intelectual: fase baja.</translation>
    </message>
</context>
<context>
    <name>cyc::DemarrageSession</name>
    <message>
        <source>Impossible de créer le dossier %1.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier %1 : %2</source>
        <translation>No se puede escribir el archivo %1: %2</translation>
    </message>
    <message>
        <source>Impossible de supprimer le fichier %1.</source>
        <translation>No se puede eliminar el archivo %1.</translation>
    </message>
</context>
<context>
    <name>cyc::DialogueAPropos</name>
    <message>
        <source>Cyclorelle 2.00, libre, décembre 2026.</source>
        <translation>Cyclorelle 2.00, software libre, diciembre de 2026.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Calendrier</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le navigateur.</source>
        <translation>No se puede abrir el navegador.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir la messagerie.</source>
        <translation>No se puede abrir el programa de correo.</translation>
    </message>
</context>
<context>
    <name>cyc::DialogueAjout</name>
    <message>
        <source>Cyclorelle - Ajouter</source>
        <translation>Cyclorelle - Añadir</translation>
    </message>
    <message>
        <source>Ajouter à la liste</source>
        <translation>Añadir a la lista</translation>
    </message>
</context>
<context>
    <name>cyc::DialogueJoursCritiques</name>
    <message>
        <source>Calendrier iCalendar (*.ics)</source>
        <translation>Calendario iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>%1 existe déjà.<byte value="xd"/>
Voulez-vous l&apos;écraser ?</source>
        <translation>%1 ya existe.<byte value="xd"/>
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Cyclorelle - Exporter les jours critiques</source>
        <translation>Cyclorelle - Exportar días críticos</translation>
    </message>
    <message>
        <source>&amp;Parcourir...</source>
        <translation>E&amp;xaminar...</translation>
    </message>
    <message>
        <source>&amp;Exporter</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Premier mois (mois, année) :</source>
        <translation>Primer mes (mes, año):</translation>
    </message>
    <message>
        <source>Nombre de mois :</source>
        <translation>Número de meses:</translation>
    </message>
    <message>
        <source>Fichier :</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>Exporter les jours critiques</source>
        <translation>Exportar días críticos</translation>
    </message>
    <message>
        <source>Aucun nom de fichier n&apos;est donné.</source>
        <translation>No se ha indicado ningún nombre de archivo.</translation>
    </message>
    <message>
        <source>%1 est un dossier : donnez un nom de fichier.</source>
        <translation>%1 es una carpeta: indique un nombre de archivo.</translation>
    </message>
    <message>
        <source>Aucun biorythme n&apos;est calculé : choisissez d&apos;abord une personne et un mois avec « Biorythme... ».</source>
        <translation>No hay ningún biorritmo calculado: elija primero una persona y un mes con «Biorritmo...».</translation>
    </message>
    <message>
        <source>Les jours critiques de %1 sont enregistrés dans le fichier :<byte value="xd"/>
%2</source>
        <translation>Los días críticos de %1 se han guardado en el archivo:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Impossible de lire le fichier %1 : %2</source>
        <translation>No se puede leer el archivo %1: %2</translation>
    </message>
    <message>
        <source>Le fichier %1 est trop gros pour un fichier de contacts.</source>
        <translation>El archivo %1 es demasiado grande para un archivo de contactos.</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier des personnes %1 : %2</source>
        <translation>No se puede escribir el archivo de personas %1: %2</translation>
    </message>
    <message>
        <source>Importer des personnes</source>
        <translation>Importar personas</translation>
    </message>
    <message>
        <source>Contacts (*.vcf *.vcard *.csv);;Cartes de visite vCard (*.vcf *.vcard);;Tableaux CSV (*.csv);;Tous les fichiers (*)</source>
        <translation>Contactos (*.vcf *.vcard *.csv);;Tarjetas de visita vCard (*.vcf *.vcard);;Tablas CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Enregistrer l&apos;image</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Le nom du fichier doit finir par .png, .svg ou .pdf : %1</source>
        <translation>El nombre del archivo debe terminar en .png, .svg o .pdf: %1</translation>
    </message>
</context>
<context>
    <name>cyc::DialogueModification</name>
    <message>
        <source>Cyclorelle - Modifier</source>
        <translation>Cyclorelle - Modificar</translation>
    </message>
    <message>
        <source>Valider la modification</source>
        <translation>Confirmar el cambio</translation>
    </message>
</context>
<context>
    <name>cyc::DialoguePeriode</name>
    <message>
        <source>La date de naissance est postérieure à la date de calcul.</source>
        <translation>La fecha de nacimiento es posterior a la fecha del cálculo.</translation>
    </message>
    <message>
        <source>Cyclorelle - Mois et Année du calcul</source>
        <translation>Cyclorelle - Mes y año del cálculo</translation>
    </message>
    <message>
        <source>Choisissez l&apos;année et le mois pour le calcul.</source>
        <translation>Elija el año y el mes del cálculo.</translation>
    </message>
    <message>
        <source>Année</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Mois</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>&amp;Calculer</source>
        <translation>&amp;Calcular</translation>
    </message>
    <message>
        <source>Calculer</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&apos;%1&apos; n&apos;est pas une date correcte</source>
        <translation>«%1» no es una fecha válida</translation>
    </message>
</context>
<context>
    <name>cyc::DialoguePersonne</name>
    <message>
        <source>Prénom</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Date de naissance</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>&amp;Valider</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>La zone prénom est vide.</source>
        <translation>El campo del nombre está vacío.</translation>
    </message>
    <message>
        <source>La date est erronée ou absente.</source>
        <translation>La fecha es incorrecta o falta.</translation>
    </message>
    <message>
        <source>Cette entrée existe déjà.</source>
        <translation>Esta entrada ya existe.</translation>
    </message>
    <message>
        <source>Ce caractère ne peut pas être enregistré dans le fichier des personnes.</source>
        <translation>Este carácter no se puede guardar en el archivo de personas.</translation>
    </message>
</context>
<context>
    <name>cyc::DialoguePreferences</name>
    <message>
        <source>1) - 3 courbes critiques :</source>
        <translation>1) - 3 curvas críticas:</translation>
    </message>
    <message>
        <source>2)  - 1 courbe basse + 2 courbes critiques :</source>
        <translation>2) - 1 curva baja + 2 curvas críticas:</translation>
    </message>
    <message>
        <source>3) - 1 courbe haute + 2 courbes critiques :</source>
        <translation>3) - 1 curva alta + 2 curvas críticas:</translation>
    </message>
    <message>
        <source>4) - 2 courbes basses + 1 courbe critique :</source>
        <translation>4) - 2 curvas bajas + 1 curva crítica:</translation>
    </message>
    <message>
        <source>5) -  1 courbe haute + 1 courbe basse + 1 courbe critique :</source>
        <translation>5) - 1 curva alta + 1 baja + 1 crítica:</translation>
    </message>
    <message>
        <source>6)  - 2 courbes hautes + 1 courbe critique :</source>
        <translation>6) - 2 curvas altas + 1 curva crítica:</translation>
    </message>
    <message>
        <source>7) - 3 courbes basses :</source>
        <translation>7) - 3 curvas bajas:</translation>
    </message>
    <message>
        <source>8) - 1 courbe haute + 2 courbes basses :</source>
        <translation>8) - 1 curva alta + 2 curvas bajas:</translation>
    </message>
    <message>
        <source>9) - 2 courbes hautes + 1 courbe basse :</source>
        <translation>9) - 2 curvas altas + 1 curva baja:</translation>
    </message>
    <message>
        <source>10) - 3 courbes hautes :</source>
        <translation>10) - 3 curvas altas:</translation>
    </message>
    <message>
        <source>Echelle : 3 à 10 :</source>
        <translation>Escala: de 3 a 10:</translation>
    </message>
    <message>
        <source>Préférences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Fermer la fenêtre</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>&amp;Valeurs par défaut</source>
        <translation>&amp;Valores predeterminados</translation>
    </message>
    <message>
        <source>Valeurs d&apos;origine</source>
        <translation>Valores originales</translation>
    </message>
    <message>
        <source>&amp;Appliquer</source>
        <translation>A&amp;plicar</translation>
    </message>
    <message>
        <source>Actualiser Annorama</source>
        <translation>Actualizar el Annorama</translation>
    </message>
</context>
<context>
    <name>cyc::DialogueRappels</name>
    <message>
        <source>Cyclorelle - Rappels</source>
        <translation>Cyclorelle - Recordatorios</translation>
    </message>
    <message>
        <source>&amp;Personnes suivies :</source>
        <translation>&amp;Personas seguidas:</translation>
    </message>
    <message>
        <source>0 : aujourd&apos;hui seulement ; 1 : aujourd&apos;hui et demain</source>
        <translation>0: solo hoy; 1: hoy y mañana</translation>
    </message>
    <message>
        <source>&amp;Jours à l&apos;avance :</source>
        <translation>&amp;Días de antelación:</translation>
    </message>
    <message>
        <source>&amp;Heure du rappel :</source>
        <translation>&amp;Hora del recordatorio:</translation>
    </message>
    <message>
        <source>Me le rappeler à l&apos;ouverture de &amp;session</source>
        <translation>Recordármelo al iniciar &amp;sesión</translation>
    </message>
    <message>
        <source>Tenir un &amp;calendrier à jour</source>
        <translation>Mantener un &amp;calendario actualizado</translation>
    </message>
    <message>
        <source>Adresse du dossier des calendriers</source>
        <translation>Dirección de la carpeta de calendarios</translation>
    </message>
    <message>
        <source>Copier l&apos;&amp;adresse</source>
        <translation>Copiar di&amp;rección</translation>
    </message>
    <message>
        <source>Personnes suivies</source>
        <translation>Personas seguidas</translation>
    </message>
</context>
<context>
    <name>cyc::DialogueSelection</name>
    <message>
        <source>Cyclorelle - Biorythme</source>
        <translation>Cyclorelle - Biorritmo</translation>
    </message>
    <message>
        <source>Utilisez le bouton ajouter pour entrer les prénoms et les dates de naissances.<byte value="xd"/>
Pour supprimer, modifier ou calculer, sélectionnez un prénom auparavant.</source>
        <translation>Use el botón Añadir para introducir los nombres y las fechas de nacimiento.<byte value="xd"/>
Para eliminar, modificar o calcular, seleccione antes un nombre.</translation>
    </message>
    <message>
        <source>Prénoms</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>&amp;Ajouter...</source>
        <translation>&amp;Añadir...</translation>
    </message>
    <message>
        <source>Ajouter un prénom</source>
        <translation>Añadir una persona</translation>
    </message>
    <message>
        <source>&amp;Supprimer</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Supprimer le prénom actif</source>
        <translation>Eliminar la persona seleccionada</translation>
    </message>
    <message>
        <source>&amp;Modifier...</source>
        <translation>&amp;Modificar...</translation>
    </message>
    <message>
        <source>Modifier le prénom actif</source>
        <translation>Modificar la persona seleccionada</translation>
    </message>
    <message>
        <source>&amp;Calculer le biorythme...</source>
        <translation>&amp;Calcular biorritmo...</translation>
    </message>
    <message>
        <source>Indiquer une date<byte value="xd"/>
avant le calcul...</source>
        <translation>Indicar una fecha<byte value="xd"/>
antes del cálculo...</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Supprimer « %1 » de la liste ?</source>
        <translation>¿Eliminar «%1» de la lista?</translation>
    </message>
</context>
<context>
    <name>cyc::DialogueSynchro</name>
    <message>
        <source>Le bureau n&apos;a pas de trousseau (service de secrets) : le mot de passe ne sera gardé que jusqu&apos;à la fermeture de Cyclorelle, jamais écrit.</source>
        <translation>El escritorio no tiene depósito de claves (Secret Service): la contraseña solo se conservará hasta que se cierre Cyclorelle y nunca se escribirá.</translation>
    </message>
    <message>
        <source>Cyclorelle - Synchronisation</source>
        <translation>Cyclorelle - Sincronización</translation>
    </message>
    <message>
        <source>&amp;Adresse du serveur :</source>
        <translation>&amp;Dirección del servidor:</translation>
    </message>
    <message>
        <source>&amp;Utilisateur :</source>
        <translation>&amp;Usuario:</translation>
    </message>
    <message>
        <source>&amp;Mot de passe :</source>
        <translation>&amp;Contraseña:</translation>
    </message>
    <message>
        <source>Cherche les carnets d&apos;adresses et les calendriers du serveur</source>
        <translation>Busca las libretas de direcciones y los calendarios del servidor</translation>
    </message>
    <message>
        <source>&amp;Carnet d&apos;adresses :</source>
        <translation>&amp;Libreta de direcciones:</translation>
    </message>
    <message>
        <source>Ca&amp;lendrier :</source>
        <translation>Cal&amp;endario:</translation>
    </message>
    <message>
        <source>&amp;Synchroniser maintenant</source>
        <translation>&amp;Sincronizar ahora</translation>
    </message>
    <message>
        <source>A&amp;nnuler</source>
        <translation>Ca&amp;ncelar</translation>
    </message>
    <message>
        <source>« Cyclorelle » (créé au besoin)</source>
        <translation>«Cyclorelle» (se crea si hace falta)</translation>
    </message>
    <message>
        <source>Aucune synchronisation depuis l&apos;ouverture de Cyclorelle.</source>
        <translation>Ninguna sincronización desde que se abrió Cyclorelle.</translation>
    </message>
    <message>
        <source>%1 le %2 :
%3</source>
        <translation>%1 el %2:
%3</translation>
    </message>
    <message>
        <source>Synchronisée</source>
        <translation>Sincronizada</translation>
    </message>
    <message>
        <source>Échec</source>
        <translation>Fallida</translation>
    </message>
    <message>
        <source>dd/MM/yyyy à HH:mm</source>
        <comment>date and time of the last synchronisation</comment>
        <translation>dd/MM/yyyy &apos;a las&apos; HH:mm</translation>
    </message>
    <message>
        <source>Adresse du serveur refusée : %1.</source>
        <translation>Dirección del servidor rechazada: %1.</translation>
    </message>
    <message>
        <source>Donnez le nom d&apos;utilisateur du compte.</source>
        <translation>Indique el nombre de usuario de la cuenta.</translation>
    </message>
    <message>
        <source>Le mot de passe n&apos;a pas été gardé : %1.</source>
        <translation>La contraseña no se ha guardado: %1.</translation>
    </message>
    <message>
        <source>Synchronisation impossible</source>
        <translation>No se puede sincronizar</translation>
    </message>
    <message>
        <source>Donnez le mot de passe du compte.</source>
        <translation>Indique la contraseña de la cuenta.</translation>
    </message>
    <message>
        <source>%1 : %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Recherche impossible</source>
        <translation>No se puede buscar</translation>
    </message>
    <message>
        <source>Recherche impossible : %1.</source>
        <translation>No se puede buscar: %1.</translation>
    </message>
    <message>
        <source>Connexion refusée : %1.

Empreinte SHA-256 du certificat du serveur :
%2

Si celui qui gère le serveur vous confirme cette empreinte, vous pouvez faire confiance à ce certificat pour ce serveur seulement. Lui faire confiance ?</source>
        <translation>Conexión rechazada: %1.

Huella SHA-256 del certificado del servidor:
%2

Si quien administra el servidor le confirma esta huella, puede confiar en este certificado solo para este servidor. ¿Confiar en él?</translation>
    </message>
    <message>
        <source>La synchronisation retirerait %1 personnes de la liste des prénoms. Les retirer quand même ? (La liste d&apos;avant sera gardée dans une copie datée.)</source>
        <translation>La sincronización eliminaría %1 personas de la lista de nombres. ¿Eliminarlas de todos modos? (La lista anterior se guardará en una copia fechada.)</translation>
    </message>
    <message>
        <source>https://dav.exemple.fr/</source>
        <translation>https://dav.ejemplo.es/</translation>
    </message>
    <message>
        <source>C&amp;hercher</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Synchroniser au&amp;tomatiquement</source>
        <translation>Sincronizar &amp;automáticamente</translation>
    </message>
    <message>
        <source>Progression de la synchronisation</source>
        <translation>Progreso de la sincronización</translation>
    </message>
    <message>
        <source>Annuler la synchronisation en cours</source>
        <translation>Cancelar la sincronización en curso</translation>
    </message>
    <message>
        <source>Résultat de la dernière synchronisation</source>
        <translation>Resultado de la última sincronización</translation>
    </message>
    <message>
        <source>Fermer sans garder le compte</source>
        <translation>Cerrar sin guardar la cuenta</translation>
    </message>
    <message>
        <source>Recherche impossible.</source>
        <translation>Búsqueda imposible.</translation>
    </message>
    <message>
        <source>Recherche des carnets d&apos;adresses et des calendriers du serveur…</source>
        <translation>Búsqueda de las libretas de direcciones y los calendarios del servidor…</translation>
    </message>
    <message>
        <source>Trouvés : %1, %2.</source>
        <translation>Encontrados: %1, %2.</translation>
    </message>
    <message>
        <source>aucun carnet</source>
        <translation>ninguna libreta</translation>
    </message>
    <message>
        <source>1 carnet</source>
        <translation>1 libreta</translation>
    </message>
    <message>
        <source>%1 carnets</source>
        <translation>%1 libretas</translation>
    </message>
    <message>
        <source>aucun calendrier</source>
        <translation>ningún calendario</translation>
    </message>
    <message>
        <source>1 calendrier</source>
        <translation>1 calendario</translation>
    </message>
    <message>
        <source>%1 calendriers</source>
        <translation>%1 calendarios</translation>
    </message>
    <message>
        <source>« %1 »</source>
        <translation>«%1»</translation>
    </message>
</context>
<context>
    <name>cyc::ErreurSysteme</name>
    <message>
        <source>Le disque est plein.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <source>Le quota de disque est atteint.</source>
        <translation>Se ha alcanzado la cuota de disco.</translation>
    </message>
    <message>
        <source>L&apos;accès est refusé.</source>
        <translation>Acceso denegado.</translation>
    </message>
    <message>
        <source>Le disque est en lecture seule.</source>
        <translation>El disco es de solo lectura.</translation>
    </message>
    <message>
        <source>Erreur d&apos;entrée-sortie sur le disque.</source>
        <translation>Error de entrada/salida en el disco.</translation>
    </message>
    <message>
        <source>Le fichier n&apos;existe pas.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>Le dossier n&apos;existe pas.</source>
        <translation>La carpeta no existe.</translation>
    </message>
    <message>
        <source>C&apos;est un dossier, pas un fichier.</source>
        <translation>Es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>Un dossier porte ce nom.</source>
        <translation>Ya hay una carpeta con este nombre.</translation>
    </message>
    <message>
        <source>Un élément du chemin n&apos;est pas un dossier.</source>
        <translation>Una parte de la ruta no es una carpeta.</translation>
    </message>
    <message>
        <source>Le nom du fichier est trop long.</source>
        <translation>El nombre del archivo es demasiado largo.</translation>
    </message>
    <message>
        <source>Le chemin tourne en rond entre des liens symboliques.</source>
        <translation>La ruta da vueltas entre enlaces simbólicos.</translation>
    </message>
    <message>
        <source>Trop de fichiers sont ouverts.</source>
        <translation>Hay demasiados archivos abiertos.</translation>
    </message>
    <message>
        <source>La mémoire manque.</source>
        <translation>No hay memoria suficiente.</translation>
    </message>
    <message>
        <source>Le fichier est trop gros.</source>
        <translation>El archivo es demasiado grande.</translation>
    </message>
    <message>
        <source>Le fichier est occupé.</source>
        <translation>El archivo está ocupado.</translation>
    </message>
    <message>
        <source>Le périphérique n&apos;est pas disponible.</source>
        <translation>El dispositivo no está disponible.</translation>
    </message>
    <message>
        <source>Ce n&apos;est pas un fichier ordinaire.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>Le fichier ne peut pas changer de disque.</source>
        <translation>El archivo no puede cambiar de disco.</translation>
    </message>
    <message>
        <source>Le disque réseau ne répond pas.</source>
        <translation>La unidad de red no responde.</translation>
    </message>
    <message>
        <source>Erreur inconnue.</source>
        <translation>Error desconocido.</translation>
    </message>
    <message>
        <source>Erreur du système (%1).</source>
        <translation>Error del sistema (%1).</translation>
    </message>
</context>
<context>
    <name>cyc::FenetreAffinites</name>
    <message>
        <source>Cyclorelle - Affinités</source>
        <translation>Cyclorelle - Afinidades</translation>
    </message>
    <message>
        <source>Choisissez un prénom dans chaque liste et cliquez sur calculer.</source>
        <translation>Elija un nombre en cada lista y haga clic en Calcular.</translation>
    </message>
    <message>
        <source>Prénoms : </source>
        <translation>Nombres: </translation>
    </message>
    <message>
        <source>Affinités de base : </source>
        <translation>Afinidades básicas: </translation>
    </message>
    <message>
        <source>Physique :</source>
        <translation>Física:</translation>
    </message>
    <message>
        <source>Emotionnelle :</source>
        <translation>Emocional:</translation>
    </message>
    <message>
        <source>Intellectuelle :</source>
        <translation>Intelectual:</translation>
    </message>
    <message>
        <source>Moyenne :</source>
        <translation>Media:</translation>
    </message>
    <message>
        <source>Affinités couplées : </source>
        <translation>Afinidades combinadas: </translation>
    </message>
    <message>
        <source>Physique + Emotionnelle :</source>
        <translation>Física + Emocional:</translation>
    </message>
    <message>
        <source>Physique + Intellectuelle :</source>
        <translation>Física + Intelectual:</translation>
    </message>
    <message>
        <source>Emotionnelle + Intellectuelle :</source>
        <translation>Emocional + Intelectual:</translation>
    </message>
    <message>
        <source>Première personne</source>
        <translation>Primera persona</translation>
    </message>
    <message>
        <source>Seconde personne</source>
        <translation>Segunda persona</translation>
    </message>
    <message>
        <source>&amp;Calculer</source>
        <translation>&amp;Calcular</translation>
    </message>
    <message>
        <source>Calculer les affinités</source>
        <translation>Calcular las afinidades</translation>
    </message>
    <message>
        <source>&amp;Imprimer</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Imprimer les résultats affichés</source>
        <translation>Imprimir los resultados mostrados</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&amp;Enregistrer l&apos;image...</source>
        <translation>&amp;Guardar imagen...</translation>
    </message>
    <message>
        <source>Affinités</source>
        <translation>Afinidades</translation>
    </message>
</context>
<context>
    <name>cyc::FenetreAnnorama</name>
    <message>
        <source>%1 : niveau %2 sur %3</source>
        <translation>%1: nivel %2 de %3</translation>
    </message>
    <message>
        <source>&amp;Autre année...</source>
        <translation>&amp;Otro año...</translation>
    </message>
    <message>
        <source>&amp;Réactualise</source>
        <translation>&amp;Actualizar</translation>
    </message>
    <message>
        <source>&amp;Préférences...</source>
        <translation>&amp;Preferencias...</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Enregistrer l&apos;image...</source>
        <translation>&amp;Guardar imagen...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Fenêtre toujours visible</source>
        <translation>&amp;Siempre encima</translation>
    </message>
    <message>
        <source>&amp;Impression</source>
        <translation>&amp;Impresión</translation>
    </message>
    <message>
        <source>&amp;Configuration de l&apos;imprimante...</source>
        <translation>&amp;Configurar impresora...</translation>
    </message>
    <message>
        <source>&amp;Imprimer...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Imprimer...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>La date de calcul de Annorama est antérieure<byte value="xd"/>
à la date de naissance : <byte value="xd"/>
</source>
        <translation>La fecha de cálculo del Annorama es anterior<byte value="xd"/>
a la fecha de nacimiento:<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>cyc::FenetreJour</name>
    <message>
        <source>Cyclorelle - Informations</source>
        <translation>Cyclorelle - Información</translation>
    </message>
    <message>
        <source>Biorythme de</source>
        <translation>Biorritmo de</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>cyc::FenetrePrincipale</name>
    <message>
        <source>Biorythme</source>
        <translation>Biorritmo</translation>
    </message>
    <message>
        <source>Autre période</source>
        <translation>Otro periodo</translation>
    </message>
    <message>
        <source>Affinités</source>
        <translation>Afinidades</translation>
    </message>
    <message>
        <source>Annorama</source>
        <translation>Annorama</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Configuration de l&apos;imprimante</source>
        <translation>Configurar impresora</translation>
    </message>
    <message>
        <source>Imprimer le Biorythme</source>
        <translation>Imprimir biorritmo</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>A propos</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Biorythme...</source>
        <translation>&amp;Biorritmo...</translation>
    </message>
    <message>
        <source>&amp;Autre période...</source>
        <translation>Otro &amp;periodo...</translation>
    </message>
    <message>
        <source>A&amp;ffinités...</source>
        <translation>&amp;Afinidades...</translation>
    </message>
    <message>
        <source>Ann&amp;orama...</source>
        <translation>Ann&amp;orama...</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>E&amp;xporter les jours critiques...</source>
        <translation>E&amp;xportar días críticos...</translation>
    </message>
    <message>
        <source>&amp;Importer des personnes...</source>
        <translation>&amp;Importar personas...</translation>
    </message>
    <message>
        <source>&amp;Enregistrer l&apos;image...</source>
        <translation>&amp;Guardar imagen...</translation>
    </message>
    <message>
        <source>&amp;Impression</source>
        <translation>&amp;Impresión</translation>
    </message>
    <message>
        <source>&amp;Configuration de l&apos;imprimante...</source>
        <translation>&amp;Configurar impresora...</translation>
    </message>
    <message>
        <source>&amp;Imprimer le Biorythme...</source>
        <translation>&amp;Imprimir biorritmo...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Aide contextuelle visible</source>
        <translation>&amp;Mostrar ayuda emergente</translation>
    </message>
    <message>
        <source>&amp;Fenêtre toujours visible</source>
        <translation>&amp;Siempre encima</translation>
    </message>
    <message>
        <source>&amp;Rappels...</source>
        <translation>&amp;Recordatorios...</translation>
    </message>
    <message>
        <source>&amp;Langue</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;Aide</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Rubriques d&apos;aide...</source>
        <translation>&amp;Temas de ayuda...</translation>
    </message>
    <message>
        <source>&amp;A propos...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>Annorama...</source>
        <translation>Annorama...</translation>
    </message>
    <message>
        <source>Aucun biorythme calculé</source>
        <translation>Ningún biorritmo calculado</translation>
    </message>
    <message>
        <source>La liste des prénoms est vide</source>
        <translation>La lista de nombres está vacía</translation>
    </message>
    <message>
        <source>Le catalogue de cette langue est introuvable : Cyclorelle reste dans la langue actuelle.</source>
        <translation>No se encuentra el catálogo de este idioma: Cyclorelle mantiene el idioma actual.</translation>
    </message>
    <message>
        <source>S&amp;ynchronisation...</source>
        <translation>Si&amp;ncronización...</translation>
    </message>
    <message>
        <source>Langue du &amp;bureau</source>
        <translation>Idioma del escri&amp;torio</translation>
    </message>
    <message>
        <source>La synchronisation automatique a échoué : %1</source>
        <translation>La sincronización automática ha fallado: %1</translation>
    </message>
</context>
<context>
    <name>cyc::Ical</name>
    <message>
        <source>La bibliothèque libical (%1) n&apos;a pas pu être chargée.</source>
        <translation>No se ha podido cargar la biblioteca libical (%1).</translation>
    </message>
    <message>
        <source>La bibliothèque libical (%1) n&apos;a pas la fonction %2.</source>
        <translation>La biblioteca libical (%1) no tiene la función %2.</translation>
    </message>
</context>
<context>
    <name>cyc::ImageVue</name>
    <message>
        <source>Le nom du fichier doit finir par .png, .svg ou .pdf : %1</source>
        <translation>El nombre del archivo debe terminar en .png, .svg o .pdf: %1</translation>
    </message>
    <message>
        <source>L&apos;image de %1 × %2 pixels n&apos;a pas pu être dessinée.</source>
        <translation>No se ha podido dibujar la imagen de %1 × %2 píxeles.</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier %1 : %2</source>
        <translation>No se puede escribir el archivo %1: %2</translation>
    </message>
    <message>
        <source>Image PNG (*.png);;Image SVG (*.svg);;Document PDF (*.pdf)</source>
        <translation>Imagen PNG (*.png);;Imagen SVG (*.svg);;Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Biorythme %1 %2-%3</source>
        <extracomment>the picture&apos;s proposed file name: first name, year-month</extracomment>
        <translation>Biorritmo %1 %2-%3</translation>
    </message>
    <message>
        <source>Annorama %1 %2</source>
        <extracomment>the picture&apos;s proposed file name: first name, year</extracomment>
        <translation>Annorama %1 %2</translation>
    </message>
</context>
<context>
    <name>cyc::Impression</name>
    <message>
        <source>Erreur pendant l&apos;impression.</source>
        <translation>Error durante la impresión.</translation>
    </message>
    <message>
        <source>L&apos;impression a été enregistrée dans le fichier :<byte value="xd"/>
%1</source>
        <translation>La impresión se ha guardado en el archivo:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Affinités</source>
        <translation>Afinidades</translation>
    </message>
    <message>
        <source> et </source>
        <translation> y </translation>
    </message>
    <message>
        <source>Biorythme %1</source>
        <translation>Biorritmo %1</translation>
    </message>
    <message>
        <source>Annorama %1</source>
        <translation>Annorama %1</translation>
    </message>
</context>
<context>
    <name>cyc::Imprimante</name>
    <message>
        <source>Une impression est déjà en cours.</source>
        <translation>Ya hay una impresión en curso.</translation>
    </message>
    <message>
        <source>Impossible de créer un fichier PDF dans le dossier %1.</source>
        <translation>No se puede crear un archivo PDF en la carpeta %1.</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier %1.</source>
        <translation>No se puede escribir el archivo %1.</translation>
    </message>
    <message>
        <source>L&apos;imprimante %1 ne peut pas commencer l&apos;impression.</source>
        <translation>La impresora %1 no puede comenzar la impresión.</translation>
    </message>
    <message>
        <source>L&apos;impression n&apos;a pas pu être terminée.</source>
        <translation>No se ha podido terminar la impresión.</translation>
    </message>
    <message>
        <source>Configuration de l&apos;imprimante</source>
        <translation>Configurar impresora</translation>
    </message>
</context>
<context>
    <name>cyc::InfosJour</name>
    <message>
        <source>Journée du %1</source>
        <translation>Día: %1</translation>
    </message>
    <message>
        <source>Nombre de jour(s) écoulé(s) depuis la  naissance : %1</source>
        <translation>Días transcurridos desde el nacimiento: %1</translation>
    </message>
    <message>
        <source>Indice général de forme pour la journée (de 1 à 10) : %1/10</source>
        <translation>Índice general de forma del día (de 1 a 10): %1/10</translation>
    </message>
</context>
<context>
    <name>cyc::IniFile</name>
    <message>
        <source>Impossible d&apos;écrire dans %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
</context>
<context>
    <name>cyc::JoursCritiques</name>
    <message>
        <source>Aucun prénom n&apos;est choisi.</source>
        <translation>No se ha elegido ningún nombre.</translation>
    </message>
    <message>
        <source>Le mois doit être compris entre 1 et 12.</source>
        <translation>El mes debe estar entre 1 y 12.</translation>
    </message>
    <message>
        <source>L&apos;année doit être comprise entre %1 et %2.</source>
        <translation>El año debe estar entre %1 y %2.</translation>
    </message>
    <message>
        <source>Le nombre de mois doit être compris entre %1 et %2.</source>
        <translation>El número de meses debe estar entre %1 y %2.</translation>
    </message>
    <message>
        <source>La date de naissance est postérieure à la date de calcul.</source>
        <translation>La fecha de nacimiento es posterior a la fecha del cálculo.</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier %1 : %2</source>
        <translation>No se puede escribir el archivo %1: %2</translation>
    </message>
    <message>
        <source>physique</source>
        <translation>físico</translation>
    </message>
    <message>
        <source>émotionnel</source>
        <translation>emocional</translation>
    </message>
    <message>
        <source>physique et émotionnel</source>
        <translation>físico y emocional</translation>
    </message>
    <message>
        <source>intellectuel</source>
        <translation>intelectual</translation>
    </message>
    <message>
        <source>physique et intellectuel</source>
        <translation>físico e intelectual</translation>
    </message>
    <message>
        <source>émotionnel et intellectuel</source>
        <translation>emocional e intelectual</translation>
    </message>
    <message>
        <source>physique, émotionnel et intellectuel</source>
        <translation>físico, emocional e intelectual</translation>
    </message>
    <message>
        <source>Jour critique %1 : %2</source>
        <translation>Día crítico %1: %2</translation>
    </message>
    <message>
        <source>Jours critiques de %1</source>
        <translation>Días críticos de %1</translation>
    </message>
    <message>
        <source>Jours critiques %1</source>
        <translation>Días críticos %1</translation>
    </message>
</context>
<context>
    <name>cyc::LigneDeCommande</name>
    <message>
        <source>L&apos;option %1 ne s&apos;emploie pas avec %2.</source>
        <translation>La opción %1 no se puede usar con %2.</translation>
    </message>
    <message>
        <source>La commande %1 demande l&apos;option %2.</source>
        <translation>La orden %1 necesita la opción %2.</translation>
    </message>
    <message>
        <source>Argument inattendu : « %1 » (voir cyclorelle --help).</source>
        <translation>Argumento inesperado: «%1» (véase cyclorelle --help).</translation>
    </message>
    <message>
        <source>Option inconnue : %1 (voir cyclorelle --help).</source>
        <translation>Opción desconocida: %1 (véase cyclorelle --help).</translation>
    </message>
    <message>
        <source>L&apos;option %1 est donnée deux fois.</source>
        <translation>La opción %1 se ha indicado dos veces.</translation>
    </message>
    <message>
        <source>L&apos;option %1 demande une valeur.</source>
        <translation>La opción %1 necesita un valor.</translation>
    </message>
    <message>
        <source>L&apos;option %1 ne prend pas de valeur.</source>
        <translation>La opción %1 no admite ningún valor.</translation>
    </message>
    <message>
        <source>Personne inconnue : « %1 » n&apos;est pas dans la liste des prénoms.</source>
        <translation>Persona desconocida: «%1» no está en la lista de nombres.</translation>
    </message>
    <message>
        <source>Plusieurs personnes se prénomment « %1 » : nommez-la en entier, par exemple « %2 ».</source>
        <translation>Varias personas se llaman «%1»: indique la entrada completa, por ejemplo «%2».</translation>
    </message>
    <message>
        <source>La date de naissance de « %1 » est illisible.</source>
        <translation>La fecha de nacimiento de «%1» es ilegible.</translation>
    </message>
    <message>
        <source>Mois incorrect pour --depuis : « %1 » (attendu AAAA-MM, année de %2 à %3).</source>
        <translation>Mes incorrecto para --depuis: «%1» (se espera AAAA-MM, año de %2 a %3).</translation>
    </message>
    <message>
        <source>Année incorrecte pour --annee : « %1 » (attendu de %2 à %3).</source>
        <translation>Año incorrecto para --annee: «%1» (se espera de %2 a %3).</translation>
    </message>
    <message>
        <source>Taille incorrecte pour --taille : « %1 » (attendu LARGEURxHAUTEUR, de 1 à %2 pixels).</source>
        <translation>Tamaño incorrecto para --taille: «%1» (se espera ANCHOxALTO, de 1 a %2 píxeles).</translation>
    </message>
    <message>
        <source>Impossible de lire le fichier des personnes %1.</source>
        <translation>No se puede leer el archivo de personas %1.</translation>
    </message>
    <message>
        <source>Nombre de mois incorrect pour --mois : « %1 » (attendu de %2 à %3).</source>
        <translation>Número de meses incorrecto para --mois: «%1» (se espera de %2 a %3).</translation>
    </message>
    <message>
        <source>Vue inconnue pour --image : « %1 » (courbes, annorama ou affinites).</source>
        <translation>Vista desconocida para --image: «%1» (courbes, annorama o affinites).</translation>
    </message>
    <message>
        <source>Le fichier de --sortie doit finir par .png, .svg ou .pdf : « %1 ».</source>
        <translation>El archivo de --sortie debe terminar en .png, .svg o .pdf: «%1».</translation>
    </message>
    <message>
        <source>La date de naissance est postérieure à la date de calcul.</source>
        <translation>La fecha de nacimiento es posterior a la fecha del cálculo.</translation>
    </message>
    <message>
        <source>La date de calcul de Annorama est antérieure à la date de naissance : %1, %2.</source>
        <translation>La fecha de cálculo del Annorama es anterior a la fecha de nacimiento: %1, %2.</translation>
    </message>
    <message>
        <source>Cyclorelle est ouvert avec les mêmes fichiers (%1) : fermez-le avant d&apos;importer.</source>
        <translation>Cyclorelle está abierto con los mismos archivos (%1): ciérrelo antes de importar.</translation>
    </message>
    <message>
        <source>Nombre de jours incorrect pour --jours : « %1 » (de %2 à %3).</source>
        <translation>Número de días incorrecto para --jours: «%1» (de %2 a %3).</translation>
    </message>
    <message>
        <source>Aucune commande : --jours-critiques, --image, --importe, --rappels ou --synchronise (voir cyclorelle --help).</source>
        <translation>Ninguna orden: --jours-critiques, --image, --importe, --rappels o --synchronise (vea cyclorelle --help).</translation>
    </message>
    <message>
        <source>Une seule commande à la fois : --jours-critiques, --image, --importe, --rappels ou --synchronise.</source>
        <translation>Una sola orden a la vez: --jours-critiques, --image, --importe, --rappels o --synchronise.</translation>
    </message>
    <message>
        <source>la fenêtre de Cyclorelle demande une session graphique (ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini) ; sans elle, seules les options de la ligne de commande fonctionnent : -h ou --help, -v ou --version, --jours-critiques, --image, --importe, --rappels et --synchronise (voir cyclorelle --help).</source>
        <translation>la ventana de Cyclorelle necesita una sesión gráfica (no está definida ni DISPLAY ni WAYLAND_DISPLAY); sin ella, solo funcionan las opciones de la línea de órdenes: -h o --help, -v o --version, --jours-critiques, --image, --importe, --rappels y --synchronise (véase cyclorelle --help).</translation>
    </message>
    <message>
        <source>PRÉNOM</source>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <source>la personne, par son prénom, ou par l&apos;entrée entière de la liste
(« Paul né(e) le 01/02/1990 ») quand plusieurs ont ce prénom</source>
        <translation>la persona, por su nombre, o por la entrada completa de la lista
(«Paul né(e) le 01/02/1990») cuando varias tienen ese nombre</translation>
    </message>
    <message>
        <source>la seconde personne des affinités</source>
        <translation>la segunda persona de las afinidades</translation>
    </message>
    <message>
        <source>AAAA-MM</source>
        <translation>AAAA-MM</translation>
    </message>
    <message>
        <source>le premier mois (par défaut : le mois en cours)</source>
        <translation>el primer mes (por omisión: el mes actual)</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>le nombre de mois exportés, de 1 à 120 (par défaut : 12)</source>
        <translation>el número de meses exportados, de 1 a 120 (por omisión: 12)</translation>
    </message>
    <message>
        <source>AAAA</source>
        <translation>AAAA</translation>
    </message>
    <message>
        <source>l&apos;année de l&apos;Annorama (par défaut : l&apos;année en cours)</source>
        <translation>el año del Annorama (por omisión: el año actual)</translation>
    </message>
    <message>
        <source>FICHIER</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>le fichier écrit (.ics, ou .png, .svg, .pdf pour une image)</source>
        <translation>el archivo escrito (.ics, o .png, .svg, .pdf para una imagen)</translation>
    </message>
    <message>
        <source>les jours des rappels après aujourd&apos;hui, de 0 à 7</source>
        <translation>los días de los recordatorios después de hoy, de 0 a 7</translation>
    </message>
    <message>
        <source>LARGEURxHAUTEUR</source>
        <translation>ANCHOxALTO</translation>
    </message>
    <message>
        <source>la taille de l&apos;image en pixels, titre compris (par défaut : celle
de la fenêtre)</source>
        <translation>el tamaño de la imagen en píxeles, título incluido (por omisión:
el de la ventana)</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>avec --synchronise : l&apos;adresse du serveur CardDAV</source>
        <translation>con --synchronise: la dirección del servidor CardDAV</translation>
    </message>
    <message>
        <source>NOM</source>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <source>avec --synchronise : le nom du compte sur ce serveur</source>
        <translation>con --synchronise: el nombre de la cuenta en ese servidor</translation>
    </message>
    <message>
        <source>avec --synchronise : le fichier du mot de passe</source>
        <translation>con --synchronise: el archivo de la contraseña</translation>
    </message>
    <message>
        <source>Utilisation : cyclorelle [OPTION...]
Sans option, Cyclorelle ouvre sa fenêtre. Avec une des commandes ci-dessous, il travaille sans
fenêtre (et sans écran) sur les mêmes fichiers des personnes et des réglages que la fenêtre.</source>
        <translation>Uso: cyclorelle [OPCIÓN...]
Sin opciones, Cyclorelle abre su ventana. Con una de las órdenes siguientes, trabaja sin ventana
(y sin pantalla) con los mismos archivos de personas y de configuración que la ventana.</translation>
    </message>
    <message>
        <source>Commandes :</source>
        <translation>Órdenes:</translation>
    </message>
    <message>
        <source>Options :</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Exemples :</source>
        <translation>Ejemplos:</translation>
    </message>
    <message>
        <source>État de sortie : 0 si tout s&apos;est bien passé, 1 si un fichier n&apos;a pu être lu ou écrit (ou, pour
--rappels, si le bureau n&apos;a pas de service de notification ; pour --synchronise, si le serveur
est injoignable ou refuse le compte), 2 pour une option, un nom, un
mois ou une année incorrects, 3 si --synchronise retirerait des personnes sans
--accepte-retraits. En cas d&apos;erreur, rien n&apos;est écrit.</source>
        <translation>Estado de salida: 0 si todo ha ido bien, 1 si no se ha podido leer o escribir un archivo (o, para
--rappels, si el escritorio no tiene servicio de notificaciones; para --synchronise, si el
servidor no está accesible o rechaza la cuenta), 2 para una opción, un nombre,
un mes o un año incorrectos, 3 si --synchronise quitaría personas sin
--accepte-retraits. En caso de error, no se escribe nada.</translation>
    </message>
    <message>
        <source>exporte les jours critiques d&apos;une personne dans un calendrier
iCalendar (.ics) ; avec --personne, --depuis, --mois, --sortie</source>
        <translation>exporta los días críticos de una persona a un calendario
iCalendar (.ics); con --personne, --depuis, --mois, --sortie</translation>
    </message>
    <message>
        <source>cyclorelle --jours-critiques --personne Paul --depuis 2025-01 --mois 12 --sortie paul.ics</source>
        <translation>cyclorelle --jours-critiques --personne Paul --depuis 2025-01 --mois 12 --sortie paul.ics</translation>
    </message>
    <message>
        <source>VUE</source>
        <translation>VISTA</translation>
    </message>
    <message>
        <source>enregistre l&apos;image d&apos;une vue en PNG, SVG ou PDF (selon le suffixe
de --sortie) ; VUE est :</source>
        <translation>guarda la imagen de una vista en PNG, SVG o PDF (según la extensión
de --sortie); VISTA es:</translation>
    </message>
    <message>
        <source>les courbes d&apos;un mois (--personne, --depuis)</source>
        <translation>las curvas de un mes (--personne, --depuis)</translation>
    </message>
    <message>
        <source>cyclorelle --image courbes --personne Paul --depuis 2025-03 --sortie mars.svg</source>
        <translation>cyclorelle --image courbes --personne Paul --depuis 2025-03 --sortie marzo.svg</translation>
    </message>
    <message>
        <source>l&apos;année (--personne, --annee ; avec les poids et
l&apos;échelle du fichier des réglages)</source>
        <translation>el año (--personne, --annee; con los pesos y
la escala del archivo de configuración)</translation>
    </message>
    <message>
        <source>cyclorelle --image annorama --personne Paul --annee 2025 --sortie annee.png</source>
        <translation>cyclorelle --image annorama --personne Paul --annee 2025 --sortie anio.png</translation>
    </message>
    <message>
        <source>les affinités de deux personnes (--personne, --avec)</source>
        <translation>las afinidades de dos personas (--personne, --avec)</translation>
    </message>
    <message>
        <source>cyclorelle --image affinites --personne Paul --avec Julie --sortie affinites.pdf</source>
        <translation>cyclorelle --image affinites --personne Paul --avec Julie --sortie afinidades.pdf</translation>
    </message>
    <message>
        <source>ajoute les personnes d&apos;un fichier de contacts vCard (.vcf) ou
CSV (.csv) à la liste des prénoms</source>
        <translation>añade las personas de un archivo de contactos vCard (.vcf) o
CSV (.csv) a la lista de nombres</translation>
    </message>
    <message>
        <source>cyclorelle --importe contacts.vcf</source>
        <translation>cyclorelle --importe contactos.vcf</translation>
    </message>
    <message>
        <source>envoie une notification du bureau des jours critiques des
personnes suivies (menu Options, Rappels), d&apos;aujourd&apos;hui aux
jours choisis ; avec --personne (plusieurs fois) et --jours,
d&apos;autres personnes ou un autre nombre de jours ; met aussi à
jour les calendriers tenus (Rappels, Tenir un calendrier à jour)</source>
        <translation>envía una notificación del escritorio con los días críticos de
las personas seguidas (menú Opciones, Recordatorios), de hoy a
los días elegidos; con --personne (varias veces) y --jours,
otras personas u otro número de días; también actualiza los
calendarios mantenidos (Recordatorios, Mantener un calendario
actualizado)</translation>
    </message>
    <message>
        <source>cyclorelle --rappels --personne Paul --personne Julie --jours 3</source>
        <translation>cyclorelle --rappels --personne Paul --personne Julie --jours 3</translation>
    </message>
    <message>
        <source>synchronise la liste des prénoms avec le carnet d&apos;adresses du
serveur (CardDAV) du compte réglé, ou de --serveur URL et
--utilisateur NOM ; le mot de passe est lu dans le fichier de
--mot-de-passe-fichier, lisible par vous seul ; avec
--accepte-retraits, retire les personnes (plus de 10) que la
fenêtre demanderait de retirer</source>
        <translation>sincroniza la lista de nombres con la libreta de direcciones del
servidor (CardDAV) de la cuenta configurada, o de --serveur URL y
--utilisateur NOMBRE; la contraseña se lee del archivo de
--mot-de-passe-fichier, legible solo por usted; con
--accepte-retraits, quita las personas (más de 10) que la
ventana preguntaría si quitar</translation>
    </message>
    <message>
        <source>cyclorelle --synchronise --serveur https://dav.exemple.fr --utilisateur paul --mot-de-passe-fichier ~/.mdp</source>
        <translation>cyclorelle --synchronise --serveur https://dav.ejemplo.es --utilisateur paul --mot-de-passe-fichier ~/.pw</translation>
    </message>
    <message>
        <source>affiche cette aide et termine</source>
        <translation>muestra esta ayuda y termina</translation>
    </message>
    <message>
        <source>affiche la version et termine</source>
        <translation>muestra la versión y termina</translation>
    </message>
</context>
<context>
    <name>cyc::ListePersonnes</name>
    <message>
        <source>Aucun prénom  n&apos;est sélectionné dans la liste des prénoms,<byte value="xd"/>
ou cette liste est vide...</source>
        <translation>No hay ningún nombre seleccionado en la lista de nombres,<byte value="xd"/>
o la lista está vacía...</translation>
    </message>
</context>
<context>
    <name>cyc::MaskEdit</name>
    <message>
        <source>Valeur d&apos;entrée incorrecte. Utiliser Echap pour abandonner les modifications</source>
        <translation>Valor de entrada incorrecto. Pulse Esc para descartar los cambios</translation>
    </message>
</context>
<context>
    <name>cyc::Messages</name>
    <message>
        <source>&amp;Oui</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Non</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>cyc::ModuleReseau</name>
    <message>
        <source>le module réseau de Cyclorelle est introuvable ou illisible (%1)</source>
        <translation>el módulo de red de Cyclorelle no se encuentra o no se puede leer (%1)</translation>
    </message>
    <message>
        <source>le module réseau de Cyclorelle n&apos;est pas celui de ce programme (%1)</source>
        <translation>el módulo de red de Cyclorelle no corresponde a este programa (%1)</translation>
    </message>
</context>
<context>
    <name>cyc::Modules</name>
    <message>
        <source>Le module %1 est introuvable à côté du programme.</source>
        <translation>No se encuentra el módulo %1 junto al programa.</translation>
    </message>
    <message>
        <source>Le module %1 n&apos;a pas pu être chargé : %2</source>
        <translation>No se ha podido cargar el módulo %1: %2</translation>
    </message>
    <message>
        <source>Le module d&apos;impression ne correspond pas à cette version du programme.</source>
        <translation>El módulo de impresión no corresponde a esta versión del programa.</translation>
    </message>
</context>
<context>
    <name>cyc::Multistatus</name>
    <message>
        <source>le serveur a envoyé une déclaration de type de document, refusée</source>
        <translation>el servidor ha enviado una declaración de tipo de documento, que se rechaza</translation>
    </message>
    <message>
        <source>la réponse du serveur n&apos;est pas une liste WebDAV</source>
        <translation>la respuesta del servidor no es una lista WebDAV</translation>
    </message>
    <message>
        <source>la réponse du serveur est illisible (%1)</source>
        <translation>la respuesta del servidor no se puede leer (%1)</translation>
    </message>
</context>
<context>
    <name>cyc::Nompas</name>
    <message>
        <source>Vos biorythmes, jour après jour</source>
        <translation>Sus biorritmos, día a día</translation>
    </message>
</context>
<context>
    <name>cyc::Notification</name>
    <message>
        <source>Aucun bus de session n&apos;est disponible : les notifications du bureau ne peuvent pas être envoyées.</source>
        <translation>No hay ningún bus de sesión disponible: no se pueden enviar notificaciones del escritorio.</translation>
    </message>
    <message>
        <source>Le service de notification du bureau ne répond pas (%1).</source>
        <translation>El servicio de notificaciones del escritorio no responde (%1).</translation>
    </message>
</context>
<context>
    <name>cyc::PageAffinites</name>
    <message>
        <source>Biorythmes - Affinités</source>
        <translation>Biorritmos - Afinidades</translation>
    </message>
    <message>
        <source>Affinités de base :</source>
        <translation>Afinidades básicas:</translation>
    </message>
    <message>
        <source>Prénoms :</source>
        <translation>Nombres:</translation>
    </message>
    <message>
        <source>Affinités couplées :</source>
        <translation>Afinidades combinadas:</translation>
    </message>
    <message>
        <source>Physique :</source>
        <translation>Física:</translation>
    </message>
    <message>
        <source>Emotionnelle :</source>
        <translation>Emocional:</translation>
    </message>
    <message>
        <source>Intellectuelle :</source>
        <translation>Intelectual:</translation>
    </message>
    <message>
        <source>Moyenne :</source>
        <translation>Media:</translation>
    </message>
    <message>
        <source>Physique + Emotionnelle :</source>
        <translation>Física + Emocional:</translation>
    </message>
    <message>
        <source>Physique + Intellectuelle :</source>
        <translation>Física + Intelectual:</translation>
    </message>
    <message>
        <source>Emotionnelle + Intellectuelle :</source>
        <translation>Emocional + Intelectual:</translation>
    </message>
</context>
<context>
    <name>cyc::PageAnnee</name>
    <message>
        <source>Prénom absent ou vide.</source>
        <translation>Nombre ausente o vacío.</translation>
    </message>
</context>
<context>
    <name>cyc::PageCourbes</name>
    <message>
        <source>____  Physique</source>
        <translation>____  Física</translation>
    </message>
    <message>
        <source>____  Emotionnelle</source>
        <translation>____  Emocional</translation>
    </message>
    <message>
        <source>____  Intellectuelle</source>
        <translation>____  Intelectual</translation>
    </message>
</context>
<context>
    <name>cyc::Personne</name>
    <message>
        <source>dd/MM/yyyy</source>
        <comment>a birth date as shown, always with a four-digit year</comment>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>%1 né(e) le %2</source>
        <extracomment>%1 the first name, %2 the birth date</extracomment>
        <translation>%1, nacido/a el %2</translation>
    </message>
</context>
<context>
    <name>cyc::Rappels</name>
    <message>
        <source>Jours critiques</source>
        <translation>Días críticos</translation>
    </message>
    <message>
        <source>%1 %2 : %3 — %4</source>
        <extracomment>%1 the day of the week, %2 its date (day and month), %3 the first name, %4 the critical cycles</extracomment>
        <translation>%1 %2: %3 — %4</translation>
    </message>
    <message>
        <source>dd/MM</source>
        <comment>day and month of a reminder line</comment>
        <translation>dd/MM</translation>
    </message>
</context>
<context>
    <name>cyc::RapportSynchro</name>
    <message>
        <source>Recherche du carnet d&apos;adresses</source>
        <translation>Búsqueda de la libreta de direcciones</translation>
    </message>
    <message>
        <source>Lecture des cartes : %1</source>
        <translation>Lectura de las tarjetas: %1</translation>
    </message>
    <message>
        <source>Écriture des cartes : %1 / %2</source>
        <translation>Escritura de las tarjetas: %1 / %2</translation>
    </message>
    <message>
        <source>Lecture du calendrier</source>
        <translation>Lectura del calendario</translation>
    </message>
    <message>
        <source>Publication du calendrier : %1 / %2</source>
        <translation>Publicación del calendario: %1 / %2</translation>
    </message>
    <message>
        <source>Ajoutée ici : %1</source>
        <translation>Añadida aquí: %1</translation>
    </message>
    <message>
        <source>Modifiée ici : %1 devient %2</source>
        <translation>Modificada aquí: %1 pasa a ser %2</translation>
    </message>
    <message>
        <source>Retirée ici, sa carte ayant été supprimée sur le serveur : %1 (copie datée : %2)</source>
        <translation>Quitada aquí, porque su tarjeta se borró en el servidor: %1 (copia fechada: %2)</translation>
    </message>
    <message>
        <source>Carte créée sur le serveur : %1</source>
        <translation>Tarjeta creada en el servidor: %1</translation>
    </message>
    <message>
        <source>Carte modifiée sur le serveur : %1</source>
        <translation>Tarjeta modificada en el servidor: %1</translation>
    </message>
    <message>
        <source>Carte supprimée du serveur : %1</source>
        <translation>Tarjeta borrada del servidor: %1</translation>
    </message>
    <message>
        <source>Calendrier : %1 événement(s) publié(s), %2 retiré(s).</source>
        <translation>Calendario: eventos publicados: %1, quitados: %2.</translation>
    </message>
    <message>
        <source>Retirée ici, exclue sur un autre appareil : %1 (copie datée : %2)</source>
        <translation>Quitada aquí, excluida en otro dispositivo: %1 (copia fechada: %2)</translation>
    </message>
    <message>
        <source>Exclue sur chaque appareil, sa carte gardée sur le serveur : %1</source>
        <translation>Excluida en todos los dispositivos, su tarjeta se conserva en el servidor: %1</translation>
    </message>
    <message>
        <source>Rétablie sur chaque appareil : %1</source>
        <translation>Restablecida en todos los dispositivos: %1</translation>
    </message>
</context>
<context>
    <name>cyc::RegistrePersonnes</name>
    <message>
        <source>Impossible d&apos;ouvrir le fichier %1.</source>
        <translation>No se puede abrir el archivo %1.</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer la liste des personnes dans %1.<byte value="xd"/>
La modification est gardée dans la fenêtre ; elle sera enregistrée dès que possible (à la prochaine modification ou en quittant).</source>
        <translation>No se puede guardar la lista de personas en %1.<byte value="xd"/>
El cambio se conserva en la ventana; se guardará en cuanto sea posible (en el próximo cambio o al salir).</translation>
    </message>
    <message>
        <source>Le fichier des personnes %1 n&apos;a pas pu être lu au démarrage ; il a été laissé tel quel.</source>
        <translation>No se ha podido leer el archivo de personas %1 al iniciar; se ha dejado tal cual.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
La liste de cette session a été enregistrée dans %1.</source>
        <translation><byte value="xd"/>
La lista de esta sesión se ha guardado en %1.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
La liste de cette session n&apos;a pas pu être enregistrée dans %1.</source>
        <translation><byte value="xd"/>
No se ha podido guardar la lista de esta sesión en %1.</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer la liste des personnes dans %1.<byte value="xd"/>
Le fichier précédent a été conservé.</source>
        <translation>No se puede guardar la lista de personas en %1.<byte value="xd"/>
Se ha conservado el archivo anterior.</translation>
    </message>
    <message>
        <source>le fichier %1 est illisible</source>
        <translation>el archivo %1 no se puede leer</translation>
    </message>
</context>
<context>
    <name>cyc::SynchroAutomatique</name>
    <message>
        <source>le mot de passe n&apos;est pas connu : donnez-le dans Fichier, Synchronisation</source>
        <translation>la contraseña no se conoce: indíquela en Archivo, Sincronización</translation>
    </message>
</context>
<context>
    <name>cyc::Synchronisation</name>
    <message>
        <source>%1 changement(s) dans la liste des prénoms, %2 sur le serveur.</source>
        <translation>Cambios en la lista de nombres: %1, en el servidor: %2.</translation>
    </message>
    <message>
        <source>%1 : modifiée des deux côtés, les deux versions sont gardées.</source>
        <translation>%1: modificada en ambos lados, se conservan las dos versiones.</translation>
    </message>
    <message>
        <source>%1 : laissée sur le serveur (%2).</source>
        <translation>%1: se deja en el servidor (%2).</translation>
    </message>
</context>
<context>
    <name>cyc::Synchroniseur</name>
    <message>
        <source>
La liste d&apos;avant est gardée dans %1.</source>
        <translation>
La lista anterior se guarda en %1.</translation>
    </message>
    <message>
        <source>le serveur renvoie vers une autre adresse (%1), refusée</source>
        <translation>el servidor remite a otra dirección (%1), que se rechaza</translation>
    </message>
    <message>
        <source>le serveur redirige sans fin</source>
        <translation>el servidor redirige sin fin</translation>
    </message>
    <message>
        <source>le serveur redirige vers une autre adresse (%1), refusée</source>
        <translation>el servidor redirige a otra dirección (%1), que se rechaza</translation>
    </message>
    <message>
        <source>le serveur a répondu %1</source>
        <translation>el servidor ha respondido %1</translation>
    </message>
    <message>
        <source>le serveur refuse l&apos;accès (%1)</source>
        <translation>el servidor deniega el acceso (%1)</translation>
    </message>
    <message>
        <source>le serveur a répondu par une erreur %1 (%2)</source>
        <translation>el servidor ha respondido con un error %1 (%2)</translation>
    </message>
    <message>
        <source>réponse inattendue du serveur : %1 (%2)</source>
        <translation>respuesta inesperada del servidor: %1 (%2)</translation>
    </message>
    <message>
        <source> (recherche du compte)</source>
        <translation> (búsqueda de la cuenta)</translation>
    </message>
    <message>
        <source>le serveur ne donne pas le dossier de l&apos;utilisateur (current-user-principal)</source>
        <translation>el servidor no indica la carpeta del usuario (current-user-principal)</translation>
    </message>
    <message>
        <source>recherche des carnets d&apos;adresses</source>
        <translation>búsqueda de las libretas de direcciones</translation>
    </message>
    <message>
        <source>recherche des calendriers</source>
        <translation>búsqueda de los calendarios</translation>
    </message>
    <message>
        <source>le serveur n&apos;a pas de carnet d&apos;adresses pour ce compte (CardDAV)</source>
        <translation>el servidor no tiene libreta de direcciones para esta cuenta (CardDAV)</translation>
    </message>
    <message>
        <source>le serveur n&apos;a pas de calendrier pour ce compte (CalDAV)</source>
        <translation>el servidor no tiene calendario para esta cuenta (CalDAV)</translation>
    </message>
    <message>
        <source>liste des carnets d&apos;adresses</source>
        <translation>lista de las libretas de direcciones</translation>
    </message>
    <message>
        <source>liste des calendriers</source>
        <translation>lista de los calendarios</translation>
    </message>
    <message>
        <source>création du carnet d&apos;adresses</source>
        <translation>creación de la libreta de direcciones</translation>
    </message>
    <message>
        <source>liste des cartes</source>
        <translation>lista de las tarjetas</translation>
    </message>
    <message>
        <source>lecture des cartes</source>
        <translation>lectura de las tarjetas</translation>
    </message>
    <message>
        <source>écriture d&apos;une carte</source>
        <translation>escritura de una tarjeta</translation>
    </message>
    <message>
        <source>création du calendrier</source>
        <translation>creación del calendario</translation>
    </message>
    <message>
        <source>liste du calendrier</source>
        <translation>lista del calendario</translation>
    </message>
    <message>
        <source>écriture du calendrier</source>
        <translation>escritura del calendario</translation>
    </message>
    <message>
        <source>le calendrier change sur le serveur pendant la synchronisation ; réessayez plus tard</source>
        <translation>el calendario cambia en el servidor durante la sincronización; vuelva a intentarlo más tarde</translation>
    </message>
    <message>
        <source>impossible d&apos;écrire %1 (%2)</source>
        <translation>no se puede escribir %1 (%2)</translation>
    </message>
    <message>
        <source>le serveur ne répond pas comme un serveur de contacts</source>
        <translation>el servidor no responde como un servidor de contactos</translation>
    </message>
    <message>
        <source>le fichier %1 est illisible ; mettez-le de côté pour repartir de zéro (les personnes et les cartes égales seront reliées)</source>
        <translation>el archivo %1 no se puede leer; apártelo para empezar de cero (las personas y tarjetas iguales se enlazarán)</translation>
    </message>
    <message>
        <source>la synchronisation retirerait %1 personnes de la liste des prénoms ; rien n&apos;a été fait</source>
        <translation>la sincronización eliminaría %1 personas de la lista de nombres; no se ha hecho nada</translation>
    </message>
    <message>
        <source>les cartes changent sur le serveur pendant la synchronisation ; réessayez plus tard</source>
        <translation>las tarjetas cambian en el servidor durante la sincronización; vuelva a intentarlo más tarde</translation>
    </message>
    <message>
        <source>impossible de garder une copie de %1</source>
        <translation>no se puede guardar una copia de %1</translation>
    </message>
    <message>
        <source>impossible d&apos;enregistrer la liste des prénoms (%1)</source>
        <translation>no se puede guardar la lista de nombres (%1)</translation>
    </message>
    <message>
        <source>le carnet d&apos;adresses n&apos;existe plus sur le serveur</source>
        <translation>la libreta de direcciones ya no existe en el servidor</translation>
    </message>
</context>
<context>
    <name>cyc::Transport</name>
    <message>
        <source>l&apos;adresse du serveur est incorrecte</source>
        <translation>la dirección del servidor es incorrecta</translation>
    </message>
    <message>
        <source>l&apos;adresse du serveur ne doit contenir ni nom ni mot de passe (donnez-les à part)</source>
        <translation>la dirección del servidor no debe contener nombre ni contraseña (indíquelos aparte)</translation>
    </message>
    <message>
        <source>une adresse http n&apos;est acceptée que vers cette machine : employez https</source>
        <translation>una dirección http solo se acepta hacia este equipo: use https</translation>
    </message>
    <message>
        <source>l&apos;adresse du serveur doit commencer par https://</source>
        <translation>la dirección del servidor debe empezar por https://</translation>
    </message>
    <message>
        <source>le serveur refuse le nom d&apos;utilisateur ou le mot de passe</source>
        <translation>el servidor rechaza el nombre de usuario o la contraseña</translation>
    </message>
</context>
<context>
    <name>cyc::TransportReseau</name>
    <message>
        <source>le certificat du serveur vient d&apos;une autorité inconnue de cette machine</source>
        <translation>el certificado del servidor procede de una autoridad desconocida para este equipo</translation>
    </message>
    <message>
        <source>le certificat du serveur a expiré</source>
        <translation>el certificado del servidor ha caducado</translation>
    </message>
    <message>
        <source>le certificat du serveur n&apos;est pas encore valable</source>
        <translation>el certificado del servidor aún no es válido</translation>
    </message>
    <message>
        <source>le certificat du serveur est celui d&apos;un autre nom</source>
        <translation>el certificado del servidor corresponde a otro nombre</translation>
    </message>
    <message>
        <source>le certificat du serveur a été révoqué</source>
        <translation>el certificado del servidor ha sido revocado</translation>
    </message>
    <message>
        <source>le certificat du serveur est refusé (%1)</source>
        <translation>el certificado del servidor se rechaza (%1)</translation>
    </message>
    <message>
        <source>échec de la négociation TLS</source>
        <translation>fallo en la negociación TLS</translation>
    </message>
    <message>
        <source>adresse refusée : %1 n&apos;est pas le serveur du compte</source>
        <translation>dirección rechazada: %1 no es el servidor de la cuenta</translation>
    </message>
    <message>
        <source>le serveur n&apos;a pas répondu en %1 s</source>
        <translation>el servidor no ha respondido en %1 s</translation>
    </message>
    <message>
        <source>synchronisation annulée</source>
        <translation>sincronización cancelada</translation>
    </message>
    <message>
        <source>la réponse du serveur dépasse %1 Mo</source>
        <translation>la respuesta del servidor supera %1 MB</translation>
    </message>
    <message>
        <source>le serveur %1 refuse la connexion (est-il arrêté ?)</source>
        <translation>el servidor %1 rechaza la conexión (¿está detenido?)</translation>
    </message>
    <message>
        <source>le serveur %1 est introuvable</source>
        <translation>no se encuentra el servidor %1</translation>
    </message>
    <message>
        <source>le serveur %1 a fermé la connexion</source>
        <translation>el servidor %1 ha cerrado la conexión</translation>
    </message>
    <message>
        <source>le serveur %1 n&apos;a pas répondu</source>
        <translation>el servidor %1 no ha respondido</translation>
    </message>
    <message>
        <source>échec de la connexion à %1 (%2)</source>
        <translation>fallo en la conexión con %1 (%2)</translation>
    </message>
</context>
<context>
    <name>cyc::VerificationPersonne</name>
    <message>
        <source>La zone prénom est vide.</source>
        <translation>El campo del nombre está vacío.</translation>
    </message>
    <message>
        <source>Le prénom dépasse %1 caractères.</source>
        <translation>El nombre supera los %1 caracteres.</translation>
    </message>
    <message>
        <source>Le prénom contient un caractère que le fichier des personnes ne peut pas enregistrer.</source>
        <translation>El nombre contiene un carácter que el archivo de personas no puede guardar.</translation>
    </message>
    <message>
        <source>La date est erronée ou absente.</source>
        <translation>La fecha es incorrecta o falta.</translation>
    </message>
    <message>
        <source>Cette entrée existe déjà.</source>
        <translation>Esta entrada ya existe.</translation>
    </message>
</context>
</TS>

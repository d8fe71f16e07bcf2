<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
<context>
    <name>cyc::Affinites</name>
    <message>
        <source>&apos;%1&apos; n&apos;est pas une date correcte</source>
        <translation>&apos;%1&apos; is not a valid date</translation>
    </message>
</context>
<context>
    <name>cyc::Aide</name>
    <message>
        <source>Cyclorelle - Aide</source>
        <translation>Cyclorelle - Help</translation>
    </message>
    <message>
        <source>Page d&apos;aide</source>
        <translation>Help page</translation>
    </message>
    <message>
        <source>&amp;Sommaire</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>&amp;Précédent</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>S&amp;uivant</source>
        <translation>&amp;Forward</translation>
    </message>
    <message>
        <source>Cyclorelle - Aide - </source>
        <translation>Cyclorelle - Help - </translation>
    </message>
</context>
<context>
    <name>cyc::Annee</name>
    <message>
        <source>Annorama de %1 pour l&apos;année %2</source>
        <translation>Annorama of %1 for %2</translation>
    </message>
</context>
<context>
    <name>cyc::Application</name>
    <message>
        <source>Cyclorelle est déjà ouvert avec les mêmes fichiers (%1), et sa fenêtre ne répond pas.<byte value="xd"/>
Fermez l&apos;autre fenêtre de Cyclorelle, ou attendez qu&apos;elle ait fini de se fermer, puis relancez Cyclorelle. Ce second lancement s&apos;arrête sans rien modifier.</source>
        <translation>Cyclorelle is already open with the same files (%1), and its window does not respond.<byte value="xd"/>
Close the other Cyclorelle window, or wait until it has finished closing, then start Cyclorelle again. This second start stops without changing anything.</translation>
    </message>
</context>
<context>
    <name>cyc::CalendriersSuivis</name>
    <message>
        <source>Impossible de créer le dossier des calendriers %1.</source>
        <translation>Cannot create the calendars folder %1.</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le calendrier %1 : %2</source>
        <translation>Cannot write the calendar %1: %2</translation>
    </message>
    <message>
        <source>Impossible de supprimer le calendrier %1 : %2</source>
        <translation>Cannot delete the calendar %1: %2</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier %1 : %2</source>
        <translation>Cannot write the file %1: %2</translation>
    </message>
</context>
<context>
    <name>cyc::CoffreKeychain</name>
    <message>
        <source>le bureau n&apos;a pas de service de secrets (trousseau) pour garder le mot de passe</source>
        <translation>the desktop has no secret service (keyring) to keep the password</translation>
    </message>
    <message>
        <source>le trousseau du bureau refuse l&apos;accès au mot de passe</source>
        <translation>the desktop&apos;s keyring denies access to the password</translation>
    </message>
    <message>
        <source>le trousseau du bureau a échoué (%1)</source>
        <translation>the desktop&apos;s keyring failed (%1)</translation>
    </message>
</context>
<context>
    <name>cyc::CommandeSynchro</name>
    <message>
        <source>le fichier du mot de passe %1 est introuvable</source>
        <translation>the password file %1 cannot be found</translation>
    </message>
    <message>
        <source>le fichier du mot de passe %1 est lisible par d&apos;autres que vous : chmod 600 %1</source>
        <translation>the password file %1 can be read by others than you: chmod 600 %1</translation>
    </message>
    <message>
        <source>le fichier du mot de passe %1 est illisible</source>
        <translation>the password file %1 cannot be read</translation>
    </message>
    <message>
        <source>le fichier du mot de passe %1 est vide</source>
        <translation>the password file %1 is empty</translation>
    </message>
    <message>
        <source>aucun compte de synchronisation : donnez --serveur et --utilisateur (ou réglez-le dans Fichier, Synchronisation)</source>
        <translation>no synchronisation account: give --serveur and --utilisateur (or set one up in File, Synchronisation)</translation>
    </message>
    <message>
        <source>la synchronisation demande un nom d&apos;utilisateur (--utilisateur)</source>
        <translation>the synchronisation needs a user name (--utilisateur)</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Cyclorelle est ouvert avec les mêmes fichiers (%1) : fermez-le avant de synchroniser.</source>
        <translation>Cyclorelle is open with the same files (%1): close it before synchronising.</translation>
    </message>
    <message>
        <source>Synchronisation impossible : %1.</source>
        <translation>Cannot synchronise: %1.</translation>
    </message>
    <message>
        <source>Synchronisation impossible : le trousseau du bureau n&apos;a pas de mot de passe pour ce compte ; donnez --mot-de-passe-fichier FICHIER.</source>
        <translation>Cannot synchronise: the desktop&apos;s keyring has no password for this account; give --mot-de-passe-fichier FILE.</translation>
    </message>
    <message>
        <source>Synchronisation impossible : %1 ; donnez --mot-de-passe-fichier FICHIER.</source>
        <translation>Cannot synchronise: %1; give --mot-de-passe-fichier FILE.</translation>
    </message>
    <message>
        <source>la synchronisation retirerait %1 personnes de la liste des prénoms ; rien n&apos;a été retiré. Pour les retirer (la liste d&apos;avant sera gardée dans une copie datée) : cyclorelle --synchronise --accepte-retraits</source>
        <translation>the synchronisation would remove %1 persons from the list of first names; nothing was removed. To remove them (the list before is kept in a dated copy): cyclorelle --synchronise --accepte-retraits</translation>
    </message>
</context>
<context>
    <name>cyc::ContactLu</name>
    <message>
        <source>sans date de naissance</source>
        <translation>no date of birth</translation>
    </message>
    <message>
        <source>sans année de naissance</source>
        <translation>no year of birth</translation>
    </message>
    <message>
        <source>sans prénom</source>
        <translation>no first name</translation>
    </message>
    <message>
        <source>date de naissance illisible (%1)</source>
        <translation>unreadable date of birth (%1)</translation>
    </message>
    <message>
        <source>Le fichier n&apos;est ni un fichier vCard ni un tableau CSV de contacts.</source>
        <translation>The file is neither a vCard file nor a CSV table of contacts.</translation>
    </message>
    <message>
        <source>Le fichier ne contient aucun contact.</source>
        <translation>The file contains no contacts.</translation>
    </message>
    <message>
        <source>(sans nom)</source>
        <translation>(no name)</translation>
    </message>
</context>
<context>
    <name>cyc::Contacts</name>
    <message>
        <source>Aucune personne n&apos;a été ajoutée.</source>
        <translation>No person was added.</translation>
    </message>
    <message>
        <source>1 personne ajoutée.</source>
        <translation>1 person added.</translation>
    </message>
    <message>
        <source>%1 personnes ajoutées.</source>
        <translation>%1 people added.</translation>
    </message>
    <message>
        <source>1 contact ignoré :</source>
        <translation>1 contact skipped:</translation>
    </message>
    <message>
        <source>%1 contacts ignorés :</source>
        <translation>%1 contacts skipped:</translation>
    </message>
</context>
<context>
    <name>cyc::ContactsExclus</name>
    <message>
        <source>Contacts e&amp;xclus :</source>
        <translation>E&amp;xcluded contacts:</translation>
    </message>
    <message>
        <source>Contacts exclus</source>
        <translation>Excluded contacts</translation>
    </message>
    <message>
        <source>Retirés de la liste des prénoms sur un appareil ; leur carte reste sur le serveur</source>
        <translation>Removed from the list of first names on a device; their card stays on the server</translation>
    </message>
    <message>
        <source>Réta&amp;blir</source>
        <translation>R&amp;estore</translation>
    </message>
    <message>
        <source>Rétablir le contact exclu</source>
        <translation>Restore the excluded contact</translation>
    </message>
    <message>
        <source>Remet la personne dans la liste des prénoms, ici puis sur chaque appareil à sa prochaine synchronisation</source>
        <translation>Puts the person back in the list of first names, here and then on each device at its next synchronisation</translation>
    </message>
    <message>
        <source>%1 (rétabli à la prochaine synchronisation)</source>
        <translation>%1 (restored at the next synchronisation)</translation>
    </message>
    <message>
        <source>Le contact n&apos;a pas pu être rétabli : %1.</source>
        <translation>The contact could not be restored: %1.</translation>
    </message>
</context>
<context>
    <name>cyc::Courbes</name>
    <message>
        <source>Biorythme de %1 né(e) le %2 pour le mois %3</source>
        <translation>Biorhythm of %1, born %2, for %3</translation>
    </message>
    <message>
        <source>____  Physique</source>
        <translation>____  Physical</translation>
    </message>
    <message>
        <source>____  Emotionnelle</source>
        <translation>____  Emotional</translation>
    </message>
    <message>
        <source>____  Intellectuelle</source>
        <translation>____  Intellectual</translation>
    </message>
</context>
<context>
    <name>cyc::Csv</name>
    <message>
        <source>Le tableau n&apos;a pas de colonne de prénom et de date de naissance.</source>
        <translation>The table has no first name and date of birth columns.</translation>
    </message>
</context>
<context>
    <name>cyc::Cycles</name>
    <message>
        <source>Courbe physique : jour critique.</source>
        <translation>Physical curve: critical day.</translation>
    </message>
    <message>
        <source>Courbe physique : position haute.</source>
        <translation>Physical curve: high phase.</translation>
    </message>
    <message>
        <source>Courbe physique : position basse.</source>
        <translation>Physical curve: low phase.</translation>
    </message>
    <message>
        <source>Courbe émotionnelle : jour critique.</source>
        <translation>Emotional curve: critical day.</translation>
    </message>
    <message>
        <source>Courbe émotionnelle : position haute.</source>
        <translation>Emotional curve: high phase.</translation>
    </message>
    <message>
        <source>Courbe émotionnelle : position basse.</source>
        <translation>Emotional curve: low phase.</translation>
    </message>
    <message>
        <source>Courbe intellectuelle : jour critique.</source>
        <translation>Intellectual curve: critical day.</translation>
    </message>
    <message>
        <source>Courbe intellectuelle : position haute.</source>
        <translation>Intellectual curve: high phase.</translation>
    </message>
    <message>
        <source>Courbe intellectuelle : position basse.</source>
        <translation>Intellectual curve: low phase.</translation>
    </message>
</context>
<context>
    <name>cyc::DemarrageSession</name>
    <message>
        <source>Impossible de créer le dossier %1.</source>
        <translation>Cannot create the folder %1.</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier %1 : %2</source>
        <translation>Cannot write the file %1: %2</translation>
    </message>
    <message>
        <source>Impossible de supprimer le fichier %1.</source>
        <translation>Cannot delete the file %1.</translation>
    </message>
</context>
<context>
    <name>cyc::DialogueAPropos</name>
    <message>
        <source>Cyclorelle 2.00, libre, décembre 2026.</source>
        <translation>Cyclorelle 2.00, free software, December 2026.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Calendrier</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le navigateur.</source>
        <translation>Cannot open the web browser.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir la messagerie.</source>
        <translation>Cannot open the mail program.</translation>
    </message>
</context>
<context>
    <name>cyc::DialogueAjout</name>
    <message>
        <source>Cyclorelle - Ajouter</source>
        <translation>Cyclorelle - Add</translation>
    </message>
    <message>
        <source>Ajouter à la liste</source>
        <translation>Add to the list</translation>
    </message>
</context>
<context>
    <name>cyc::DialogueJoursCritiques</name>
    <message>
        <source>Calendrier iCalendar (*.ics)</source>
        <translation>iCalendar calendar (*.ics)</translation>
    </message>
    <message>
        <source>%1 existe déjà.<byte value="xd"/>
Voulez-vous l&apos;écraser ?</source>
        <translation>%1 already exists.<byte value="xd"/>
Do you want to replace it?</translation>
    </message>
    <message>
        <source>Cyclorelle - Exporter les jours critiques</source>
        <translation>Cyclorelle - Export Critical Days</translation>
    </message>
    <message>
        <source>&amp;Parcourir...</source>
        <translation>&amp;Browse...</translation>
    </message>
    <message>
        <source>&amp;Exporter</source>
        <translation>&amp;Export</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Premier mois (mois, année) :</source>
        <translation>First month (month, year):</translation>
    </message>
    <message>
        <source>Nombre de mois :</source>
        <translation>Number of months:</translation>
    </message>
    <message>
        <source>Fichier :</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Exporter les jours critiques</source>
        <translation>Export Critical Days</translation>
    </message>
    <message>
        <source>Aucun nom de fichier n&apos;est donné.</source>
        <translation>No file name is given.</translation>
    </message>
    <message>
        <source>%1 est un dossier : donnez un nom de fichier.</source>
        <translation>%1 is a folder: give a file name.</translation>
    </message>
    <message>
        <source>Aucun biorythme n&apos;est calculé : choisissez d&apos;abord une personne et un mois avec « Biorythme... ».</source>
        <translation>No biorhythm is calculated: first choose a person and a month with &quot;Biorhythm...&quot;.</translation>
    </message>
    <message>
        <source>Les jours critiques de %1 sont enregistrés dans le fichier :<byte value="xd"/>
%2</source>
        <translation>The critical days of %1 are saved in the file:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Impossible de lire le fichier %1 : %2</source>
        <translation>Cannot read the file %1: %2</translation>
    </message>
    <message>
        <source>Le fichier %1 est trop gros pour un fichier de contacts.</source>
        <translation>The file %1 is too large for a contacts file.</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier des personnes %1 : %2</source>
        <translation>Cannot write the people file %1: %2</translation>
    </message>
    <message>
        <source>Importer des personnes</source>
        <translation>Import People</translation>
    </message>
    <message>
        <source>Contacts (*.vcf *.vcard *.csv);;Cartes de visite vCard (*.vcf *.vcard);;Tableaux CSV (*.csv);;Tous les fichiers (*)</source>
        <translation>Contacts (*.vcf *.vcard *.csv);;vCard business cards (*.vcf *.vcard);;CSV tables (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>Enregistrer l&apos;image</source>
        <translation>Save Image</translation>
    </message>
    <message>
        <source>Le nom du fichier doit finir par .png, .svg ou .pdf : %1</source>
        <translation>The file name must end in .png, .svg or .pdf: %1</translation>
    </message>
</context>
<context>
    <name>cyc::DialogueModification</name>
    <message>
        <source>Cyclorelle - Modifier</source>
        <translation>Cyclorelle - Edit</translation>
    </message>
    <message>
        <source>Valider la modification</source>
        <translation>Confirm the change</translation>
    </message>
</context>
<context>
    <name>cyc::DialoguePeriode</name>
    <message>
        <source>La date de naissance est postérieure à la date de calcul.</source>
        <translation>The date of birth is later than the calculation date.</translation>
    </message>
    <message>
        <source>Cyclorelle - Mois et Année du calcul</source>
        <translation>Cyclorelle - Month and Year of Calculation</translation>
    </message>
    <message>
        <source>Choisissez l&apos;année et le mois pour le calcul.</source>
        <translation>Choose the year and month for the calculation.</translation>
    </message>
    <message>
        <source>Année</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Mois</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>&amp;Calculer</source>
        <translation>&amp;Calculate</translation>
    </message>
    <message>
        <source>Calculer</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>Cl&amp;ose</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&apos;%1&apos; n&apos;est pas une date correcte</source>
        <translation>&apos;%1&apos; is not a valid date</translation>
    </message>
</context>
<context>
    <name>cyc::DialoguePersonne</name>
    <message>
        <source>Prénom</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Date de naissance</source>
        <translation>Date of birth</translation>
    </message>
    <message>
        <source>&amp;Valider</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>La zone prénom est vide.</source>
        <translation>The first name field is empty.</translation>
    </message>
    <message>
        <source>La date est erronée ou absente.</source>
        <translation>The date is wrong or missing.</translation>
    </message>
    <message>
        <source>Cette entrée existe déjà.</source>
        <translation>This entry already exists.</translation>
    </message>
    <message>
        <source>Ce caractère ne peut pas être enregistré dans le fichier des personnes.</source>
        <translation>This character cannot be saved in the people file.</translation>
    </message>
</context>
<context>
    <name>cyc::DialoguePreferences</name>
    <message>
        <source>1) - 3 courbes critiques :</source>
        <translation>1) - 3 critical curves:</translation>
    </message>
    <message>
        <source>2)  - 1 courbe basse + 2 courbes critiques :</source>
        <translation>2) - 1 low curve + 2 critical curves:</translation>
    </message>
    <message>
        <source>3) - 1 courbe haute + 2 courbes critiques :</source>
        <translation>3) - 1 high curve + 2 critical curves:</translation>
    </message>
    <message>
        <source>4) - 2 courbes basses + 1 courbe critique :</source>
        <translation>4) - 2 low curves + 1 critical curve:</translation>
    </message>
    <message>
        <source>5) -  1 courbe haute + 1 courbe basse + 1 courbe critique :</source>
        <translation>5) - 1 high + 1 low + 1 critical curve:</translation>
    </message>
    <message>
        <source>6)  - 2 courbes hautes + 1 courbe critique :</source>
        <translation>6) - 2 high curves + 1 critical curve:</translation>
    </message>
    <message>
        <source>7) - 3 courbes basses :</source>
        <translation>7) - 3 low curves:</translation>
    </message>
    <message>
        <source>8) - 1 courbe haute + 2 courbes basses :</source>
        <translation>8) - 1 high curve + 2 low curves:</translation>
    </message>
    <message>
        <source>9) - 2 courbes hautes + 1 courbe basse :</source>
        <translation>9) - 2 high curves + 1 low curve:</translation>
    </message>
    <message>
        <source>10) - 3 courbes hautes :</source>
        <translation>10) - 3 high curves:</translation>
    </message>
    <message>
        <source>Echelle : 3 à 10 :</source>
        <translation>Scale: 3 to 10:</translation>
    </message>
    <message>
        <source>Préférences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Fermer la fenêtre</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>&amp;Valeurs par défaut</source>
        <translation>&amp;Defaults</translation>
    </message>
    <message>
        <source>Valeurs d&apos;origine</source>
        <translation>Original values</translation>
    </message>
    <message>
        <source>&amp;Appliquer</source>
        <translation>&amp;Apply</translation>
    </message>
    <message>
        <source>Actualiser Annorama</source>
        <translation>Update the Annorama</translation>
    </message>
</context>
<context>
    <name>cyc::DialogueRappels</name>
    <message>
        <source>Cyclorelle - Rappels</source>
        <translation>Cyclorelle - Reminders</translation>
    </message>
    <message>
        <source>&amp;Personnes suivies :</source>
        <translation>&amp;People followed:</translation>
    </message>
    <message>
        <source>0 : aujourd&apos;hui seulement ; 1 : aujourd&apos;hui et demain</source>
        <translation>0: today only; 1: today and tomorrow</translation>
    </message>
    <message>
        <source>&amp;Jours à l&apos;avance :</source>
        <translation>&amp;Days ahead:</translation>
    </message>
    <message>
        <source>&amp;Heure du rappel :</source>
        <translation>Reminder &amp;time:</translation>
    </message>
    <message>
        <source>Me le rappeler à l&apos;ouverture de &amp;session</source>
        <translation>Remind me when I log &amp;in</translation>
    </message>
    <message>
        <source>Tenir un &amp;calendrier à jour</source>
        <translation>Keep a &amp;calendar up to date</translation>
    </message>
    <message>
        <source>Adresse du dossier des calendriers</source>
        <translation>Address of the calendars folder</translation>
    </message>
    <message>
        <source>Copier l&apos;&amp;adresse</source>
        <translation>Copy &amp;Address</translation>
    </message>
    <message>
        <source>Personnes suivies</source>
        <translation>People followed</translation>
    </message>
</context>
<context>
    <name>cyc::DialogueSelection</name>
    <message>
        <source>Cyclorelle - Biorythme</source>
        <translation>Cyclorelle - Biorhythm</translation>
    </message>
    <message>
        <source>Utilisez le bouton ajouter pour entrer les prénoms et les dates de naissances.<byte value="xd"/>
Pour supprimer, modifier ou calculer, sélectionnez un prénom auparavant.</source>
        <translation>Use the Add button to enter first names and dates of birth.<byte value="xd"/>
To remove, edit or calculate, first select a first name.</translation>
    </message>
    <message>
        <source>Prénoms</source>
        <translation>First names</translation>
    </message>
    <message>
        <source>&amp;Ajouter...</source>
        <translation>&amp;Add...</translation>
    </message>
    <message>
        <source>Ajouter un prénom</source>
        <translation>Add a person</translation>
    </message>
    <message>
        <source>&amp;Supprimer</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>Supprimer le prénom actif</source>
        <translation>Remove the selected person</translation>
    </message>
    <message>
        <source>&amp;Modifier...</source>
        <translation>&amp;Edit...</translation>
    </message>
    <message>
        <source>Modifier le prénom actif</source>
        <translation>Edit the selected person</translation>
    </message>
    <message>
        <source>&amp;Calculer le biorythme...</source>
        <translation>&amp;Calculate Biorhythm...</translation>
    </message>
    <message>
        <source>Indiquer une date<byte value="xd"/>
avant le calcul...</source>
        <translation>Choose a date<byte value="xd"/>
before calculating...</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>Cl&amp;ose</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Supprimer « %1 » de la liste ?</source>
        <translation>Remove &quot;%1&quot; from the list?</translation>
    </message>
</context>
<context>
    <name>cyc::DialogueSynchro</name>
    <message>
        <source>Le bureau n&apos;a pas de trousseau (service de secrets) : le mot de passe ne sera gardé que jusqu&apos;à la fermeture de Cyclorelle, jamais écrit.</source>
        <translation>The desktop has no keyring (secret service): the password will only be kept until Cyclorelle is closed, and never written.</translation>
    </message>
    <message>
        <source>Cyclorelle - Synchronisation</source>
        <translation>Cyclorelle - Synchronisation</translation>
    </message>
    <message>
        <source>&amp;Adresse du serveur :</source>
        <translation>&amp;Server address:</translation>
    </message>
    <message>
        <source>&amp;Utilisateur :</source>
        <translation>&amp;User name:</translation>
    </message>
    <message>
        <source>&amp;Mot de passe :</source>
        <translation>&amp;Password:</translation>
    </message>
    <message>
        <source>Cherche les carnets d&apos;adresses et les calendriers du serveur</source>
        <translation>Looks for the server&apos;s address books and calendars</translation>
    </message>
    <message>
        <source>&amp;Carnet d&apos;adresses :</source>
        <translation>&amp;Address book:</translation>
    </message>
    <message>
        <source>Ca&amp;lendrier :</source>
        <translation>Ca&amp;lendar:</translation>
    </message>
    <message>
        <source>&amp;Synchroniser maintenant</source>
        <translation>Synchronise &amp;Now</translation>
    </message>
    <message>
        <source>A&amp;nnuler</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>« Cyclorelle » (créé au besoin)</source>
        <translation>&quot;Cyclorelle&quot; (created if needed)</translation>
    </message>
    <message>
        <source>Aucune synchronisation depuis l&apos;ouverture de Cyclorelle.</source>
        <translation>No synchronisation since Cyclorelle was opened.</translation>
    </message>
    <message>
        <source>%1 le %2 :
%3</source>
        <translation>%1 on %2:
%3</translation>
    </message>
    <message>
        <source>Synchronisée</source>
        <translation>Synchronised</translation>
    </message>
    <message>
        <source>Échec</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>dd/MM/yyyy à HH:mm</source>
        <comment>date and time of the last synchronisation</comment>
        <translation>dd/MM/yyyy &apos;at&apos; HH:mm</translation>
    </message>
    <message>
        <source>Adresse du serveur refusée : %1.</source>
        <translation>Server address refused: %1.</translation>
    </message>
    <message>
        <source>Donnez le nom d&apos;utilisateur du compte.</source>
        <translation>Enter the account&apos;s user name.</translation>
    </message>
    <message>
        <source>Le mot de passe n&apos;a pas été gardé : %1.</source>
        <translation>The password was not kept: %1.</translation>
    </message>
    <message>
        <source>Synchronisation impossible</source>
        <translation>Cannot synchronise</translation>
    </message>
    <message>
        <source>Donnez le mot de passe du compte.</source>
        <translation>Enter the account&apos;s password.</translation>
    </message>
    <message>
        <source>%1 : %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Recherche impossible</source>
        <translation>Cannot search</translation>
    </message>
    <message>
        <source>Recherche impossible : %1.</source>
        <translation>Cannot search: %1.</translation>
    </message>
    <message>
        <source>Connexion refusée : %1.

Empreinte SHA-256 du certificat du serveur :
%2

Si celui qui gère le serveur vous confirme cette empreinte, vous pouvez faire confiance à ce certificat pour ce serveur seulement. Lui faire confiance ?</source>
        <translation>Connection refused: %1.

SHA-256 fingerprint of the server&apos;s certificate:
%2

If the person who runs the server confirms this fingerprint to you, you can trust this certificate for this server only. Trust it?</translation>
    </message>
    <message>
        <source>La synchronisation retirerait %1 personnes de la liste des prénoms. Les retirer quand même ? (La liste d&apos;avant sera gardée dans une copie datée.)</source>
        <translation>The synchronisation would remove %1 people from the list of first names. Remove them anyway? (The previous list will be kept in a dated copy.)</translation>
    </message>
    <message>
        <source>https://dav.exemple.fr/</source>
        <translation>https://dav.example.com/</translation>
    </message>
    <message>
        <source>C&amp;hercher</source>
        <translation>Sea&amp;rch</translation>
    </message>
    <message>
        <source>Synchroniser au&amp;tomatiquement</source>
        <translation>Synchronise au&amp;tomatically</translation>
    </message>
    <message>
        <source>Progression de la synchronisation</source>
        <translation>Progress of the synchronisation</translation>
    </message>
    <message>
        <source>Annuler la synchronisation en cours</source>
        <translation>Cancel the running synchronisation</translation>
    </message>
    <message>
        <source>Résultat de la dernière synchronisation</source>
        <translation>Result of the last synchronisation</translation>
    </message>
    <message>
        <source>Fermer sans garder le compte</source>
        <translation>Close without keeping the account</translation>
    </message>
    <message>
        <source>Recherche impossible.</source>
        <translation>Search failed.</translation>
    </message>
    <message>
        <source>Recherche des carnets d&apos;adresses et des calendriers du serveur…</source>
        <translation>Looking for the server&apos;s address books and calendars…</translation>
    </message>
    <message>
        <source>Trouvés : %1, %2.</source>
        <translation>Found: %1, %2.</translation>
    </message>
    <message>
        <source>aucun carnet</source>
        <translation>no address book</translation>
    </message>
    <message>
        <source>1 carnet</source>
        <translation>1 address book</translation>
    </message>
    <message>
        <source>%1 carnets</source>
        <translation>%1 address books</translation>
    </message>
    <message>
        <source>aucun calendrier</source>
        <translation>no calendar</translation>
    </message>
    <message>
        <source>1 calendrier</source>
        <translation>1 calendar</translation>
    </message>
    <message>
        <source>%1 calendriers</source>
        <translation>%1 calendars</translation>
    </message>
    <message>
        <source>« %1 »</source>
        <translation>“%1”</translation>
    </message>
</context>
<context>
    <name>cyc::ErreurSysteme</name>
    <message>
        <source>Le disque est plein.</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>Le quota de disque est atteint.</source>
        <translation>The disk quota has been reached.</translation>
    </message>
    <message>
        <source>L&apos;accès est refusé.</source>
        <translation>Access is denied.</translation>
    </message>
    <message>
        <source>Le disque est en lecture seule.</source>
        <translation>The disk is read-only.</translation>
    </message>
    <message>
        <source>Erreur d&apos;entrée-sortie sur le disque.</source>
        <translation>Disk input/output error.</translation>
    </message>
    <message>
        <source>Le fichier n&apos;existe pas.</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>Le dossier n&apos;existe pas.</source>
        <translation>The folder does not exist.</translation>
    </message>
    <message>
        <source>C&apos;est un dossier, pas un fichier.</source>
        <translation>This is a folder, not a file.</translation>
    </message>
    <message>
        <source>Un dossier porte ce nom.</source>
        <translation>A folder has this name.</translation>
    </message>
    <message>
        <source>Un élément du chemin n&apos;est pas un dossier.</source>
        <translation>A part of the path is not a folder.</translation>
    </message>
    <message>
        <source>Le nom du fichier est trop long.</source>
        <translation>The file name is too long.</translation>
    </message>
    <message>
        <source>Le chemin tourne en rond entre des liens symboliques.</source>
        <translation>The path loops between symbolic links.</translation>
    </message>
    <message>
        <source>Trop de fichiers sont ouverts.</source>
        <translation>Too many files are open.</translation>
    </message>
    <message>
        <source>La mémoire manque.</source>
        <translation>Out of memory.</translation>
    </message>
    <message>
        <source>Le fichier est trop gros.</source>
        <translation>The file is too large.</translation>
    </message>
    <message>
        <source>Le fichier est occupé.</source>
        <translation>The file is busy.</translation>
    </message>
    <message>
        <source>Le périphérique n&apos;est pas disponible.</source>
        <translation>The device is not available.</translation>
    </message>
    <message>
        <source>Ce n&apos;est pas un fichier ordinaire.</source>
        <translation>This is not a regular file.</translation>
    </message>
    <message>
        <source>Le fichier ne peut pas changer de disque.</source>
        <translation>The file cannot move to another disk.</translation>
    </message>
    <message>
        <source>Le disque réseau ne répond pas.</source>
        <translation>The network drive does not respond.</translation>
    </message>
    <message>
        <source>Erreur inconnue.</source>
        <translation>Unknown error.</translation>
    </message>
    <message>
        <source>Erreur du système (%1).</source>
        <translation>System error (%1).</translation>
    </message>
</context>
<context>
    <name>cyc::FenetreAffinites</name>
    <message>
        <source>Cyclorelle - Affinités</source>
        <translation>Cyclorelle - Affinities</translation>
    </message>
    <message>
        <source>Choisissez un prénom dans chaque liste et cliquez sur calculer.</source>
        <translation>Choose a first name in each list and click Calculate.</translation>
    </message>
    <message>
        <source>Prénoms : </source>
        <translation>First names: </translation>
    </message>
    <message>
        <source>Affinités de base : </source>
        <translation>Basic affinities: </translation>
    </message>
    <message>
        <source>Physique :</source>
        <translation>Physical:</translation>
    </message>
    <message>
        <source>Emotionnelle :</source>
        <translation>Emotional:</translation>
    </message>
    <message>
        <source>Intellectuelle :</source>
        <translation>Intellectual:</translation>
    </message>
    <message>
        <source>Moyenne :</source>
        <translation>Average:</translation>
    </message>
    <message>
        <source>Affinités couplées : </source>
        <translation>Combined affinities: </translation>
    </message>
    <message>
        <source>Physique + Emotionnelle :</source>
        <translation>Physical + Emotional:</translation>
    </message>
    <message>
        <source>Physique + Intellectuelle :</source>
        <translation>Physical + Intellectual:</translation>
    </message>
    <message>
        <source>Emotionnelle + Intellectuelle :</source>
        <translation>Emotional + Intellectual:</translation>
    </message>
    <message>
        <source>Première personne</source>
        <translation>First person</translation>
    </message>
    <message>
        <source>Seconde personne</source>
        <translation>Second person</translation>
    </message>
    <message>
        <source>&amp;Calculer</source>
        <translation>&amp;Calculate</translation>
    </message>
    <message>
        <source>Calculer les affinités</source>
        <translation>Calculate the affinities</translation>
    </message>
    <message>
        <source>&amp;Imprimer</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimer les résultats affichés</source>
        <translation>Print the results shown</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>Cl&amp;ose</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&amp;Enregistrer l&apos;image...</source>
        <translation>&amp;Save Image...</translation>
    </message>
    <message>
        <source>Affinités</source>
        <translation>Affinities</translation>
    </message>
</context>
<context>
    <name>cyc::FenetreAnnorama</name>
    <message>
        <source>%1 : niveau %2 sur %3</source>
        <translation>%1: level %2 of %3</translation>
    </message>
    <message>
        <source>&amp;Autre année...</source>
        <translation>&amp;Another Year...</translation>
    </message>
    <message>
        <source>&amp;Réactualise</source>
        <translation>&amp;Refresh</translation>
    </message>
    <message>
        <source>&amp;Préférences...</source>
        <translation>&amp;Preferences...</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Enregistrer l&apos;image...</source>
        <translation>&amp;Save Image...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Fenêtre toujours visible</source>
        <translation>&amp;Always on Top</translation>
    </message>
    <message>
        <source>&amp;Impression</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Configuration de l&apos;imprimante...</source>
        <translation>Printer &amp;Setup...</translation>
    </message>
    <message>
        <source>&amp;Imprimer...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>Imprimer...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>La date de calcul de Annorama est antérieure<byte value="xd"/>
à la date de naissance : <byte value="xd"/>
</source>
        <translation>The Annorama&apos;s calculation date is earlier<byte value="xd"/>
than the date of birth:<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>cyc::FenetreJour</name>
    <message>
        <source>Cyclorelle - Informations</source>
        <translation>Cyclorelle - Information</translation>
    </message>
    <message>
        <source>Biorythme de</source>
        <translation>Biorhythm of</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>cyc::FenetrePrincipale</name>
    <message>
        <source>Biorythme</source>
        <translation>Biorhythm</translation>
    </message>
    <message>
        <source>Autre période</source>
        <translation>Another Period</translation>
    </message>
    <message>
        <source>Affinités</source>
        <translation>Affinities</translation>
    </message>
    <message>
        <source>Annorama</source>
        <translation>Annorama</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Configuration de l&apos;imprimante</source>
        <translation>Printer Setup</translation>
    </message>
    <message>
        <source>Imprimer le Biorythme</source>
        <translation>Print Biorhythm</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>A propos</source>
        <translation>About</translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Biorythme...</source>
        <translation>&amp;Biorhythm...</translation>
    </message>
    <message>
        <source>&amp;Autre période...</source>
        <translation>&amp;Another Period...</translation>
    </message>
    <message>
        <source>A&amp;ffinités...</source>
        <translation>A&amp;ffinities...</translation>
    </message>
    <message>
        <source>Ann&amp;orama...</source>
        <translation>Ann&amp;orama...</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>E&amp;xporter les jours critiques...</source>
        <translation>E&amp;xport Critical Days...</translation>
    </message>
    <message>
        <source>&amp;Importer des personnes...</source>
        <translation>&amp;Import People...</translation>
    </message>
    <message>
        <source>&amp;Enregistrer l&apos;image...</source>
        <translation>&amp;Save Image...</translation>
    </message>
    <message>
        <source>&amp;Impression</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Configuration de l&apos;imprimante...</source>
        <translation>Printer &amp;Setup...</translation>
    </message>
    <message>
        <source>&amp;Imprimer le Biorythme...</source>
        <translation>&amp;Print Biorhythm...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Aide contextuelle visible</source>
        <translation>Show &amp;Tooltips</translation>
    </message>
    <message>
        <source>&amp;Fenêtre toujours visible</source>
        <translation>&amp;Always on Top</translation>
    </message>
    <message>
        <source>&amp;Rappels...</source>
        <translation>&amp;Reminders...</translation>
    </message>
    <message>
        <source>&amp;Langue</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Aide</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Rubriques d&apos;aide...</source>
        <translation>&amp;Help Topics...</translation>
    </message>
    <message>
        <source>&amp;A propos...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>Annorama...</source>
        <translation>Annorama...</translation>
    </message>
    <message>
        <source>Aucun biorythme calculé</source>
        <translation>No biorhythm calculated</translation>
    </message>
    <message>
        <source>La liste des prénoms est vide</source>
        <translation>The list of first names is empty</translation>
    </message>
    <message>
        <source>Le catalogue de cette langue est introuvable : Cyclorelle reste dans la langue actuelle.</source>
        <translation>The catalogue of this language cannot be found: Cyclorelle keeps the current language.</translation>
    </message>
    <message>
        <source>S&amp;ynchronisation...</source>
        <translation>S&amp;ynchronisation...</translation>
    </message>
    <message>
        <source>Langue du &amp;bureau</source>
        <translation>Follow the des&amp;ktop</translation>
    </message>
    <message>
        <source>La synchronisation automatique a échoué : %1</source>
        <translation>The automatic synchronisation failed: %1</translation>
    </message>
</context>
<context>
    <name>cyc::Ical</name>
    <message>
        <source>La bibliothèque libical (%1) n&apos;a pas pu être chargée.</source>
        <translation>The libical library (%1) could not be loaded.</translation>
    </message>
    <message>
        <source>La bibliothèque libical (%1) n&apos;a pas la fonction %2.</source>
        <translation>The libical library (%1) lacks the function %2.</translation>
    </message>
</context>
<context>
    <name>cyc::ImageVue</name>
    <message>
        <source>Le nom du fichier doit finir par .png, .svg ou .pdf : %1</source>
        <translation>The file name must end in .png, .svg or .pdf: %1</translation>
    </message>
    <message>
        <source>L&apos;image de %1 × %2 pixels n&apos;a pas pu être dessinée.</source>
        <translation>The image of %1 × %2 pixels could not be drawn.</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier %1 : %2</source>
        <translation>Cannot write the file %1: %2</translation>
    </message>
    <message>
        <source>Image PNG (*.png);;Image SVG (*.svg);;Document PDF (*.pdf)</source>
        <translation>PNG image (*.png);;SVG image (*.svg);;PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Biorythme %1 %2-%3</source>
        <extracomment>the picture&apos;s proposed file name: first name, year-month</extracomment>
        <translation>Biorhythm %1 %2-%3</translation>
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
        <translation>Error while printing.</translation>
    </message>
    <message>
        <source>L&apos;impression a été enregistrée dans le fichier :<byte value="xd"/>
%1</source>
        <translation>The printout was saved in the file:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Affinités</source>
        <translation>Affinities</translation>
    </message>
    <message>
        <source> et </source>
        <translation> and </translation>
    </message>
    <message>
        <source>Biorythme %1</source>
        <translation>Biorhythm %1</translation>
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
        <translation>A print job is already in progress.</translation>
    </message>
    <message>
        <source>Impossible de créer un fichier PDF dans le dossier %1.</source>
        <translation>Cannot create a PDF file in the folder %1.</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier %1.</source>
        <translation>Cannot write the file %1.</translation>
    </message>
    <message>
        <source>L&apos;imprimante %1 ne peut pas commencer l&apos;impression.</source>
        <translation>The printer %1 cannot start printing.</translation>
    </message>
    <message>
        <source>L&apos;impression n&apos;a pas pu être terminée.</source>
        <translation>The printing could not be completed.</translation>
    </message>
    <message>
        <source>Configuration de l&apos;imprimante</source>
        <translation>Printer Setup</translation>
    </message>
</context>
<context>
    <name>cyc::InfosJour</name>
    <message>
        <source>Journée du %1</source>
        <translation>Day: %1</translation>
    </message>
    <message>
        <source>Nombre de jour(s) écoulé(s) depuis la  naissance : %1</source>
        <translation>Days since birth: %1</translation>
    </message>
    <message>
        <source>Indice général de forme pour la journée (de 1 à 10) : %1/10</source>
        <translation>Overall fitness index for the day (1 to 10): %1/10</translation>
    </message>
</context>
<context>
    <name>cyc::IniFile</name>
    <message>
        <source>Impossible d&apos;écrire dans %1</source>
        <translation>Cannot write to %1</translation>
    </message>
</context>
<context>
    <name>cyc::JoursCritiques</name>
    <message>
        <source>Aucun prénom n&apos;est choisi.</source>
        <translation>No first name is chosen.</translation>
    </message>
    <message>
        <source>Le mois doit être compris entre 1 et 12.</source>
        <translation>The month must be between 1 and 12.</translation>
    </message>
    <message>
        <source>L&apos;année doit être comprise entre %1 et %2.</source>
        <translation>The year must be between %1 and %2.</translation>
    </message>
    <message>
        <source>Le nombre de mois doit être compris entre %1 et %2.</source>
        <translation>The number of months must be between %1 and %2.</translation>
    </message>
    <message>
        <source>La date de naissance est postérieure à la date de calcul.</source>
        <translation>The date of birth is later than the calculation date.</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier %1 : %2</source>
        <translation>Cannot write the file %1: %2</translation>
    </message>
    <message>
        <source>physique</source>
        <translation>physical</translation>
    </message>
    <message>
        <source>émotionnel</source>
        <translation>emotional</translation>
    </message>
    <message>
        <source>physique et émotionnel</source>
        <translation>physical and emotional</translation>
    </message>
    <message>
        <source>intellectuel</source>
        <translation>intellectual</translation>
    </message>
    <message>
        <source>physique et intellectuel</source>
        <translation>physical and intellectual</translation>
    </message>
    <message>
        <source>émotionnel et intellectuel</source>
        <translation>emotional and intellectual</translation>
    </message>
    <message>
        <source>physique, émotionnel et intellectuel</source>
        <translation>physical, emotional and intellectual</translation>
    </message>
    <message>
        <source>Jour critique %1 : %2</source>
        <translation>Critical day (%1): %2</translation>
    </message>
    <message>
        <source>Jours critiques de %1</source>
        <translation>Critical days for %1</translation>
    </message>
    <message>
        <source>Jours critiques %1</source>
        <translation>Critical days %1</translation>
    </message>
</context>
<context>
    <name>cyc::LigneDeCommande</name>
    <message>
        <source>L&apos;option %1 ne s&apos;emploie pas avec %2.</source>
        <translation>The option %1 cannot be used with %2.</translation>
    </message>
    <message>
        <source>La commande %1 demande l&apos;option %2.</source>
        <translation>The command %1 needs the option %2.</translation>
    </message>
    <message>
        <source>Argument inattendu : « %1 » (voir cyclorelle --help).</source>
        <translation>Unexpected argument: &quot;%1&quot; (see cyclorelle --help).</translation>
    </message>
    <message>
        <source>Option inconnue : %1 (voir cyclorelle --help).</source>
        <translation>Unknown option: %1 (see cyclorelle --help).</translation>
    </message>
    <message>
        <source>L&apos;option %1 est donnée deux fois.</source>
        <translation>The option %1 is given twice.</translation>
    </message>
    <message>
        <source>L&apos;option %1 demande une valeur.</source>
        <translation>The option %1 needs a value.</translation>
    </message>
    <message>
        <source>L&apos;option %1 ne prend pas de valeur.</source>
        <translation>The option %1 takes no value.</translation>
    </message>
    <message>
        <source>Personne inconnue : « %1 » n&apos;est pas dans la liste des prénoms.</source>
        <translation>Unknown person: &quot;%1&quot; is not in the list of first names.</translation>
    </message>
    <message>
        <source>Plusieurs personnes se prénomment « %1 » : nommez-la en entier, par exemple « %2 ».</source>
        <translation>Several people have the first name &quot;%1&quot;: give the whole entry, for example &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>La date de naissance de « %1 » est illisible.</source>
        <translation>The date of birth of &quot;%1&quot; is unreadable.</translation>
    </message>
    <message>
        <source>Mois incorrect pour --depuis : « %1 » (attendu AAAA-MM, année de %2 à %3).</source>
        <translation>Wrong month for --depuis: &quot;%1&quot; (expected YYYY-MM, year from %2 to %3).</translation>
    </message>
    <message>
        <source>Année incorrecte pour --annee : « %1 » (attendu de %2 à %3).</source>
        <translation>Wrong year for --annee: &quot;%1&quot; (expected from %2 to %3).</translation>
    </message>
    <message>
        <source>Taille incorrecte pour --taille : « %1 » (attendu LARGEURxHAUTEUR, de 1 à %2 pixels).</source>
        <translation>Wrong size for --taille: &quot;%1&quot; (expected WIDTHxHEIGHT, from 1 to %2 pixels).</translation>
    </message>
    <message>
        <source>Impossible de lire le fichier des personnes %1.</source>
        <translation>Cannot read the people file %1.</translation>
    </message>
    <message>
        <source>Nombre de mois incorrect pour --mois : « %1 » (attendu de %2 à %3).</source>
        <translation>Wrong number of months for --mois: &quot;%1&quot; (expected from %2 to %3).</translation>
    </message>
    <message>
        <source>Vue inconnue pour --image : « %1 » (courbes, annorama ou affinites).</source>
        <translation>Unknown view for --image: &quot;%1&quot; (courbes, annorama or affinites).</translation>
    </message>
    <message>
        <source>Le fichier de --sortie doit finir par .png, .svg ou .pdf : « %1 ».</source>
        <translation>The --sortie file must end in .png, .svg or .pdf: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>La date de naissance est postérieure à la date de calcul.</source>
        <translation>The date of birth is later than the calculation date.</translation>
    </message>
    <message>
        <source>La date de calcul de Annorama est antérieure à la date de naissance : %1, %2.</source>
        <translation>The Annorama&apos;s calculation date is earlier than the date of birth: %1, %2.</translation>
    </message>
    <message>
        <source>Cyclorelle est ouvert avec les mêmes fichiers (%1) : fermez-le avant d&apos;importer.</source>
        <translation>Cyclorelle is open with the same files (%1): close it before importing.</translation>
    </message>
    <message>
        <source>Nombre de jours incorrect pour --jours : « %1 » (de %2 à %3).</source>
        <translation>Wrong number of days for --jours: &quot;%1&quot; (from %2 to %3).</translation>
    </message>
    <message>
        <source>Aucune commande : --jours-critiques, --image, --importe, --rappels ou --synchronise (voir cyclorelle --help).</source>
        <translation>No command: --jours-critiques, --image, --importe, --rappels or --synchronise (see cyclorelle --help).</translation>
    </message>
    <message>
        <source>Une seule commande à la fois : --jours-critiques, --image, --importe, --rappels ou --synchronise.</source>
        <translation>One command at a time: --jours-critiques, --image, --importe, --rappels or --synchronise.</translation>
    </message>
    <message>
        <source>la fenêtre de Cyclorelle demande une session graphique (ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini) ; sans elle, seules les options de la ligne de commande fonctionnent : -h ou --help, -v ou --version, --jours-critiques, --image, --importe, --rappels et --synchronise (voir cyclorelle --help).</source>
        <translation>Cyclorelle&apos;s window needs a graphical session (neither DISPLAY nor WAYLAND_DISPLAY is set); without one, only the command line options work: -h or --help, -v or --version, --jours-critiques, --image, --importe, --rappels and --synchronise (see cyclorelle --help).</translation>
    </message>
    <message>
        <source>PRÉNOM</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>la personne, par son prénom, ou par l&apos;entrée entière de la liste
(« Paul né(e) le 01/02/1990 ») quand plusieurs ont ce prénom</source>
        <translation>the person, by first name, or by the whole entry of the list
(&quot;Paul né(e) le 01/02/1990&quot;) when several have that first name</translation>
    </message>
    <message>
        <source>la seconde personne des affinités</source>
        <translation>the second person of the affinities</translation>
    </message>
    <message>
        <source>AAAA-MM</source>
        <translation>YYYY-MM</translation>
    </message>
    <message>
        <source>le premier mois (par défaut : le mois en cours)</source>
        <translation>the first month (default: the current month)</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>le nombre de mois exportés, de 1 à 120 (par défaut : 12)</source>
        <translation>the number of months exported, from 1 to 120 (default: 12)</translation>
    </message>
    <message>
        <source>AAAA</source>
        <translation>YYYY</translation>
    </message>
    <message>
        <source>l&apos;année de l&apos;Annorama (par défaut : l&apos;année en cours)</source>
        <translation>the year of the Annorama (default: the current year)</translation>
    </message>
    <message>
        <source>FICHIER</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>le fichier écrit (.ics, ou .png, .svg, .pdf pour une image)</source>
        <translation>the file written (.ics, or .png, .svg, .pdf for a picture)</translation>
    </message>
    <message>
        <source>les jours des rappels après aujourd&apos;hui, de 0 à 7</source>
        <translation>the days of the reminders after today, from 0 to 7</translation>
    </message>
    <message>
        <source>LARGEURxHAUTEUR</source>
        <translation>WIDTHxHEIGHT</translation>
    </message>
    <message>
        <source>la taille de l&apos;image en pixels, titre compris (par défaut : celle
de la fenêtre)</source>
        <translation>the size of the picture in pixels, title included (default: the
window&apos;s)</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>avec --synchronise : l&apos;adresse du serveur CardDAV</source>
        <translation>with --synchronise: the address of the CardDAV server</translation>
    </message>
    <message>
        <source>NOM</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>avec --synchronise : le nom du compte sur ce serveur</source>
        <translation>with --synchronise: the account&apos;s name on that server</translation>
    </message>
    <message>
        <source>avec --synchronise : le fichier du mot de passe</source>
        <translation>with --synchronise: the password&apos;s file</translation>
    </message>
    <message>
        <source>Utilisation : cyclorelle [OPTION...]
Sans option, Cyclorelle ouvre sa fenêtre. Avec une des commandes ci-dessous, il travaille sans
fenêtre (et sans écran) sur les mêmes fichiers des personnes et des réglages que la fenêtre.</source>
        <translation>Usage: cyclorelle [OPTION...]
Without options, Cyclorelle opens its window. With one of the commands below, it works without
a window (and without a display) on the same people and settings files as the window.</translation>
    </message>
    <message>
        <source>Commandes :</source>
        <translation>Commands:</translation>
    </message>
    <message>
        <source>Options :</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Exemples :</source>
        <translation>Examples:</translation>
    </message>
    <message>
        <source>État de sortie : 0 si tout s&apos;est bien passé, 1 si un fichier n&apos;a pu être lu ou écrit (ou, pour
--rappels, si le bureau n&apos;a pas de service de notification ; pour --synchronise, si le serveur
est injoignable ou refuse le compte), 2 pour une option, un nom, un
mois ou une année incorrects, 3 si --synchronise retirerait des personnes sans
--accepte-retraits. En cas d&apos;erreur, rien n&apos;est écrit.</source>
        <translation>Exit status: 0 if all went well, 1 if a file could not be read or written (or, for
--rappels, if the desktop has no notification service; for --synchronise, if the server
cannot be reached or refuses the account), 2 for a wrong option, name,
month or year, 3 if --synchronise would remove persons without
--accepte-retraits. On an error, nothing is written.</translation>
    </message>
    <message>
        <source>exporte les jours critiques d&apos;une personne dans un calendrier
iCalendar (.ics) ; avec --personne, --depuis, --mois, --sortie</source>
        <translation>exports a person&apos;s critical days to an iCalendar (.ics)
calendar; with --personne, --depuis, --mois, --sortie</translation>
    </message>
    <message>
        <source>cyclorelle --jours-critiques --personne Paul --depuis 2025-01 --mois 12 --sortie paul.ics</source>
        <translation>cyclorelle --jours-critiques --personne Paul --depuis 2025-01 --mois 12 --sortie paul.ics</translation>
    </message>
    <message>
        <source>VUE</source>
        <translation>VIEW</translation>
    </message>
    <message>
        <source>enregistre l&apos;image d&apos;une vue en PNG, SVG ou PDF (selon le suffixe
de --sortie) ; VUE est :</source>
        <translation>saves the picture of a view as PNG, SVG or PDF (by the suffix
of --sortie); VIEW is:</translation>
    </message>
    <message>
        <source>les courbes d&apos;un mois (--personne, --depuis)</source>
        <translation>the curves of a month (--personne, --depuis)</translation>
    </message>
    <message>
        <source>cyclorelle --image courbes --personne Paul --depuis 2025-03 --sortie mars.svg</source>
        <translation>cyclorelle --image courbes --personne Paul --depuis 2025-03 --sortie march.svg</translation>
    </message>
    <message>
        <source>l&apos;année (--personne, --annee ; avec les poids et
l&apos;échelle du fichier des réglages)</source>
        <translation>the year (--personne, --annee; with the weights and
the scale of the settings file)</translation>
    </message>
    <message>
        <source>cyclorelle --image annorama --personne Paul --annee 2025 --sortie annee.png</source>
        <translation>cyclorelle --image annorama --personne Paul --annee 2025 --sortie year.png</translation>
    </message>
    <message>
        <source>les affinités de deux personnes (--personne, --avec)</source>
        <translation>the affinities of two people (--personne, --avec)</translation>
    </message>
    <message>
        <source>cyclorelle --image affinites --personne Paul --avec Julie --sortie affinites.pdf</source>
        <translation>cyclorelle --image affinites --personne Paul --avec Julie --sortie affinities.pdf</translation>
    </message>
    <message>
        <source>ajoute les personnes d&apos;un fichier de contacts vCard (.vcf) ou
CSV (.csv) à la liste des prénoms</source>
        <translation>adds the people of a vCard (.vcf) or CSV (.csv) contacts file
to the list of first names</translation>
    </message>
    <message>
        <source>cyclorelle --importe contacts.vcf</source>
        <translation>cyclorelle --importe contacts.vcf</translation>
    </message>
    <message>
        <source>envoie une notification du bureau des jours critiques des
personnes suivies (menu Options, Rappels), d&apos;aujourd&apos;hui aux
jours choisis ; avec --personne (plusieurs fois) et --jours,
d&apos;autres personnes ou un autre nombre de jours ; met aussi à
jour les calendriers tenus (Rappels, Tenir un calendrier à jour)</source>
        <translation>sends a desktop notification of the critical days of the
people followed (Options menu, Reminders), from today to the
days chosen; with --personne (several times) and --jours,
other people or another number of days; it also updates the kept
calendars (Reminders, Keep a calendar up to date)</translation>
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
        <translation>synchronises the list of first names with the address book of
the server (CardDAV) of the account set, or of --serveur URL and
--utilisateur NAME; the password is read from the file of
--mot-de-passe-fichier, readable by you alone; with
--accepte-retraits, removes the persons (more than 10) the
window would ask to remove</translation>
    </message>
    <message>
        <source>cyclorelle --synchronise --serveur https://dav.exemple.fr --utilisateur paul --mot-de-passe-fichier ~/.mdp</source>
        <translation>cyclorelle --synchronise --serveur https://dav.example.com --utilisateur paul --mot-de-passe-fichier ~/.pw</translation>
    </message>
    <message>
        <source>affiche cette aide et termine</source>
        <translation>shows this help and ends</translation>
    </message>
    <message>
        <source>affiche la version et termine</source>
        <translation>shows the version and ends</translation>
    </message>
</context>
<context>
    <name>cyc::ListePersonnes</name>
    <message>
        <source>Aucun prénom  n&apos;est sélectionné dans la liste des prénoms,<byte value="xd"/>
ou cette liste est vide...</source>
        <translation>No first name is selected in the list of first names,<byte value="xd"/>
or the list is empty...</translation>
    </message>
</context>
<context>
    <name>cyc::MaskEdit</name>
    <message>
        <source>Valeur d&apos;entrée incorrecte. Utiliser Echap pour abandonner les modifications</source>
        <translation>Invalid input value. Press Esc to discard the changes</translation>
    </message>
</context>
<context>
    <name>cyc::Messages</name>
    <message>
        <source>&amp;Oui</source>
        <translation>&amp;Yes</translation>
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
        <translation>Cyclorelle&apos;s network module is missing or cannot be read (%1)</translation>
    </message>
    <message>
        <source>le module réseau de Cyclorelle n&apos;est pas celui de ce programme (%1)</source>
        <translation>Cyclorelle&apos;s network module does not belong to this program (%1)</translation>
    </message>
</context>
<context>
    <name>cyc::Modules</name>
    <message>
        <source>Le module %1 est introuvable à côté du programme.</source>
        <translation>The module %1 cannot be found beside the program.</translation>
    </message>
    <message>
        <source>Le module %1 n&apos;a pas pu être chargé : %2</source>
        <translation>The module %1 could not be loaded: %2</translation>
    </message>
    <message>
        <source>Le module d&apos;impression ne correspond pas à cette version du programme.</source>
        <translation>The printing module does not match this version of the program.</translation>
    </message>
</context>
<context>
    <name>cyc::Multistatus</name>
    <message>
        <source>le serveur a envoyé une déclaration de type de document, refusée</source>
        <translation>the server sent a document type declaration, which is refused</translation>
    </message>
    <message>
        <source>la réponse du serveur n&apos;est pas une liste WebDAV</source>
        <translation>the server&apos;s response is not a WebDAV list</translation>
    </message>
    <message>
        <source>la réponse du serveur est illisible (%1)</source>
        <translation>the server&apos;s response cannot be read (%1)</translation>
    </message>
</context>
<context>
    <name>cyc::Nompas</name>
    <message>
        <source>Vos biorythmes, jour après jour</source>
        <translation>Your biorhythms, day after day</translation>
    </message>
</context>
<context>
    <name>cyc::Notification</name>
    <message>
        <source>Aucun bus de session n&apos;est disponible : les notifications du bureau ne peuvent pas être envoyées.</source>
        <translation>No session bus is available: desktop notifications cannot be sent.</translation>
    </message>
    <message>
        <source>Le service de notification du bureau ne répond pas (%1).</source>
        <translation>The desktop notification service does not respond (%1).</translation>
    </message>
</context>
<context>
    <name>cyc::PageAffinites</name>
    <message>
        <source>Biorythmes - Affinités</source>
        <translation>Biorhythms - Affinities</translation>
    </message>
    <message>
        <source>Affinités de base :</source>
        <translation>Basic affinities:</translation>
    </message>
    <message>
        <source>Prénoms :</source>
        <translation>First names:</translation>
    </message>
    <message>
        <source>Affinités couplées :</source>
        <translation>Combined affinities:</translation>
    </message>
    <message>
        <source>Physique :</source>
        <translation>Physical:</translation>
    </message>
    <message>
        <source>Emotionnelle :</source>
        <translation>Emotional:</translation>
    </message>
    <message>
        <source>Intellectuelle :</source>
        <translation>Intellectual:</translation>
    </message>
    <message>
        <source>Moyenne :</source>
        <translation>Average:</translation>
    </message>
    <message>
        <source>Physique + Emotionnelle :</source>
        <translation>Physical + Emotional:</translation>
    </message>
    <message>
        <source>Physique + Intellectuelle :</source>
        <translation>Physical + Intellectual:</translation>
    </message>
    <message>
        <source>Emotionnelle + Intellectuelle :</source>
        <translation>Emotional + Intellectual:</translation>
    </message>
</context>
<context>
    <name>cyc::PageAnnee</name>
    <message>
        <source>Prénom absent ou vide.</source>
        <translation>First name missing or empty.</translation>
    </message>
</context>
<context>
    <name>cyc::PageCourbes</name>
    <message>
        <source>____  Physique</source>
        <translation>____  Physical</translation>
    </message>
    <message>
        <source>____  Emotionnelle</source>
        <translation>____  Emotional</translation>
    </message>
    <message>
        <source>____  Intellectuelle</source>
        <translation>____  Intellectual</translation>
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
        <translation>%1, born %2</translation>
    </message>
</context>
<context>
    <name>cyc::Rappels</name>
    <message>
        <source>Jours critiques</source>
        <translation>Critical Days</translation>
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
        <translation>Looking for the address book</translation>
    </message>
    <message>
        <source>Lecture des cartes : %1</source>
        <translation>Reading the cards: %1</translation>
    </message>
    <message>
        <source>Écriture des cartes : %1 / %2</source>
        <translation>Writing the cards: %1 / %2</translation>
    </message>
    <message>
        <source>Lecture du calendrier</source>
        <translation>Reading the calendar</translation>
    </message>
    <message>
        <source>Publication du calendrier : %1 / %2</source>
        <translation>Publishing the calendar: %1 / %2</translation>
    </message>
    <message>
        <source>Ajoutée ici : %1</source>
        <translation>Added here: %1</translation>
    </message>
    <message>
        <source>Modifiée ici : %1 devient %2</source>
        <translation>Changed here: %1 becomes %2</translation>
    </message>
    <message>
        <source>Retirée ici, sa carte ayant été supprimée sur le serveur : %1 (copie datée : %2)</source>
        <translation>Removed here, its card having been deleted on the server: %1 (dated copy: %2)</translation>
    </message>
    <message>
        <source>Carte créée sur le serveur : %1</source>
        <translation>Card created on the server: %1</translation>
    </message>
    <message>
        <source>Carte modifiée sur le serveur : %1</source>
        <translation>Card changed on the server: %1</translation>
    </message>
    <message>
        <source>Carte supprimée du serveur : %1</source>
        <translation>Card deleted from the server: %1</translation>
    </message>
    <message>
        <source>Calendrier : %1 événement(s) publié(s), %2 retiré(s).</source>
        <translation>Calendar: events published: %1, removed: %2.</translation>
    </message>
    <message>
        <source>Retirée ici, exclue sur un autre appareil : %1 (copie datée : %2)</source>
        <translation>Removed here, excluded on another device: %1 (dated copy: %2)</translation>
    </message>
    <message>
        <source>Exclue sur chaque appareil, sa carte gardée sur le serveur : %1</source>
        <translation>Excluded on every device, its card kept on the server: %1</translation>
    </message>
    <message>
        <source>Rétablie sur chaque appareil : %1</source>
        <translation>Restored on every device: %1</translation>
    </message>
</context>
<context>
    <name>cyc::RegistrePersonnes</name>
    <message>
        <source>Impossible d&apos;ouvrir le fichier %1.</source>
        <translation>Cannot open the file %1.</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer la liste des personnes dans %1.<byte value="xd"/>
La modification est gardée dans la fenêtre ; elle sera enregistrée dès que possible (à la prochaine modification ou en quittant).</source>
        <translation>Cannot save the list of people in %1.<byte value="xd"/>
The change is kept in the window; it will be saved as soon as possible (at the next change or when you quit).</translation>
    </message>
    <message>
        <source>Le fichier des personnes %1 n&apos;a pas pu être lu au démarrage ; il a été laissé tel quel.</source>
        <translation>The people file %1 could not be read at start-up; it was left as it is.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
La liste de cette session a été enregistrée dans %1.</source>
        <translation><byte value="xd"/>
This session&apos;s list was saved in %1.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
La liste de cette session n&apos;a pas pu être enregistrée dans %1.</source>
        <translation><byte value="xd"/>
This session&apos;s list could not be saved in %1.</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer la liste des personnes dans %1.<byte value="xd"/>
Le fichier précédent a été conservé.</source>
        <translation>Cannot save the list of people in %1.<byte value="xd"/>
The previous file was kept.</translation>
    </message>
    <message>
        <source>le fichier %1 est illisible</source>
        <translation>the file %1 cannot be read</translation>
    </message>
</context>
<context>
    <name>cyc::SynchroAutomatique</name>
    <message>
        <source>le mot de passe n&apos;est pas connu : donnez-le dans Fichier, Synchronisation</source>
        <translation>the password is not known: enter it in File, Synchronisation</translation>
    </message>
</context>
<context>
    <name>cyc::Synchronisation</name>
    <message>
        <source>%1 changement(s) dans la liste des prénoms, %2 sur le serveur.</source>
        <translation>Changes in the list of first names: %1, on the server: %2.</translation>
    </message>
    <message>
        <source>%1 : modifiée des deux côtés, les deux versions sont gardées.</source>
        <translation>%1: changed on both sides, both versions are kept.</translation>
    </message>
    <message>
        <source>%1 : laissée sur le serveur (%2).</source>
        <translation>%1: left on the server (%2).</translation>
    </message>
</context>
<context>
    <name>cyc::Synchroniseur</name>
    <message>
        <source>
La liste d&apos;avant est gardée dans %1.</source>
        <translation>
The previous list is kept in %1.</translation>
    </message>
    <message>
        <source>le serveur renvoie vers une autre adresse (%1), refusée</source>
        <translation>the server points to another address (%1), which is refused</translation>
    </message>
    <message>
        <source>le serveur redirige sans fin</source>
        <translation>the server redirects endlessly</translation>
    </message>
    <message>
        <source>le serveur redirige vers une autre adresse (%1), refusée</source>
        <translation>the server redirects to another address (%1), which is refused</translation>
    </message>
    <message>
        <source>le serveur a répondu %1</source>
        <translation>the server responded %1</translation>
    </message>
    <message>
        <source>le serveur refuse l&apos;accès (%1)</source>
        <translation>the server denies access (%1)</translation>
    </message>
    <message>
        <source>le serveur a répondu par une erreur %1 (%2)</source>
        <translation>the server responded with error %1 (%2)</translation>
    </message>
    <message>
        <source>réponse inattendue du serveur : %1 (%2)</source>
        <translation>unexpected response from the server: %1 (%2)</translation>
    </message>
    <message>
        <source> (recherche du compte)</source>
        <translation> (looking for the account)</translation>
    </message>
    <message>
        <source>le serveur ne donne pas le dossier de l&apos;utilisateur (current-user-principal)</source>
        <translation>the server does not give the user&apos;s folder (current-user-principal)</translation>
    </message>
    <message>
        <source>recherche des carnets d&apos;adresses</source>
        <translation>looking for the address books</translation>
    </message>
    <message>
        <source>recherche des calendriers</source>
        <translation>looking for the calendars</translation>
    </message>
    <message>
        <source>le serveur n&apos;a pas de carnet d&apos;adresses pour ce compte (CardDAV)</source>
        <translation>the server has no address book for this account (CardDAV)</translation>
    </message>
    <message>
        <source>le serveur n&apos;a pas de calendrier pour ce compte (CalDAV)</source>
        <translation>the server has no calendar for this account (CalDAV)</translation>
    </message>
    <message>
        <source>liste des carnets d&apos;adresses</source>
        <translation>listing the address books</translation>
    </message>
    <message>
        <source>liste des calendriers</source>
        <translation>listing the calendars</translation>
    </message>
    <message>
        <source>création du carnet d&apos;adresses</source>
        <translation>creating the address book</translation>
    </message>
    <message>
        <source>liste des cartes</source>
        <translation>listing the cards</translation>
    </message>
    <message>
        <source>lecture des cartes</source>
        <translation>reading the cards</translation>
    </message>
    <message>
        <source>écriture d&apos;une carte</source>
        <translation>writing a card</translation>
    </message>
    <message>
        <source>création du calendrier</source>
        <translation>creating the calendar</translation>
    </message>
    <message>
        <source>liste du calendrier</source>
        <translation>listing the calendar</translation>
    </message>
    <message>
        <source>écriture du calendrier</source>
        <translation>writing the calendar</translation>
    </message>
    <message>
        <source>le calendrier change sur le serveur pendant la synchronisation ; réessayez plus tard</source>
        <translation>the calendar changes on the server during the synchronisation; try again later</translation>
    </message>
    <message>
        <source>impossible d&apos;écrire %1 (%2)</source>
        <translation>cannot write %1 (%2)</translation>
    </message>
    <message>
        <source>le serveur ne répond pas comme un serveur de contacts</source>
        <translation>the server does not respond like a contacts server</translation>
    </message>
    <message>
        <source>le fichier %1 est illisible ; mettez-le de côté pour repartir de zéro (les personnes et les cartes égales seront reliées)</source>
        <translation>the file %1 cannot be read; move it aside to start from scratch (equal people and cards will be linked)</translation>
    </message>
    <message>
        <source>la synchronisation retirerait %1 personnes de la liste des prénoms ; rien n&apos;a été fait</source>
        <translation>the synchronisation would remove %1 people from the list of first names; nothing was done</translation>
    </message>
    <message>
        <source>les cartes changent sur le serveur pendant la synchronisation ; réessayez plus tard</source>
        <translation>the cards change on the server during the synchronisation; try again later</translation>
    </message>
    <message>
        <source>impossible de garder une copie de %1</source>
        <translation>cannot keep a copy of %1</translation>
    </message>
    <message>
        <source>impossible d&apos;enregistrer la liste des prénoms (%1)</source>
        <translation>cannot save the list of first names (%1)</translation>
    </message>
    <message>
        <source>le carnet d&apos;adresses n&apos;existe plus sur le serveur</source>
        <translation>the address book no longer exists on the server</translation>
    </message>
</context>
<context>
    <name>cyc::Transport</name>
    <message>
        <source>l&apos;adresse du serveur est incorrecte</source>
        <translation>the server&apos;s address is incorrect</translation>
    </message>
    <message>
        <source>l&apos;adresse du serveur ne doit contenir ni nom ni mot de passe (donnez-les à part)</source>
        <translation>the server&apos;s address must contain neither a name nor a password (give them separately)</translation>
    </message>
    <message>
        <source>une adresse http n&apos;est acceptée que vers cette machine : employez https</source>
        <translation>an http address is only accepted for this machine: use https</translation>
    </message>
    <message>
        <source>l&apos;adresse du serveur doit commencer par https://</source>
        <translation>the server&apos;s address must begin with https://</translation>
    </message>
    <message>
        <source>le serveur refuse le nom d&apos;utilisateur ou le mot de passe</source>
        <translation>the server refuses the user name or the password</translation>
    </message>
</context>
<context>
    <name>cyc::TransportReseau</name>
    <message>
        <source>le certificat du serveur vient d&apos;une autorité inconnue de cette machine</source>
        <translation>the server&apos;s certificate comes from an authority this machine does not know</translation>
    </message>
    <message>
        <source>le certificat du serveur a expiré</source>
        <translation>the server&apos;s certificate has expired</translation>
    </message>
    <message>
        <source>le certificat du serveur n&apos;est pas encore valable</source>
        <translation>the server&apos;s certificate is not valid yet</translation>
    </message>
    <message>
        <source>le certificat du serveur est celui d&apos;un autre nom</source>
        <translation>the server&apos;s certificate is for another name</translation>
    </message>
    <message>
        <source>le certificat du serveur a été révoqué</source>
        <translation>the server&apos;s certificate has been revoked</translation>
    </message>
    <message>
        <source>le certificat du serveur est refusé (%1)</source>
        <translation>the server&apos;s certificate is refused (%1)</translation>
    </message>
    <message>
        <source>échec de la négociation TLS</source>
        <translation>the TLS handshake failed</translation>
    </message>
    <message>
        <source>adresse refusée : %1 n&apos;est pas le serveur du compte</source>
        <translation>address refused: %1 is not the account&apos;s server</translation>
    </message>
    <message>
        <source>le serveur n&apos;a pas répondu en %1 s</source>
        <translation>the server did not respond within %1 s</translation>
    </message>
    <message>
        <source>synchronisation annulée</source>
        <translation>synchronisation cancelled</translation>
    </message>
    <message>
        <source>la réponse du serveur dépasse %1 Mo</source>
        <translation>the server&apos;s response exceeds %1 MB</translation>
    </message>
    <message>
        <source>le serveur %1 refuse la connexion (est-il arrêté ?)</source>
        <translation>the server %1 refuses the connection (is it stopped?)</translation>
    </message>
    <message>
        <source>le serveur %1 est introuvable</source>
        <translation>the server %1 cannot be found</translation>
    </message>
    <message>
        <source>le serveur %1 a fermé la connexion</source>
        <translation>the server %1 closed the connection</translation>
    </message>
    <message>
        <source>le serveur %1 n&apos;a pas répondu</source>
        <translation>the server %1 did not respond</translation>
    </message>
    <message>
        <source>échec de la connexion à %1 (%2)</source>
        <translation>connection to %1 failed (%2)</translation>
    </message>
</context>
<context>
    <name>cyc::VerificationPersonne</name>
    <message>
        <source>La zone prénom est vide.</source>
        <translation>The first name field is empty.</translation>
    </message>
    <message>
        <source>Le prénom dépasse %1 caractères.</source>
        <translation>The first name is longer than %1 characters.</translation>
    </message>
    <message>
        <source>Le prénom contient un caractère que le fichier des personnes ne peut pas enregistrer.</source>
        <translation>The first name contains a character the people file cannot store.</translation>
    </message>
    <message>
        <source>La date est erronée ou absente.</source>
        <translation>The date is wrong or missing.</translation>
    </message>
    <message>
        <source>Cette entrée existe déjà.</source>
        <translation>This entry already exists.</translation>
    </message>
</context>
</TS>

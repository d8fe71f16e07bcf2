<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
<context>
    <name>cyc::Affinites</name>
    <message>
        <source>&apos;%1&apos; n&apos;est pas une date correcte</source>
        <translation>„%1“ ist kein gültiges Datum</translation>
    </message>
</context>
<context>
    <name>cyc::Aide</name>
    <message>
        <source>Cyclorelle - Aide</source>
        <translation>Cyclorelle - Hilfe</translation>
    </message>
    <message>
        <source>Page d&apos;aide</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>&amp;Sommaire</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Précédent</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>S&amp;uivant</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>Cyclorelle - Aide - </source>
        <translation>Cyclorelle - Hilfe - </translation>
    </message>
</context>
<context>
    <name>cyc::Annee</name>
    <message>
        <source>Annorama de %1 pour l&apos;année %2</source>
        <translation>Annorama von %1 für das Jahr %2</translation>
    </message>
</context>
<context>
    <name>cyc::Application</name>
    <message>
        <source>Cyclorelle est déjà ouvert avec les mêmes fichiers (%1), et sa fenêtre ne répond pas.<byte value="xd"/>
Fermez l&apos;autre fenêtre de Cyclorelle, ou attendez qu&apos;elle ait fini de se fermer, puis relancez Cyclorelle. Ce second lancement s&apos;arrête sans rien modifier.</source>
        <translation>Cyclorelle ist bereits mit denselben Dateien geöffnet (%1), und sein Fenster reagiert nicht.<byte value="xd"/>
Schließen Sie das andere Cyclorelle-Fenster oder warten Sie, bis es geschlossen ist, und starten Sie Cyclorelle dann erneut. Dieser zweite Start endet, ohne etwas zu ändern.</translation>
    </message>
</context>
<context>
    <name>cyc::CalendriersSuivis</name>
    <message>
        <source>Impossible de créer le dossier des calendriers %1.</source>
        <translation>Der Kalenderordner %1 kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le calendrier %1 : %2</source>
        <translation>Der Kalender %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Impossible de supprimer le calendrier %1 : %2</source>
        <translation>Der Kalender %1 kann nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier %1 : %2</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>cyc::CoffreKeychain</name>
    <message>
        <source>le bureau n&apos;a pas de service de secrets (trousseau) pour garder le mot de passe</source>
        <translation>der Desktop hat keinen Secret Service (Schlüsselbund), um das Passwort aufzubewahren</translation>
    </message>
    <message>
        <source>le trousseau du bureau refuse l&apos;accès au mot de passe</source>
        <translation>der Schlüsselbund des Desktops verweigert den Zugriff auf das Passwort</translation>
    </message>
    <message>
        <source>le trousseau du bureau a échoué (%1)</source>
        <translation>der Schlüsselbund des Desktops ist fehlgeschlagen (%1)</translation>
    </message>
</context>
<context>
    <name>cyc::CommandeSynchro</name>
    <message>
        <source>le fichier du mot de passe %1 est introuvable</source>
        <translation>die Passwortdatei %1 wurde nicht gefunden</translation>
    </message>
    <message>
        <source>le fichier du mot de passe %1 est lisible par d&apos;autres que vous : chmod 600 %1</source>
        <translation>die Passwortdatei %1 ist auch für andere lesbar: chmod 600 %1</translation>
    </message>
    <message>
        <source>le fichier du mot de passe %1 est illisible</source>
        <translation>die Passwortdatei %1 ist nicht lesbar</translation>
    </message>
    <message>
        <source>le fichier du mot de passe %1 est vide</source>
        <translation>die Passwortdatei %1 ist leer</translation>
    </message>
    <message>
        <source>aucun compte de synchronisation : donnez --serveur et --utilisateur (ou réglez-le dans Fichier, Synchronisation)</source>
        <translation>kein Synchronisierungskonto: Geben Sie --serveur und --utilisateur an (oder richten Sie es unter Datei, Synchronisierung ein)</translation>
    </message>
    <message>
        <source>la synchronisation demande un nom d&apos;utilisateur (--utilisateur)</source>
        <translation>die Synchronisierung benötigt einen Benutzernamen (--utilisateur)</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Cyclorelle est ouvert avec les mêmes fichiers (%1) : fermez-le avant de synchroniser.</source>
        <translation>Cyclorelle ist mit denselben Dateien geöffnet (%1): Schließen Sie es vor dem Synchronisieren.</translation>
    </message>
    <message>
        <source>Synchronisation impossible : %1.</source>
        <translation>Synchronisierung nicht möglich: %1.</translation>
    </message>
    <message>
        <source>Synchronisation impossible : le trousseau du bureau n&apos;a pas de mot de passe pour ce compte ; donnez --mot-de-passe-fichier FICHIER.</source>
        <translation>Synchronisierung nicht möglich: Der Schlüsselbund des Desktops hat kein Passwort für dieses Konto; geben Sie --mot-de-passe-fichier DATEI an.</translation>
    </message>
    <message>
        <source>Synchronisation impossible : %1 ; donnez --mot-de-passe-fichier FICHIER.</source>
        <translation>Synchronisierung nicht möglich: %1; geben Sie --mot-de-passe-fichier DATEI an.</translation>
    </message>
    <message>
        <source>la synchronisation retirerait %1 personnes de la liste des prénoms ; rien n&apos;a été retiré. Pour les retirer (la liste d&apos;avant sera gardée dans une copie datée) : cyclorelle --synchronise --accepte-retraits</source>
        <translation>die Synchronisierung würde %1 Personen aus der Liste der Vornamen entfernen; es wurde nichts entfernt. Um sie zu entfernen (die vorherige Liste wird in einer datierten Kopie behalten): cyclorelle --synchronise --accepte-retraits</translation>
    </message>
</context>
<context>
    <name>cyc::ContactLu</name>
    <message>
        <source>sans date de naissance</source>
        <translation>kein Geburtsdatum</translation>
    </message>
    <message>
        <source>sans année de naissance</source>
        <translation>kein Geburtsjahr</translation>
    </message>
    <message>
        <source>sans prénom</source>
        <translation>kein Vorname</translation>
    </message>
    <message>
        <source>date de naissance illisible (%1)</source>
        <translation>unlesbares Geburtsdatum (%1)</translation>
    </message>
    <message>
        <source>Le fichier n&apos;est ni un fichier vCard ni un tableau CSV de contacts.</source>
        <translation>Die Datei ist weder eine vCard-Datei noch eine CSV-Kontakttabelle.</translation>
    </message>
    <message>
        <source>Le fichier ne contient aucun contact.</source>
        <translation>Die Datei enthält keine Kontakte.</translation>
    </message>
    <message>
        <source>(sans nom)</source>
        <translation>(ohne Namen)</translation>
    </message>
</context>
<context>
    <name>cyc::Contacts</name>
    <message>
        <source>Aucune personne n&apos;a été ajoutée.</source>
        <translation>Es wurde keine Person hinzugefügt.</translation>
    </message>
    <message>
        <source>1 personne ajoutée.</source>
        <translation>1 Person hinzugefügt.</translation>
    </message>
    <message>
        <source>%1 personnes ajoutées.</source>
        <translation>%1 Personen hinzugefügt.</translation>
    </message>
    <message>
        <source>1 contact ignoré :</source>
        <translation>1 Kontakt übersprungen:</translation>
    </message>
    <message>
        <source>%1 contacts ignorés :</source>
        <translation>%1 Kontakte übersprungen:</translation>
    </message>
</context>
<context>
    <name>cyc::ContactsExclus</name>
    <message>
        <source>Contacts e&amp;xclus :</source>
        <translation>Aus&amp;geschlossene Kontakte:</translation>
    </message>
    <message>
        <source>Contacts exclus</source>
        <translation>Ausgeschlossene Kontakte</translation>
    </message>
    <message>
        <source>Retirés de la liste des prénoms sur un appareil ; leur carte reste sur le serveur</source>
        <translation>Auf einem Gerät aus der Liste der Vornamen entfernt; ihre Kontaktkarte bleibt auf dem Server</translation>
    </message>
    <message>
        <source>Réta&amp;blir</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Rétablir le contact exclu</source>
        <translation>Ausgeschlossenen Kontakt wiederherstellen</translation>
    </message>
    <message>
        <source>Remet la personne dans la liste des prénoms, ici puis sur chaque appareil à sa prochaine synchronisation</source>
        <translation>Nimmt die Person wieder in die Liste der Vornamen auf, hier und dann auf jedem Gerät bei seiner nächsten Synchronisierung</translation>
    </message>
    <message>
        <source>%1 (rétabli à la prochaine synchronisation)</source>
        <translation>%1 (bei der nächsten Synchronisierung wiederhergestellt)</translation>
    </message>
    <message>
        <source>Le contact n&apos;a pas pu être rétabli : %1.</source>
        <translation>Der Kontakt konnte nicht wiederhergestellt werden: %1.</translation>
    </message>
</context>
<context>
    <name>cyc::Courbes</name>
    <message>
        <source>Biorythme de %1 né(e) le %2 pour le mois %3</source>
        <translation>Biorhythmus von %1, geboren am %2, für %3</translation>
    </message>
    <message>
        <source>____  Physique</source>
        <translation>____  Körperlich</translation>
    </message>
    <message>
        <source>____  Emotionnelle</source>
        <translation>____  Seelisch</translation>
    </message>
    <message>
        <source>____  Intellectuelle</source>
        <translation>____  Geistig</translation>
    </message>
</context>
<context>
    <name>cyc::Csv</name>
    <message>
        <source>Le tableau n&apos;a pas de colonne de prénom et de date de naissance.</source>
        <translation>Die Tabelle hat keine Spalten für Vorname und Geburtsdatum.</translation>
    </message>
</context>
<context>
    <name>cyc::Cycles</name>
    <message>
        <source>Courbe physique : jour critique.</source>
        <translation>Körperliche Kurve: kritischer Tag.</translation>
    </message>
    <message>
        <source>Courbe physique : position haute.</source>
        <translation>Körperliche Kurve: Hochphase.</translation>
    </message>
    <message>
        <source>Courbe physique : position basse.</source>
        <translation>Körperliche Kurve: Tiefphase.</translation>
    </message>
    <message>
        <source>Courbe émotionnelle : jour critique.</source>
        <translation>Seelische Kurve: kritischer Tag.</translation>
    </message>
    <message>
        <source>Courbe émotionnelle : position haute.</source>
        <translation>Seelische Kurve: Hochphase.</translation>
    </message>
    <message>
        <source>Courbe émotionnelle : position basse.</source>
        <translation>Seelische Kurve: Tiefphase.</translation>
    </message>
    <message>
        <source>Courbe intellectuelle : jour critique.</source>
        <translation>Geistige Kurve: kritischer Tag.</translation>
    </message>
    <message>
        <source>Courbe intellectuelle : position haute.</source>
        <translation>Geistige Kurve: Hochphase.</translation>
    </message>
    <message>
        <source>Courbe intellectuelle : position basse.</source>
        <translation>Geistige Kurve: Tiefphase.</translation>
    </message>
</context>
<context>
    <name>cyc::DemarrageSession</name>
    <message>
        <source>Impossible de créer le dossier %1.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier %1 : %2</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Impossible de supprimer le fichier %1.</source>
        <translation>Die Datei %1 kann nicht gelöscht werden.</translation>
    </message>
</context>
<context>
    <name>cyc::DialogueAPropos</name>
    <message>
        <source>Cyclorelle 2.00, libre, décembre 2026.</source>
        <translation>Cyclorelle 2.00, freie Software, Dezember 2026.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Calendrier</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le navigateur.</source>
        <translation>Der Webbrowser kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir la messagerie.</source>
        <translation>Das E-Mail-Programm kann nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>cyc::DialogueAjout</name>
    <message>
        <source>Cyclorelle - Ajouter</source>
        <translation>Cyclorelle - Hinzufügen</translation>
    </message>
    <message>
        <source>Ajouter à la liste</source>
        <translation>Zur Liste hinzufügen</translation>
    </message>
</context>
<context>
    <name>cyc::DialogueJoursCritiques</name>
    <message>
        <source>Calendrier iCalendar (*.ics)</source>
        <translation>iCalendar-Kalender (*.ics)</translation>
    </message>
    <message>
        <source>%1 existe déjà.<byte value="xd"/>
Voulez-vous l&apos;écraser ?</source>
        <translation>%1 ist bereits vorhanden.<byte value="xd"/>
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Cyclorelle - Exporter les jours critiques</source>
        <translation>Cyclorelle - Kritische Tage exportieren</translation>
    </message>
    <message>
        <source>&amp;Parcourir...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>&amp;Exporter</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Premier mois (mois, année) :</source>
        <translation>Erster Monat (Monat, Jahr):</translation>
    </message>
    <message>
        <source>Nombre de mois :</source>
        <translation>Anzahl der Monate:</translation>
    </message>
    <message>
        <source>Fichier :</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Exporter les jours critiques</source>
        <translation>Kritische Tage exportieren</translation>
    </message>
    <message>
        <source>Aucun nom de fichier n&apos;est donné.</source>
        <translation>Es wurde kein Dateiname angegeben.</translation>
    </message>
    <message>
        <source>%1 est un dossier : donnez un nom de fichier.</source>
        <translation>%1 ist ein Ordner: Geben Sie einen Dateinamen an.</translation>
    </message>
    <message>
        <source>Aucun biorythme n&apos;est calculé : choisissez d&apos;abord une personne et un mois avec « Biorythme... ».</source>
        <translation>Es ist kein Biorhythmus berechnet: Wählen Sie zuerst mit „Biorhythmus...“ eine Person und einen Monat.</translation>
    </message>
    <message>
        <source>Les jours critiques de %1 sont enregistrés dans le fichier :<byte value="xd"/>
%2</source>
        <translation>Die kritischen Tage von %1 wurden in dieser Datei gespeichert:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Impossible de lire le fichier %1 : %2</source>
        <translation>Die Datei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Le fichier %1 est trop gros pour un fichier de contacts.</source>
        <translation>Die Datei %1 ist für eine Kontaktdatei zu groß.</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier des personnes %1 : %2</source>
        <translation>Die Personendatei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Importer des personnes</source>
        <translation>Personen importieren</translation>
    </message>
    <message>
        <source>Contacts (*.vcf *.vcard *.csv);;Cartes de visite vCard (*.vcf *.vcard);;Tableaux CSV (*.csv);;Tous les fichiers (*)</source>
        <translation>Kontakte (*.vcf *.vcard *.csv);;vCard-Visitenkarten (*.vcf *.vcard);;CSV-Tabellen (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Enregistrer l&apos;image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Le nom du fichier doit finir par .png, .svg ou .pdf : %1</source>
        <translation>Der Dateiname muss auf .png, .svg oder .pdf enden: %1</translation>
    </message>
</context>
<context>
    <name>cyc::DialogueModification</name>
    <message>
        <source>Cyclorelle - Modifier</source>
        <translation>Cyclorelle - Bearbeiten</translation>
    </message>
    <message>
        <source>Valider la modification</source>
        <translation>Änderung übernehmen</translation>
    </message>
</context>
<context>
    <name>cyc::DialoguePeriode</name>
    <message>
        <source>La date de naissance est postérieure à la date de calcul.</source>
        <translation>Das Geburtsdatum liegt nach dem Berechnungsdatum.</translation>
    </message>
    <message>
        <source>Cyclorelle - Mois et Année du calcul</source>
        <translation>Cyclorelle - Monat und Jahr der Berechnung</translation>
    </message>
    <message>
        <source>Choisissez l&apos;année et le mois pour le calcul.</source>
        <translation>Wählen Sie Jahr und Monat für die Berechnung.</translation>
    </message>
    <message>
        <source>Année</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Mois</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>&amp;Calculer</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <source>Calculer</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; n&apos;est pas une date correcte</source>
        <translation>„%1“ ist kein gültiges Datum</translation>
    </message>
</context>
<context>
    <name>cyc::DialoguePersonne</name>
    <message>
        <source>Prénom</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Date de naissance</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>&amp;Valider</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>La zone prénom est vide.</source>
        <translation>Das Feld „Vorname“ ist leer.</translation>
    </message>
    <message>
        <source>La date est erronée ou absente.</source>
        <translation>Das Datum ist falsch oder fehlt.</translation>
    </message>
    <message>
        <source>Cette entrée existe déjà.</source>
        <translation>Dieser Eintrag ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Ce caractère ne peut pas être enregistré dans le fichier des personnes.</source>
        <translation>Dieses Zeichen kann nicht in der Personendatei gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>cyc::DialoguePreferences</name>
    <message>
        <source>1) - 3 courbes critiques :</source>
        <translation>1) - 3 kritische Kurven:</translation>
    </message>
    <message>
        <source>2)  - 1 courbe basse + 2 courbes critiques :</source>
        <translation>2) - 1 tiefe Kurve + 2 kritische Kurven:</translation>
    </message>
    <message>
        <source>3) - 1 courbe haute + 2 courbes critiques :</source>
        <translation>3) - 1 hohe Kurve + 2 kritische Kurven:</translation>
    </message>
    <message>
        <source>4) - 2 courbes basses + 1 courbe critique :</source>
        <translation>4) - 2 tiefe Kurven + 1 kritische Kurve:</translation>
    </message>
    <message>
        <source>5) -  1 courbe haute + 1 courbe basse + 1 courbe critique :</source>
        <translation>5) - 1 hohe + 1 tiefe + 1 kritische Kurve:</translation>
    </message>
    <message>
        <source>6)  - 2 courbes hautes + 1 courbe critique :</source>
        <translation>6) - 2 hohe Kurven + 1 kritische Kurve:</translation>
    </message>
    <message>
        <source>7) - 3 courbes basses :</source>
        <translation>7) - 3 tiefe Kurven:</translation>
    </message>
    <message>
        <source>8) - 1 courbe haute + 2 courbes basses :</source>
        <translation>8) - 1 hohe Kurve + 2 tiefe Kurven:</translation>
    </message>
    <message>
        <source>9) - 2 courbes hautes + 1 courbe basse :</source>
        <translation>9) - 2 hohe Kurven + 1 tiefe Kurve:</translation>
    </message>
    <message>
        <source>10) - 3 courbes hautes :</source>
        <translation>10) - 3 hohe Kurven:</translation>
    </message>
    <message>
        <source>Echelle : 3 à 10 :</source>
        <translation>Skala: 3 bis 10:</translation>
    </message>
    <message>
        <source>Préférences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Fermer la fenêtre</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>&amp;Valeurs par défaut</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>Valeurs d&apos;origine</source>
        <translation>Ursprüngliche Werte</translation>
    </message>
    <message>
        <source>&amp;Appliquer</source>
        <translation>&amp;Anwenden</translation>
    </message>
    <message>
        <source>Actualiser Annorama</source>
        <translation>Annorama aktualisieren</translation>
    </message>
</context>
<context>
    <name>cyc::DialogueRappels</name>
    <message>
        <source>Cyclorelle - Rappels</source>
        <translation>Cyclorelle - Erinnerungen</translation>
    </message>
    <message>
        <source>&amp;Personnes suivies :</source>
        <translation>&amp;Beobachtete Personen:</translation>
    </message>
    <message>
        <source>0 : aujourd&apos;hui seulement ; 1 : aujourd&apos;hui et demain</source>
        <translation>0: nur heute; 1: heute und morgen</translation>
    </message>
    <message>
        <source>&amp;Jours à l&apos;avance :</source>
        <translation>&amp;Tage im Voraus:</translation>
    </message>
    <message>
        <source>&amp;Heure du rappel :</source>
        <translation>&amp;Uhrzeit der Erinnerung:</translation>
    </message>
    <message>
        <source>Me le rappeler à l&apos;ouverture de &amp;session</source>
        <translation>Beim &amp;Anmelden erinnern</translation>
    </message>
    <message>
        <source>Tenir un &amp;calendrier à jour</source>
        <translation>&amp;Kalender aktuell halten</translation>
    </message>
    <message>
        <source>Adresse du dossier des calendriers</source>
        <translation>Adresse des Kalenderordners</translation>
    </message>
    <message>
        <source>Copier l&apos;&amp;adresse</source>
        <translation>Adresse k&amp;opieren</translation>
    </message>
    <message>
        <source>Personnes suivies</source>
        <translation>Beobachtete Personen</translation>
    </message>
</context>
<context>
    <name>cyc::DialogueSelection</name>
    <message>
        <source>Cyclorelle - Biorythme</source>
        <translation>Cyclorelle - Biorhythmus</translation>
    </message>
    <message>
        <source>Utilisez le bouton ajouter pour entrer les prénoms et les dates de naissances.<byte value="xd"/>
Pour supprimer, modifier ou calculer, sélectionnez un prénom auparavant.</source>
        <translation>Mit „Hinzufügen“ geben Sie Vornamen und Geburtsdaten ein.<byte value="xd"/>
Zum Entfernen, Bearbeiten oder Berechnen wählen Sie zuerst einen Vornamen aus.</translation>
    </message>
    <message>
        <source>Prénoms</source>
        <translation>Vornamen</translation>
    </message>
    <message>
        <source>&amp;Ajouter...</source>
        <translation>&amp;Hinzufügen...</translation>
    </message>
    <message>
        <source>Ajouter un prénom</source>
        <translation>Person hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Supprimer</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Supprimer le prénom actif</source>
        <translation>Ausgewählte Person entfernen</translation>
    </message>
    <message>
        <source>&amp;Modifier...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <source>Modifier le prénom actif</source>
        <translation>Ausgewählte Person bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Calculer le biorythme...</source>
        <translation>Biorhythmus be&amp;rechnen...</translation>
    </message>
    <message>
        <source>Indiquer une date<byte value="xd"/>
avant le calcul...</source>
        <translation>Vor der Berechnung<byte value="xd"/>
ein Datum angeben...</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Supprimer « %1 » de la liste ?</source>
        <translation>„%1“ aus der Liste entfernen?</translation>
    </message>
</context>
<context>
    <name>cyc::DialogueSynchro</name>
    <message>
        <source>Le bureau n&apos;a pas de trousseau (service de secrets) : le mot de passe ne sera gardé que jusqu&apos;à la fermeture de Cyclorelle, jamais écrit.</source>
        <translation>Der Desktop hat keinen Schlüsselbund (Secret Service): Das Passwort wird nur bis zum Schließen von Cyclorelle aufbewahrt und nie gespeichert.</translation>
    </message>
    <message>
        <source>Cyclorelle - Synchronisation</source>
        <translation>Cyclorelle - Synchronisierung</translation>
    </message>
    <message>
        <source>&amp;Adresse du serveur :</source>
        <translation>&amp;Serveradresse:</translation>
    </message>
    <message>
        <source>&amp;Utilisateur :</source>
        <translation>&amp;Benutzername:</translation>
    </message>
    <message>
        <source>&amp;Mot de passe :</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>Cherche les carnets d&apos;adresses et les calendriers du serveur</source>
        <translation>Adressbücher und Kalender des Servers suchen</translation>
    </message>
    <message>
        <source>&amp;Carnet d&apos;adresses :</source>
        <translation>&amp;Adressbuch:</translation>
    </message>
    <message>
        <source>Ca&amp;lendrier :</source>
        <translation>&amp;Kalender:</translation>
    </message>
    <message>
        <source>&amp;Synchroniser maintenant</source>
        <translation>&amp;Jetzt synchronisieren</translation>
    </message>
    <message>
        <source>A&amp;nnuler</source>
        <translation>Abb&amp;rechen</translation>
    </message>
    <message>
        <source>« Cyclorelle » (créé au besoin)</source>
        <translation>„Cyclorelle“ (bei Bedarf angelegt)</translation>
    </message>
    <message>
        <source>Aucune synchronisation depuis l&apos;ouverture de Cyclorelle.</source>
        <translation>Keine Synchronisierung seit dem Öffnen von Cyclorelle.</translation>
    </message>
    <message>
        <source>%1 le %2 :
%3</source>
        <translation>%1 am %2:
%3</translation>
    </message>
    <message>
        <source>Synchronisée</source>
        <translation>Synchronisiert</translation>
    </message>
    <message>
        <source>Échec</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>dd/MM/yyyy à HH:mm</source>
        <comment>date and time of the last synchronisation</comment>
        <translation>dd.MM.yyyy &apos;um&apos; HH:mm</translation>
    </message>
    <message>
        <source>Adresse du serveur refusée : %1.</source>
        <translation>Serveradresse abgelehnt: %1.</translation>
    </message>
    <message>
        <source>Donnez le nom d&apos;utilisateur du compte.</source>
        <translation>Geben Sie den Benutzernamen des Kontos ein.</translation>
    </message>
    <message>
        <source>Le mot de passe n&apos;a pas été gardé : %1.</source>
        <translation>Das Passwort wurde nicht aufbewahrt: %1.</translation>
    </message>
    <message>
        <source>Synchronisation impossible</source>
        <translation>Synchronisierung nicht möglich</translation>
    </message>
    <message>
        <source>Donnez le mot de passe du compte.</source>
        <translation>Geben Sie das Passwort des Kontos ein.</translation>
    </message>
    <message>
        <source>%1 : %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Recherche impossible</source>
        <translation>Suche nicht möglich</translation>
    </message>
    <message>
        <source>Recherche impossible : %1.</source>
        <translation>Suche nicht möglich: %1.</translation>
    </message>
    <message>
        <source>Connexion refusée : %1.

Empreinte SHA-256 du certificat du serveur :
%2

Si celui qui gère le serveur vous confirme cette empreinte, vous pouvez faire confiance à ce certificat pour ce serveur seulement. Lui faire confiance ?</source>
        <translation>Verbindung abgelehnt: %1.

SHA-256-Fingerabdruck des Serverzertifikats:
%2

Wenn Ihnen die Person, die den Server betreibt, diesen Fingerabdruck bestätigt, können Sie diesem Zertifikat nur für diesen Server vertrauen. Dem Zertifikat vertrauen?</translation>
    </message>
    <message>
        <source>La synchronisation retirerait %1 personnes de la liste des prénoms. Les retirer quand même ? (La liste d&apos;avant sera gardée dans une copie datée.)</source>
        <translation>Die Synchronisierung würde %1 Personen aus der Liste der Vornamen entfernen. Trotzdem entfernen? (Die bisherige Liste wird in einer datierten Kopie aufbewahrt.)</translation>
    </message>
    <message>
        <source>https://dav.exemple.fr/</source>
        <translation>https://dav.beispiel.de/</translation>
    </message>
    <message>
        <source>C&amp;hercher</source>
        <translation>Su&amp;chen</translation>
    </message>
    <message>
        <source>Synchroniser au&amp;tomatiquement</source>
        <translation>Au&amp;tomatisch synchronisieren</translation>
    </message>
    <message>
        <source>Progression de la synchronisation</source>
        <translation>Fortschritt der Synchronisierung</translation>
    </message>
    <message>
        <source>Annuler la synchronisation en cours</source>
        <translation>Laufende Synchronisierung abbrechen</translation>
    </message>
    <message>
        <source>Résultat de la dernière synchronisation</source>
        <translation>Ergebnis der letzten Synchronisierung</translation>
    </message>
    <message>
        <source>Fermer sans garder le compte</source>
        <translation>Schließen, ohne das Konto zu behalten</translation>
    </message>
    <message>
        <source>Recherche impossible.</source>
        <translation>Suche nicht möglich.</translation>
    </message>
    <message>
        <source>Recherche des carnets d&apos;adresses et des calendriers du serveur…</source>
        <translation>Suche nach den Adressbüchern und Kalendern des Servers…</translation>
    </message>
    <message>
        <source>Trouvés : %1, %2.</source>
        <translation>Gefunden: %1, %2.</translation>
    </message>
    <message>
        <source>aucun carnet</source>
        <translation>kein Adressbuch</translation>
    </message>
    <message>
        <source>1 carnet</source>
        <translation>1 Adressbuch</translation>
    </message>
    <message>
        <source>%1 carnets</source>
        <translation>%1 Adressbücher</translation>
    </message>
    <message>
        <source>aucun calendrier</source>
        <translation>kein Kalender</translation>
    </message>
    <message>
        <source>1 calendrier</source>
        <translation>1 Kalender</translation>
    </message>
    <message>
        <source>%1 calendriers</source>
        <translation>%1 Kalender</translation>
    </message>
    <message>
        <source>« %1 »</source>
        <translation>„%1“</translation>
    </message>
</context>
<context>
    <name>cyc::ErreurSysteme</name>
    <message>
        <source>Le disque est plein.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>Le quota de disque est atteint.</source>
        <translation>Das Speicherkontingent ist erschöpft.</translation>
    </message>
    <message>
        <source>L&apos;accès est refusé.</source>
        <translation>Der Zugriff wurde verweigert.</translation>
    </message>
    <message>
        <source>Le disque est en lecture seule.</source>
        <translation>Der Datenträger ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Erreur d&apos;entrée-sortie sur le disque.</source>
        <translation>Ein-/Ausgabefehler auf dem Datenträger.</translation>
    </message>
    <message>
        <source>Le fichier n&apos;existe pas.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>Le dossier n&apos;existe pas.</source>
        <translation>Der Ordner existiert nicht.</translation>
    </message>
    <message>
        <source>C&apos;est un dossier, pas un fichier.</source>
        <translation>Dies ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>Un dossier porte ce nom.</source>
        <translation>Ein Ordner trägt diesen Namen.</translation>
    </message>
    <message>
        <source>Un élément du chemin n&apos;est pas un dossier.</source>
        <translation>Ein Teil des Pfads ist kein Ordner.</translation>
    </message>
    <message>
        <source>Le nom du fichier est trop long.</source>
        <translation>Der Dateiname ist zu lang.</translation>
    </message>
    <message>
        <source>Le chemin tourne en rond entre des liens symboliques.</source>
        <translation>Der Pfad bildet eine Schleife aus symbolischen Verknüpfungen.</translation>
    </message>
    <message>
        <source>Trop de fichiers sont ouverts.</source>
        <translation>Es sind zu viele Dateien geöffnet.</translation>
    </message>
    <message>
        <source>La mémoire manque.</source>
        <translation>Nicht genügend Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>Le fichier est trop gros.</source>
        <translation>Die Datei ist zu groß.</translation>
    </message>
    <message>
        <source>Le fichier est occupé.</source>
        <translation>Die Datei wird gerade verwendet.</translation>
    </message>
    <message>
        <source>Le périphérique n&apos;est pas disponible.</source>
        <translation>Das Gerät ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Ce n&apos;est pas un fichier ordinaire.</source>
        <translation>Dies ist keine normale Datei.</translation>
    </message>
    <message>
        <source>Le fichier ne peut pas changer de disque.</source>
        <translation>Die Datei kann nicht auf einen anderen Datenträger verschoben werden.</translation>
    </message>
    <message>
        <source>Le disque réseau ne répond pas.</source>
        <translation>Das Netzlaufwerk antwortet nicht.</translation>
    </message>
    <message>
        <source>Erreur inconnue.</source>
        <translation>Unbekannter Fehler.</translation>
    </message>
    <message>
        <source>Erreur du système (%1).</source>
        <translation>Systemfehler (%1).</translation>
    </message>
</context>
<context>
    <name>cyc::FenetreAffinites</name>
    <message>
        <source>Cyclorelle - Affinités</source>
        <translation>Cyclorelle - Affinitäten</translation>
    </message>
    <message>
        <source>Choisissez un prénom dans chaque liste et cliquez sur calculer.</source>
        <translation>Wählen Sie in jeder Liste einen Vornamen und klicken Sie auf „Berechnen“.</translation>
    </message>
    <message>
        <source>Prénoms : </source>
        <translation>Vornamen: </translation>
    </message>
    <message>
        <source>Affinités de base : </source>
        <translation>Grundaffinitäten: </translation>
    </message>
    <message>
        <source>Physique :</source>
        <translation>Körperlich:</translation>
    </message>
    <message>
        <source>Emotionnelle :</source>
        <translation>Seelisch:</translation>
    </message>
    <message>
        <source>Intellectuelle :</source>
        <translation>Geistig:</translation>
    </message>
    <message>
        <source>Moyenne :</source>
        <translation>Durchschnitt:</translation>
    </message>
    <message>
        <source>Affinités couplées : </source>
        <translation>Kombinierte Affinitäten: </translation>
    </message>
    <message>
        <source>Physique + Emotionnelle :</source>
        <translation>Körperlich + Seelisch:</translation>
    </message>
    <message>
        <source>Physique + Intellectuelle :</source>
        <translation>Körperlich + Geistig:</translation>
    </message>
    <message>
        <source>Emotionnelle + Intellectuelle :</source>
        <translation>Seelisch + Geistig:</translation>
    </message>
    <message>
        <source>Première personne</source>
        <translation>Erste Person</translation>
    </message>
    <message>
        <source>Seconde personne</source>
        <translation>Zweite Person</translation>
    </message>
    <message>
        <source>&amp;Calculer</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <source>Calculer les affinités</source>
        <translation>Affinitäten berechnen</translation>
    </message>
    <message>
        <source>&amp;Imprimer</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Imprimer les résultats affichés</source>
        <translation>Angezeigte Ergebnisse drucken</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Enregistrer l&apos;image...</source>
        <translation>Bild &amp;speichern...</translation>
    </message>
    <message>
        <source>Affinités</source>
        <translation>Affinitäten</translation>
    </message>
</context>
<context>
    <name>cyc::FenetreAnnorama</name>
    <message>
        <source>%1 : niveau %2 sur %3</source>
        <translation>%1: Stufe %2 von %3</translation>
    </message>
    <message>
        <source>&amp;Autre année...</source>
        <translation>Anderes &amp;Jahr...</translation>
    </message>
    <message>
        <source>&amp;Réactualise</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Préférences...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Enregistrer l&apos;image...</source>
        <translation>Bild &amp;speichern...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Fenêtre toujours visible</source>
        <translation>Immer im &amp;Vordergrund</translation>
    </message>
    <message>
        <source>&amp;Impression</source>
        <translation>D&amp;rucken</translation>
    </message>
    <message>
        <source>&amp;Configuration de l&apos;imprimante...</source>
        <translation>Drucker &amp;einrichten...</translation>
    </message>
    <message>
        <source>&amp;Imprimer...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Imprimer...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>La date de calcul de Annorama est antérieure<byte value="xd"/>
à la date de naissance : <byte value="xd"/>
</source>
        <translation>Das Berechnungsdatum des Annoramas liegt<byte value="xd"/>
vor dem Geburtsdatum:<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>cyc::FenetreJour</name>
    <message>
        <source>Cyclorelle - Informations</source>
        <translation>Cyclorelle - Informationen</translation>
    </message>
    <message>
        <source>Biorythme de</source>
        <translation>Biorhythmus von</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>cyc::FenetrePrincipale</name>
    <message>
        <source>Biorythme</source>
        <translation>Biorhythmus</translation>
    </message>
    <message>
        <source>Autre période</source>
        <translation>Anderer Zeitraum</translation>
    </message>
    <message>
        <source>Affinités</source>
        <translation>Affinitäten</translation>
    </message>
    <message>
        <source>Annorama</source>
        <translation>Annorama</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Configuration de l&apos;imprimante</source>
        <translation>Drucker einrichten</translation>
    </message>
    <message>
        <source>Imprimer le Biorythme</source>
        <translation>Biorhythmus drucken</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>A propos</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Biorythme...</source>
        <translation>&amp;Biorhythmus...</translation>
    </message>
    <message>
        <source>&amp;Autre période...</source>
        <translation>&amp;Anderer Zeitraum...</translation>
    </message>
    <message>
        <source>A&amp;ffinités...</source>
        <translation>A&amp;ffinitäten...</translation>
    </message>
    <message>
        <source>Ann&amp;orama...</source>
        <translation>Ann&amp;orama...</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>E&amp;xporter les jours critiques...</source>
        <translation>Kritische Tage e&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Importer des personnes...</source>
        <translation>Personen &amp;importieren...</translation>
    </message>
    <message>
        <source>&amp;Enregistrer l&apos;image...</source>
        <translation>Bild &amp;speichern...</translation>
    </message>
    <message>
        <source>&amp;Impression</source>
        <translation>D&amp;rucken</translation>
    </message>
    <message>
        <source>&amp;Configuration de l&apos;imprimante...</source>
        <translation>Drucker &amp;einrichten...</translation>
    </message>
    <message>
        <source>&amp;Imprimer le Biorythme...</source>
        <translation>Biorhythmus &amp;drucken...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Aide contextuelle visible</source>
        <translation>&amp;Kurzinfos anzeigen</translation>
    </message>
    <message>
        <source>&amp;Fenêtre toujours visible</source>
        <translation>Immer im &amp;Vordergrund</translation>
    </message>
    <message>
        <source>&amp;Rappels...</source>
        <translation>&amp;Erinnerungen...</translation>
    </message>
    <message>
        <source>&amp;Langue</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;Aide</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Rubriques d&apos;aide...</source>
        <translation>&amp;Hilfethemen...</translation>
    </message>
    <message>
        <source>&amp;A propos...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>Annorama...</source>
        <translation>Annorama...</translation>
    </message>
    <message>
        <source>Aucun biorythme calculé</source>
        <translation>Kein Biorhythmus berechnet</translation>
    </message>
    <message>
        <source>La liste des prénoms est vide</source>
        <translation>Die Liste der Vornamen ist leer</translation>
    </message>
    <message>
        <source>Le catalogue de cette langue est introuvable : Cyclorelle reste dans la langue actuelle.</source>
        <translation>Der Katalog dieser Sprache wurde nicht gefunden: Cyclorelle bleibt in der aktuellen Sprache.</translation>
    </message>
    <message>
        <source>S&amp;ynchronisation...</source>
        <translation>S&amp;ynchronisierung...</translation>
    </message>
    <message>
        <source>Langue du &amp;bureau</source>
        <translation>Sprache des Des&amp;ktops</translation>
    </message>
    <message>
        <source>La synchronisation automatique a échoué : %1</source>
        <translation>Die automatische Synchronisierung ist fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>cyc::Ical</name>
    <message>
        <source>La bibliothèque libical (%1) n&apos;a pas pu être chargée.</source>
        <translation>Die Bibliothek libical (%1) konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>La bibliothèque libical (%1) n&apos;a pas la fonction %2.</source>
        <translation>Der Bibliothek libical (%1) fehlt die Funktion %2.</translation>
    </message>
</context>
<context>
    <name>cyc::ImageVue</name>
    <message>
        <source>Le nom du fichier doit finir par .png, .svg ou .pdf : %1</source>
        <translation>Der Dateiname muss auf .png, .svg oder .pdf enden: %1</translation>
    </message>
    <message>
        <source>L&apos;image de %1 × %2 pixels n&apos;a pas pu être dessinée.</source>
        <translation>Das Bild mit %1 × %2 Pixeln konnte nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier %1 : %2</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Image PNG (*.png);;Image SVG (*.svg);;Document PDF (*.pdf)</source>
        <translation>PNG-Bild (*.png);;SVG-Bild (*.svg);;PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Biorythme %1 %2-%3</source>
        <extracomment>the picture&apos;s proposed file name: first name, year-month</extracomment>
        <translation>Biorhythmus %1 %2-%3</translation>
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
        <translation>Fehler beim Drucken.</translation>
    </message>
    <message>
        <source>L&apos;impression a été enregistrée dans le fichier :<byte value="xd"/>
%1</source>
        <translation>Der Ausdruck wurde in dieser Datei gespeichert:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Affinités</source>
        <translation>Affinitäten</translation>
    </message>
    <message>
        <source> et </source>
        <translation> und </translation>
    </message>
    <message>
        <source>Biorythme %1</source>
        <translation>Biorhythmus %1</translation>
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
        <translation>Es läuft bereits ein Druckauftrag.</translation>
    </message>
    <message>
        <source>Impossible de créer un fichier PDF dans le dossier %1.</source>
        <translation>Im Ordner %1 kann keine PDF-Datei angelegt werden.</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier %1.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>L&apos;imprimante %1 ne peut pas commencer l&apos;impression.</source>
        <translation>Der Drucker %1 kann den Druck nicht beginnen.</translation>
    </message>
    <message>
        <source>L&apos;impression n&apos;a pas pu être terminée.</source>
        <translation>Der Druck konnte nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <source>Configuration de l&apos;imprimante</source>
        <translation>Drucker einrichten</translation>
    </message>
</context>
<context>
    <name>cyc::InfosJour</name>
    <message>
        <source>Journée du %1</source>
        <translation>Tag: %1</translation>
    </message>
    <message>
        <source>Nombre de jour(s) écoulé(s) depuis la  naissance : %1</source>
        <translation>Tage seit der Geburt: %1</translation>
    </message>
    <message>
        <source>Indice général de forme pour la journée (de 1 à 10) : %1/10</source>
        <translation>Allgemeiner Formindex des Tages (1 bis 10): %1/10</translation>
    </message>
</context>
<context>
    <name>cyc::IniFile</name>
    <message>
        <source>Impossible d&apos;écrire dans %1</source>
        <translation>In %1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>cyc::JoursCritiques</name>
    <message>
        <source>Aucun prénom n&apos;est choisi.</source>
        <translation>Es ist kein Vorname ausgewählt.</translation>
    </message>
    <message>
        <source>Le mois doit être compris entre 1 et 12.</source>
        <translation>Der Monat muss zwischen 1 und 12 liegen.</translation>
    </message>
    <message>
        <source>L&apos;année doit être comprise entre %1 et %2.</source>
        <translation>Das Jahr muss zwischen %1 und %2 liegen.</translation>
    </message>
    <message>
        <source>Le nombre de mois doit être compris entre %1 et %2.</source>
        <translation>Die Anzahl der Monate muss zwischen %1 und %2 liegen.</translation>
    </message>
    <message>
        <source>La date de naissance est postérieure à la date de calcul.</source>
        <translation>Das Geburtsdatum liegt nach dem Berechnungsdatum.</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier %1 : %2</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>physique</source>
        <translation>körperlich</translation>
    </message>
    <message>
        <source>émotionnel</source>
        <translation>seelisch</translation>
    </message>
    <message>
        <source>physique et émotionnel</source>
        <translation>körperlich und seelisch</translation>
    </message>
    <message>
        <source>intellectuel</source>
        <translation>geistig</translation>
    </message>
    <message>
        <source>physique et intellectuel</source>
        <translation>körperlich und geistig</translation>
    </message>
    <message>
        <source>émotionnel et intellectuel</source>
        <translation>seelisch und geistig</translation>
    </message>
    <message>
        <source>physique, émotionnel et intellectuel</source>
        <translation>körperlich, seelisch und geistig</translation>
    </message>
    <message>
        <source>Jour critique %1 : %2</source>
        <translation>Kritischer Tag (%1): %2</translation>
    </message>
    <message>
        <source>Jours critiques de %1</source>
        <translation>Kritische Tage von %1</translation>
    </message>
    <message>
        <source>Jours critiques %1</source>
        <translation>Kritische Tage %1</translation>
    </message>
</context>
<context>
    <name>cyc::LigneDeCommande</name>
    <message>
        <source>L&apos;option %1 ne s&apos;emploie pas avec %2.</source>
        <translation>Die Option %1 kann nicht mit %2 verwendet werden.</translation>
    </message>
    <message>
        <source>La commande %1 demande l&apos;option %2.</source>
        <translation>Der Befehl %1 benötigt die Option %2.</translation>
    </message>
    <message>
        <source>Argument inattendu : « %1 » (voir cyclorelle --help).</source>
        <translation>Unerwartetes Argument: „%1“ (siehe cyclorelle --help).</translation>
    </message>
    <message>
        <source>Option inconnue : %1 (voir cyclorelle --help).</source>
        <translation>Unbekannte Option: %1 (siehe cyclorelle --help).</translation>
    </message>
    <message>
        <source>L&apos;option %1 est donnée deux fois.</source>
        <translation>Die Option %1 wurde zweimal angegeben.</translation>
    </message>
    <message>
        <source>L&apos;option %1 demande une valeur.</source>
        <translation>Die Option %1 benötigt einen Wert.</translation>
    </message>
    <message>
        <source>L&apos;option %1 ne prend pas de valeur.</source>
        <translation>Die Option %1 nimmt keinen Wert an.</translation>
    </message>
    <message>
        <source>Personne inconnue : « %1 » n&apos;est pas dans la liste des prénoms.</source>
        <translation>Unbekannte Person: „%1“ steht nicht in der Liste der Vornamen.</translation>
    </message>
    <message>
        <source>Plusieurs personnes se prénomment « %1 » : nommez-la en entier, par exemple « %2 ».</source>
        <translation>Mehrere Personen heißen „%1“: Geben Sie den ganzen Eintrag an, zum Beispiel „%2“.</translation>
    </message>
    <message>
        <source>La date de naissance de « %1 » est illisible.</source>
        <translation>Das Geburtsdatum von „%1“ ist unlesbar.</translation>
    </message>
    <message>
        <source>Mois incorrect pour --depuis : « %1 » (attendu AAAA-MM, année de %2 à %3).</source>
        <translation>Falscher Monat für --depuis: „%1“ (erwartet JJJJ-MM, Jahr von %2 bis %3).</translation>
    </message>
    <message>
        <source>Année incorrecte pour --annee : « %1 » (attendu de %2 à %3).</source>
        <translation>Falsches Jahr für --annee: „%1“ (erwartet von %2 bis %3).</translation>
    </message>
    <message>
        <source>Taille incorrecte pour --taille : « %1 » (attendu LARGEURxHAUTEUR, de 1 à %2 pixels).</source>
        <translation>Falsche Größe für --taille: „%1“ (erwartet BREITExHÖHE, von 1 bis %2 Pixel).</translation>
    </message>
    <message>
        <source>Impossible de lire le fichier des personnes %1.</source>
        <translation>Die Personendatei %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Nombre de mois incorrect pour --mois : « %1 » (attendu de %2 à %3).</source>
        <translation>Falsche Anzahl von Monaten für --mois: „%1“ (erwartet von %2 bis %3).</translation>
    </message>
    <message>
        <source>Vue inconnue pour --image : « %1 » (courbes, annorama ou affinites).</source>
        <translation>Unbekannte Ansicht für --image: „%1“ (courbes, annorama oder affinites).</translation>
    </message>
    <message>
        <source>Le fichier de --sortie doit finir par .png, .svg ou .pdf : « %1 ».</source>
        <translation>Die Datei von --sortie muss auf .png, .svg oder .pdf enden: „%1“.</translation>
    </message>
    <message>
        <source>La date de naissance est postérieure à la date de calcul.</source>
        <translation>Das Geburtsdatum liegt nach dem Berechnungsdatum.</translation>
    </message>
    <message>
        <source>La date de calcul de Annorama est antérieure à la date de naissance : %1, %2.</source>
        <translation>Das Berechnungsdatum des Annoramas liegt vor dem Geburtsdatum: %1, %2.</translation>
    </message>
    <message>
        <source>Cyclorelle est ouvert avec les mêmes fichiers (%1) : fermez-le avant d&apos;importer.</source>
        <translation>Cyclorelle ist mit denselben Dateien geöffnet (%1): Schließen Sie es vor dem Importieren.</translation>
    </message>
    <message>
        <source>Nombre de jours incorrect pour --jours : « %1 » (de %2 à %3).</source>
        <translation>Falsche Anzahl von Tagen für --jours: „%1“ (von %2 bis %3).</translation>
    </message>
    <message>
        <source>Aucune commande : --jours-critiques, --image, --importe, --rappels ou --synchronise (voir cyclorelle --help).</source>
        <translation>Kein Befehl: --jours-critiques, --image, --importe, --rappels oder --synchronise (siehe cyclorelle --help).</translation>
    </message>
    <message>
        <source>Une seule commande à la fois : --jours-critiques, --image, --importe, --rappels ou --synchronise.</source>
        <translation>Nur ein Befehl auf einmal: --jours-critiques, --image, --importe, --rappels oder --synchronise.</translation>
    </message>
    <message>
        <source>la fenêtre de Cyclorelle demande une session graphique (ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini) ; sans elle, seules les options de la ligne de commande fonctionnent : -h ou --help, -v ou --version, --jours-critiques, --image, --importe, --rappels et --synchronise (voir cyclorelle --help).</source>
        <translation>das Fenster von Cyclorelle benötigt eine grafische Sitzung (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt); ohne sie funktionieren nur die Optionen der Befehlszeile: -h oder --help, -v oder --version, --jours-critiques, --image, --importe, --rappels und --synchronise (siehe cyclorelle --help).</translation>
    </message>
    <message>
        <source>PRÉNOM</source>
        <translation>VORNAME</translation>
    </message>
    <message>
        <source>la personne, par son prénom, ou par l&apos;entrée entière de la liste
(« Paul né(e) le 01/02/1990 ») quand plusieurs ont ce prénom</source>
        <translation>die Person, über ihren Vornamen oder den ganzen Listeneintrag
(„Paul né(e) le 01/02/1990“), wenn mehrere diesen Vornamen haben</translation>
    </message>
    <message>
        <source>la seconde personne des affinités</source>
        <translation>die zweite Person der Affinitäten</translation>
    </message>
    <message>
        <source>AAAA-MM</source>
        <translation>JJJJ-MM</translation>
    </message>
    <message>
        <source>le premier mois (par défaut : le mois en cours)</source>
        <translation>der erste Monat (Standard: der aktuelle Monat)</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>le nombre de mois exportés, de 1 à 120 (par défaut : 12)</source>
        <translation>die Anzahl der exportierten Monate, 1 bis 120 (Standard: 12)</translation>
    </message>
    <message>
        <source>AAAA</source>
        <translation>JJJJ</translation>
    </message>
    <message>
        <source>l&apos;année de l&apos;Annorama (par défaut : l&apos;année en cours)</source>
        <translation>das Jahr des Annoramas (Standard: das aktuelle Jahr)</translation>
    </message>
    <message>
        <source>FICHIER</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>le fichier écrit (.ics, ou .png, .svg, .pdf pour une image)</source>
        <translation>die geschriebene Datei (.ics, oder .png, .svg, .pdf für ein Bild)</translation>
    </message>
    <message>
        <source>les jours des rappels après aujourd&apos;hui, de 0 à 7</source>
        <translation>die Tage der Erinnerungen nach heute, 0 bis 7</translation>
    </message>
    <message>
        <source>LARGEURxHAUTEUR</source>
        <translation>BREITExHÖHE</translation>
    </message>
    <message>
        <source>la taille de l&apos;image en pixels, titre compris (par défaut : celle
de la fenêtre)</source>
        <translation>die Größe des Bildes in Pixeln, Titel inbegriffen (Standard: die
des Fensters)</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>avec --synchronise : l&apos;adresse du serveur CardDAV</source>
        <translation>mit --synchronise: die Adresse des CardDAV-Servers</translation>
    </message>
    <message>
        <source>NOM</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>avec --synchronise : le nom du compte sur ce serveur</source>
        <translation>mit --synchronise: der Name des Kontos auf diesem Server</translation>
    </message>
    <message>
        <source>avec --synchronise : le fichier du mot de passe</source>
        <translation>mit --synchronise: die Datei des Passworts</translation>
    </message>
    <message>
        <source>Utilisation : cyclorelle [OPTION...]
Sans option, Cyclorelle ouvre sa fenêtre. Avec une des commandes ci-dessous, il travaille sans
fenêtre (et sans écran) sur les mêmes fichiers des personnes et des réglages que la fenêtre.</source>
        <translation>Aufruf: cyclorelle [OPTION...]
Ohne Option öffnet Cyclorelle sein Fenster. Mit einem der folgenden Befehle arbeitet es ohne
Fenster (und ohne Bildschirm) mit denselben Personen- und Einstellungsdateien wie das Fenster.</translation>
    </message>
    <message>
        <source>Commandes :</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>Options :</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Exemples :</source>
        <translation>Beispiele:</translation>
    </message>
    <message>
        <source>État de sortie : 0 si tout s&apos;est bien passé, 1 si un fichier n&apos;a pu être lu ou écrit (ou, pour
--rappels, si le bureau n&apos;a pas de service de notification ; pour --synchronise, si le serveur
est injoignable ou refuse le compte), 2 pour une option, un nom, un
mois ou une année incorrects, 3 si --synchronise retirerait des personnes sans
--accepte-retraits. En cas d&apos;erreur, rien n&apos;est écrit.</source>
        <translation>Rückgabewert: 0, wenn alles gut ging, 1, wenn eine Datei nicht gelesen oder geschrieben werden
konnte (oder, bei --rappels, wenn der Desktop keinen Benachrichtigungsdienst hat; bei
--synchronise, wenn der Server nicht erreichbar ist oder das Konto ablehnt), 2 bei einer
falschen Option, einem falschen Namen, Monat oder Jahr, 3, wenn --synchronise ohne
--accepte-retraits Personen entfernen würde. Bei einem Fehler wird nichts geschrieben.</translation>
    </message>
    <message>
        <source>exporte les jours critiques d&apos;une personne dans un calendrier
iCalendar (.ics) ; avec --personne, --depuis, --mois, --sortie</source>
        <translation>exportiert die kritischen Tage einer Person in einen
iCalendar-Kalender (.ics); mit --personne, --depuis, --mois, --sortie</translation>
    </message>
    <message>
        <source>cyclorelle --jours-critiques --personne Paul --depuis 2025-01 --mois 12 --sortie paul.ics</source>
        <translation>cyclorelle --jours-critiques --personne Paul --depuis 2025-01 --mois 12 --sortie paul.ics</translation>
    </message>
    <message>
        <source>VUE</source>
        <translation>ANSICHT</translation>
    </message>
    <message>
        <source>enregistre l&apos;image d&apos;une vue en PNG, SVG ou PDF (selon le suffixe
de --sortie) ; VUE est :</source>
        <translation>speichert das Bild einer Ansicht als PNG, SVG oder PDF (je nach
Endung von --sortie); ANSICHT ist:</translation>
    </message>
    <message>
        <source>les courbes d&apos;un mois (--personne, --depuis)</source>
        <translation>die Kurven eines Monats (--personne, --depuis)</translation>
    </message>
    <message>
        <source>cyclorelle --image courbes --personne Paul --depuis 2025-03 --sortie mars.svg</source>
        <translation>cyclorelle --image courbes --personne Paul --depuis 2025-03 --sortie maerz.svg</translation>
    </message>
    <message>
        <source>l&apos;année (--personne, --annee ; avec les poids et
l&apos;échelle du fichier des réglages)</source>
        <translation>das Jahr (--personne, --annee; mit den Gewichten und
der Skala der Einstellungsdatei)</translation>
    </message>
    <message>
        <source>cyclorelle --image annorama --personne Paul --annee 2025 --sortie annee.png</source>
        <translation>cyclorelle --image annorama --personne Paul --annee 2025 --sortie jahr.png</translation>
    </message>
    <message>
        <source>les affinités de deux personnes (--personne, --avec)</source>
        <translation>die Affinitäten zweier Personen (--personne, --avec)</translation>
    </message>
    <message>
        <source>cyclorelle --image affinites --personne Paul --avec Julie --sortie affinites.pdf</source>
        <translation>cyclorelle --image affinites --personne Paul --avec Julie --sortie affinitaeten.pdf</translation>
    </message>
    <message>
        <source>ajoute les personnes d&apos;un fichier de contacts vCard (.vcf) ou
CSV (.csv) à la liste des prénoms</source>
        <translation>fügt die Personen einer vCard- (.vcf) oder CSV-Kontaktdatei (.csv)
der Liste der Vornamen hinzu</translation>
    </message>
    <message>
        <source>cyclorelle --importe contacts.vcf</source>
        <translation>cyclorelle --importe kontakte.vcf</translation>
    </message>
    <message>
        <source>envoie une notification du bureau des jours critiques des
personnes suivies (menu Options, Rappels), d&apos;aujourd&apos;hui aux
jours choisis ; avec --personne (plusieurs fois) et --jours,
d&apos;autres personnes ou un autre nombre de jours ; met aussi à
jour les calendriers tenus (Rappels, Tenir un calendrier à jour)</source>
        <translation>sendet eine Desktop-Benachrichtigung mit den kritischen Tagen der
beobachteten Personen (Menü Einstellungen, Erinnerungen), von heute
bis zu den gewählten Tagen; mit --personne (mehrmals) und --jours
andere Personen oder eine andere Anzahl von Tagen; aktualisiert
auch die geführten Kalender (Erinnerungen, Kalender aktuell halten)</translation>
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
        <translation>gleicht die Liste der Vornamen mit dem Adressbuch des Servers
(CardDAV) des eingerichteten Kontos ab, oder mit --serveur URL und
--utilisateur NAME; das Passwort wird aus der Datei von
--mot-de-passe-fichier gelesen, die nur Sie lesen dürfen; mit
--accepte-retraits werden die Personen (mehr als 10) entfernt,
deren Entfernen das Fenster erfragen würde</translation>
    </message>
    <message>
        <source>cyclorelle --synchronise --serveur https://dav.exemple.fr --utilisateur paul --mot-de-passe-fichier ~/.mdp</source>
        <translation>cyclorelle --synchronise --serveur https://dav.beispiel.de --utilisateur paul --mot-de-passe-fichier ~/.pw</translation>
    </message>
    <message>
        <source>affiche cette aide et termine</source>
        <translation>zeigt diese Hilfe an und beendet das Programm</translation>
    </message>
    <message>
        <source>affiche la version et termine</source>
        <translation>zeigt die Version an und beendet das Programm</translation>
    </message>
</context>
<context>
    <name>cyc::ListePersonnes</name>
    <message>
        <source>Aucun prénom  n&apos;est sélectionné dans la liste des prénoms,<byte value="xd"/>
ou cette liste est vide...</source>
        <translation>In der Liste der Vornamen ist kein Vorname ausgewählt,<byte value="xd"/>
oder die Liste ist leer...</translation>
    </message>
</context>
<context>
    <name>cyc::MaskEdit</name>
    <message>
        <source>Valeur d&apos;entrée incorrecte. Utiliser Echap pour abandonner les modifications</source>
        <translation>Ungültige Eingabe. Drücken Sie Esc, um die Änderungen zu verwerfen</translation>
    </message>
</context>
<context>
    <name>cyc::Messages</name>
    <message>
        <source>&amp;Oui</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;Non</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>cyc::ModuleReseau</name>
    <message>
        <source>le module réseau de Cyclorelle est introuvable ou illisible (%1)</source>
        <translation>das Netzwerkmodul von Cyclorelle fehlt oder ist nicht lesbar (%1)</translation>
    </message>
    <message>
        <source>le module réseau de Cyclorelle n&apos;est pas celui de ce programme (%1)</source>
        <translation>das Netzwerkmodul von Cyclorelle gehört nicht zu diesem Programm (%1)</translation>
    </message>
</context>
<context>
    <name>cyc::Modules</name>
    <message>
        <source>Le module %1 est introuvable à côté du programme.</source>
        <translation>Das Modul %1 wurde neben dem Programm nicht gefunden.</translation>
    </message>
    <message>
        <source>Le module %1 n&apos;a pas pu être chargé : %2</source>
        <translation>Das Modul %1 konnte nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>Le module d&apos;impression ne correspond pas à cette version du programme.</source>
        <translation>Das Druckmodul passt nicht zu dieser Version des Programms.</translation>
    </message>
</context>
<context>
    <name>cyc::Multistatus</name>
    <message>
        <source>le serveur a envoyé une déclaration de type de document, refusée</source>
        <translation>der Server hat eine Dokumenttyp-Deklaration gesendet; sie wird abgelehnt</translation>
    </message>
    <message>
        <source>la réponse du serveur n&apos;est pas une liste WebDAV</source>
        <translation>die Antwort des Servers ist keine WebDAV-Liste</translation>
    </message>
    <message>
        <source>la réponse du serveur est illisible (%1)</source>
        <translation>die Antwort des Servers ist nicht lesbar (%1)</translation>
    </message>
</context>
<context>
    <name>cyc::Nompas</name>
    <message>
        <source>Vos biorythmes, jour après jour</source>
        <translation>Ihre Biorhythmen, Tag für Tag</translation>
    </message>
</context>
<context>
    <name>cyc::Notification</name>
    <message>
        <source>Aucun bus de session n&apos;est disponible : les notifications du bureau ne peuvent pas être envoyées.</source>
        <translation>Kein Sitzungsbus verfügbar: Desktop-Benachrichtigungen können nicht gesendet werden.</translation>
    </message>
    <message>
        <source>Le service de notification du bureau ne répond pas (%1).</source>
        <translation>Der Benachrichtigungsdienst des Desktops antwortet nicht (%1).</translation>
    </message>
</context>
<context>
    <name>cyc::PageAffinites</name>
    <message>
        <source>Biorythmes - Affinités</source>
        <translation>Biorhythmen - Affinitäten</translation>
    </message>
    <message>
        <source>Affinités de base :</source>
        <translation>Grundaffinitäten:</translation>
    </message>
    <message>
        <source>Prénoms :</source>
        <translation>Vornamen:</translation>
    </message>
    <message>
        <source>Affinités couplées :</source>
        <translation>Kombinierte Affinitäten:</translation>
    </message>
    <message>
        <source>Physique :</source>
        <translation>Körperlich:</translation>
    </message>
    <message>
        <source>Emotionnelle :</source>
        <translation>Seelisch:</translation>
    </message>
    <message>
        <source>Intellectuelle :</source>
        <translation>Geistig:</translation>
    </message>
    <message>
        <source>Moyenne :</source>
        <translation>Durchschnitt:</translation>
    </message>
    <message>
        <source>Physique + Emotionnelle :</source>
        <translation>Körperlich + Seelisch:</translation>
    </message>
    <message>
        <source>Physique + Intellectuelle :</source>
        <translation>Körperlich + Geistig:</translation>
    </message>
    <message>
        <source>Emotionnelle + Intellectuelle :</source>
        <translation>Seelisch + Geistig:</translation>
    </message>
</context>
<context>
    <name>cyc::PageAnnee</name>
    <message>
        <source>Prénom absent ou vide.</source>
        <translation>Vorname fehlt oder ist leer.</translation>
    </message>
</context>
<context>
    <name>cyc::PageCourbes</name>
    <message>
        <source>____  Physique</source>
        <translation>____  Körperlich</translation>
    </message>
    <message>
        <source>____  Emotionnelle</source>
        <translation>____  Seelisch</translation>
    </message>
    <message>
        <source>____  Intellectuelle</source>
        <translation>____  Geistig</translation>
    </message>
</context>
<context>
    <name>cyc::Personne</name>
    <message>
        <source>dd/MM/yyyy</source>
        <comment>a birth date as shown, always with a four-digit year</comment>
        <translation>dd.MM.yyyy</translation>
    </message>
    <message>
        <source>%1 né(e) le %2</source>
        <extracomment>%1 the first name, %2 the birth date</extracomment>
        <translation>%1, geboren am %2</translation>
    </message>
</context>
<context>
    <name>cyc::Rappels</name>
    <message>
        <source>Jours critiques</source>
        <translation>Kritische Tage</translation>
    </message>
    <message>
        <source>%1 %2 : %3 — %4</source>
        <extracomment>%1 the day of the week, %2 its date (day and month), %3 the first name, %4 the critical cycles</extracomment>
        <translation>%1 %2: %3 — %4</translation>
    </message>
    <message>
        <source>dd/MM</source>
        <comment>day and month of a reminder line</comment>
        <translation>dd.MM.</translation>
    </message>
</context>
<context>
    <name>cyc::RapportSynchro</name>
    <message>
        <source>Recherche du carnet d&apos;adresses</source>
        <translation>Suche nach dem Adressbuch</translation>
    </message>
    <message>
        <source>Lecture des cartes : %1</source>
        <translation>Lesen der Karten: %1</translation>
    </message>
    <message>
        <source>Écriture des cartes : %1 / %2</source>
        <translation>Schreiben der Karten: %1 / %2</translation>
    </message>
    <message>
        <source>Lecture du calendrier</source>
        <translation>Lesen des Kalenders</translation>
    </message>
    <message>
        <source>Publication du calendrier : %1 / %2</source>
        <translation>Veröffentlichung des Kalenders: %1 / %2</translation>
    </message>
    <message>
        <source>Ajoutée ici : %1</source>
        <translation>Hier hinzugefügt: %1</translation>
    </message>
    <message>
        <source>Modifiée ici : %1 devient %2</source>
        <translation>Hier geändert: %1 wird zu %2</translation>
    </message>
    <message>
        <source>Retirée ici, sa carte ayant été supprimée sur le serveur : %1 (copie datée : %2)</source>
        <translation>Hier entfernt, da ihre Karte auf dem Server gelöscht wurde: %1 (datierte Kopie: %2)</translation>
    </message>
    <message>
        <source>Carte créée sur le serveur : %1</source>
        <translation>Karte auf dem Server angelegt: %1</translation>
    </message>
    <message>
        <source>Carte modifiée sur le serveur : %1</source>
        <translation>Karte auf dem Server geändert: %1</translation>
    </message>
    <message>
        <source>Carte supprimée du serveur : %1</source>
        <translation>Karte vom Server gelöscht: %1</translation>
    </message>
    <message>
        <source>Calendrier : %1 événement(s) publié(s), %2 retiré(s).</source>
        <translation>Kalender: veröffentlichte Termine: %1, entfernte: %2.</translation>
    </message>
    <message>
        <source>Retirée ici, exclue sur un autre appareil : %1 (copie datée : %2)</source>
        <translation>Hier entfernt, auf einem anderen Gerät ausgeschlossen: %1 (datierte Kopie: %2)</translation>
    </message>
    <message>
        <source>Exclue sur chaque appareil, sa carte gardée sur le serveur : %1</source>
        <translation>Auf allen Geräten ausgeschlossen, die Karte bleibt auf dem Server: %1</translation>
    </message>
    <message>
        <source>Rétablie sur chaque appareil : %1</source>
        <translation>Auf allen Geräten wiederhergestellt: %1</translation>
    </message>
</context>
<context>
    <name>cyc::RegistrePersonnes</name>
    <message>
        <source>Impossible d&apos;ouvrir le fichier %1.</source>
        <translation>Die Datei %1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer la liste des personnes dans %1.<byte value="xd"/>
La modification est gardée dans la fenêtre ; elle sera enregistrée dès que possible (à la prochaine modification ou en quittant).</source>
        <translation>Die Personenliste kann nicht in %1 gespeichert werden.<byte value="xd"/>
Die Änderung bleibt im Fenster erhalten; sie wird so bald wie möglich gespeichert (bei der nächsten Änderung oder beim Beenden).</translation>
    </message>
    <message>
        <source>Le fichier des personnes %1 n&apos;a pas pu être lu au démarrage ; il a été laissé tel quel.</source>
        <translation>Die Personendatei %1 konnte beim Start nicht gelesen werden; sie wurde unverändert gelassen.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
La liste de cette session a été enregistrée dans %1.</source>
        <translation><byte value="xd"/>
Die Liste dieser Sitzung wurde in %1 gespeichert.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
La liste de cette session n&apos;a pas pu être enregistrée dans %1.</source>
        <translation><byte value="xd"/>
Die Liste dieser Sitzung konnte nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer la liste des personnes dans %1.<byte value="xd"/>
Le fichier précédent a été conservé.</source>
        <translation>Die Personenliste kann nicht in %1 gespeichert werden.<byte value="xd"/>
Die bisherige Datei wurde beibehalten.</translation>
    </message>
    <message>
        <source>le fichier %1 est illisible</source>
        <translation>die Datei %1 ist nicht lesbar</translation>
    </message>
</context>
<context>
    <name>cyc::SynchroAutomatique</name>
    <message>
        <source>le mot de passe n&apos;est pas connu : donnez-le dans Fichier, Synchronisation</source>
        <translation>das Passwort ist nicht bekannt: Geben Sie es unter Datei, Synchronisierung ein</translation>
    </message>
</context>
<context>
    <name>cyc::Synchronisation</name>
    <message>
        <source>%1 changement(s) dans la liste des prénoms, %2 sur le serveur.</source>
        <translation>Änderungen in der Liste der Vornamen: %1, auf dem Server: %2.</translation>
    </message>
    <message>
        <source>%1 : modifiée des deux côtés, les deux versions sont gardées.</source>
        <translation>%1: auf beiden Seiten geändert, beide Fassungen werden behalten.</translation>
    </message>
    <message>
        <source>%1 : laissée sur le serveur (%2).</source>
        <translation>%1: auf dem Server belassen (%2).</translation>
    </message>
</context>
<context>
    <name>cyc::Synchroniseur</name>
    <message>
        <source>
La liste d&apos;avant est gardée dans %1.</source>
        <translation>
Die bisherige Liste wird in %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>le serveur renvoie vers une autre adresse (%1), refusée</source>
        <translation>der Server verweist auf eine andere Adresse (%1); sie wird abgelehnt</translation>
    </message>
    <message>
        <source>le serveur redirige sans fin</source>
        <translation>der Server leitet endlos weiter</translation>
    </message>
    <message>
        <source>le serveur redirige vers une autre adresse (%1), refusée</source>
        <translation>der Server leitet auf eine andere Adresse weiter (%1); sie wird abgelehnt</translation>
    </message>
    <message>
        <source>le serveur a répondu %1</source>
        <translation>der Server hat mit %1 geantwortet</translation>
    </message>
    <message>
        <source>le serveur refuse l&apos;accès (%1)</source>
        <translation>der Server verweigert den Zugriff (%1)</translation>
    </message>
    <message>
        <source>le serveur a répondu par une erreur %1 (%2)</source>
        <translation>der Server hat mit dem Fehler %1 geantwortet (%2)</translation>
    </message>
    <message>
        <source>réponse inattendue du serveur : %1 (%2)</source>
        <translation>unerwartete Antwort des Servers: %1 (%2)</translation>
    </message>
    <message>
        <source> (recherche du compte)</source>
        <translation> (Suche nach dem Konto)</translation>
    </message>
    <message>
        <source>le serveur ne donne pas le dossier de l&apos;utilisateur (current-user-principal)</source>
        <translation>der Server nennt den Ordner des Benutzers nicht (current-user-principal)</translation>
    </message>
    <message>
        <source>recherche des carnets d&apos;adresses</source>
        <translation>Suche nach den Adressbüchern</translation>
    </message>
    <message>
        <source>recherche des calendriers</source>
        <translation>Suche nach den Kalendern</translation>
    </message>
    <message>
        <source>le serveur n&apos;a pas de carnet d&apos;adresses pour ce compte (CardDAV)</source>
        <translation>der Server hat kein Adressbuch für dieses Konto (CardDAV)</translation>
    </message>
    <message>
        <source>le serveur n&apos;a pas de calendrier pour ce compte (CalDAV)</source>
        <translation>der Server hat keinen Kalender für dieses Konto (CalDAV)</translation>
    </message>
    <message>
        <source>liste des carnets d&apos;adresses</source>
        <translation>Auflisten der Adressbücher</translation>
    </message>
    <message>
        <source>liste des calendriers</source>
        <translation>Auflisten der Kalender</translation>
    </message>
    <message>
        <source>création du carnet d&apos;adresses</source>
        <translation>Anlegen des Adressbuchs</translation>
    </message>
    <message>
        <source>liste des cartes</source>
        <translation>Auflisten der Kontaktkarten</translation>
    </message>
    <message>
        <source>lecture des cartes</source>
        <translation>Lesen der Kontaktkarten</translation>
    </message>
    <message>
        <source>écriture d&apos;une carte</source>
        <translation>Schreiben einer Kontaktkarte</translation>
    </message>
    <message>
        <source>création du calendrier</source>
        <translation>Anlegen des Kalenders</translation>
    </message>
    <message>
        <source>liste du calendrier</source>
        <translation>Auflisten des Kalenders</translation>
    </message>
    <message>
        <source>écriture du calendrier</source>
        <translation>Schreiben des Kalenders</translation>
    </message>
    <message>
        <source>le calendrier change sur le serveur pendant la synchronisation ; réessayez plus tard</source>
        <translation>der Kalender ändert sich während der Synchronisierung auf dem Server; versuchen Sie es später erneut</translation>
    </message>
    <message>
        <source>impossible d&apos;écrire %1 (%2)</source>
        <translation>%1 kann nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>le serveur ne répond pas comme un serveur de contacts</source>
        <translation>der Server antwortet nicht wie ein Kontaktserver</translation>
    </message>
    <message>
        <source>le fichier %1 est illisible ; mettez-le de côté pour repartir de zéro (les personnes et les cartes égales seront reliées)</source>
        <translation>die Datei %1 ist nicht lesbar; legen Sie sie beiseite, um neu zu beginnen (gleiche Personen und Kontaktkarten werden verknüpft)</translation>
    </message>
    <message>
        <source>la synchronisation retirerait %1 personnes de la liste des prénoms ; rien n&apos;a été fait</source>
        <translation>die Synchronisierung würde %1 Personen aus der Liste der Vornamen entfernen; es wurde nichts geändert</translation>
    </message>
    <message>
        <source>les cartes changent sur le serveur pendant la synchronisation ; réessayez plus tard</source>
        <translation>die Kontaktkarten ändern sich während der Synchronisierung auf dem Server; versuchen Sie es später erneut</translation>
    </message>
    <message>
        <source>impossible de garder une copie de %1</source>
        <translation>von %1 kann keine Kopie aufbewahrt werden</translation>
    </message>
    <message>
        <source>impossible d&apos;enregistrer la liste des prénoms (%1)</source>
        <translation>die Liste der Vornamen kann nicht gespeichert werden (%1)</translation>
    </message>
    <message>
        <source>le carnet d&apos;adresses n&apos;existe plus sur le serveur</source>
        <translation>das Adressbuch ist auf dem Server nicht mehr vorhanden</translation>
    </message>
</context>
<context>
    <name>cyc::Transport</name>
    <message>
        <source>l&apos;adresse du serveur est incorrecte</source>
        <translation>die Adresse des Servers ist ungültig</translation>
    </message>
    <message>
        <source>l&apos;adresse du serveur ne doit contenir ni nom ni mot de passe (donnez-les à part)</source>
        <translation>die Adresse des Servers darf weder Namen noch Passwort enthalten (geben Sie diese getrennt an)</translation>
    </message>
    <message>
        <source>une adresse http n&apos;est acceptée que vers cette machine : employez https</source>
        <translation>eine http-Adresse wird nur für diesen Rechner angenommen: Verwenden Sie https</translation>
    </message>
    <message>
        <source>l&apos;adresse du serveur doit commencer par https://</source>
        <translation>die Adresse des Servers muss mit https:// beginnen</translation>
    </message>
    <message>
        <source>le serveur refuse le nom d&apos;utilisateur ou le mot de passe</source>
        <translation>der Server lehnt den Benutzernamen oder das Passwort ab</translation>
    </message>
</context>
<context>
    <name>cyc::TransportReseau</name>
    <message>
        <source>le certificat du serveur vient d&apos;une autorité inconnue de cette machine</source>
        <translation>das Zertifikat des Servers stammt von einer Stelle, die dieser Rechner nicht kennt</translation>
    </message>
    <message>
        <source>le certificat du serveur a expiré</source>
        <translation>das Zertifikat des Servers ist abgelaufen</translation>
    </message>
    <message>
        <source>le certificat du serveur n&apos;est pas encore valable</source>
        <translation>das Zertifikat des Servers ist noch nicht gültig</translation>
    </message>
    <message>
        <source>le certificat du serveur est celui d&apos;un autre nom</source>
        <translation>das Zertifikat des Servers gilt für einen anderen Namen</translation>
    </message>
    <message>
        <source>le certificat du serveur a été révoqué</source>
        <translation>das Zertifikat des Servers wurde widerrufen</translation>
    </message>
    <message>
        <source>le certificat du serveur est refusé (%1)</source>
        <translation>das Zertifikat des Servers wird abgelehnt (%1)</translation>
    </message>
    <message>
        <source>échec de la négociation TLS</source>
        <translation>TLS-Aushandlung fehlgeschlagen</translation>
    </message>
    <message>
        <source>adresse refusée : %1 n&apos;est pas le serveur du compte</source>
        <translation>Adresse abgelehnt: %1 ist nicht der Server des Kontos</translation>
    </message>
    <message>
        <source>le serveur n&apos;a pas répondu en %1 s</source>
        <translation>der Server hat nicht innerhalb von %1 s geantwortet</translation>
    </message>
    <message>
        <source>synchronisation annulée</source>
        <translation>Synchronisierung abgebrochen</translation>
    </message>
    <message>
        <source>la réponse du serveur dépasse %1 Mo</source>
        <translation>die Antwort des Servers überschreitet %1 MB</translation>
    </message>
    <message>
        <source>le serveur %1 refuse la connexion (est-il arrêté ?)</source>
        <translation>der Server %1 verweigert die Verbindung (ist er angehalten?)</translation>
    </message>
    <message>
        <source>le serveur %1 est introuvable</source>
        <translation>der Server %1 wurde nicht gefunden</translation>
    </message>
    <message>
        <source>le serveur %1 a fermé la connexion</source>
        <translation>der Server %1 hat die Verbindung geschlossen</translation>
    </message>
    <message>
        <source>le serveur %1 n&apos;a pas répondu</source>
        <translation>der Server %1 hat nicht geantwortet</translation>
    </message>
    <message>
        <source>échec de la connexion à %1 (%2)</source>
        <translation>Verbindung zu %1 fehlgeschlagen (%2)</translation>
    </message>
</context>
<context>
    <name>cyc::VerificationPersonne</name>
    <message>
        <source>La zone prénom est vide.</source>
        <translation>Das Feld „Vorname“ ist leer.</translation>
    </message>
    <message>
        <source>Le prénom dépasse %1 caractères.</source>
        <translation>Der Vorname ist länger als %1 Zeichen.</translation>
    </message>
    <message>
        <source>Le prénom contient un caractère que le fichier des personnes ne peut pas enregistrer.</source>
        <translation>Der Vorname enthält ein Zeichen, das die Personendatei nicht speichern kann.</translation>
    </message>
    <message>
        <source>La date est erronée ou absente.</source>
        <translation>Das Datum ist falsch oder fehlt.</translation>
    </message>
    <message>
        <source>Cette entrée existe déjà.</source>
        <translation>Dieser Eintrag ist bereits vorhanden.</translation>
    </message>
</context>
</TS>

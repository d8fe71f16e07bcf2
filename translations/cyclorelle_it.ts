<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="fr_FR">
<context>
    <name>cyc::Affinites</name>
    <message>
        <source>&apos;%1&apos; n&apos;est pas une date correcte</source>
        <translation>«%1» non è una data valida</translation>
    </message>
</context>
<context>
    <name>cyc::Aide</name>
    <message>
        <source>Cyclorelle - Aide</source>
        <translation>Cyclorelle - Guida</translation>
    </message>
    <message>
        <source>Page d&apos;aide</source>
        <translation>Pagina della guida</translation>
    </message>
    <message>
        <source>&amp;Sommaire</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>&amp;Précédent</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>S&amp;uivant</source>
        <translation>A&amp;vanti</translation>
    </message>
    <message>
        <source>Cyclorelle - Aide - </source>
        <translation>Cyclorelle - Guida - </translation>
    </message>
</context>
<context>
    <name>cyc::Annee</name>
    <message>
        <source>Annorama de %1 pour l&apos;année %2</source>
        <translation>Annorama di %1 per l&apos;anno %2</translation>
    </message>
</context>
<context>
    <name>cyc::Application</name>
    <message>
        <source>Cyclorelle est déjà ouvert avec les mêmes fichiers (%1), et sa fenêtre ne répond pas.<byte value="xd"/>
Fermez l&apos;autre fenêtre de Cyclorelle, ou attendez qu&apos;elle ait fini de se fermer, puis relancez Cyclorelle. Ce second lancement s&apos;arrête sans rien modifier.</source>
        <translation>Cyclorelle è già aperto con gli stessi file (%1) e la sua finestra non risponde.<byte value="xd"/>
Chiudi l&apos;altra finestra di Cyclorelle, o attendi che abbia finito di chiudersi, poi riavvia Cyclorelle. Questo secondo avvio si ferma senza modificare nulla.</translation>
    </message>
</context>
<context>
    <name>cyc::CalendriersSuivis</name>
    <message>
        <source>Impossible de créer le dossier des calendriers %1.</source>
        <translation>Impossibile creare la cartella dei calendari %1.</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le calendrier %1 : %2</source>
        <translation>Impossibile scrivere il calendario %1: %2</translation>
    </message>
    <message>
        <source>Impossible de supprimer le calendrier %1 : %2</source>
        <translation>Impossibile eliminare il calendario %1: %2</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier %1 : %2</source>
        <translation>Impossibile scrivere il file %1: %2</translation>
    </message>
</context>
<context>
    <name>cyc::CoffreKeychain</name>
    <message>
        <source>le bureau n&apos;a pas de service de secrets (trousseau) pour garder le mot de passe</source>
        <translation>il desktop non ha un Secret Service (portachiavi) per conservare la password</translation>
    </message>
    <message>
        <source>le trousseau du bureau refuse l&apos;accès au mot de passe</source>
        <translation>il portachiavi del desktop nega l&apos;accesso alla password</translation>
    </message>
    <message>
        <source>le trousseau du bureau a échoué (%1)</source>
        <translation>il portachiavi del desktop non è riuscito (%1)</translation>
    </message>
</context>
<context>
    <name>cyc::CommandeSynchro</name>
    <message>
        <source>le fichier du mot de passe %1 est introuvable</source>
        <translation>il file della password %1 non è stato trovato</translation>
    </message>
    <message>
        <source>le fichier du mot de passe %1 est lisible par d&apos;autres que vous : chmod 600 %1</source>
        <translation>il file della password %1 è leggibile da altri: chmod 600 %1</translation>
    </message>
    <message>
        <source>le fichier du mot de passe %1 est illisible</source>
        <translation>il file della password %1 non è leggibile</translation>
    </message>
    <message>
        <source>le fichier du mot de passe %1 est vide</source>
        <translation>il file della password %1 è vuoto</translation>
    </message>
    <message>
        <source>aucun compte de synchronisation : donnez --serveur et --utilisateur (ou réglez-le dans Fichier, Synchronisation)</source>
        <translation>nessun account di sincronizzazione: indica --serveur e --utilisateur (oppure configuralo in File, Sincronizzazione)</translation>
    </message>
    <message>
        <source>la synchronisation demande un nom d&apos;utilisateur (--utilisateur)</source>
        <translation>la sincronizzazione richiede un nome utente (--utilisateur)</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Cyclorelle est ouvert avec les mêmes fichiers (%1) : fermez-le avant de synchroniser.</source>
        <translation>Cyclorelle è aperto con gli stessi file (%1): chiudilo prima di sincronizzare.</translation>
    </message>
    <message>
        <source>Synchronisation impossible : %1.</source>
        <translation>Impossibile sincronizzare: %1.</translation>
    </message>
    <message>
        <source>Synchronisation impossible : le trousseau du bureau n&apos;a pas de mot de passe pour ce compte ; donnez --mot-de-passe-fichier FICHIER.</source>
        <translation>Impossibile sincronizzare: il portachiavi del desktop non ha una password per questo account; indica --mot-de-passe-fichier FILE.</translation>
    </message>
    <message>
        <source>Synchronisation impossible : %1 ; donnez --mot-de-passe-fichier FICHIER.</source>
        <translation>Impossibile sincronizzare: %1; indica --mot-de-passe-fichier FILE.</translation>
    </message>
    <message>
        <source>la synchronisation retirerait %1 personnes de la liste des prénoms ; rien n&apos;a été retiré. Pour les retirer (la liste d&apos;avant sera gardée dans une copie datée) : cyclorelle --synchronise --accepte-retraits</source>
        <translation>la sincronizzazione toglierebbe %1 persone dall&apos;elenco dei nomi; non è stato tolto nulla. Per toglierle (l&apos;elenco precedente viene conservato in una copia datata): cyclorelle --synchronise --accepte-retraits</translation>
    </message>
</context>
<context>
    <name>cyc::ContactLu</name>
    <message>
        <source>sans date de naissance</source>
        <translation>senza data di nascita</translation>
    </message>
    <message>
        <source>sans année de naissance</source>
        <translation>senza anno di nascita</translation>
    </message>
    <message>
        <source>sans prénom</source>
        <translation>senza nome</translation>
    </message>
    <message>
        <source>date de naissance illisible (%1)</source>
        <translation>data di nascita illeggibile (%1)</translation>
    </message>
    <message>
        <source>Le fichier n&apos;est ni un fichier vCard ni un tableau CSV de contacts.</source>
        <translation>Il file non è né un file vCard né una tabella CSV di contatti.</translation>
    </message>
    <message>
        <source>Le fichier ne contient aucun contact.</source>
        <translation>Il file non contiene alcun contatto.</translation>
    </message>
    <message>
        <source>(sans nom)</source>
        <translation>(senza nome)</translation>
    </message>
</context>
<context>
    <name>cyc::Contacts</name>
    <message>
        <source>Aucune personne n&apos;a été ajoutée.</source>
        <translation>Nessuna persona è stata aggiunta.</translation>
    </message>
    <message>
        <source>1 personne ajoutée.</source>
        <translation>1 persona aggiunta.</translation>
    </message>
    <message>
        <source>%1 personnes ajoutées.</source>
        <translation>%1 persone aggiunte.</translation>
    </message>
    <message>
        <source>1 contact ignoré :</source>
        <translation>1 contatto ignorato:</translation>
    </message>
    <message>
        <source>%1 contacts ignorés :</source>
        <translation>%1 contatti ignorati:</translation>
    </message>
</context>
<context>
    <name>cyc::ContactsExclus</name>
    <message>
        <source>Contacts e&amp;xclus :</source>
        <translation>Contatti esc&amp;lusi:</translation>
    </message>
    <message>
        <source>Contacts exclus</source>
        <translation>Contatti esclusi</translation>
    </message>
    <message>
        <source>Retirés de la liste des prénoms sur un appareil ; leur carte reste sur le serveur</source>
        <translation>Tolti dall&apos;elenco dei nomi su un dispositivo; la loro scheda resta sul server</translation>
    </message>
    <message>
        <source>Réta&amp;blir</source>
        <translation>Ripris&amp;tina</translation>
    </message>
    <message>
        <source>Rétablir le contact exclu</source>
        <translation>Ripristina il contatto escluso</translation>
    </message>
    <message>
        <source>Remet la personne dans la liste des prénoms, ici puis sur chaque appareil à sa prochaine synchronisation</source>
        <translation>Rimette la persona nell&apos;elenco dei nomi, qui e poi su ogni dispositivo alla sua prossima sincronizzazione</translation>
    </message>
    <message>
        <source>%1 (rétabli à la prochaine synchronisation)</source>
        <translation>%1 (ripristinato alla prossima sincronizzazione)</translation>
    </message>
    <message>
        <source>Le contact n&apos;a pas pu être rétabli : %1.</source>
        <translation>Non è stato possibile ripristinare il contatto: %1.</translation>
    </message>
</context>
<context>
    <name>cyc::Courbes</name>
    <message>
        <source>Biorythme de %1 né(e) le %2 pour le mois %3</source>
        <translation>Bioritmo di %1, nato/a il %2, per %3</translation>
    </message>
    <message>
        <source>____  Physique</source>
        <translation>____  Fisica</translation>
    </message>
    <message>
        <source>____  Emotionnelle</source>
        <translation>____  Emotiva</translation>
    </message>
    <message>
        <source>____  Intellectuelle</source>
        <translation>____  Intellettuale</translation>
    </message>
</context>
<context>
    <name>cyc::Csv</name>
    <message>
        <source>Le tableau n&apos;a pas de colonne de prénom et de date de naissance.</source>
        <translation>La tabella non ha colonne per nome e data di nascita.</translation>
    </message>
</context>
<context>
    <name>cyc::Cycles</name>
    <message>
        <source>Courbe physique : jour critique.</source>
        <translation>Curva fisica: giorno critico.</translation>
    </message>
    <message>
        <source>Courbe physique : position haute.</source>
        <translation>Curva fisica: fase alta.</translation>
    </message>
    <message>
        <source>Courbe physique : position basse.</source>
        <translation>Curva fisica: fase bassa.</translation>
    </message>
    <message>
        <source>Courbe émotionnelle : jour critique.</source>
        <translation>Curva emotiva: giorno critico.</translation>
    </message>
    <message>
        <source>Courbe émotionnelle : position haute.</source>
        <translation>Curva emotiva: fase alta.</translation>
    </message>
    <message>
        <source>Courbe émotionnelle : position basse.</source>
        <translation>Curva emotiva: fase bassa.</translation>
    </message>
    <message>
        <source>Courbe intellectuelle : jour critique.</source>
        <translation>Curva intellettuale: giorno critico.</translation>
    </message>
    <message>
        <source>Courbe intellectuelle : position haute.</source>
        <translation>Curva intellettuale: fase alta.</translation>
    </message>
    <message>
        <source>Courbe intellectuelle : position basse.</source>
        <translation>Curva intellettuale: fase bassa.</translation>
    </message>
</context>
<context>
    <name>cyc::DemarrageSession</name>
    <message>
        <source>Impossible de créer le dossier %1.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier %1 : %2</source>
        <translation>Impossibile scrivere il file %1: %2</translation>
    </message>
    <message>
        <source>Impossible de supprimer le fichier %1.</source>
        <translation>Impossibile eliminare il file %1.</translation>
    </message>
</context>
<context>
    <name>cyc::DialogueAPropos</name>
    <message>
        <source>Cyclorelle 2.00, libre, décembre 2026.</source>
        <translation>Cyclorelle 2.00, software libero, dicembre 2026.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Calendrier</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le navigateur.</source>
        <translation>Impossibile aprire il browser.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir la messagerie.</source>
        <translation>Impossibile aprire il programma di posta.</translation>
    </message>
</context>
<context>
    <name>cyc::DialogueAjout</name>
    <message>
        <source>Cyclorelle - Ajouter</source>
        <translation>Cyclorelle - Aggiungi</translation>
    </message>
    <message>
        <source>Ajouter à la liste</source>
        <translation>Aggiungi all&apos;elenco</translation>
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
        <translation>%1 esiste già.<byte value="xd"/>
Vuoi sostituirlo?</translation>
    </message>
    <message>
        <source>Cyclorelle - Exporter les jours critiques</source>
        <translation>Cyclorelle - Esporta giorni critici</translation>
    </message>
    <message>
        <source>&amp;Parcourir...</source>
        <translation>&amp;Sfoglia...</translation>
    </message>
    <message>
        <source>&amp;Exporter</source>
        <translation>&amp;Esporta</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Premier mois (mois, année) :</source>
        <translation>Primo mese (mese, anno):</translation>
    </message>
    <message>
        <source>Nombre de mois :</source>
        <translation>Numero di mesi:</translation>
    </message>
    <message>
        <source>Fichier :</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Exporter les jours critiques</source>
        <translation>Esporta giorni critici</translation>
    </message>
    <message>
        <source>Aucun nom de fichier n&apos;est donné.</source>
        <translation>Non è stato indicato alcun nome di file.</translation>
    </message>
    <message>
        <source>%1 est un dossier : donnez un nom de fichier.</source>
        <translation>%1 è una cartella: indica un nome di file.</translation>
    </message>
    <message>
        <source>Aucun biorythme n&apos;est calculé : choisissez d&apos;abord une personne et un mois avec « Biorythme... ».</source>
        <translation>Nessun bioritmo calcolato: scegli prima una persona e un mese con «Bioritmo...».</translation>
    </message>
    <message>
        <source>Les jours critiques de %1 sont enregistrés dans le fichier :<byte value="xd"/>
%2</source>
        <translation>I giorni critici di %1 sono stati salvati nel file:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Impossible de lire le fichier %1 : %2</source>
        <translation>Impossibile leggere il file %1: %2</translation>
    </message>
    <message>
        <source>Le fichier %1 est trop gros pour un fichier de contacts.</source>
        <translation>Il file %1 è troppo grande per un file di contatti.</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier des personnes %1 : %2</source>
        <translation>Impossibile scrivere il file delle persone %1: %2</translation>
    </message>
    <message>
        <source>Importer des personnes</source>
        <translation>Importa persone</translation>
    </message>
    <message>
        <source>Contacts (*.vcf *.vcard *.csv);;Cartes de visite vCard (*.vcf *.vcard);;Tableaux CSV (*.csv);;Tous les fichiers (*)</source>
        <translation>Contatti (*.vcf *.vcard *.csv);;Biglietti da visita vCard (*.vcf *.vcard);;Tabelle CSV (*.csv);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Enregistrer l&apos;image</source>
        <translation>Salva immagine</translation>
    </message>
    <message>
        <source>Le nom du fichier doit finir par .png, .svg ou .pdf : %1</source>
        <translation>Il nome del file deve terminare con .png, .svg o .pdf: %1</translation>
    </message>
</context>
<context>
    <name>cyc::DialogueModification</name>
    <message>
        <source>Cyclorelle - Modifier</source>
        <translation>Cyclorelle - Modifica</translation>
    </message>
    <message>
        <source>Valider la modification</source>
        <translation>Conferma la modifica</translation>
    </message>
</context>
<context>
    <name>cyc::DialoguePeriode</name>
    <message>
        <source>La date de naissance est postérieure à la date de calcul.</source>
        <translation>La data di nascita è successiva alla data del calcolo.</translation>
    </message>
    <message>
        <source>Cyclorelle - Mois et Année du calcul</source>
        <translation>Cyclorelle - Mese e anno del calcolo</translation>
    </message>
    <message>
        <source>Choisissez l&apos;année et le mois pour le calcul.</source>
        <translation>Scegli l&apos;anno e il mese per il calcolo.</translation>
    </message>
    <message>
        <source>Année</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>Mois</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>&amp;Calculer</source>
        <translation>&amp;Calcola</translation>
    </message>
    <message>
        <source>Calculer</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>Chi&amp;udi</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>&apos;%1&apos; n&apos;est pas une date correcte</source>
        <translation>«%1» non è una data valida</translation>
    </message>
</context>
<context>
    <name>cyc::DialoguePersonne</name>
    <message>
        <source>Prénom</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Date de naissance</source>
        <translation>Data di nascita</translation>
    </message>
    <message>
        <source>&amp;Valider</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>La zone prénom est vide.</source>
        <translation>Il campo del nome è vuoto.</translation>
    </message>
    <message>
        <source>La date est erronée ou absente.</source>
        <translation>La data è errata o mancante.</translation>
    </message>
    <message>
        <source>Cette entrée existe déjà.</source>
        <translation>Questa voce esiste già.</translation>
    </message>
    <message>
        <source>Ce caractère ne peut pas être enregistré dans le fichier des personnes.</source>
        <translation>Questo carattere non può essere salvato nel file delle persone.</translation>
    </message>
</context>
<context>
    <name>cyc::DialoguePreferences</name>
    <message>
        <source>1) - 3 courbes critiques :</source>
        <translation>1) - 3 curve critiche:</translation>
    </message>
    <message>
        <source>2)  - 1 courbe basse + 2 courbes critiques :</source>
        <translation>2) - 1 curva bassa + 2 curve critiche:</translation>
    </message>
    <message>
        <source>3) - 1 courbe haute + 2 courbes critiques :</source>
        <translation>3) - 1 curva alta + 2 curve critiche:</translation>
    </message>
    <message>
        <source>4) - 2 courbes basses + 1 courbe critique :</source>
        <translation>4) - 2 curve basse + 1 curva critica:</translation>
    </message>
    <message>
        <source>5) -  1 courbe haute + 1 courbe basse + 1 courbe critique :</source>
        <translation>5) - 1 curva alta + 1 bassa + 1 critica:</translation>
    </message>
    <message>
        <source>6)  - 2 courbes hautes + 1 courbe critique :</source>
        <translation>6) - 2 curve alte + 1 curva critica:</translation>
    </message>
    <message>
        <source>7) - 3 courbes basses :</source>
        <translation>7) - 3 curve basse:</translation>
    </message>
    <message>
        <source>8) - 1 courbe haute + 2 courbes basses :</source>
        <translation>8) - 1 curva alta + 2 curve basse:</translation>
    </message>
    <message>
        <source>9) - 2 courbes hautes + 1 courbe basse :</source>
        <translation>9) - 2 curve alte + 1 curva bassa:</translation>
    </message>
    <message>
        <source>10) - 3 courbes hautes :</source>
        <translation>10) - 3 curve alte:</translation>
    </message>
    <message>
        <source>Echelle : 3 à 10 :</source>
        <translation>Scala: da 3 a 10:</translation>
    </message>
    <message>
        <source>Préférences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Fermer la fenêtre</source>
        <translation>Chiudi la finestra</translation>
    </message>
    <message>
        <source>&amp;Valeurs par défaut</source>
        <translation>Valori &amp;predefiniti</translation>
    </message>
    <message>
        <source>Valeurs d&apos;origine</source>
        <translation>Valori originali</translation>
    </message>
    <message>
        <source>&amp;Appliquer</source>
        <translation>&amp;Applica</translation>
    </message>
    <message>
        <source>Actualiser Annorama</source>
        <translation>Aggiorna l&apos;Annorama</translation>
    </message>
</context>
<context>
    <name>cyc::DialogueRappels</name>
    <message>
        <source>Cyclorelle - Rappels</source>
        <translation>Cyclorelle - Promemoria</translation>
    </message>
    <message>
        <source>&amp;Personnes suivies :</source>
        <translation>&amp;Persone seguite:</translation>
    </message>
    <message>
        <source>0 : aujourd&apos;hui seulement ; 1 : aujourd&apos;hui et demain</source>
        <translation>0: solo oggi; 1: oggi e domani</translation>
    </message>
    <message>
        <source>&amp;Jours à l&apos;avance :</source>
        <translation>&amp;Giorni di anticipo:</translation>
    </message>
    <message>
        <source>&amp;Heure du rappel :</source>
        <translation>&amp;Ora del promemoria:</translation>
    </message>
    <message>
        <source>Me le rappeler à l&apos;ouverture de &amp;session</source>
        <translation>Ricordamelo all&apos;&amp;accesso</translation>
    </message>
    <message>
        <source>Tenir un &amp;calendrier à jour</source>
        <translation>Mantieni aggiornato un &amp;calendario</translation>
    </message>
    <message>
        <source>Adresse du dossier des calendriers</source>
        <translation>Indirizzo della cartella dei calendari</translation>
    </message>
    <message>
        <source>Copier l&apos;&amp;adresse</source>
        <translation>Copia &amp;indirizzo</translation>
    </message>
    <message>
        <source>Personnes suivies</source>
        <translation>Persone seguite</translation>
    </message>
</context>
<context>
    <name>cyc::DialogueSelection</name>
    <message>
        <source>Cyclorelle - Biorythme</source>
        <translation>Cyclorelle - Bioritmo</translation>
    </message>
    <message>
        <source>Utilisez le bouton ajouter pour entrer les prénoms et les dates de naissances.<byte value="xd"/>
Pour supprimer, modifier ou calculer, sélectionnez un prénom auparavant.</source>
        <translation>Usa il pulsante Aggiungi per inserire i nomi e le date di nascita.<byte value="xd"/>
Per rimuovere, modificare o calcolare, seleziona prima un nome.</translation>
    </message>
    <message>
        <source>Prénoms</source>
        <translation>Nomi</translation>
    </message>
    <message>
        <source>&amp;Ajouter...</source>
        <translation>&amp;Aggiungi...</translation>
    </message>
    <message>
        <source>Ajouter un prénom</source>
        <translation>Aggiungi una persona</translation>
    </message>
    <message>
        <source>&amp;Supprimer</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>Supprimer le prénom actif</source>
        <translation>Rimuovi la persona selezionata</translation>
    </message>
    <message>
        <source>&amp;Modifier...</source>
        <translation>&amp;Modifica...</translation>
    </message>
    <message>
        <source>Modifier le prénom actif</source>
        <translation>Modifica la persona selezionata</translation>
    </message>
    <message>
        <source>&amp;Calculer le biorythme...</source>
        <translation>&amp;Calcola bioritmo...</translation>
    </message>
    <message>
        <source>Indiquer une date<byte value="xd"/>
avant le calcul...</source>
        <translation>Indica una data<byte value="xd"/>
prima del calcolo...</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>Chi&amp;udi</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Supprimer « %1 » de la liste ?</source>
        <translation>Rimuovere «%1» dall&apos;elenco?</translation>
    </message>
</context>
<context>
    <name>cyc::DialogueSynchro</name>
    <message>
        <source>Le bureau n&apos;a pas de trousseau (service de secrets) : le mot de passe ne sera gardé que jusqu&apos;à la fermeture de Cyclorelle, jamais écrit.</source>
        <translation>Il desktop non ha un portachiavi (Secret Service): la password sarà conservata solo fino alla chiusura di Cyclorelle e mai scritta.</translation>
    </message>
    <message>
        <source>Cyclorelle - Synchronisation</source>
        <translation>Cyclorelle - Sincronizzazione</translation>
    </message>
    <message>
        <source>&amp;Adresse du serveur :</source>
        <translation>&amp;Indirizzo del server:</translation>
    </message>
    <message>
        <source>&amp;Utilisateur :</source>
        <translation>&amp;Utente:</translation>
    </message>
    <message>
        <source>&amp;Mot de passe :</source>
        <translation>&amp;Password:</translation>
    </message>
    <message>
        <source>Cherche les carnets d&apos;adresses et les calendriers du serveur</source>
        <translation>Cerca le rubriche e i calendari del server</translation>
    </message>
    <message>
        <source>&amp;Carnet d&apos;adresses :</source>
        <translation>&amp;Rubrica:</translation>
    </message>
    <message>
        <source>Ca&amp;lendrier :</source>
        <translation>&amp;Calendario:</translation>
    </message>
    <message>
        <source>&amp;Synchroniser maintenant</source>
        <translation>&amp;Sincronizza ora</translation>
    </message>
    <message>
        <source>A&amp;nnuler</source>
        <translation>A&amp;nnulla</translation>
    </message>
    <message>
        <source>« Cyclorelle » (créé au besoin)</source>
        <translation>«Cyclorelle» (creato se serve)</translation>
    </message>
    <message>
        <source>Aucune synchronisation depuis l&apos;ouverture de Cyclorelle.</source>
        <translation>Nessuna sincronizzazione dall&apos;apertura di Cyclorelle.</translation>
    </message>
    <message>
        <source>%1 le %2 :
%3</source>
        <translation>%1 il %2:
%3</translation>
    </message>
    <message>
        <source>Synchronisée</source>
        <translation>Sincronizzata</translation>
    </message>
    <message>
        <source>Échec</source>
        <translation>Non riuscita</translation>
    </message>
    <message>
        <source>dd/MM/yyyy à HH:mm</source>
        <comment>date and time of the last synchronisation</comment>
        <translation>dd/MM/yyyy &apos;alle&apos; HH:mm</translation>
    </message>
    <message>
        <source>Adresse du serveur refusée : %1.</source>
        <translation>Indirizzo del server rifiutato: %1.</translation>
    </message>
    <message>
        <source>Donnez le nom d&apos;utilisateur du compte.</source>
        <translation>Inserisci il nome utente dell&apos;account.</translation>
    </message>
    <message>
        <source>Le mot de passe n&apos;a pas été gardé : %1.</source>
        <translation>La password non è stata conservata: %1.</translation>
    </message>
    <message>
        <source>Synchronisation impossible</source>
        <translation>Impossibile sincronizzare</translation>
    </message>
    <message>
        <source>Donnez le mot de passe du compte.</source>
        <translation>Inserisci la password dell&apos;account.</translation>
    </message>
    <message>
        <source>%1 : %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Recherche impossible</source>
        <translation>Impossibile cercare</translation>
    </message>
    <message>
        <source>Recherche impossible : %1.</source>
        <translation>Impossibile cercare: %1.</translation>
    </message>
    <message>
        <source>Connexion refusée : %1.

Empreinte SHA-256 du certificat du serveur :
%2

Si celui qui gère le serveur vous confirme cette empreinte, vous pouvez faire confiance à ce certificat pour ce serveur seulement. Lui faire confiance ?</source>
        <translation>Connessione rifiutata: %1.

Impronta SHA-256 del certificato del server:
%2

Se chi gestisce il server ti conferma questa impronta, puoi considerare attendibile questo certificato solo per questo server. Considerarlo attendibile?</translation>
    </message>
    <message>
        <source>La synchronisation retirerait %1 personnes de la liste des prénoms. Les retirer quand même ? (La liste d&apos;avant sera gardée dans une copie datée.)</source>
        <translation>La sincronizzazione rimuoverebbe %1 persone dall&apos;elenco dei nomi. Rimuoverle comunque? (L&apos;elenco precedente sarà conservato in una copia datata.)</translation>
    </message>
    <message>
        <source>https://dav.exemple.fr/</source>
        <translation>https://dav.esempio.it/</translation>
    </message>
    <message>
        <source>C&amp;hercher</source>
        <translation>C&amp;erca</translation>
    </message>
    <message>
        <source>Synchroniser au&amp;tomatiquement</source>
        <translation>Sincronizza &amp;automaticamente</translation>
    </message>
    <message>
        <source>Progression de la synchronisation</source>
        <translation>Avanzamento della sincronizzazione</translation>
    </message>
    <message>
        <source>Annuler la synchronisation en cours</source>
        <translation>Annulla la sincronizzazione in corso</translation>
    </message>
    <message>
        <source>Résultat de la dernière synchronisation</source>
        <translation>Risultato dell&apos;ultima sincronizzazione</translation>
    </message>
    <message>
        <source>Fermer sans garder le compte</source>
        <translation>Chiudi senza conservare l&apos;account</translation>
    </message>
    <message>
        <source>Recherche impossible.</source>
        <translation>Ricerca impossibile.</translation>
    </message>
    <message>
        <source>Recherche des carnets d&apos;adresses et des calendriers du serveur…</source>
        <translation>Ricerca delle rubriche e dei calendari del server…</translation>
    </message>
    <message>
        <source>Trouvés : %1, %2.</source>
        <translation>Trovati: %1, %2.</translation>
    </message>
    <message>
        <source>aucun carnet</source>
        <translation>nessuna rubrica</translation>
    </message>
    <message>
        <source>1 carnet</source>
        <translation>1 rubrica</translation>
    </message>
    <message>
        <source>%1 carnets</source>
        <translation>%1 rubriche</translation>
    </message>
    <message>
        <source>aucun calendrier</source>
        <translation>nessun calendario</translation>
    </message>
    <message>
        <source>1 calendrier</source>
        <translation>1 calendario</translation>
    </message>
    <message>
        <source>%1 calendriers</source>
        <translation>%1 calendari</translation>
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
        <translation>Il disco è pieno.</translation>
    </message>
    <message>
        <source>Le quota de disque est atteint.</source>
        <translation>La quota del disco è stata raggiunta.</translation>
    </message>
    <message>
        <source>L&apos;accès est refusé.</source>
        <translation>Accesso negato.</translation>
    </message>
    <message>
        <source>Le disque est en lecture seule.</source>
        <translation>Il disco è di sola lettura.</translation>
    </message>
    <message>
        <source>Erreur d&apos;entrée-sortie sur le disque.</source>
        <translation>Errore di input/output sul disco.</translation>
    </message>
    <message>
        <source>Le fichier n&apos;existe pas.</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <source>Le dossier n&apos;existe pas.</source>
        <translation>La cartella non esiste.</translation>
    </message>
    <message>
        <source>C&apos;est un dossier, pas un fichier.</source>
        <translation>È una cartella, non un file.</translation>
    </message>
    <message>
        <source>Un dossier porte ce nom.</source>
        <translation>Esiste una cartella con questo nome.</translation>
    </message>
    <message>
        <source>Un élément du chemin n&apos;est pas un dossier.</source>
        <translation>Una parte del percorso non è una cartella.</translation>
    </message>
    <message>
        <source>Le nom du fichier est trop long.</source>
        <translation>Il nome del file è troppo lungo.</translation>
    </message>
    <message>
        <source>Le chemin tourne en rond entre des liens symboliques.</source>
        <translation>Il percorso gira in tondo tra collegamenti simbolici.</translation>
    </message>
    <message>
        <source>Trop de fichiers sont ouverts.</source>
        <translation>Ci sono troppi file aperti.</translation>
    </message>
    <message>
        <source>La mémoire manque.</source>
        <translation>Memoria insufficiente.</translation>
    </message>
    <message>
        <source>Le fichier est trop gros.</source>
        <translation>Il file è troppo grande.</translation>
    </message>
    <message>
        <source>Le fichier est occupé.</source>
        <translation>Il file è occupato.</translation>
    </message>
    <message>
        <source>Le périphérique n&apos;est pas disponible.</source>
        <translation>Il dispositivo non è disponibile.</translation>
    </message>
    <message>
        <source>Ce n&apos;est pas un fichier ordinaire.</source>
        <translation>Non è un file normale.</translation>
    </message>
    <message>
        <source>Le fichier ne peut pas changer de disque.</source>
        <translation>Il file non può cambiare disco.</translation>
    </message>
    <message>
        <source>Le disque réseau ne répond pas.</source>
        <translation>L&apos;unità di rete non risponde.</translation>
    </message>
    <message>
        <source>Erreur inconnue.</source>
        <translation>Errore sconosciuto.</translation>
    </message>
    <message>
        <source>Erreur du système (%1).</source>
        <translation>Errore di sistema (%1).</translation>
    </message>
</context>
<context>
    <name>cyc::FenetreAffinites</name>
    <message>
        <source>Cyclorelle - Affinités</source>
        <translation>Cyclorelle - Affinità</translation>
    </message>
    <message>
        <source>Choisissez un prénom dans chaque liste et cliquez sur calculer.</source>
        <translation>Scegli un nome in ciascun elenco e fai clic su Calcola.</translation>
    </message>
    <message>
        <source>Prénoms : </source>
        <translation>Nomi: </translation>
    </message>
    <message>
        <source>Affinités de base : </source>
        <translation>Affinità di base: </translation>
    </message>
    <message>
        <source>Physique :</source>
        <translation>Fisica:</translation>
    </message>
    <message>
        <source>Emotionnelle :</source>
        <translation>Emotiva:</translation>
    </message>
    <message>
        <source>Intellectuelle :</source>
        <translation>Intellettuale:</translation>
    </message>
    <message>
        <source>Moyenne :</source>
        <translation>Media:</translation>
    </message>
    <message>
        <source>Affinités couplées : </source>
        <translation>Affinità combinate: </translation>
    </message>
    <message>
        <source>Physique + Emotionnelle :</source>
        <translation>Fisica + Emotiva:</translation>
    </message>
    <message>
        <source>Physique + Intellectuelle :</source>
        <translation>Fisica + Intellettuale:</translation>
    </message>
    <message>
        <source>Emotionnelle + Intellectuelle :</source>
        <translation>Emotiva + Intellettuale:</translation>
    </message>
    <message>
        <source>Première personne</source>
        <translation>Prima persona</translation>
    </message>
    <message>
        <source>Seconde personne</source>
        <translation>Seconda persona</translation>
    </message>
    <message>
        <source>&amp;Calculer</source>
        <translation>&amp;Calcola</translation>
    </message>
    <message>
        <source>Calculer les affinités</source>
        <translation>Calcola le affinità</translation>
    </message>
    <message>
        <source>&amp;Imprimer</source>
        <translation>&amp;Stampa</translation>
    </message>
    <message>
        <source>Imprimer les résultats affichés</source>
        <translation>Stampa i risultati visualizzati</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>Chi&amp;udi</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>&amp;Enregistrer l&apos;image...</source>
        <translation>&amp;Salva immagine...</translation>
    </message>
    <message>
        <source>Affinités</source>
        <translation>Affinità</translation>
    </message>
</context>
<context>
    <name>cyc::FenetreAnnorama</name>
    <message>
        <source>%1 : niveau %2 sur %3</source>
        <translation>%1: livello %2 di %3</translation>
    </message>
    <message>
        <source>&amp;Autre année...</source>
        <translation>&amp;Altro anno...</translation>
    </message>
    <message>
        <source>&amp;Réactualise</source>
        <translation>A&amp;ggiorna</translation>
    </message>
    <message>
        <source>&amp;Préférences...</source>
        <translation>&amp;Preferenze...</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Enregistrer l&apos;image...</source>
        <translation>&amp;Salva immagine...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Fenêtre toujours visible</source>
        <translation>Sempre in pr&amp;imo piano</translation>
    </message>
    <message>
        <source>&amp;Impression</source>
        <translation>&amp;Stampa</translation>
    </message>
    <message>
        <source>&amp;Configuration de l&apos;imprimante...</source>
        <translation>&amp;Configura stampante...</translation>
    </message>
    <message>
        <source>&amp;Imprimer...</source>
        <translation>S&amp;tampa...</translation>
    </message>
    <message>
        <source>Imprimer...</source>
        <translation>Stampa...</translation>
    </message>
    <message>
        <source>La date de calcul de Annorama est antérieure<byte value="xd"/>
à la date de naissance : <byte value="xd"/>
</source>
        <translation>La data di calcolo dell&apos;Annorama è precedente<byte value="xd"/>
alla data di nascita:<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>cyc::FenetreJour</name>
    <message>
        <source>Cyclorelle - Informations</source>
        <translation>Cyclorelle - Informazioni</translation>
    </message>
    <message>
        <source>Biorythme de</source>
        <translation>Bioritmo di</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>cyc::FenetrePrincipale</name>
    <message>
        <source>Biorythme</source>
        <translation>Bioritmo</translation>
    </message>
    <message>
        <source>Autre période</source>
        <translation>Altro periodo</translation>
    </message>
    <message>
        <source>Affinités</source>
        <translation>Affinità</translation>
    </message>
    <message>
        <source>Annorama</source>
        <translation>Annorama</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Configuration de l&apos;imprimante</source>
        <translation>Configura stampante</translation>
    </message>
    <message>
        <source>Imprimer le Biorythme</source>
        <translation>Stampa bioritmo</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>A propos</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Biorythme...</source>
        <translation>&amp;Bioritmo...</translation>
    </message>
    <message>
        <source>&amp;Autre période...</source>
        <translation>Altro &amp;periodo...</translation>
    </message>
    <message>
        <source>A&amp;ffinités...</source>
        <translation>&amp;Affinità...</translation>
    </message>
    <message>
        <source>Ann&amp;orama...</source>
        <translation>Ann&amp;orama...</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>E&amp;xporter les jours critiques...</source>
        <translation>Esporta &amp;giorni critici...</translation>
    </message>
    <message>
        <source>&amp;Importer des personnes...</source>
        <translation>&amp;Importa persone...</translation>
    </message>
    <message>
        <source>&amp;Enregistrer l&apos;image...</source>
        <translation>&amp;Salva immagine...</translation>
    </message>
    <message>
        <source>&amp;Impression</source>
        <translation>&amp;Stampa</translation>
    </message>
    <message>
        <source>&amp;Configuration de l&apos;imprimante...</source>
        <translation>&amp;Configura stampante...</translation>
    </message>
    <message>
        <source>&amp;Imprimer le Biorythme...</source>
        <translation>&amp;Stampa bioritmo...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Aide contextuelle visible</source>
        <translation>&amp;Mostra suggerimenti</translation>
    </message>
    <message>
        <source>&amp;Fenêtre toujours visible</source>
        <translation>Sempre in &amp;primo piano</translation>
    </message>
    <message>
        <source>&amp;Rappels...</source>
        <translation>P&amp;romemoria...</translation>
    </message>
    <message>
        <source>&amp;Langue</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>&amp;Aide</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Rubriques d&apos;aide...</source>
        <translation>&amp;Argomenti della guida...</translation>
    </message>
    <message>
        <source>&amp;A propos...</source>
        <translation>&amp;Informazioni...</translation>
    </message>
    <message>
        <source>Annorama...</source>
        <translation>Annorama...</translation>
    </message>
    <message>
        <source>Aucun biorythme calculé</source>
        <translation>Nessun bioritmo calcolato</translation>
    </message>
    <message>
        <source>La liste des prénoms est vide</source>
        <translation>L&apos;elenco dei nomi è vuoto</translation>
    </message>
    <message>
        <source>Le catalogue de cette langue est introuvable : Cyclorelle reste dans la langue actuelle.</source>
        <translation>Impossibile trovare il catalogo di questa lingua: Cyclorelle mantiene la lingua attuale.</translation>
    </message>
    <message>
        <source>S&amp;ynchronisation...</source>
        <translation>Si&amp;ncronizzazione...</translation>
    </message>
    <message>
        <source>Langue du &amp;bureau</source>
        <translation>Lingua del des&amp;ktop</translation>
    </message>
    <message>
        <source>La synchronisation automatique a échoué : %1</source>
        <translation>La sincronizzazione automatica non è riuscita: %1</translation>
    </message>
</context>
<context>
    <name>cyc::Ical</name>
    <message>
        <source>La bibliothèque libical (%1) n&apos;a pas pu être chargée.</source>
        <translation>Impossibile caricare la libreria libical (%1).</translation>
    </message>
    <message>
        <source>La bibliothèque libical (%1) n&apos;a pas la fonction %2.</source>
        <translation>Nella libreria libical (%1) manca la funzione %2.</translation>
    </message>
</context>
<context>
    <name>cyc::ImageVue</name>
    <message>
        <source>Le nom du fichier doit finir par .png, .svg ou .pdf : %1</source>
        <translation>Il nome del file deve terminare con .png, .svg o .pdf: %1</translation>
    </message>
    <message>
        <source>L&apos;image de %1 × %2 pixels n&apos;a pas pu être dessinée.</source>
        <translation>Impossibile disegnare l&apos;immagine di %1 × %2 pixel.</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier %1 : %2</source>
        <translation>Impossibile scrivere il file %1: %2</translation>
    </message>
    <message>
        <source>Image PNG (*.png);;Image SVG (*.svg);;Document PDF (*.pdf)</source>
        <translation>Immagine PNG (*.png);;Immagine SVG (*.svg);;Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Biorythme %1 %2-%3</source>
        <extracomment>the picture&apos;s proposed file name: first name, year-month</extracomment>
        <translation>Bioritmo %1 %2-%3</translation>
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
        <translation>Errore durante la stampa.</translation>
    </message>
    <message>
        <source>L&apos;impression a été enregistrée dans le fichier :<byte value="xd"/>
%1</source>
        <translation>La stampa è stata salvata nel file:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Affinités</source>
        <translation>Affinità</translation>
    </message>
    <message>
        <source> et </source>
        <translation> e </translation>
    </message>
    <message>
        <source>Biorythme %1</source>
        <translation>Bioritmo %1</translation>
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
        <translation>È già in corso una stampa.</translation>
    </message>
    <message>
        <source>Impossible de créer un fichier PDF dans le dossier %1.</source>
        <translation>Impossibile creare un file PDF nella cartella %1.</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier %1.</source>
        <translation>Impossibile scrivere il file %1.</translation>
    </message>
    <message>
        <source>L&apos;imprimante %1 ne peut pas commencer l&apos;impression.</source>
        <translation>La stampante %1 non può iniziare la stampa.</translation>
    </message>
    <message>
        <source>L&apos;impression n&apos;a pas pu être terminée.</source>
        <translation>Impossibile completare la stampa.</translation>
    </message>
    <message>
        <source>Configuration de l&apos;imprimante</source>
        <translation>Configura stampante</translation>
    </message>
</context>
<context>
    <name>cyc::InfosJour</name>
    <message>
        <source>Journée du %1</source>
        <translation>Giorno: %1</translation>
    </message>
    <message>
        <source>Nombre de jour(s) écoulé(s) depuis la  naissance : %1</source>
        <translation>Giorni trascorsi dalla nascita: %1</translation>
    </message>
    <message>
        <source>Indice général de forme pour la journée (de 1 à 10) : %1/10</source>
        <translation>Indice generale di forma della giornata (da 1 a 10): %1/10</translation>
    </message>
</context>
<context>
    <name>cyc::IniFile</name>
    <message>
        <source>Impossible d&apos;écrire dans %1</source>
        <translation>Impossibile scrivere in %1</translation>
    </message>
</context>
<context>
    <name>cyc::JoursCritiques</name>
    <message>
        <source>Aucun prénom n&apos;est choisi.</source>
        <translation>Nessun nome scelto.</translation>
    </message>
    <message>
        <source>Le mois doit être compris entre 1 et 12.</source>
        <translation>Il mese deve essere compreso tra 1 e 12.</translation>
    </message>
    <message>
        <source>L&apos;année doit être comprise entre %1 et %2.</source>
        <translation>L&apos;anno deve essere compreso tra %1 e %2.</translation>
    </message>
    <message>
        <source>Le nombre de mois doit être compris entre %1 et %2.</source>
        <translation>Il numero di mesi deve essere compreso tra %1 e %2.</translation>
    </message>
    <message>
        <source>La date de naissance est postérieure à la date de calcul.</source>
        <translation>La data di nascita è successiva alla data del calcolo.</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier %1 : %2</source>
        <translation>Impossibile scrivere il file %1: %2</translation>
    </message>
    <message>
        <source>physique</source>
        <translation>fisico</translation>
    </message>
    <message>
        <source>émotionnel</source>
        <translation>emotivo</translation>
    </message>
    <message>
        <source>physique et émotionnel</source>
        <translation>fisico ed emotivo</translation>
    </message>
    <message>
        <source>intellectuel</source>
        <translation>intellettuale</translation>
    </message>
    <message>
        <source>physique et intellectuel</source>
        <translation>fisico e intellettuale</translation>
    </message>
    <message>
        <source>émotionnel et intellectuel</source>
        <translation>emotivo e intellettuale</translation>
    </message>
    <message>
        <source>physique, émotionnel et intellectuel</source>
        <translation>fisico, emotivo e intellettuale</translation>
    </message>
    <message>
        <source>Jour critique %1 : %2</source>
        <translation>Giorno critico %1: %2</translation>
    </message>
    <message>
        <source>Jours critiques de %1</source>
        <translation>Giorni critici di %1</translation>
    </message>
    <message>
        <source>Jours critiques %1</source>
        <translation>Giorni critici %1</translation>
    </message>
</context>
<context>
    <name>cyc::LigneDeCommande</name>
    <message>
        <source>L&apos;option %1 ne s&apos;emploie pas avec %2.</source>
        <translation>L&apos;opzione %1 non si usa con %2.</translation>
    </message>
    <message>
        <source>La commande %1 demande l&apos;option %2.</source>
        <translation>Il comando %1 richiede l&apos;opzione %2.</translation>
    </message>
    <message>
        <source>Argument inattendu : « %1 » (voir cyclorelle --help).</source>
        <translation>Argomento inatteso: «%1» (vedi cyclorelle --help).</translation>
    </message>
    <message>
        <source>Option inconnue : %1 (voir cyclorelle --help).</source>
        <translation>Opzione sconosciuta: %1 (vedi cyclorelle --help).</translation>
    </message>
    <message>
        <source>L&apos;option %1 est donnée deux fois.</source>
        <translation>L&apos;opzione %1 è indicata due volte.</translation>
    </message>
    <message>
        <source>L&apos;option %1 demande une valeur.</source>
        <translation>L&apos;opzione %1 richiede un valore.</translation>
    </message>
    <message>
        <source>L&apos;option %1 ne prend pas de valeur.</source>
        <translation>L&apos;opzione %1 non accetta valori.</translation>
    </message>
    <message>
        <source>Personne inconnue : « %1 » n&apos;est pas dans la liste des prénoms.</source>
        <translation>Persona sconosciuta: «%1» non è nell&apos;elenco dei nomi.</translation>
    </message>
    <message>
        <source>Plusieurs personnes se prénomment « %1 » : nommez-la en entier, par exemple « %2 ».</source>
        <translation>Più persone si chiamano «%1»: indica la voce intera, per esempio «%2».</translation>
    </message>
    <message>
        <source>La date de naissance de « %1 » est illisible.</source>
        <translation>La data di nascita di «%1» è illeggibile.</translation>
    </message>
    <message>
        <source>Mois incorrect pour --depuis : « %1 » (attendu AAAA-MM, année de %2 à %3).</source>
        <translation>Mese errato per --depuis: «%1» (atteso AAAA-MM, anno da %2 a %3).</translation>
    </message>
    <message>
        <source>Année incorrecte pour --annee : « %1 » (attendu de %2 à %3).</source>
        <translation>Anno errato per --annee: «%1» (atteso da %2 a %3).</translation>
    </message>
    <message>
        <source>Taille incorrecte pour --taille : « %1 » (attendu LARGEURxHAUTEUR, de 1 à %2 pixels).</source>
        <translation>Dimensione errata per --taille: «%1» (atteso LARGHEZZAxALTEZZA, da 1 a %2 pixel).</translation>
    </message>
    <message>
        <source>Impossible de lire le fichier des personnes %1.</source>
        <translation>Impossibile leggere il file delle persone %1.</translation>
    </message>
    <message>
        <source>Nombre de mois incorrect pour --mois : « %1 » (attendu de %2 à %3).</source>
        <translation>Numero di mesi errato per --mois: «%1» (atteso da %2 a %3).</translation>
    </message>
    <message>
        <source>Vue inconnue pour --image : « %1 » (courbes, annorama ou affinites).</source>
        <translation>Vista sconosciuta per --image: «%1» (courbes, annorama o affinites).</translation>
    </message>
    <message>
        <source>Le fichier de --sortie doit finir par .png, .svg ou .pdf : « %1 ».</source>
        <translation>Il file di --sortie deve terminare con .png, .svg o .pdf: «%1».</translation>
    </message>
    <message>
        <source>La date de naissance est postérieure à la date de calcul.</source>
        <translation>La data di nascita è successiva alla data del calcolo.</translation>
    </message>
    <message>
        <source>La date de calcul de Annorama est antérieure à la date de naissance : %1, %2.</source>
        <translation>La data di calcolo dell&apos;Annorama è precedente alla data di nascita: %1, %2.</translation>
    </message>
    <message>
        <source>Cyclorelle est ouvert avec les mêmes fichiers (%1) : fermez-le avant d&apos;importer.</source>
        <translation>Cyclorelle è aperto con gli stessi file (%1): chiudilo prima di importare.</translation>
    </message>
    <message>
        <source>Nombre de jours incorrect pour --jours : « %1 » (de %2 à %3).</source>
        <translation>Numero di giorni errato per --jours: «%1» (da %2 a %3).</translation>
    </message>
    <message>
        <source>Aucune commande : --jours-critiques, --image, --importe, --rappels ou --synchronise (voir cyclorelle --help).</source>
        <translation>Nessun comando: --jours-critiques, --image, --importe, --rappels o --synchronise (vedi cyclorelle --help).</translation>
    </message>
    <message>
        <source>Une seule commande à la fois : --jours-critiques, --image, --importe, --rappels ou --synchronise.</source>
        <translation>Un solo comando alla volta: --jours-critiques, --image, --importe, --rappels o --synchronise.</translation>
    </message>
    <message>
        <source>la fenêtre de Cyclorelle demande une session graphique (ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini) ; sans elle, seules les options de la ligne de commande fonctionnent : -h ou --help, -v ou --version, --jours-critiques, --image, --importe, --rappels et --synchronise (voir cyclorelle --help).</source>
        <translation>la finestra di Cyclorelle richiede una sessione grafica (né DISPLAY né WAYLAND_DISPLAY sono definiti); senza di essa funzionano solo le opzioni della riga di comando: -h o --help, -v o --version, --jours-critiques, --image, --importe, --rappels e --synchronise (vedi cyclorelle --help).</translation>
    </message>
    <message>
        <source>PRÉNOM</source>
        <translation>NOME</translation>
    </message>
    <message>
        <source>la personne, par son prénom, ou par l&apos;entrée entière de la liste
(« Paul né(e) le 01/02/1990 ») quand plusieurs ont ce prénom</source>
        <translation>la persona, con il suo nome, o con la voce intera dell&apos;elenco
(«Paul né(e) le 01/02/1990») quando più persone hanno quel nome</translation>
    </message>
    <message>
        <source>la seconde personne des affinités</source>
        <translation>la seconda persona delle affinità</translation>
    </message>
    <message>
        <source>AAAA-MM</source>
        <translation>AAAA-MM</translation>
    </message>
    <message>
        <source>le premier mois (par défaut : le mois en cours)</source>
        <translation>il primo mese (predefinito: il mese corrente)</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>le nombre de mois exportés, de 1 à 120 (par défaut : 12)</source>
        <translation>il numero di mesi esportati, da 1 a 120 (predefinito: 12)</translation>
    </message>
    <message>
        <source>AAAA</source>
        <translation>AAAA</translation>
    </message>
    <message>
        <source>l&apos;année de l&apos;Annorama (par défaut : l&apos;année en cours)</source>
        <translation>l&apos;anno dell&apos;Annorama (predefinito: l&apos;anno corrente)</translation>
    </message>
    <message>
        <source>FICHIER</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>le fichier écrit (.ics, ou .png, .svg, .pdf pour une image)</source>
        <translation>il file scritto (.ics, oppure .png, .svg, .pdf per un&apos;immagine)</translation>
    </message>
    <message>
        <source>les jours des rappels après aujourd&apos;hui, de 0 à 7</source>
        <translation>i giorni dei promemoria dopo oggi, da 0 a 7</translation>
    </message>
    <message>
        <source>LARGEURxHAUTEUR</source>
        <translation>LARGHEZZAxALTEZZA</translation>
    </message>
    <message>
        <source>la taille de l&apos;image en pixels, titre compris (par défaut : celle
de la fenêtre)</source>
        <translation>la dimensione dell&apos;immagine in pixel, titolo compreso
(predefinita: quella della finestra)</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>avec --synchronise : l&apos;adresse du serveur CardDAV</source>
        <translation>con --synchronise: l&apos;indirizzo del server CardDAV</translation>
    </message>
    <message>
        <source>NOM</source>
        <translation>NOME</translation>
    </message>
    <message>
        <source>avec --synchronise : le nom du compte sur ce serveur</source>
        <translation>con --synchronise: il nome dell&apos;account su quel server</translation>
    </message>
    <message>
        <source>avec --synchronise : le fichier du mot de passe</source>
        <translation>con --synchronise: il file della password</translation>
    </message>
    <message>
        <source>Utilisation : cyclorelle [OPTION...]
Sans option, Cyclorelle ouvre sa fenêtre. Avec une des commandes ci-dessous, il travaille sans
fenêtre (et sans écran) sur les mêmes fichiers des personnes et des réglages que la fenêtre.</source>
        <translation>Uso: cyclorelle [OPZIONE...]
Senza opzioni, Cyclorelle apre la sua finestra. Con uno dei comandi seguenti lavora senza
finestra (e senza schermo) sugli stessi file delle persone e delle impostazioni della finestra.</translation>
    </message>
    <message>
        <source>Commandes :</source>
        <translation>Comandi:</translation>
    </message>
    <message>
        <source>Options :</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Exemples :</source>
        <translation>Esempi:</translation>
    </message>
    <message>
        <source>État de sortie : 0 si tout s&apos;est bien passé, 1 si un fichier n&apos;a pu être lu ou écrit (ou, pour
--rappels, si le bureau n&apos;a pas de service de notification ; pour --synchronise, si le serveur
est injoignable ou refuse le compte), 2 pour une option, un nom, un
mois ou une année incorrects, 3 si --synchronise retirerait des personnes sans
--accepte-retraits. En cas d&apos;erreur, rien n&apos;est écrit.</source>
        <translation>Stato di uscita: 0 se tutto è andato bene, 1 se un file non è stato letto o scritto (o, per
--rappels, se il desktop non ha un servizio di notifica; per --synchronise, se il server
non è raggiungibile o rifiuta l&apos;account), 2 per un&apos;opzione, un nome, un
mese o un anno errati, 3 se --synchronise toglierebbe persone senza
--accepte-retraits. In caso di errore non viene scritto nulla.</translation>
    </message>
    <message>
        <source>exporte les jours critiques d&apos;une personne dans un calendrier
iCalendar (.ics) ; avec --personne, --depuis, --mois, --sortie</source>
        <translation>esporta i giorni critici di una persona in un calendario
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
        <translation>salva l&apos;immagine di una vista in PNG, SVG o PDF (secondo
l&apos;estensione di --sortie); VISTA è:</translation>
    </message>
    <message>
        <source>les courbes d&apos;un mois (--personne, --depuis)</source>
        <translation>le curve di un mese (--personne, --depuis)</translation>
    </message>
    <message>
        <source>cyclorelle --image courbes --personne Paul --depuis 2025-03 --sortie mars.svg</source>
        <translation>cyclorelle --image courbes --personne Paul --depuis 2025-03 --sortie marzo.svg</translation>
    </message>
    <message>
        <source>l&apos;année (--personne, --annee ; avec les poids et
l&apos;échelle du fichier des réglages)</source>
        <translation>l&apos;anno (--personne, --annee; con i pesi e
la scala del file delle impostazioni)</translation>
    </message>
    <message>
        <source>cyclorelle --image annorama --personne Paul --annee 2025 --sortie annee.png</source>
        <translation>cyclorelle --image annorama --personne Paul --annee 2025 --sortie anno.png</translation>
    </message>
    <message>
        <source>les affinités de deux personnes (--personne, --avec)</source>
        <translation>le affinità di due persone (--personne, --avec)</translation>
    </message>
    <message>
        <source>cyclorelle --image affinites --personne Paul --avec Julie --sortie affinites.pdf</source>
        <translation>cyclorelle --image affinites --personne Paul --avec Julie --sortie affinita.pdf</translation>
    </message>
    <message>
        <source>ajoute les personnes d&apos;un fichier de contacts vCard (.vcf) ou
CSV (.csv) à la liste des prénoms</source>
        <translation>aggiunge le persone di un file di contatti vCard (.vcf) o
CSV (.csv) all&apos;elenco dei nomi</translation>
    </message>
    <message>
        <source>cyclorelle --importe contacts.vcf</source>
        <translation>cyclorelle --importe contatti.vcf</translation>
    </message>
    <message>
        <source>envoie une notification du bureau des jours critiques des
personnes suivies (menu Options, Rappels), d&apos;aujourd&apos;hui aux
jours choisis ; avec --personne (plusieurs fois) et --jours,
d&apos;autres personnes ou un autre nombre de jours ; met aussi à
jour les calendriers tenus (Rappels, Tenir un calendrier à jour)</source>
        <translation>invia una notifica del desktop con i giorni critici delle
persone seguite (menu Opzioni, Promemoria), da oggi ai
giorni scelti; con --personne (più volte) e --jours,
altre persone o un altro numero di giorni; aggiorna anche i
calendari mantenuti (Promemoria, Mantieni aggiornato un calendario)</translation>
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
        <translation>sincronizza l&apos;elenco dei nomi con la rubrica del server
(CardDAV) dell&apos;account configurato, o di --serveur URL e
--utilisateur NOME; la password è letta dal file di
--mot-de-passe-fichier, leggibile solo da te; con
--accepte-retraits, toglie le persone (più di 10) che la
finestra chiederebbe di togliere</translation>
    </message>
    <message>
        <source>cyclorelle --synchronise --serveur https://dav.exemple.fr --utilisateur paul --mot-de-passe-fichier ~/.mdp</source>
        <translation>cyclorelle --synchronise --serveur https://dav.esempio.it --utilisateur paul --mot-de-passe-fichier ~/.pw</translation>
    </message>
    <message>
        <source>affiche cette aide et termine</source>
        <translation>mostra questo aiuto ed esce</translation>
    </message>
    <message>
        <source>affiche la version et termine</source>
        <translation>mostra la versione ed esce</translation>
    </message>
</context>
<context>
    <name>cyc::ListePersonnes</name>
    <message>
        <source>Aucun prénom  n&apos;est sélectionné dans la liste des prénoms,<byte value="xd"/>
ou cette liste est vide...</source>
        <translation>Nessun nome è selezionato nell&apos;elenco dei nomi,<byte value="xd"/>
oppure l&apos;elenco è vuoto...</translation>
    </message>
</context>
<context>
    <name>cyc::MaskEdit</name>
    <message>
        <source>Valeur d&apos;entrée incorrecte. Utiliser Echap pour abandonner les modifications</source>
        <translation>Valore non valido. Premi Esc per annullare le modifiche</translation>
    </message>
</context>
<context>
    <name>cyc::Messages</name>
    <message>
        <source>&amp;Oui</source>
        <translation>&amp;Sì</translation>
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
        <translation>il modulo di rete di Cyclorelle manca o non è leggibile (%1)</translation>
    </message>
    <message>
        <source>le module réseau de Cyclorelle n&apos;est pas celui de ce programme (%1)</source>
        <translation>il modulo di rete di Cyclorelle non appartiene a questo programma (%1)</translation>
    </message>
</context>
<context>
    <name>cyc::Modules</name>
    <message>
        <source>Le module %1 est introuvable à côté du programme.</source>
        <translation>Il modulo %1 non si trova accanto al programma.</translation>
    </message>
    <message>
        <source>Le module %1 n&apos;a pas pu être chargé : %2</source>
        <translation>Impossibile caricare il modulo %1: %2</translation>
    </message>
    <message>
        <source>Le module d&apos;impression ne correspond pas à cette version du programme.</source>
        <translation>Il modulo di stampa non corrisponde a questa versione del programma.</translation>
    </message>
</context>
<context>
    <name>cyc::Multistatus</name>
    <message>
        <source>le serveur a envoyé une déclaration de type de document, refusée</source>
        <translation>il server ha inviato una dichiarazione del tipo di documento, che viene rifiutata</translation>
    </message>
    <message>
        <source>la réponse du serveur n&apos;est pas une liste WebDAV</source>
        <translation>la risposta del server non è un elenco WebDAV</translation>
    </message>
    <message>
        <source>la réponse du serveur est illisible (%1)</source>
        <translation>la risposta del server non è leggibile (%1)</translation>
    </message>
</context>
<context>
    <name>cyc::Nompas</name>
    <message>
        <source>Vos biorythmes, jour après jour</source>
        <translation>I tuoi bioritmi, giorno dopo giorno</translation>
    </message>
</context>
<context>
    <name>cyc::Notification</name>
    <message>
        <source>Aucun bus de session n&apos;est disponible : les notifications du bureau ne peuvent pas être envoyées.</source>
        <translation>Nessun bus di sessione disponibile: impossibile inviare notifiche del desktop.</translation>
    </message>
    <message>
        <source>Le service de notification du bureau ne répond pas (%1).</source>
        <translation>Il servizio di notifica del desktop non risponde (%1).</translation>
    </message>
</context>
<context>
    <name>cyc::PageAffinites</name>
    <message>
        <source>Biorythmes - Affinités</source>
        <translation>Bioritmi - Affinità</translation>
    </message>
    <message>
        <source>Affinités de base :</source>
        <translation>Affinità di base:</translation>
    </message>
    <message>
        <source>Prénoms :</source>
        <translation>Nomi:</translation>
    </message>
    <message>
        <source>Affinités couplées :</source>
        <translation>Affinità combinate:</translation>
    </message>
    <message>
        <source>Physique :</source>
        <translation>Fisica:</translation>
    </message>
    <message>
        <source>Emotionnelle :</source>
        <translation>Emotiva:</translation>
    </message>
    <message>
        <source>Intellectuelle :</source>
        <translation>Intellettuale:</translation>
    </message>
    <message>
        <source>Moyenne :</source>
        <translation>Media:</translation>
    </message>
    <message>
        <source>Physique + Emotionnelle :</source>
        <translation>Fisica + Emotiva:</translation>
    </message>
    <message>
        <source>Physique + Intellectuelle :</source>
        <translation>Fisica + Intellettuale:</translation>
    </message>
    <message>
        <source>Emotionnelle + Intellectuelle :</source>
        <translation>Emotiva + Intellettuale:</translation>
    </message>
</context>
<context>
    <name>cyc::PageAnnee</name>
    <message>
        <source>Prénom absent ou vide.</source>
        <translation>Nome mancante o vuoto.</translation>
    </message>
</context>
<context>
    <name>cyc::PageCourbes</name>
    <message>
        <source>____  Physique</source>
        <translation>____  Fisica</translation>
    </message>
    <message>
        <source>____  Emotionnelle</source>
        <translation>____  Emotiva</translation>
    </message>
    <message>
        <source>____  Intellectuelle</source>
        <translation>____  Intellettuale</translation>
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
        <translation>%1, nato/a il %2</translation>
    </message>
</context>
<context>
    <name>cyc::Rappels</name>
    <message>
        <source>Jours critiques</source>
        <translation>Giorni critici</translation>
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
        <translation>Ricerca della rubrica</translation>
    </message>
    <message>
        <source>Lecture des cartes : %1</source>
        <translation>Lettura delle schede: %1</translation>
    </message>
    <message>
        <source>Écriture des cartes : %1 / %2</source>
        <translation>Scrittura delle schede: %1 / %2</translation>
    </message>
    <message>
        <source>Lecture du calendrier</source>
        <translation>Lettura del calendario</translation>
    </message>
    <message>
        <source>Publication du calendrier : %1 / %2</source>
        <translation>Pubblicazione del calendario: %1 / %2</translation>
    </message>
    <message>
        <source>Ajoutée ici : %1</source>
        <translation>Aggiunta qui: %1</translation>
    </message>
    <message>
        <source>Modifiée ici : %1 devient %2</source>
        <translation>Modificata qui: %1 diventa %2</translation>
    </message>
    <message>
        <source>Retirée ici, sa carte ayant été supprimée sur le serveur : %1 (copie datée : %2)</source>
        <translation>Tolta qui, perché la sua scheda è stata cancellata sul server: %1 (copia datata: %2)</translation>
    </message>
    <message>
        <source>Carte créée sur le serveur : %1</source>
        <translation>Scheda creata sul server: %1</translation>
    </message>
    <message>
        <source>Carte modifiée sur le serveur : %1</source>
        <translation>Scheda modificata sul server: %1</translation>
    </message>
    <message>
        <source>Carte supprimée du serveur : %1</source>
        <translation>Scheda cancellata dal server: %1</translation>
    </message>
    <message>
        <source>Calendrier : %1 événement(s) publié(s), %2 retiré(s).</source>
        <translation>Calendario: eventi pubblicati: %1, tolti: %2.</translation>
    </message>
    <message>
        <source>Retirée ici, exclue sur un autre appareil : %1 (copie datée : %2)</source>
        <translation>Rimossa qui, esclusa su un altro dispositivo: %1 (copia datata: %2)</translation>
    </message>
    <message>
        <source>Exclue sur chaque appareil, sa carte gardée sur le serveur : %1</source>
        <translation>Esclusa su ogni dispositivo, la sua scheda resta sul server: %1</translation>
    </message>
    <message>
        <source>Rétablie sur chaque appareil : %1</source>
        <translation>Ripristinata su ogni dispositivo: %1</translation>
    </message>
</context>
<context>
    <name>cyc::RegistrePersonnes</name>
    <message>
        <source>Impossible d&apos;ouvrir le fichier %1.</source>
        <translation>Impossibile aprire il file %1.</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer la liste des personnes dans %1.<byte value="xd"/>
La modification est gardée dans la fenêtre ; elle sera enregistrée dès que possible (à la prochaine modification ou en quittant).</source>
        <translation>Impossibile salvare l&apos;elenco delle persone in %1.<byte value="xd"/>
La modifica resta nella finestra; sarà salvata appena possibile (alla prossima modifica o all&apos;uscita).</translation>
    </message>
    <message>
        <source>Le fichier des personnes %1 n&apos;a pas pu être lu au démarrage ; il a été laissé tel quel.</source>
        <translation>Impossibile leggere il file delle persone %1 all&apos;avvio; è stato lasciato com&apos;è.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
La liste de cette session a été enregistrée dans %1.</source>
        <translation><byte value="xd"/>
L&apos;elenco di questa sessione è stato salvato in %1.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
La liste de cette session n&apos;a pas pu être enregistrée dans %1.</source>
        <translation><byte value="xd"/>
Impossibile salvare l&apos;elenco di questa sessione in %1.</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer la liste des personnes dans %1.<byte value="xd"/>
Le fichier précédent a été conservé.</source>
        <translation>Impossibile salvare l&apos;elenco delle persone in %1.<byte value="xd"/>
Il file precedente è stato conservato.</translation>
    </message>
    <message>
        <source>le fichier %1 est illisible</source>
        <translation>il file %1 non è leggibile</translation>
    </message>
</context>
<context>
    <name>cyc::SynchroAutomatique</name>
    <message>
        <source>le mot de passe n&apos;est pas connu : donnez-le dans Fichier, Synchronisation</source>
        <translation>la password non è nota: inseriscila in File, Sincronizzazione</translation>
    </message>
</context>
<context>
    <name>cyc::Synchronisation</name>
    <message>
        <source>%1 changement(s) dans la liste des prénoms, %2 sur le serveur.</source>
        <translation>Modifiche nell&apos;elenco dei nomi: %1, sul server: %2.</translation>
    </message>
    <message>
        <source>%1 : modifiée des deux côtés, les deux versions sont gardées.</source>
        <translation>%1: modificata da entrambe le parti, sono conservate entrambe le versioni.</translation>
    </message>
    <message>
        <source>%1 : laissée sur le serveur (%2).</source>
        <translation>%1: lasciata sul server (%2).</translation>
    </message>
</context>
<context>
    <name>cyc::Synchroniseur</name>
    <message>
        <source>
La liste d&apos;avant est gardée dans %1.</source>
        <translation>
L&apos;elenco precedente è conservato in %1.</translation>
    </message>
    <message>
        <source>le serveur renvoie vers une autre adresse (%1), refusée</source>
        <translation>il server rimanda a un altro indirizzo (%1), che viene rifiutato</translation>
    </message>
    <message>
        <source>le serveur redirige sans fin</source>
        <translation>il server reindirizza all&apos;infinito</translation>
    </message>
    <message>
        <source>le serveur redirige vers une autre adresse (%1), refusée</source>
        <translation>il server reindirizza a un altro indirizzo (%1), che viene rifiutato</translation>
    </message>
    <message>
        <source>le serveur a répondu %1</source>
        <translation>il server ha risposto %1</translation>
    </message>
    <message>
        <source>le serveur refuse l&apos;accès (%1)</source>
        <translation>il server nega l&apos;accesso (%1)</translation>
    </message>
    <message>
        <source>le serveur a répondu par une erreur %1 (%2)</source>
        <translation>il server ha risposto con un errore %1 (%2)</translation>
    </message>
    <message>
        <source>réponse inattendue du serveur : %1 (%2)</source>
        <translation>risposta inattesa del server: %1 (%2)</translation>
    </message>
    <message>
        <source> (recherche du compte)</source>
        <translation> (ricerca dell&apos;account)</translation>
    </message>
    <message>
        <source>le serveur ne donne pas le dossier de l&apos;utilisateur (current-user-principal)</source>
        <translation>il server non indica la cartella dell&apos;utente (current-user-principal)</translation>
    </message>
    <message>
        <source>recherche des carnets d&apos;adresses</source>
        <translation>ricerca delle rubriche</translation>
    </message>
    <message>
        <source>recherche des calendriers</source>
        <translation>ricerca dei calendari</translation>
    </message>
    <message>
        <source>le serveur n&apos;a pas de carnet d&apos;adresses pour ce compte (CardDAV)</source>
        <translation>il server non ha una rubrica per questo account (CardDAV)</translation>
    </message>
    <message>
        <source>le serveur n&apos;a pas de calendrier pour ce compte (CalDAV)</source>
        <translation>il server non ha un calendario per questo account (CalDAV)</translation>
    </message>
    <message>
        <source>liste des carnets d&apos;adresses</source>
        <translation>elenco delle rubriche</translation>
    </message>
    <message>
        <source>liste des calendriers</source>
        <translation>elenco dei calendari</translation>
    </message>
    <message>
        <source>création du carnet d&apos;adresses</source>
        <translation>creazione della rubrica</translation>
    </message>
    <message>
        <source>liste des cartes</source>
        <translation>elenco delle schede</translation>
    </message>
    <message>
        <source>lecture des cartes</source>
        <translation>lettura delle schede</translation>
    </message>
    <message>
        <source>écriture d&apos;une carte</source>
        <translation>scrittura di una scheda</translation>
    </message>
    <message>
        <source>création du calendrier</source>
        <translation>creazione del calendario</translation>
    </message>
    <message>
        <source>liste du calendrier</source>
        <translation>elenco del calendario</translation>
    </message>
    <message>
        <source>écriture du calendrier</source>
        <translation>scrittura del calendario</translation>
    </message>
    <message>
        <source>le calendrier change sur le serveur pendant la synchronisation ; réessayez plus tard</source>
        <translation>il calendario cambia sul server durante la sincronizzazione; riprova più tardi</translation>
    </message>
    <message>
        <source>impossible d&apos;écrire %1 (%2)</source>
        <translation>impossibile scrivere %1 (%2)</translation>
    </message>
    <message>
        <source>le serveur ne répond pas comme un serveur de contacts</source>
        <translation>il server non risponde come un server di contatti</translation>
    </message>
    <message>
        <source>le fichier %1 est illisible ; mettez-le de côté pour repartir de zéro (les personnes et les cartes égales seront reliées)</source>
        <translation>il file %1 non è leggibile; spostalo altrove per ripartire da zero (le persone e le schede uguali saranno collegate)</translation>
    </message>
    <message>
        <source>la synchronisation retirerait %1 personnes de la liste des prénoms ; rien n&apos;a été fait</source>
        <translation>la sincronizzazione rimuoverebbe %1 persone dall&apos;elenco dei nomi; non è stato fatto nulla</translation>
    </message>
    <message>
        <source>les cartes changent sur le serveur pendant la synchronisation ; réessayez plus tard</source>
        <translation>le schede cambiano sul server durante la sincronizzazione; riprova più tardi</translation>
    </message>
    <message>
        <source>impossible de garder une copie de %1</source>
        <translation>impossibile conservare una copia di %1</translation>
    </message>
    <message>
        <source>impossible d&apos;enregistrer la liste des prénoms (%1)</source>
        <translation>impossibile salvare l&apos;elenco dei nomi (%1)</translation>
    </message>
    <message>
        <source>le carnet d&apos;adresses n&apos;existe plus sur le serveur</source>
        <translation>la rubrica non esiste più sul server</translation>
    </message>
</context>
<context>
    <name>cyc::Transport</name>
    <message>
        <source>l&apos;adresse du serveur est incorrecte</source>
        <translation>l&apos;indirizzo del server non è corretto</translation>
    </message>
    <message>
        <source>l&apos;adresse du serveur ne doit contenir ni nom ni mot de passe (donnez-les à part)</source>
        <translation>l&apos;indirizzo del server non deve contenere né nome né password (indicali a parte)</translation>
    </message>
    <message>
        <source>une adresse http n&apos;est acceptée que vers cette machine : employez https</source>
        <translation>un indirizzo http è accettato solo verso questo computer: usa https</translation>
    </message>
    <message>
        <source>l&apos;adresse du serveur doit commencer par https://</source>
        <translation>l&apos;indirizzo del server deve iniziare con https://</translation>
    </message>
    <message>
        <source>le serveur refuse le nom d&apos;utilisateur ou le mot de passe</source>
        <translation>il server rifiuta il nome utente o la password</translation>
    </message>
</context>
<context>
    <name>cyc::TransportReseau</name>
    <message>
        <source>le certificat du serveur vient d&apos;une autorité inconnue de cette machine</source>
        <translation>il certificato del server proviene da un&apos;autorità sconosciuta a questo computer</translation>
    </message>
    <message>
        <source>le certificat du serveur a expiré</source>
        <translation>il certificato del server è scaduto</translation>
    </message>
    <message>
        <source>le certificat du serveur n&apos;est pas encore valable</source>
        <translation>il certificato del server non è ancora valido</translation>
    </message>
    <message>
        <source>le certificat du serveur est celui d&apos;un autre nom</source>
        <translation>il certificato del server è intestato a un altro nome</translation>
    </message>
    <message>
        <source>le certificat du serveur a été révoqué</source>
        <translation>il certificato del server è stato revocato</translation>
    </message>
    <message>
        <source>le certificat du serveur est refusé (%1)</source>
        <translation>il certificato del server è rifiutato (%1)</translation>
    </message>
    <message>
        <source>échec de la négociation TLS</source>
        <translation>negoziazione TLS non riuscita</translation>
    </message>
    <message>
        <source>adresse refusée : %1 n&apos;est pas le serveur du compte</source>
        <translation>indirizzo rifiutato: %1 non è il server dell&apos;account</translation>
    </message>
    <message>
        <source>le serveur n&apos;a pas répondu en %1 s</source>
        <translation>il server non ha risposto entro %1 s</translation>
    </message>
    <message>
        <source>synchronisation annulée</source>
        <translation>sincronizzazione annullata</translation>
    </message>
    <message>
        <source>la réponse du serveur dépasse %1 Mo</source>
        <translation>la risposta del server supera %1 MB</translation>
    </message>
    <message>
        <source>le serveur %1 refuse la connexion (est-il arrêté ?)</source>
        <translation>il server %1 rifiuta la connessione (è fermo?)</translation>
    </message>
    <message>
        <source>le serveur %1 est introuvable</source>
        <translation>il server %1 non è stato trovato</translation>
    </message>
    <message>
        <source>le serveur %1 a fermé la connexion</source>
        <translation>il server %1 ha chiuso la connessione</translation>
    </message>
    <message>
        <source>le serveur %1 n&apos;a pas répondu</source>
        <translation>il server %1 non ha risposto</translation>
    </message>
    <message>
        <source>échec de la connexion à %1 (%2)</source>
        <translation>connessione a %1 non riuscita (%2)</translation>
    </message>
</context>
<context>
    <name>cyc::VerificationPersonne</name>
    <message>
        <source>La zone prénom est vide.</source>
        <translation>Il campo del nome è vuoto.</translation>
    </message>
    <message>
        <source>Le prénom dépasse %1 caractères.</source>
        <translation>Il nome supera i %1 caratteri.</translation>
    </message>
    <message>
        <source>Le prénom contient un caractère que le fichier des personnes ne peut pas enregistrer.</source>
        <translation>Il nome contiene un carattere che il file delle persone non può salvare.</translation>
    </message>
    <message>
        <source>La date est erronée ou absente.</source>
        <translation>La data è errata o mancante.</translation>
    </message>
    <message>
        <source>Cette entrée existe déjà.</source>
        <translation>Questa voce esiste già.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>OperationError</name>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nome file non valido</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Divisione per zero</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Errore di scrittura nel flusso</translation>
    </message>
    <message>
        <source>Please choose a available destination directory!</source>
        <translation>Scegli una cartella di destinazione disponibile!</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>%1
%2 of %3</source>
        <translation>%1
%2 di %3</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>No mail client could be started to send the report.
Save the report to a file?</source>
        <translation>Impossibile avviare un programma di posta per inviare la segnalazione.
Salvare la segnalazione in un file?</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Salva segnalazione</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2
Save it to another file?</source>
        <translation>Impossibile salvare la segnalazione in %1: %2
Salvarla in un altro file?</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>Invia segnalazione</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>We provide you with a professional and cost-effective 
bulk email solution!</source>
        <translation>Ti offriamo una soluzione professionale ed economica
per l&apos;invio di email in massa!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>&amp;Source File(s)</source>
        <translation>File di &amp;origine</translation>
    </message>
    <message>
        <source>Source File(s)</source>
        <translation>File di origine</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Emails</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Svuota</translation>
    </message>
    <message>
        <source>Destination Directory</source>
        <translation>Cartella di destinazione</translation>
    </message>
    <message>
        <source>The splited list will be saved under this &amp;directory.</source>
        <translation>Le liste divise saranno salvate in questa &amp;cartella.</translation>
    </message>
    <message>
        <source>Filename &amp;prefix (used to iidentify each splited list).</source>
        <translation>&amp;Prefisso del nome file (per identificare ogni lista divisa).</translation>
    </message>
    <message>
        <source>Filename prefix</source>
        <translation>Prefisso del nome file</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Divisione</translation>
    </message>
    <message>
        <source>Split list &amp;into </source>
        <translation>Dividi la lista &amp;in </translation>
    </message>
    <message>
        <source>Addresses per list</source>
        <translation>Indirizzi per lista</translation>
    </message>
    <message>
        <source>addresses per list.</source>
        <translation>indirizzi per lista.</translation>
    </message>
    <message>
        <source>Spli&amp;t</source>
        <translation>&amp;Dividi</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>I&amp;nformazioni</translation>
    </message>
</context>
<context>
    <name>corvella::TfrmAbout</name>
    <message>
        <source>Homepage: </source>
        <translation>Sito web: </translation>
    </message>
    <message>
        <source>Build:</source>
        <translation>Build: </translation>
    </message>
</context>
<context>
    <name>corvella::TfrmMain</name>
    <message>
        <source>You may not write into this folder. Choose another destination directory, or ask for the right to write into this one.</source>
        <translation>Non hai il permesso di scrivere in questa cartella. Scegli un&apos;altra cartella di destinazione o chiedi il permesso di scrivere in questa.</translation>
    </message>
    <message>
        <source>The disk is full. Free some space on it, or choose a destination directory on another disk.</source>
        <translation>Il disco è pieno. Libera spazio sul disco o scegli una cartella di destinazione su un altro disco.</translation>
    </message>
    <message>
        <source>The disk can only be read. Choose a destination directory on another disk.</source>
        <translation>Il disco è di sola lettura. Scegli una cartella di destinazione su un altro disco.</translation>
    </message>
    <message>
        <source>A folder has the list file&apos;s name. Move or rename it, or choose another filename prefix or destination directory.</source>
        <translation>Una cartella ha il nome del file della lista. Spostala o rinominala, oppure scegli un altro prefisso del nome file o un&apos;altra cartella di destinazione.</translation>
    </message>
    <message>
        <source>Check the destination directory and the filename prefix, or choose another destination directory.</source>
        <translation>Controlla la cartella di destinazione e il prefisso del nome file, oppure scegli un&apos;altra cartella di destinazione.</translation>
    </message>
    <message>
        <source>Lists: %1 (%2)
Lines: %3
Directory: %4</source>
        <translation>Liste: %1 (%2)
Righe: %3
Cartella: %4</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>da %1 a %2</translation>
    </message>
    <message>
        <source>Destination directory</source>
        <translation>Cartella di destinazione</translation>
    </message>
    <message>
        <source>Our website has all of your bulk e-mail / bulk fax solution, visit the web site now?</source>
        <translation>Sul nostro sito web trovi tutte le nostre soluzioni per email e fax in massa. Visitare il sito ora?</translation>
    </message>
    <message>
        <source>Select File(s) contains Email Addresses</source>
        <translation>Seleziona i file che contengono indirizzi email</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Splitting lists...</source>
        <translation>Divisione delle liste in corso...</translation>
    </message>
    <message>
        <source>Split cancelled.</source>
        <translation>Divisione annullata.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>The directory could not be opened:
%1</source>
        <translation>Impossibile aprire la cartella:
%1</translation>
    </message>
    <message>
        <source>Counting email addresses...</source>
        <translation>Conteggio degli indirizzi email in corso...</translation>
    </message>
    <message>
        <source>Counting cancelled.</source>
        <translation>Conteggio annullato.</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Totale: %1</translation>
    </message>
    <message>
        <source>The list file %1 would replace the source file %2. Choose another destination directory or prefix.</source>
        <extracomment>%1 is the list file, %2 the source file it would replace.</extracomment>
        <translation>Il file della lista %1 sostituirebbe il file di origine %2. Scegli un&apos;altra cartella di destinazione o un altro prefisso.</translation>
    </message>
    <message>
        <source>The split stops: list file number %1 is the last there can be.</source>
        <translation>La divisione si ferma: il numero di file della lista %1 è l&apos;ultimo possibile.</translation>
    </message>
    <message>
        <source>The filename prefix &quot;%1&quot; holds a path; a prefix is the start of a file name and cannot hold /, \, : or NUL.</source>
        <extracomment>%1 is the filename prefix the user typed.</extracomment>
        <translation>Il prefisso del nome file &quot;%1&quot; contiene un percorso; un prefisso è l&apos;inizio di un nome file e non può contenere /, \, : o NUL.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <extracomment>%1 is a source file: a folder, a pipe or a device.</extracomment>
        <translation>%1 non è un file normale.</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossibile creare il file %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the count the user typed.</extracomment>
        <translation>&apos;%1&apos; non è un valore intero valido</translation>
    </message>
</context>
<context>
    <name>corvella::platform::DirectoryEdit</name>
    <message>
        <source>Browse for folder</source>
        <translation>Sfoglia cartelle</translation>
    </message>
    <message>
        <source>Chooses a folder in a dialog and puts its name in the field</source>
        <translation>Sceglie una cartella in una finestra di dialogo e ne inserisce il nome nel campo</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Seleziona cartella</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>OperationError</name>
    <message>
        <source>File not found</source>
        <translation>Filen blev ikke fundet</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ugyldigt filnavn</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division med nul</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Fejl ved skrivning til strøm</translation>
    </message>
    <message>
        <source>Please choose a available destination directory!</source>
        <translation>Vælg en tilgængelig destinationsmappe!</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>%1
%2 of %3</source>
        <translation>%1
%2 af %3</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unknown error</source>
        <translation>Ukendt fejl</translation>
    </message>
    <message>
        <source>No mail client could be started to send the report.
Save the report to a file?</source>
        <translation>Der kunne ikke startes noget mailprogram til at sende rapporten.
Vil du gemme rapporten i en fil?</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Gem rapport</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2
Save it to another file?</source>
        <translation>Rapporten kunne ikke gemmes i %1: %2
Vil du gemme den i en anden fil?</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>Send rapport</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Åbn mappe</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>We provide you with a professional and cost-effective 
bulk email solution!</source>
        <translation>Vi tilbyder dig en professionel og prisbillig
løsning til masseudsendelse af e-mails!</translation>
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
        <translation>&amp;Kildefil(er)</translation>
    </message>
    <message>
        <source>Source File(s)</source>
        <translation>Kildefil(er)</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Filnavn</translation>
    </message>
    <message>
        <source>Emails</source>
        <translation>E-mails</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Tilføj</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Fjern</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Ryd</translation>
    </message>
    <message>
        <source>Destination Directory</source>
        <translation>Destinationsmappe</translation>
    </message>
    <message>
        <source>The splited list will be saved under this &amp;directory.</source>
        <translation>De opdelte lister gemmes i denne &amp;mappe.</translation>
    </message>
    <message>
        <source>Filename &amp;prefix (used to iidentify each splited list).</source>
        <translation>Filnavne&amp;præfiks (bruges til at kende hver opdelt liste).</translation>
    </message>
    <message>
        <source>Filename prefix</source>
        <translation>Filnavnepræfiks</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Opdel</translation>
    </message>
    <message>
        <source>Split list &amp;into </source>
        <translation>Opdel listen &amp;i </translation>
    </message>
    <message>
        <source>Addresses per list</source>
        <translation>Adresser pr. liste</translation>
    </message>
    <message>
        <source>addresses per list.</source>
        <translation>adresser pr. liste.</translation>
    </message>
    <message>
        <source>Spli&amp;t</source>
        <translation>Op&amp;del</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>&amp;Om</translation>
    </message>
</context>
<context>
    <name>corvella::TfrmAbout</name>
    <message>
        <source>Homepage: </source>
        <translation>Hjemmeside: </translation>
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
        <translation>Du må ikke skrive i denne mappe. Vælg en anden destinationsmappe, eller bed om ret til at skrive i denne.</translation>
    </message>
    <message>
        <source>The disk is full. Free some space on it, or choose a destination directory on another disk.</source>
        <translation>Disken er fuld. Frigør plads på den, eller vælg en destinationsmappe på en anden disk.</translation>
    </message>
    <message>
        <source>The disk can only be read. Choose a destination directory on another disk.</source>
        <translation>Disken er skrivebeskyttet. Vælg en destinationsmappe på en anden disk.</translation>
    </message>
    <message>
        <source>A folder has the list file&apos;s name. Move or rename it, or choose another filename prefix or destination directory.</source>
        <translation>En mappe har listefilens navn. Flyt eller omdøb den, eller vælg et andet filnavnepræfiks eller en anden destinationsmappe.</translation>
    </message>
    <message>
        <source>Check the destination directory and the filename prefix, or choose another destination directory.</source>
        <translation>Kontrollér destinationsmappen og filnavnepræfikset, eller vælg en anden destinationsmappe.</translation>
    </message>
    <message>
        <source>Lists: %1 (%2)
Lines: %3
Directory: %4</source>
        <translation>Lister: %1 (%2)
Linjer: %3
Mappe: %4</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 til %2</translation>
    </message>
    <message>
        <source>Destination directory</source>
        <translation>Destinationsmappe</translation>
    </message>
    <message>
        <source>Our website has all of your bulk e-mail / bulk fax solution, visit the web site now?</source>
        <translation>Vores websted har alle vores løsninger til masseudsendelse af e-mails og fax. Vil du besøge webstedet nu?</translation>
    </message>
    <message>
        <source>Select File(s) contains Email Addresses</source>
        <translation>Vælg fil(er) med e-mailadresser</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message>
        <source>Splitting lists...</source>
        <translation>Opdeler lister …</translation>
    </message>
    <message>
        <source>Split cancelled.</source>
        <translation>Opdelingen blev annulleret.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Færdig</translation>
    </message>
    <message>
        <source>The directory could not be opened:
%1</source>
        <translation>Mappen kunne ikke åbnes:
%1</translation>
    </message>
    <message>
        <source>Counting email addresses...</source>
        <translation>Tæller e-mailadresser …</translation>
    </message>
    <message>
        <source>Counting cancelled.</source>
        <translation>Optællingen blev annulleret.</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>I alt: %1</translation>
    </message>
    <message>
        <source>The list file %1 would replace the source file %2. Choose another destination directory or prefix.</source>
        <extracomment>%1 is the list file, %2 the source file it would replace.</extracomment>
        <translation>Listefilen %1 ville erstatte kildefilen %2. Vælg en anden destinationsmappe eller et andet præfiks.</translation>
    </message>
    <message>
        <source>The split stops: list file number %1 is the last there can be.</source>
        <translation>Opdelingen stopper: listefil nummer %1 er den sidste, der kan være.</translation>
    </message>
    <message>
        <source>The filename prefix &quot;%1&quot; holds a path; a prefix is the start of a file name and cannot hold /, \, : or NUL.</source>
        <extracomment>%1 is the filename prefix the user typed.</extracomment>
        <translation>Filnavnepræfikset &quot;%1&quot; indeholder en sti; et præfiks er begyndelsen på et filnavn og kan ikke indeholde /, \, : eller NUL.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <extracomment>%1 is a source file: a folder, a pipe or a device.</extracomment>
        <translation>%1 er ikke en almindelig fil.</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Kan ikke oprette filen %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the count the user typed.</extracomment>
        <translation>&apos;%1&apos; er ikke en gyldig heltalsværdi</translation>
    </message>
</context>
<context>
    <name>corvella::platform::DirectoryEdit</name>
    <message>
        <source>Browse for folder</source>
        <translation>Gennemse mapper</translation>
    </message>
    <message>
        <source>Chooses a folder in a dialog and puts its name in the field</source>
        <translation>Vælger en mappe i en dialogboks og sætter dens navn ind i feltet</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Vælg mappe</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>OperationError</name>
    <message>
        <source>File not found</source>
        <translation>Bestand niet gevonden</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ongeldige bestandsnaam</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Deling door nul</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Fout bij schrijven naar stream</translation>
    </message>
    <message>
        <source>Please choose a available destination directory!</source>
        <translation>Kies een beschikbare doelmap!</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>%1
%2 of %3</source>
        <translation>%1
%2 van %3</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
    <message>
        <source>No mail client could be started to send the report.
Save the report to a file?</source>
        <translation>Er kon geen e-mailprogramma worden gestart om het rapport te verzenden.
Het rapport in een bestand opslaan?</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Rapport opslaan</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2
Save it to another file?</source>
        <translation>Het rapport kon niet worden opgeslagen in %1: %2
In een ander bestand opslaan?</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>Rapport verzenden</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>We provide you with a professional and cost-effective 
bulk email solution!</source>
        <translation>Wij bieden u een professionele en voordelige
oplossing voor bulk-e-mail!</translation>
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
        <translation>&amp;Bronbestand(en)</translation>
    </message>
    <message>
        <source>Source File(s)</source>
        <translation>Bronbestand(en)</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Emails</source>
        <translation>E-mails</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Toevoegen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Leegmaken</translation>
    </message>
    <message>
        <source>Destination Directory</source>
        <translation>Doelmap</translation>
    </message>
    <message>
        <source>The splited list will be saved under this &amp;directory.</source>
        <translation>De gesplitste lijsten worden in deze &amp;map opgeslagen.</translation>
    </message>
    <message>
        <source>Filename &amp;prefix (used to iidentify each splited list).</source>
        <translation>B&amp;estandsnaamvoorvoegsel (om elke gesplitste lijst te herkennen).</translation>
    </message>
    <message>
        <source>Filename prefix</source>
        <translation>Bestandsnaamvoorvoegsel</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Splitsen</translation>
    </message>
    <message>
        <source>Split list &amp;into </source>
        <translation>Lijst splitsen &amp;in </translation>
    </message>
    <message>
        <source>Addresses per list</source>
        <translation>Adressen per lijst</translation>
    </message>
    <message>
        <source>addresses per list.</source>
        <translation>adressen per lijst.</translation>
    </message>
    <message>
        <source>Spli&amp;t</source>
        <translation>&amp;Splitsen</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>I&amp;nfo</translation>
    </message>
</context>
<context>
    <name>corvella::TfrmAbout</name>
    <message>
        <source>Homepage: </source>
        <translation>Website: </translation>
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
        <translation>U mag niet in deze map schrijven. Kies een andere doelmap, of vraag om het recht om in deze map te schrijven.</translation>
    </message>
    <message>
        <source>The disk is full. Free some space on it, or choose a destination directory on another disk.</source>
        <translation>De schijf is vol. Maak er ruimte op vrij, of kies een doelmap op een andere schijf.</translation>
    </message>
    <message>
        <source>The disk can only be read. Choose a destination directory on another disk.</source>
        <translation>De schijf is alleen-lezen. Kies een doelmap op een andere schijf.</translation>
    </message>
    <message>
        <source>A folder has the list file&apos;s name. Move or rename it, or choose another filename prefix or destination directory.</source>
        <translation>Een map heeft de naam van het lijstbestand. Verplaats de map of geef haar een andere naam, of kies een ander bestandsnaamvoorvoegsel of een andere doelmap.</translation>
    </message>
    <message>
        <source>Check the destination directory and the filename prefix, or choose another destination directory.</source>
        <translation>Controleer de doelmap en het bestandsnaamvoorvoegsel, of kies een andere doelmap.</translation>
    </message>
    <message>
        <source>Lists: %1 (%2)
Lines: %3
Directory: %4</source>
        <translation>Lijsten: %1 (%2)
Regels: %3
Map: %4</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 tot en met %2</translation>
    </message>
    <message>
        <source>Destination directory</source>
        <translation>Doelmap</translation>
    </message>
    <message>
        <source>Our website has all of your bulk e-mail / bulk fax solution, visit the web site now?</source>
        <translation>Op onze website vindt u al onze oplossingen voor bulk-e-mail en bulkfax. Wilt u de website nu bezoeken?</translation>
    </message>
    <message>
        <source>Select File(s) contains Email Addresses</source>
        <translation>Selecteer bestand(en) met e-mailadressen</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Splitting lists...</source>
        <translation>Lijsten splitsen...</translation>
    </message>
    <message>
        <source>Split cancelled.</source>
        <translation>Splitsen geannuleerd.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>The directory could not be opened:
%1</source>
        <translation>De map kon niet worden geopend:
%1</translation>
    </message>
    <message>
        <source>Counting email addresses...</source>
        <translation>E-mailadressen tellen...</translation>
    </message>
    <message>
        <source>Counting cancelled.</source>
        <translation>Tellen geannuleerd.</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Totaal: %1</translation>
    </message>
    <message>
        <source>The list file %1 would replace the source file %2. Choose another destination directory or prefix.</source>
        <extracomment>%1 is the list file, %2 the source file it would replace.</extracomment>
        <translation>Het lijstbestand %1 zou het bronbestand %2 vervangen. Kies een andere doelmap of een ander voorvoegsel.</translation>
    </message>
    <message>
        <source>The split stops: list file number %1 is the last there can be.</source>
        <translation>Het splitsen stopt: lijstbestandsnummer %1 is het laatst mogelijke.</translation>
    </message>
    <message>
        <source>The filename prefix &quot;%1&quot; holds a path; a prefix is the start of a file name and cannot hold /, \, : or NUL.</source>
        <extracomment>%1 is the filename prefix the user typed.</extracomment>
        <translation>Het bestandsnaamvoorvoegsel &apos;%1&apos; bevat een pad; een voorvoegsel is het begin van een bestandsnaam en mag geen /, \, : of NUL bevatten.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <extracomment>%1 is a source file: a folder, a pipe or a device.</extracomment>
        <translation>%1 is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Kan bestand %1 niet maken</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the count the user typed.</extracomment>
        <translation>&apos;%1&apos; is geen geldig geheel getal</translation>
    </message>
</context>
<context>
    <name>corvella::platform::DirectoryEdit</name>
    <message>
        <source>Browse for folder</source>
        <translation>Map zoeken</translation>
    </message>
    <message>
        <source>Chooses a folder in a dialog and puts its name in the field</source>
        <translation>Kiest een map in een dialoogvenster en zet de naam ervan in het veld</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Map selecteren</translation>
    </message>
</context>
</TS>

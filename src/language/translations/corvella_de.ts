<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>OperationError</name>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division durch null</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Fehler beim Schreiben in den Datenstrom</translation>
    </message>
    <message>
        <source>Please choose a available destination directory!</source>
        <translation>Bitte wählen Sie ein verfügbares Zielverzeichnis!</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1
%2 of %3</source>
        <translation>%1
%2 von %3</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>No mail client could be started to send the report.
Save the report to a file?</source>
        <translation>Es konnte kein E-Mail-Programm gestartet werden, um den Bericht zu senden.
Bericht in einer Datei speichern?</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2
Save it to another file?</source>
        <translation>Der Bericht konnte nicht unter %1 gespeichert werden: %2
In einer anderen Datei speichern?</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>Bericht senden</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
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
        <translation>Wir bieten Ihnen eine professionelle und kostengünstige
Lösung für Massen-E-Mails!</translation>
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
        <translation>&amp;Quelldatei(en)</translation>
    </message>
    <message>
        <source>Source File(s)</source>
        <translation>Quelldatei(en)</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Emails</source>
        <translation>E-Mails</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Destination Directory</source>
        <translation>Zielverzeichnis</translation>
    </message>
    <message>
        <source>The splited list will be saved under this &amp;directory.</source>
        <translation>Die aufgeteilten Listen werden in diesem &amp;Verzeichnis gespeichert.</translation>
    </message>
    <message>
        <source>Filename &amp;prefix (used to iidentify each splited list).</source>
        <translation>Datei&amp;namenpräfix (kennzeichnet jede aufgeteilte Liste).</translation>
    </message>
    <message>
        <source>Filename prefix</source>
        <translation>Dateinamenpräfix</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Aufteilen</translation>
    </message>
    <message>
        <source>Split list &amp;into </source>
        <translation>Liste aufteilen &amp;in </translation>
    </message>
    <message>
        <source>Addresses per list</source>
        <translation>Adressen pro Liste</translation>
    </message>
    <message>
        <source>addresses per list.</source>
        <translation>Adressen pro Liste.</translation>
    </message>
    <message>
        <source>Spli&amp;t</source>
        <translation>&amp;Aufteilen</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>Ü&amp;ber</translation>
    </message>
</context>
<context>
    <name>corvella::TfrmAbout</name>
    <message>
        <source>Homepage: </source>
        <translation>Homepage: </translation>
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
        <translation>Sie dürfen in diesen Ordner nicht schreiben. Wählen Sie ein anderes Zielverzeichnis, oder bitten Sie um das Recht, in diesen Ordner zu schreiben.</translation>
    </message>
    <message>
        <source>The disk is full. Free some space on it, or choose a destination directory on another disk.</source>
        <translation>Der Datenträger ist voll. Geben Sie darauf Speicherplatz frei, oder wählen Sie ein Zielverzeichnis auf einem anderen Datenträger.</translation>
    </message>
    <message>
        <source>The disk can only be read. Choose a destination directory on another disk.</source>
        <translation>Der Datenträger kann nur gelesen werden. Wählen Sie ein Zielverzeichnis auf einem anderen Datenträger.</translation>
    </message>
    <message>
        <source>A folder has the list file&apos;s name. Move or rename it, or choose another filename prefix or destination directory.</source>
        <translation>Ein Ordner trägt den Namen der Listendatei. Verschieben Sie ihn oder benennen Sie ihn um, oder wählen Sie ein anderes Dateinamenpräfix oder Zielverzeichnis.</translation>
    </message>
    <message>
        <source>Check the destination directory and the filename prefix, or choose another destination directory.</source>
        <translation>Prüfen Sie das Zielverzeichnis und das Dateinamenpräfix, oder wählen Sie ein anderes Zielverzeichnis.</translation>
    </message>
    <message>
        <source>Lists: %1 (%2)
Lines: %3
Directory: %4</source>
        <translation>Listen: %1 (%2)
Zeilen: %3
Verzeichnis: %4</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Destination directory</source>
        <translation>Zielverzeichnis</translation>
    </message>
    <message>
        <source>Our website has all of your bulk e-mail / bulk fax solution, visit the web site now?</source>
        <translation>Auf unserer Website finden Sie alle unsere Lösungen für Massen-E-Mails und Massenfaxe. Möchten Sie die Website jetzt besuchen?</translation>
    </message>
    <message>
        <source>Select File(s) contains Email Addresses</source>
        <translation>Datei(en) mit E-Mail-Adressen auswählen</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Splitting lists...</source>
        <translation>Listen werden aufgeteilt …</translation>
    </message>
    <message>
        <source>Split cancelled.</source>
        <translation>Aufteilen abgebrochen.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>The directory could not be opened:
%1</source>
        <translation>Das Verzeichnis konnte nicht geöffnet werden:
%1</translation>
    </message>
    <message>
        <source>Counting email addresses...</source>
        <translation>E-Mail-Adressen werden gezählt …</translation>
    </message>
    <message>
        <source>Counting cancelled.</source>
        <translation>Zählen abgebrochen.</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Gesamt: %1</translation>
    </message>
    <message>
        <source>The list file %1 would replace the source file %2. Choose another destination directory or prefix.</source>
        <extracomment>%1 is the list file, %2 the source file it would replace.</extracomment>
        <translation>Die Listendatei %1 würde die Quelldatei %2 ersetzen. Wählen Sie ein anderes Zielverzeichnis oder Präfix.</translation>
    </message>
    <message>
        <source>The split stops: list file number %1 is the last there can be.</source>
        <translation>Das Aufteilen endet: Listendatei Nummer %1 ist die letzte, die es geben kann.</translation>
    </message>
    <message>
        <source>The filename prefix &quot;%1&quot; holds a path; a prefix is the start of a file name and cannot hold /, \, : or NUL.</source>
        <extracomment>%1 is the filename prefix the user typed.</extracomment>
        <translation>Das Dateinamenpräfix „%1“ enthält einen Pfad; ein Präfix ist der Anfang eines Dateinamens und darf weder /, \, : noch NUL enthalten.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <extracomment>%1 is a source file: a folder, a pipe or a device.</extracomment>
        <translation>%1 ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Datei %1 kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the count the user typed.</extracomment>
        <translation>„%1“ ist kein gültiger ganzzahliger Wert</translation>
    </message>
</context>
<context>
    <name>corvella::platform::DirectoryEdit</name>
    <message>
        <source>Browse for folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Chooses a folder in a dialog and puts its name in the field</source>
        <translation>Wählt in einem Dialog einen Ordner aus und trägt seinen Namen in das Feld ein</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Verzeichnis auswählen</translation>
    </message>
</context>
</TS>

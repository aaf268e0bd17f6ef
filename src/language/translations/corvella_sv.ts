<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>OperationError</name>
    <message>
        <source>File not found</source>
        <translation>Filen hittades inte</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ogiltigt filnamn</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division med noll</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Fel vid skrivning till ström</translation>
    </message>
    <message>
        <source>Please choose a available destination directory!</source>
        <translation>Välj en tillgänglig målmapp!</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>%1
%2 of %3</source>
        <translation>%1
%2 av %3</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unknown error</source>
        <translation>Okänt fel</translation>
    </message>
    <message>
        <source>No mail client could be started to send the report.
Save the report to a file?</source>
        <translation>Inget e-postprogram kunde startas för att skicka rapporten.
Vill du spara rapporten i en fil?</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Spara rapport</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2
Save it to another file?</source>
        <translation>Rapporten kunde inte sparas i %1: %2
Vill du spara den i en annan fil?</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>Skicka rapport</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Öppna mapp</translation>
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
        <translation>Vi erbjuder dig en professionell och prisvärd
lösning för massutskick av e-post!</translation>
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
        <translation>&amp;Källfil(er)</translation>
    </message>
    <message>
        <source>Source File(s)</source>
        <translation>Källfil(er)</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Filnamn</translation>
    </message>
    <message>
        <source>Emails</source>
        <translation>E-postadresser</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Lägg till</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Ta bort</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Rensa</translation>
    </message>
    <message>
        <source>Destination Directory</source>
        <translation>Målmapp</translation>
    </message>
    <message>
        <source>The splited list will be saved under this &amp;directory.</source>
        <translation>De delade listorna sparas i den här &amp;mappen.</translation>
    </message>
    <message>
        <source>Filename &amp;prefix (used to iidentify each splited list).</source>
        <translation>Filnamns&amp;prefix (för att känna igen varje delad lista).</translation>
    </message>
    <message>
        <source>Filename prefix</source>
        <translation>Filnamnsprefix</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dela</translation>
    </message>
    <message>
        <source>Split list &amp;into </source>
        <translation>Dela listan &amp;i </translation>
    </message>
    <message>
        <source>Addresses per list</source>
        <translation>Adresser per lista</translation>
    </message>
    <message>
        <source>addresses per list.</source>
        <translation>adresser per lista.</translation>
    </message>
    <message>
        <source>Spli&amp;t</source>
        <translation>&amp;Dela</translation>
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
        <translation>Webbplats: </translation>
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
        <translation>Du får inte skriva i den här mappen. Välj en annan målmapp, eller be om rätt att skriva i den här.</translation>
    </message>
    <message>
        <source>The disk is full. Free some space on it, or choose a destination directory on another disk.</source>
        <translation>Disken är full. Frigör utrymme på den, eller välj en målmapp på en annan disk.</translation>
    </message>
    <message>
        <source>The disk can only be read. Choose a destination directory on another disk.</source>
        <translation>Disken är skrivskyddad. Välj en målmapp på en annan disk.</translation>
    </message>
    <message>
        <source>A folder has the list file&apos;s name. Move or rename it, or choose another filename prefix or destination directory.</source>
        <translation>En mapp har listfilens namn. Flytta den eller byt namn på den, eller välj ett annat filnamnsprefix eller en annan målmapp.</translation>
    </message>
    <message>
        <source>Check the destination directory and the filename prefix, or choose another destination directory.</source>
        <translation>Kontrollera målmappen och filnamnsprefixet, eller välj en annan målmapp.</translation>
    </message>
    <message>
        <source>Lists: %1 (%2)
Lines: %3
Directory: %4</source>
        <translation>Listor: %1 (%2)
Rader: %3
Mapp: %4</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 till %2</translation>
    </message>
    <message>
        <source>Destination directory</source>
        <translation>Målmapp</translation>
    </message>
    <message>
        <source>Our website has all of your bulk e-mail / bulk fax solution, visit the web site now?</source>
        <translation>På vår webbplats finns alla våra lösningar för massutskick av e-post och fax. Vill du besöka webbplatsen nu?</translation>
    </message>
    <message>
        <source>Select File(s) contains Email Addresses</source>
        <translation>Välj fil(er) som innehåller e-postadresser</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alla filer (*)</translation>
    </message>
    <message>
        <source>Splitting lists...</source>
        <translation>Delar listor...</translation>
    </message>
    <message>
        <source>Split cancelled.</source>
        <translation>Delningen avbröts.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klart</translation>
    </message>
    <message>
        <source>The directory could not be opened:
%1</source>
        <translation>Mappen kunde inte öppnas:
%1</translation>
    </message>
    <message>
        <source>Counting email addresses...</source>
        <translation>Räknar e-postadresser...</translation>
    </message>
    <message>
        <source>Counting cancelled.</source>
        <translation>Räkningen avbröts.</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Totalt: %1</translation>
    </message>
    <message>
        <source>The list file %1 would replace the source file %2. Choose another destination directory or prefix.</source>
        <extracomment>%1 is the list file, %2 the source file it would replace.</extracomment>
        <translation>Listfilen %1 skulle ersätta källfilen %2. Välj en annan målmapp eller ett annat prefix.</translation>
    </message>
    <message>
        <source>The split stops: list file number %1 is the last there can be.</source>
        <translation>Delningen stoppas: listfil nummer %1 är den sista som kan finnas.</translation>
    </message>
    <message>
        <source>The filename prefix &quot;%1&quot; holds a path; a prefix is the start of a file name and cannot hold /, \, : or NUL.</source>
        <extracomment>%1 is the filename prefix the user typed.</extracomment>
        <translation>Filnamnsprefixet ”%1” innehåller en sökväg; ett prefix är början på ett filnamn och kan inte innehålla /, \, : eller NUL.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <extracomment>%1 is a source file: a folder, a pipe or a device.</extracomment>
        <translation>%1 är inte en vanlig fil.</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Det går inte att skapa filen %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the count the user typed.</extracomment>
        <translation>”%1” är inte ett giltigt heltalsvärde</translation>
    </message>
</context>
<context>
    <name>corvella::platform::DirectoryEdit</name>
    <message>
        <source>Browse for folder</source>
        <translation>Bläddra efter mapp</translation>
    </message>
    <message>
        <source>Chooses a folder in a dialog and puts its name in the field</source>
        <translation>Väljer en mapp i en dialogruta och skriver in dess namn i fältet</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Välj mapp</translation>
    </message>
</context>
</TS>

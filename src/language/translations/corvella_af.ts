<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="af_ZA">
<context>
    <name>OperationError</name>
    <message>
        <source>File not found</source>
        <translation>Lêer nie gevind nie</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ongeldige lêernaam</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Deling deur nul</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Fout met skryf na stroom</translation>
    </message>
    <message>
        <source>Please choose a available destination directory!</source>
        <translation>Kies asseblief &apos;n beskikbare bestemmingsgids!</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Kanselleer</translation>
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
        <translation>Geen e-posprogram kon begin word om die verslag te stuur nie.
Stoor die verslag in &apos;n lêer?</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Stoor verslag</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2
Save it to another file?</source>
        <translation>Die verslag kon nie in %1 gestoor word nie: %2
Stoor dit in &apos;n ander lêer?</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>Stuur verslag</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Maak gids oop</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>Meer oor</translation>
    </message>
    <message>
        <source>We provide you with a professional and cost-effective 
bulk email solution!</source>
        <translation>Ons bied u &apos;n professionele en koste-effektiewe
oplossing vir grootmaat-e-pos!</translation>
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
        <translation>&amp;Bronlêer(s)</translation>
    </message>
    <message>
        <source>Source File(s)</source>
        <translation>Bronlêer(s)</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Lêernaam</translation>
    </message>
    <message>
        <source>Emails</source>
        <translation>E-posse</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Voeg by</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>Ver&amp;wyder</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Maak skoon</translation>
    </message>
    <message>
        <source>Destination Directory</source>
        <translation>Bestemmingsgids</translation>
    </message>
    <message>
        <source>The splited list will be saved under this &amp;directory.</source>
        <translation>Die verdeelde lyste sal in hierdie &amp;gids gestoor word.</translation>
    </message>
    <message>
        <source>Filename &amp;prefix (used to iidentify each splited list).</source>
        <translation>&amp;Lêernaamvoorvoegsel (om elke verdeelde lys uit te ken).</translation>
    </message>
    <message>
        <source>Filename prefix</source>
        <translation>Lêernaamvoorvoegsel</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Verdeel</translation>
    </message>
    <message>
        <source>Split list &amp;into </source>
        <translation>Verdeel lys &amp;in </translation>
    </message>
    <message>
        <source>Addresses per list</source>
        <translation>Adresse per lys</translation>
    </message>
    <message>
        <source>addresses per list.</source>
        <translation>adresse per lys.</translation>
    </message>
    <message>
        <source>Spli&amp;t</source>
        <translation>Ver&amp;deel</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>Meer &amp;oor</translation>
    </message>
</context>
<context>
    <name>corvella::TfrmAbout</name>
    <message>
        <source>Homepage: </source>
        <translation>Tuisblad: </translation>
    </message>
    <message>
        <source>Build:</source>
        <translation>Bouweergawe: </translation>
    </message>
</context>
<context>
    <name>corvella::TfrmMain</name>
    <message>
        <source>You may not write into this folder. Choose another destination directory, or ask for the right to write into this one.</source>
        <translation>U mag nie in hierdie gids skryf nie. Kies &apos;n ander bestemmingsgids, of vra vir die reg om in hierdie een te skryf.</translation>
    </message>
    <message>
        <source>The disk is full. Free some space on it, or choose a destination directory on another disk.</source>
        <translation>Die skyf is vol. Maak spasie daarop vry, of kies &apos;n bestemmingsgids op &apos;n ander skyf.</translation>
    </message>
    <message>
        <source>The disk can only be read. Choose a destination directory on another disk.</source>
        <translation>Die skyf kan net gelees word. Kies &apos;n bestemmingsgids op &apos;n ander skyf.</translation>
    </message>
    <message>
        <source>A folder has the list file&apos;s name. Move or rename it, or choose another filename prefix or destination directory.</source>
        <translation>&apos;n Gids het die lyslêer se naam. Skuif dit of hernoem dit, of kies &apos;n ander lêernaamvoorvoegsel of bestemmingsgids.</translation>
    </message>
    <message>
        <source>Check the destination directory and the filename prefix, or choose another destination directory.</source>
        <translation>Kontroleer die bestemmingsgids en die lêernaamvoorvoegsel, of kies &apos;n ander bestemmingsgids.</translation>
    </message>
    <message>
        <source>Lists: %1 (%2)
Lines: %3
Directory: %4</source>
        <translation>Lyste: %1 (%2)
Reëls: %3
Gids: %4</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 tot %2</translation>
    </message>
    <message>
        <source>Destination directory</source>
        <translation>Bestemmingsgids</translation>
    </message>
    <message>
        <source>Our website has all of your bulk e-mail / bulk fax solution, visit the web site now?</source>
        <translation>Ons webwerf het al ons oplossings vir grootmaat-e-pos en -faks. Besoek die webwerf nou?</translation>
    </message>
    <message>
        <source>Select File(s) contains Email Addresses</source>
        <translation>Kies lêer(s) wat e-posadresse bevat</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle lêers (*)</translation>
    </message>
    <message>
        <source>Splitting lists...</source>
        <translation>Verdeel lyste...</translation>
    </message>
    <message>
        <source>Split cancelled.</source>
        <translation>Verdeling gekanselleer.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>The directory could not be opened:
%1</source>
        <translation>Die gids kon nie oopgemaak word nie:
%1</translation>
    </message>
    <message>
        <source>Counting email addresses...</source>
        <translation>Tel e-posadresse...</translation>
    </message>
    <message>
        <source>Counting cancelled.</source>
        <translation>Telling gekanselleer.</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Totaal: %1</translation>
    </message>
    <message>
        <source>The list file %1 would replace the source file %2. Choose another destination directory or prefix.</source>
        <extracomment>%1 is the list file, %2 the source file it would replace.</extracomment>
        <translation>Die lyslêer %1 sou die bronlêer %2 vervang. Kies &apos;n ander bestemmingsgids of voorvoegsel.</translation>
    </message>
    <message>
        <source>The split stops: list file number %1 is the last there can be.</source>
        <translation>Die verdeling stop: lyslêer nommer %1 is die laaste wat kan bestaan.</translation>
    </message>
    <message>
        <source>The filename prefix &quot;%1&quot; holds a path; a prefix is the start of a file name and cannot hold /, \, : or NUL.</source>
        <extracomment>%1 is the filename prefix the user typed.</extracomment>
        <translation>Die lêernaamvoorvoegsel &quot;%1&quot; bevat &apos;n pad; &apos;n voorvoegsel is die begin van &apos;n lêernaam en kan nie /, \, : of NUL bevat nie.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <extracomment>%1 is a source file: a folder, a pipe or a device.</extracomment>
        <translation>%1 is nie &apos;n gewone lêer nie.</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Kan nie lêer %1 skep nie</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the count the user typed.</extracomment>
        <translation>&apos;%1&apos; is nie &apos;n geldige heelgetal nie</translation>
    </message>
</context>
<context>
    <name>corvella::platform::DirectoryEdit</name>
    <message>
        <source>Browse for folder</source>
        <translation>Blaai na gids</translation>
    </message>
    <message>
        <source>Chooses a folder in a dialog and puts its name in the field</source>
        <translation>Kies &apos;n gids in &apos;n dialoog en sit sy naam in die veld</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Kies gids</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>OperationError</name>
    <message>
        <source>File not found</source>
        <translation>A fájl nem található</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Érvénytelen fájlnév</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Osztás nullával</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Hiba az adatfolyamba íráskor</translation>
    </message>
    <message>
        <source>Please choose a available destination directory!</source>
        <translation>Válasszon egy elérhető célmappát!</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>%1
%2 of %3</source>
        <translation>%1
%2 / %3</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unknown error</source>
        <translation>Ismeretlen hiba</translation>
    </message>
    <message>
        <source>No mail client could be started to send the report.
Save the report to a file?</source>
        <translation>Nem sikerült levelezőprogramot indítani a jelentés elküldéséhez.
Menti a jelentést egy fájlba?</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Jelentés mentése</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2
Save it to another file?</source>
        <translation>A jelentést nem sikerült ide menteni: %1: %2
Menti egy másik fájlba?</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>Jelentés küldése</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Mappa megnyitása</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>We provide you with a professional and cost-effective 
bulk email solution!</source>
        <translation>Professzionális és költséghatékony
tömeges e-mail-megoldást kínálunk Önnek!</translation>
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
        <translation>&amp;Forrásfájl(ok)</translation>
    </message>
    <message>
        <source>Source File(s)</source>
        <translation>Forrásfájl(ok)</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Fájlnév</translation>
    </message>
    <message>
        <source>Emails</source>
        <translation>E-mailek</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hozzáadás</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Eltávolítás</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Ürítés</translation>
    </message>
    <message>
        <source>Destination Directory</source>
        <translation>Célmappa</translation>
    </message>
    <message>
        <source>The splited list will be saved under this &amp;directory.</source>
        <translation>A felosztott listák ebbe a &amp;mappába kerülnek.</translation>
    </message>
    <message>
        <source>Filename &amp;prefix (used to iidentify each splited list).</source>
        <translation>Fájlnév-elő&amp;tag (az egyes felosztott listák azonosítására).</translation>
    </message>
    <message>
        <source>Filename prefix</source>
        <translation>Fájlnév-előtag</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Felosztás</translation>
    </message>
    <message>
        <source>Split list &amp;into </source>
        <translation>A lista felosztása &amp;listánként </translation>
    </message>
    <message>
        <source>Addresses per list</source>
        <translation>Cím listánként</translation>
    </message>
    <message>
        <source>addresses per list.</source>
        <translation>címre.</translation>
    </message>
    <message>
        <source>Spli&amp;t</source>
        <translation>Fel&amp;osztás</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>&amp;Névjegy</translation>
    </message>
</context>
<context>
    <name>corvella::TfrmAbout</name>
    <message>
        <source>Homepage: </source>
        <translation>Honlap: </translation>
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
        <translation>Ebbe a mappába nincs írási joga. Válasszon másik célmappát, vagy kérjen írási jogot ehhez a mappához.</translation>
    </message>
    <message>
        <source>The disk is full. Free some space on it, or choose a destination directory on another disk.</source>
        <translation>A lemez megtelt. Szabadítson fel rajta helyet, vagy válasszon célmappát egy másik lemezen.</translation>
    </message>
    <message>
        <source>The disk can only be read. Choose a destination directory on another disk.</source>
        <translation>A lemez csak olvasható. Válasszon célmappát egy másik lemezen.</translation>
    </message>
    <message>
        <source>A folder has the list file&apos;s name. Move or rename it, or choose another filename prefix or destination directory.</source>
        <translation>Egy mappa viseli a listafájl nevét. Helyezze át vagy nevezze át, vagy válasszon másik fájlnév-előtagot vagy célmappát.</translation>
    </message>
    <message>
        <source>Check the destination directory and the filename prefix, or choose another destination directory.</source>
        <translation>Ellenőrizze a célmappát és a fájlnév-előtagot, vagy válasszon másik célmappát.</translation>
    </message>
    <message>
        <source>Lists: %1 (%2)
Lines: %3
Directory: %4</source>
        <translation>Listák: %1 (%2)
Sorok: %3
Mappa: %4</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Destination directory</source>
        <translation>Célmappa</translation>
    </message>
    <message>
        <source>Our website has all of your bulk e-mail / bulk fax solution, visit the web site now?</source>
        <translation>Weboldalunkon megtalálja összes tömeges e-mail- és faxmegoldásunkat. Megnyitja most a weboldalt?</translation>
    </message>
    <message>
        <source>Select File(s) contains Email Addresses</source>
        <translation>E-mail-címeket tartalmazó fájl(ok) kiválasztása</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Minden fájl (*)</translation>
    </message>
    <message>
        <source>Splitting lists...</source>
        <translation>Listák felosztása…</translation>
    </message>
    <message>
        <source>Split cancelled.</source>
        <translation>A felosztás megszakítva.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Kész</translation>
    </message>
    <message>
        <source>The directory could not be opened:
%1</source>
        <translation>A mappát nem sikerült megnyitni:
%1</translation>
    </message>
    <message>
        <source>Counting email addresses...</source>
        <translation>E-mail-címek megszámolása…</translation>
    </message>
    <message>
        <source>Counting cancelled.</source>
        <translation>A számolás megszakítva.</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Összesen: %1</translation>
    </message>
    <message>
        <source>The list file %1 would replace the source file %2. Choose another destination directory or prefix.</source>
        <extracomment>%1 is the list file, %2 the source file it would replace.</extracomment>
        <translation>A(z) %1 listafájl felülírná a(z) %2 forrásfájlt. Válasszon másik célmappát vagy előtagot.</translation>
    </message>
    <message>
        <source>The split stops: list file number %1 is the last there can be.</source>
        <translation>A felosztás leáll: a(z) %1 az utolsó lehetséges listafájlszám.</translation>
    </message>
    <message>
        <source>The filename prefix &quot;%1&quot; holds a path; a prefix is the start of a file name and cannot hold /, \, : or NUL.</source>
        <extracomment>%1 is the filename prefix the user typed.</extracomment>
        <translation>A(z) „%1” fájlnév-előtag elérési utat tartalmaz; az előtag a fájlnév eleje, és nem tartalmazhat /, \, : vagy NUL karaktert.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <extracomment>%1 is a source file: a folder, a pipe or a device.</extracomment>
        <translation>A(z) %1 nem szabályos fájl.</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>A(z) %1 fájl nem hozható létre</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the count the user typed.</extracomment>
        <translation>A(z) „%1” nem érvényes egész szám</translation>
    </message>
</context>
<context>
    <name>corvella::platform::DirectoryEdit</name>
    <message>
        <source>Browse for folder</source>
        <translation>Mappa tallózása</translation>
    </message>
    <message>
        <source>Chooses a folder in a dialog and puts its name in the field</source>
        <translation>Párbeszédablakban kiválaszt egy mappát, és beírja a nevét a mezőbe</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Mappa kiválasztása</translation>
    </message>
</context>
</TS>

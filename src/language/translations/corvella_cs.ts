<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>OperationError</name>
    <message>
        <source>File not found</source>
        <translation>Soubor nenalezen</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Neplatný název souboru</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Dělení nulou</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Chyba zápisu do proudu</translation>
    </message>
    <message>
        <source>Please choose a available destination directory!</source>
        <translation>Vyberte prosím dostupnou cílovou složku!</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>%1
%2 of %3</source>
        <translation>%1
%2 z %3</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unknown error</source>
        <translation>Neznámá chyba</translation>
    </message>
    <message>
        <source>No mail client could be started to send the report.
Save the report to a file?</source>
        <translation>Nepodařilo se spustit žádný poštovní program k odeslání hlášení.
Uložit hlášení do souboru?</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Uložit hlášení</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2
Save it to another file?</source>
        <translation>Hlášení se nepodařilo uložit do %1: %2
Uložit je do jiného souboru?</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>Odeslat hlášení</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Otevřít složku</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>We provide you with a professional and cost-effective 
bulk email solution!</source>
        <translation>Nabízíme vám profesionální a cenově výhodné
řešení hromadného rozesílání e-mailů!</translation>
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
        <translation>&amp;Zdrojové soubory</translation>
    </message>
    <message>
        <source>Source File(s)</source>
        <translation>Zdrojové soubory</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Název souboru</translation>
    </message>
    <message>
        <source>Emails</source>
        <translation>E-maily</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Při&amp;dat</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Odebrat</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Vyprázdnit</translation>
    </message>
    <message>
        <source>Destination Directory</source>
        <translation>Cílová složka</translation>
    </message>
    <message>
        <source>The splited list will be saved under this &amp;directory.</source>
        <translation>Rozdělené seznamy se uloží do této &amp;složky.</translation>
    </message>
    <message>
        <source>Filename &amp;prefix (used to iidentify each splited list).</source>
        <translation>&amp;Předpona názvu souboru (k rozlišení jednotlivých seznamů).</translation>
    </message>
    <message>
        <source>Filename prefix</source>
        <translation>Předpona názvu souboru</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Rozdělení</translation>
    </message>
    <message>
        <source>Split list &amp;into </source>
        <translation>&amp;Rozdělit seznam po </translation>
    </message>
    <message>
        <source>Addresses per list</source>
        <translation>Adres na seznam</translation>
    </message>
    <message>
        <source>addresses per list.</source>
        <translation>adresách.</translation>
    </message>
    <message>
        <source>Spli&amp;t</source>
        <translation>Rozděl&amp;it</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>O progr&amp;amu</translation>
    </message>
</context>
<context>
    <name>corvella::TfrmAbout</name>
    <message>
        <source>Homepage: </source>
        <translation>Domovská stránka: </translation>
    </message>
    <message>
        <source>Build:</source>
        <translation>Sestavení: </translation>
    </message>
</context>
<context>
    <name>corvella::TfrmMain</name>
    <message>
        <source>You may not write into this folder. Choose another destination directory, or ask for the right to write into this one.</source>
        <translation>Do této složky nesmíte zapisovat. Vyberte jinou cílovou složku, nebo požádejte o právo do ní zapisovat.</translation>
    </message>
    <message>
        <source>The disk is full. Free some space on it, or choose a destination directory on another disk.</source>
        <translation>Disk je plný. Uvolněte na něm místo, nebo vyberte cílovou složku na jiném disku.</translation>
    </message>
    <message>
        <source>The disk can only be read. Choose a destination directory on another disk.</source>
        <translation>Disk je pouze pro čtení. Vyberte cílovou složku na jiném disku.</translation>
    </message>
    <message>
        <source>A folder has the list file&apos;s name. Move or rename it, or choose another filename prefix or destination directory.</source>
        <translation>Složka má stejný název jako soubor seznamu. Přesuňte ji nebo přejmenujte, nebo vyberte jinou předponu názvu souboru nebo jinou cílovou složku.</translation>
    </message>
    <message>
        <source>Check the destination directory and the filename prefix, or choose another destination directory.</source>
        <translation>Zkontrolujte cílovou složku a předponu názvu souboru, nebo vyberte jinou cílovou složku.</translation>
    </message>
    <message>
        <source>Lists: %1 (%2)
Lines: %3
Directory: %4</source>
        <translation>Seznamy: %1 (%2)
Řádky: %3
Složka: %4</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 až %2</translation>
    </message>
    <message>
        <source>Destination directory</source>
        <translation>Cílová složka</translation>
    </message>
    <message>
        <source>Our website has all of your bulk e-mail / bulk fax solution, visit the web site now?</source>
        <translation>Na našem webu najdete všechna naše řešení pro hromadné e-maily a faxy. Navštívit web nyní?</translation>
    </message>
    <message>
        <source>Select File(s) contains Email Addresses</source>
        <translation>Vyberte soubory s e-mailovými adresami</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Splitting lists...</source>
        <translation>Rozdělování seznamů…</translation>
    </message>
    <message>
        <source>Split cancelled.</source>
        <translation>Rozdělování zrušeno.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>The directory could not be opened:
%1</source>
        <translation>Složku se nepodařilo otevřít:
%1</translation>
    </message>
    <message>
        <source>Counting email addresses...</source>
        <translation>Počítání e-mailových adres…</translation>
    </message>
    <message>
        <source>Counting cancelled.</source>
        <translation>Počítání zrušeno.</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Celkem: %1</translation>
    </message>
    <message>
        <source>The list file %1 would replace the source file %2. Choose another destination directory or prefix.</source>
        <extracomment>%1 is the list file, %2 the source file it would replace.</extracomment>
        <translation>Soubor seznamu %1 by nahradil zdrojový soubor %2. Vyberte jinou cílovou složku nebo předponu.</translation>
    </message>
    <message>
        <source>The split stops: list file number %1 is the last there can be.</source>
        <translation>Rozdělování končí: číslo souboru seznamu %1 je poslední možné.</translation>
    </message>
    <message>
        <source>The filename prefix &quot;%1&quot; holds a path; a prefix is the start of a file name and cannot hold /, \, : or NUL.</source>
        <extracomment>%1 is the filename prefix the user typed.</extracomment>
        <translation>Předpona názvu souboru „%1“ obsahuje cestu; předpona je začátek názvu souboru a nesmí obsahovat /, \, : ani NUL.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <extracomment>%1 is a source file: a folder, a pipe or a device.</extracomment>
        <translation>%1 není běžný soubor.</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Nelze vytvořit soubor %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the count the user typed.</extracomment>
        <translation>„%1“ není platné celé číslo</translation>
    </message>
</context>
<context>
    <name>corvella::platform::DirectoryEdit</name>
    <message>
        <source>Browse for folder</source>
        <translation>Procházet složky</translation>
    </message>
    <message>
        <source>Chooses a folder in a dialog and puts its name in the field</source>
        <translation>Vybere složku v dialogu a vloží její název do pole</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Vybrat složku</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu_ES">
<context>
    <name>OperationError</name>
    <message>
        <source>File not found</source>
        <translation>Ez da fitxategia aurkitu</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Fitxategi-izen baliogabea</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Zeroz zatitzea</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Errorea fluxuan idaztean</translation>
    </message>
    <message>
        <source>Please choose a available destination directory!</source>
        <translation>Aukeratu helburu-karpeta erabilgarri bat!</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Utzi</translation>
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
        <translation>Errore ezezaguna</translation>
    </message>
    <message>
        <source>No mail client could be started to send the report.
Save the report to a file?</source>
        <translation>Ezin izan da posta-programarik abiarazi txostena bidaltzeko.
Txostena fitxategi batean gorde?</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Gorde txostena</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2
Save it to another file?</source>
        <translation>Ezin izan da txostena hemen gorde: %1: %2
Beste fitxategi batean gorde?</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>Bidali txostena</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ireki karpeta</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>Honi buruz</translation>
    </message>
    <message>
        <source>We provide you with a professional and cost-effective 
bulk email solution!</source>
        <translation>Mezu elektroniko masiboetarako irtenbide profesional
eta merkea eskaintzen dizugu!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Ados</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>&amp;Source File(s)</source>
        <translation>&amp;Jatorrizko fitxategia(k)</translation>
    </message>
    <message>
        <source>Source File(s)</source>
        <translation>Jatorrizko fitxategia(k)</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Fitxategi-izena</translation>
    </message>
    <message>
        <source>Emails</source>
        <translation>Mezuak</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Gehitu</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Kendu</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>Garb&amp;itu</translation>
    </message>
    <message>
        <source>Destination Directory</source>
        <translation>Helburu-karpeta</translation>
    </message>
    <message>
        <source>The splited list will be saved under this &amp;directory.</source>
        <translation>Zatitutako zerrendak karpeta &amp;honetan gordeko dira.</translation>
    </message>
    <message>
        <source>Filename &amp;prefix (used to iidentify each splited list).</source>
        <translation>Fitxategi-izenaren &amp;aurrizkia (zatitutako zerrenda bakoitza identifikatzeko).</translation>
    </message>
    <message>
        <source>Filename prefix</source>
        <translation>Fitxategi-izenaren aurrizkia</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Zatiketa</translation>
    </message>
    <message>
        <source>Split list &amp;into </source>
        <translation>&amp;Zatitu zerrenda </translation>
    </message>
    <message>
        <source>Addresses per list</source>
        <translation>Helbideak zerrendako</translation>
    </message>
    <message>
        <source>addresses per list.</source>
        <translation>helbideko zerrendatan.</translation>
    </message>
    <message>
        <source>Spli&amp;t</source>
        <translation>Za&amp;titu</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>Honi b&amp;uruz</translation>
    </message>
</context>
<context>
    <name>corvella::TfrmAbout</name>
    <message>
        <source>Homepage: </source>
        <translation>Webgunea: </translation>
    </message>
    <message>
        <source>Build:</source>
        <translation>Konpilazioa: </translation>
    </message>
</context>
<context>
    <name>corvella::TfrmMain</name>
    <message>
        <source>You may not write into this folder. Choose another destination directory, or ask for the right to write into this one.</source>
        <translation>Ez duzu karpeta honetan idazteko baimenik. Aukeratu beste helburu-karpeta bat, edo eskatu karpeta honetan idazteko baimena.</translation>
    </message>
    <message>
        <source>The disk is full. Free some space on it, or choose a destination directory on another disk.</source>
        <translation>Diskoa beteta dago. Egin lekua bertan, edo aukeratu beste disko bateko helburu-karpeta.</translation>
    </message>
    <message>
        <source>The disk can only be read. Choose a destination directory on another disk.</source>
        <translation>Diskoa irakurtzeko soilik da. Aukeratu beste disko bateko helburu-karpeta.</translation>
    </message>
    <message>
        <source>A folder has the list file&apos;s name. Move or rename it, or choose another filename prefix or destination directory.</source>
        <translation>Karpeta batek zerrenda-fitxategiaren izena du. Lekuz aldatu edo berrizendatu, edo aukeratu beste fitxategi-izenaren aurrizki bat edo beste helburu-karpeta bat.</translation>
    </message>
    <message>
        <source>Check the destination directory and the filename prefix, or choose another destination directory.</source>
        <translation>Egiaztatu helburu-karpeta eta fitxategi-izenaren aurrizkia, edo aukeratu beste helburu-karpeta bat.</translation>
    </message>
    <message>
        <source>Lists: %1 (%2)
Lines: %3
Directory: %4</source>
        <translation>Zerrendak: %1 (%2)
Lerroak: %3
Karpeta: %4</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Destination directory</source>
        <translation>Helburu-karpeta</translation>
    </message>
    <message>
        <source>Our website has all of your bulk e-mail / bulk fax solution, visit the web site now?</source>
        <translation>Gure webgunean daude posta elektroniko eta fax masiboetarako irtenbide guztiak. Webgunea orain bisitatu?</translation>
    </message>
    <message>
        <source>Select File(s) contains Email Addresses</source>
        <translation>Hautatu helbide elektronikoak dituzten fitxategiak</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Fitxategi guztiak (*)</translation>
    </message>
    <message>
        <source>Splitting lists...</source>
        <translation>Zerrendak zatitzen...</translation>
    </message>
    <message>
        <source>Split cancelled.</source>
        <translation>Zatiketa bertan behera utzi da.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Eginda</translation>
    </message>
    <message>
        <source>The directory could not be opened:
%1</source>
        <translation>Ezin izan da karpeta ireki:
%1</translation>
    </message>
    <message>
        <source>Counting email addresses...</source>
        <translation>Helbide elektronikoak zenbatzen...</translation>
    </message>
    <message>
        <source>Counting cancelled.</source>
        <translation>Zenbaketa bertan behera utzi da.</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Guztira: %1</translation>
    </message>
    <message>
        <source>The list file %1 would replace the source file %2. Choose another destination directory or prefix.</source>
        <extracomment>%1 is the list file, %2 the source file it would replace.</extracomment>
        <translation>%1 zerrenda-fitxategiak %2 jatorrizko fitxategia ordeztuko luke. Aukeratu beste helburu-karpeta bat edo beste aurrizki bat.</translation>
    </message>
    <message>
        <source>The split stops: list file number %1 is the last there can be.</source>
        <translation>Zatiketa gelditu egin da: %1 da zerrenda-fitxategiek izan dezaketen azken zenbakia.</translation>
    </message>
    <message>
        <source>The filename prefix &quot;%1&quot; holds a path; a prefix is the start of a file name and cannot hold /, \, : or NUL.</source>
        <extracomment>%1 is the filename prefix the user typed.</extracomment>
        <translation>&quot;%1&quot; fitxategi-izenaren aurrizkiak bide-izen bat du; aurrizkia fitxategi-izen baten hasiera da, eta ezin du /, \, : edo NUL karaktererik izan.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <extracomment>%1 is a source file: a folder, a pipe or a device.</extracomment>
        <translation>%1 ez da fitxategi arrunta.</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Ezin da %1 fitxategia sortu</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the count the user typed.</extracomment>
        <translation>&apos;%1&apos; ez da baliozko zenbaki oso bat</translation>
    </message>
</context>
<context>
    <name>corvella::platform::DirectoryEdit</name>
    <message>
        <source>Browse for folder</source>
        <translation>Arakatu karpetak</translation>
    </message>
    <message>
        <source>Chooses a folder in a dialog and puts its name in the field</source>
        <translation>Karpeta bat aukeratzen du elkarrizketa-koadro batean eta haren izena eremuan jartzen du</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Hautatu karpeta</translation>
    </message>
</context>
</TS>

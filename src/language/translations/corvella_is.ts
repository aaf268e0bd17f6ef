<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="is_IS">
<context>
    <name>OperationError</name>
    <message>
        <source>File not found</source>
        <translation>Skrá fannst ekki</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ógilt skráarheiti</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Deiling með núlli</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Villa við ritun í straum</translation>
    </message>
    <message>
        <source>Please choose a available destination directory!</source>
        <translation>Veldu tiltæka úttaksmöppu!</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Hætta við</translation>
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
        <translation>Óþekkt villa</translation>
    </message>
    <message>
        <source>No mail client could be started to send the report.
Save the report to a file?</source>
        <translation>Ekki tókst að ræsa póstforrit til að senda skýrsluna.
Vista skýrsluna í skrá?</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Vista skýrslu</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2
Save it to another file?</source>
        <translation>Ekki tókst að vista skýrsluna í %1: %2
Vista hana í aðra skrá?</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>Senda skýrslu</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Opna möppu</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>Um</translation>
    </message>
    <message>
        <source>We provide you with a professional and cost-effective 
bulk email solution!</source>
        <translation>Við bjóðum þér faglega og hagkvæma
lausn fyrir fjöldapóstsendingar!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Í lagi</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>&amp;Source File(s)</source>
        <translation>U&amp;pprunaskrá(r)</translation>
    </message>
    <message>
        <source>Source File(s)</source>
        <translation>Upprunaskrá(r)</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Skráarheiti</translation>
    </message>
    <message>
        <source>Emails</source>
        <translation>Netföng</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Bæta við</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Fjarlægja</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Hreinsa</translation>
    </message>
    <message>
        <source>Destination Directory</source>
        <translation>Úttaksmappa</translation>
    </message>
    <message>
        <source>The splited list will be saved under this &amp;directory.</source>
        <translation>Skiptu listarnir verða vistaðir í þessari &amp;möppu.</translation>
    </message>
    <message>
        <source>Filename &amp;prefix (used to iidentify each splited list).</source>
        <translation>Fo&amp;rskeyti skráarheitis (til að þekkja hvern skiptan lista).</translation>
    </message>
    <message>
        <source>Filename prefix</source>
        <translation>Forskeyti skráarheitis</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Skipting</translation>
    </message>
    <message>
        <source>Split list &amp;into </source>
        <translation>Skipta l&amp;ista í </translation>
    </message>
    <message>
        <source>Addresses per list</source>
        <translation>Netföng á lista</translation>
    </message>
    <message>
        <source>addresses per list.</source>
        <translation>netföng á lista.</translation>
    </message>
    <message>
        <source>Spli&amp;t</source>
        <translation>&amp;Skipta</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>&amp;Um</translation>
    </message>
</context>
<context>
    <name>corvella::TfrmAbout</name>
    <message>
        <source>Homepage: </source>
        <translation>Heimasíða: </translation>
    </message>
    <message>
        <source>Build:</source>
        <translation>Smíð: </translation>
    </message>
</context>
<context>
    <name>corvella::TfrmMain</name>
    <message>
        <source>You may not write into this folder. Choose another destination directory, or ask for the right to write into this one.</source>
        <translation>Þú mátt ekki skrifa í þessa möppu. Veldu aðra úttaksmöppu eða biddu um réttindi til að skrifa í þessa.</translation>
    </message>
    <message>
        <source>The disk is full. Free some space on it, or choose a destination directory on another disk.</source>
        <translation>Diskurinn er fullur. Losaðu pláss á honum eða veldu úttaksmöppu á öðrum diski.</translation>
    </message>
    <message>
        <source>The disk can only be read. Choose a destination directory on another disk.</source>
        <translation>Aðeins er hægt að lesa af disknum. Veldu úttaksmöppu á öðrum diski.</translation>
    </message>
    <message>
        <source>A folder has the list file&apos;s name. Move or rename it, or choose another filename prefix or destination directory.</source>
        <translation>Mappa ber heiti listaskrárinnar. Færðu hana eða endurnefndu, eða veldu annað forskeyti skráarheitis eða aðra úttaksmöppu.</translation>
    </message>
    <message>
        <source>Check the destination directory and the filename prefix, or choose another destination directory.</source>
        <translation>Athugaðu úttaksmöppuna og forskeyti skráarheitis, eða veldu aðra úttaksmöppu.</translation>
    </message>
    <message>
        <source>Lists: %1 (%2)
Lines: %3
Directory: %4</source>
        <translation>Listar: %1 (%2)
Línur: %3
Mappa: %4</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 til %2</translation>
    </message>
    <message>
        <source>Destination directory</source>
        <translation>Úttaksmappa</translation>
    </message>
    <message>
        <source>Our website has all of your bulk e-mail / bulk fax solution, visit the web site now?</source>
        <translation>Á vefsvæðinu okkar eru allar lausnir okkar fyrir fjöldapóst og fjöldafax. Fara á vefsvæðið núna?</translation>
    </message>
    <message>
        <source>Select File(s) contains Email Addresses</source>
        <translation>Veldu skrá(r) með netföngum</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Allar skrár (*)</translation>
    </message>
    <message>
        <source>Splitting lists...</source>
        <translation>Skipti listum...</translation>
    </message>
    <message>
        <source>Split cancelled.</source>
        <translation>Hætt við skiptingu.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Lokið</translation>
    </message>
    <message>
        <source>The directory could not be opened:
%1</source>
        <translation>Ekki tókst að opna möppuna:
%1</translation>
    </message>
    <message>
        <source>Counting email addresses...</source>
        <translation>Tel netföng...</translation>
    </message>
    <message>
        <source>Counting cancelled.</source>
        <translation>Hætt við talningu.</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Samtals: %1</translation>
    </message>
    <message>
        <source>The list file %1 would replace the source file %2. Choose another destination directory or prefix.</source>
        <extracomment>%1 is the list file, %2 the source file it would replace.</extracomment>
        <translation>Listaskráin %1 myndi koma í stað upprunaskrárinnar %2. Veldu aðra úttaksmöppu eða annað forskeyti.</translation>
    </message>
    <message>
        <source>The split stops: list file number %1 is the last there can be.</source>
        <translation>Skiptingin stöðvast: listaskrá númer %1 er sú síðasta sem getur verið til.</translation>
    </message>
    <message>
        <source>The filename prefix &quot;%1&quot; holds a path; a prefix is the start of a file name and cannot hold /, \, : or NUL.</source>
        <extracomment>%1 is the filename prefix the user typed.</extracomment>
        <translation>Forskeyti skráarheitis „%1“ inniheldur slóð; forskeyti er upphaf skráarheitis og má ekki innihalda /, \, : eða NUL.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <extracomment>%1 is a source file: a folder, a pipe or a device.</extracomment>
        <translation>%1 er ekki venjuleg skrá.</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Ekki er hægt að búa til skrána %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the count the user typed.</extracomment>
        <translation>„%1“ er ekki gild heiltala</translation>
    </message>
</context>
<context>
    <name>corvella::platform::DirectoryEdit</name>
    <message>
        <source>Browse for folder</source>
        <translation>Fletta að möppu</translation>
    </message>
    <message>
        <source>Chooses a folder in a dialog and puts its name in the field</source>
        <translation>Velur möppu í glugga og setur heiti hennar í reitinn</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Velja möppu</translation>
    </message>
</context>
</TS>

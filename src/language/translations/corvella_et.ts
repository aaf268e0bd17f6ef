<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et_EE">
<context>
    <name>OperationError</name>
    <message>
        <source>File not found</source>
        <translation>Faili ei leitud</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Vigane failinimi</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Nulliga jagamine</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Voogu kirjutamise viga</translation>
    </message>
    <message>
        <source>Please choose a available destination directory!</source>
        <translation>Valige saadaolev sihtkaust!</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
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
        <translation>Tundmatu viga</translation>
    </message>
    <message>
        <source>No mail client could be started to send the report.
Save the report to a file?</source>
        <translation>Aruande saatmiseks ei õnnestunud käivitada ühtegi e-posti programmi.
Kas salvestada aruanne faili?</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Salvesta aruanne</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2
Save it to another file?</source>
        <translation>Aruannet ei õnnestunud salvestada asukohta %1: %2
Kas salvestada see teise faili?</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>Saada aruanne</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ava kaust</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>Teave</translation>
    </message>
    <message>
        <source>We provide you with a professional and cost-effective 
bulk email solution!</source>
        <translation>Pakume teile professionaalset ja soodsat
masspostituse lahendust!</translation>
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
        <translation>&amp;Lähtefail(id)</translation>
    </message>
    <message>
        <source>Source File(s)</source>
        <translation>Lähtefail(id)</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Failinimi</translation>
    </message>
    <message>
        <source>Emails</source>
        <translation>E-kirjad</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Li&amp;sa</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Eemalda</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Tühjenda</translation>
    </message>
    <message>
        <source>Destination Directory</source>
        <translation>Sihtkaust</translation>
    </message>
    <message>
        <source>The splited list will be saved under this &amp;directory.</source>
        <translation>Jagatud loendid salvestatakse sellesse &amp;kausta.</translation>
    </message>
    <message>
        <source>Filename &amp;prefix (used to iidentify each splited list).</source>
        <translation>&amp;Failinime eesliide (iga jagatud loendi tuvastamiseks).</translation>
    </message>
    <message>
        <source>Filename prefix</source>
        <translation>Failinime eesliide</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Jagamine</translation>
    </message>
    <message>
        <source>Split list &amp;into </source>
        <translation>&amp;Jaga loend </translation>
    </message>
    <message>
        <source>Addresses per list</source>
        <translation>Aadresse loendis</translation>
    </message>
    <message>
        <source>addresses per list.</source>
        <translation>aadressi kaupa loenditeks.</translation>
    </message>
    <message>
        <source>Spli&amp;t</source>
        <translation>J&amp;aga</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>Tea&amp;ve</translation>
    </message>
</context>
<context>
    <name>corvella::TfrmAbout</name>
    <message>
        <source>Homepage: </source>
        <translation>Koduleht: </translation>
    </message>
    <message>
        <source>Build:</source>
        <translation>Järk: </translation>
    </message>
</context>
<context>
    <name>corvella::TfrmMain</name>
    <message>
        <source>You may not write into this folder. Choose another destination directory, or ask for the right to write into this one.</source>
        <translation>Teil pole õigust sellesse kausta kirjutada. Valige teine sihtkaust või küsige õigust sellesse kirjutada.</translation>
    </message>
    <message>
        <source>The disk is full. Free some space on it, or choose a destination directory on another disk.</source>
        <translation>Ketas on täis. Vabastage sellel ruumi või valige sihtkaust teisel kettal.</translation>
    </message>
    <message>
        <source>The disk can only be read. Choose a destination directory on another disk.</source>
        <translation>Ketast saab ainult lugeda. Valige sihtkaust teisel kettal.</translation>
    </message>
    <message>
        <source>A folder has the list file&apos;s name. Move or rename it, or choose another filename prefix or destination directory.</source>
        <translation>Loendifaili nimega on juba kaust. Teisaldage see või nimetage see ümber või valige teine failinime eesliide või sihtkaust.</translation>
    </message>
    <message>
        <source>Check the destination directory and the filename prefix, or choose another destination directory.</source>
        <translation>Kontrollige sihtkausta ja failinime eesliidet või valige teine sihtkaust.</translation>
    </message>
    <message>
        <source>Lists: %1 (%2)
Lines: %3
Directory: %4</source>
        <translation>Loendid: %1 (%2)
Read: %3
Kaust: %4</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 kuni %2</translation>
    </message>
    <message>
        <source>Destination directory</source>
        <translation>Sihtkaust</translation>
    </message>
    <message>
        <source>Our website has all of your bulk e-mail / bulk fax solution, visit the web site now?</source>
        <translation>Meie veebisaidil on kõik meie masspostituse ja massfaksi lahendused. Kas külastada veebisaiti kohe?</translation>
    </message>
    <message>
        <source>Select File(s) contains Email Addresses</source>
        <translation>Valige e-posti aadresse sisaldavad failid</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Kõik failid (*)</translation>
    </message>
    <message>
        <source>Splitting lists...</source>
        <translation>Loendite jagamine...</translation>
    </message>
    <message>
        <source>Split cancelled.</source>
        <translation>Jagamine katkestati.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>The directory could not be opened:
%1</source>
        <translation>Kausta ei õnnestunud avada:
%1</translation>
    </message>
    <message>
        <source>Counting email addresses...</source>
        <translation>E-posti aadresside loendamine...</translation>
    </message>
    <message>
        <source>Counting cancelled.</source>
        <translation>Loendamine katkestati.</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Kokku: %1</translation>
    </message>
    <message>
        <source>The list file %1 would replace the source file %2. Choose another destination directory or prefix.</source>
        <extracomment>%1 is the list file, %2 the source file it would replace.</extracomment>
        <translation>Loendifail %1 asendaks lähtefaili %2. Valige teine sihtkaust või eesliide.</translation>
    </message>
    <message>
        <source>The split stops: list file number %1 is the last there can be.</source>
        <translation>Jagamine peatub: loendifaili number %1 on viimane võimalik.</translation>
    </message>
    <message>
        <source>The filename prefix &quot;%1&quot; holds a path; a prefix is the start of a file name and cannot hold /, \, : or NUL.</source>
        <extracomment>%1 is the filename prefix the user typed.</extracomment>
        <translation>Failinime eesliide „%1“ sisaldab teed; eesliide on failinime algus ega tohi sisaldada märke /, \, : ega NUL.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <extracomment>%1 is a source file: a folder, a pipe or a device.</extracomment>
        <translation>%1 ei ole tavaline fail.</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Faili %1 ei saa luua</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the count the user typed.</extracomment>
        <translation>„%1“ ei ole sobiv täisarv</translation>
    </message>
</context>
<context>
    <name>corvella::platform::DirectoryEdit</name>
    <message>
        <source>Browse for folder</source>
        <translation>Sirvi kausta</translation>
    </message>
    <message>
        <source>Chooses a folder in a dialog and puts its name in the field</source>
        <translation>Valib dialoogis kausta ja paneb selle nime välja</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Vali kaust</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES">
<context>
    <name>OperationError</name>
    <message>
        <source>File not found</source>
        <translation>No s&apos;ha trobat el fitxer</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nom de fitxer no vàlid</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Divisió per zero</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Error d&apos;escriptura al flux</translation>
    </message>
    <message>
        <source>Please choose a available destination directory!</source>
        <translation>Trieu una carpeta de destinació disponible!</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>%1
%2 of %3</source>
        <translation>%1
%2 de %3</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconegut</translation>
    </message>
    <message>
        <source>No mail client could be started to send the report.
Save the report to a file?</source>
        <translation>No s&apos;ha pogut iniciar cap programa de correu per enviar l&apos;informe.
Voleu desar l&apos;informe en un fitxer?</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Desa l&apos;informe</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2
Save it to another file?</source>
        <translation>No s&apos;ha pogut desar l&apos;informe a %1: %2
Voleu desar-lo en un altre fitxer?</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>Envia l&apos;informe</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Obre la carpeta</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>Quant a</translation>
    </message>
    <message>
        <source>We provide you with a professional and cost-effective 
bulk email solution!</source>
        <translation>Us oferim una solució professional i econòmica
de correu electrònic massiu!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>&amp;Source File(s)</source>
        <translation>Fitxer(s) d&apos;&amp;origen</translation>
    </message>
    <message>
        <source>Source File(s)</source>
        <translation>Fitxer(s) d&apos;origen</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom del fitxer</translation>
    </message>
    <message>
        <source>Emails</source>
        <translation>Correus</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Afegeix</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Treu</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Buida</translation>
    </message>
    <message>
        <source>Destination Directory</source>
        <translation>Carpeta de destinació</translation>
    </message>
    <message>
        <source>The splited list will be saved under this &amp;directory.</source>
        <translation>Les llistes dividides es desaran en aquesta &amp;carpeta.</translation>
    </message>
    <message>
        <source>Filename &amp;prefix (used to iidentify each splited list).</source>
        <translation>&amp;Prefix del nom de fitxer (per identificar cada llista dividida).</translation>
    </message>
    <message>
        <source>Filename prefix</source>
        <translation>Prefix del nom de fitxer</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Divisió</translation>
    </message>
    <message>
        <source>Split list &amp;into </source>
        <translation>Divideix la llista &amp;en </translation>
    </message>
    <message>
        <source>Addresses per list</source>
        <translation>Adreces per llista</translation>
    </message>
    <message>
        <source>addresses per list.</source>
        <translation>adreces per llista.</translation>
    </message>
    <message>
        <source>Spli&amp;t</source>
        <translation>&amp;Divideix</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>&amp;Quant a</translation>
    </message>
</context>
<context>
    <name>corvella::TfrmAbout</name>
    <message>
        <source>Homepage: </source>
        <translation>Pàgina web: </translation>
    </message>
    <message>
        <source>Build:</source>
        <translation>Compilació: </translation>
    </message>
</context>
<context>
    <name>corvella::TfrmMain</name>
    <message>
        <source>You may not write into this folder. Choose another destination directory, or ask for the right to write into this one.</source>
        <translation>No teniu permís per escriure en aquesta carpeta. Trieu una altra carpeta de destinació o demaneu permís per escriure-hi.</translation>
    </message>
    <message>
        <source>The disk is full. Free some space on it, or choose a destination directory on another disk.</source>
        <translation>El disc és ple. Allibereu-hi espai o trieu una carpeta de destinació en un altre disc.</translation>
    </message>
    <message>
        <source>The disk can only be read. Choose a destination directory on another disk.</source>
        <translation>El disc és només de lectura. Trieu una carpeta de destinació en un altre disc.</translation>
    </message>
    <message>
        <source>A folder has the list file&apos;s name. Move or rename it, or choose another filename prefix or destination directory.</source>
        <translation>Una carpeta té el nom del fitxer de llista. Moveu-la o canvieu-li el nom, o trieu un altre prefix de nom de fitxer o una altra carpeta de destinació.</translation>
    </message>
    <message>
        <source>Check the destination directory and the filename prefix, or choose another destination directory.</source>
        <translation>Comproveu la carpeta de destinació i el prefix del nom de fitxer, o trieu una altra carpeta de destinació.</translation>
    </message>
    <message>
        <source>Lists: %1 (%2)
Lines: %3
Directory: %4</source>
        <translation>Llistes: %1 (%2)
Línies: %3
Carpeta: %4</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Destination directory</source>
        <translation>Carpeta de destinació</translation>
    </message>
    <message>
        <source>Our website has all of your bulk e-mail / bulk fax solution, visit the web site now?</source>
        <translation>Al nostre lloc web hi ha totes les nostres solucions de correu i fax massius. Voleu visitar el lloc web ara?</translation>
    </message>
    <message>
        <source>Select File(s) contains Email Addresses</source>
        <translation>Seleccioneu els fitxers que contenen adreces de correu</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tots els fitxers (*)</translation>
    </message>
    <message>
        <source>Splitting lists...</source>
        <translation>S&apos;estan dividint les llistes...</translation>
    </message>
    <message>
        <source>Split cancelled.</source>
        <translation>S&apos;ha cancel·lat la divisió.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fet</translation>
    </message>
    <message>
        <source>The directory could not be opened:
%1</source>
        <translation>No s&apos;ha pogut obrir la carpeta:
%1</translation>
    </message>
    <message>
        <source>Counting email addresses...</source>
        <translation>S&apos;estan comptant les adreces de correu...</translation>
    </message>
    <message>
        <source>Counting cancelled.</source>
        <translation>S&apos;ha cancel·lat el recompte.</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Total: %1</translation>
    </message>
    <message>
        <source>The list file %1 would replace the source file %2. Choose another destination directory or prefix.</source>
        <extracomment>%1 is the list file, %2 the source file it would replace.</extracomment>
        <translation>El fitxer de llista %1 substituiria el fitxer d&apos;origen %2. Trieu una altra carpeta de destinació o un altre prefix.</translation>
    </message>
    <message>
        <source>The split stops: list file number %1 is the last there can be.</source>
        <translation>La divisió s&apos;atura: el número de fitxer de llista %1 és l&apos;últim possible.</translation>
    </message>
    <message>
        <source>The filename prefix &quot;%1&quot; holds a path; a prefix is the start of a file name and cannot hold /, \, : or NUL.</source>
        <extracomment>%1 is the filename prefix the user typed.</extracomment>
        <translation>El prefix de nom de fitxer «%1» conté un camí; un prefix és l&apos;inici d&apos;un nom de fitxer i no pot contenir /, \, : ni NUL.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <extracomment>%1 is a source file: a folder, a pipe or a device.</extracomment>
        <translation>%1 no és un fitxer normal.</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>No es pot crear el fitxer %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the count the user typed.</extracomment>
        <translation>«%1» no és un valor enter vàlid</translation>
    </message>
</context>
<context>
    <name>corvella::platform::DirectoryEdit</name>
    <message>
        <source>Browse for folder</source>
        <translation>Navega per les carpetes</translation>
    </message>
    <message>
        <source>Chooses a folder in a dialog and puts its name in the field</source>
        <translation>Tria una carpeta en un diàleg i en posa el nom al camp</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Selecciona una carpeta</translation>
    </message>
</context>
</TS>

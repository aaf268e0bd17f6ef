<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>OperationError</name>
    <message>
        <source>File not found</source>
        <translation>Fișierul nu a fost găsit</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nume de fișier nevalid</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Împărțire la zero</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Eroare la scrierea în flux</translation>
    </message>
    <message>
        <source>Please choose a available destination directory!</source>
        <translation>Alegeți un dosar de destinație disponibil!</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>%1
%2 of %3</source>
        <translation>%1
%2 din %3</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unknown error</source>
        <translation>Eroare necunoscută</translation>
    </message>
    <message>
        <source>No mail client could be started to send the report.
Save the report to a file?</source>
        <translation>Nu a putut fi pornit niciun program de e-mail pentru trimiterea raportului.
Salvați raportul într-un fișier?</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Salvează raportul</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2
Save it to another file?</source>
        <translation>Raportul nu a putut fi salvat în %1: %2
Îl salvați în alt fișier?</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>Trimite raportul</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Deschide dosarul</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>Despre</translation>
    </message>
    <message>
        <source>We provide you with a professional and cost-effective 
bulk email solution!</source>
        <translation>Vă oferim o soluție profesională și avantajoasă
pentru trimiterea de e-mailuri în masă!</translation>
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
        <translation>Fișier(e) &amp;sursă</translation>
    </message>
    <message>
        <source>Source File(s)</source>
        <translation>Fișier(e) sursă</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nume fișier</translation>
    </message>
    <message>
        <source>Emails</source>
        <translation>E-mailuri</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Adaugă</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Elimină</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Golește</translation>
    </message>
    <message>
        <source>Destination Directory</source>
        <translation>Dosar de destinație</translation>
    </message>
    <message>
        <source>The splited list will be saved under this &amp;directory.</source>
        <translation>Listele împărțite vor fi salvate în acest &amp;dosar.</translation>
    </message>
    <message>
        <source>Filename &amp;prefix (used to iidentify each splited list).</source>
        <translation>&amp;Prefixul numelui de fișier (pentru a identifica fiecare listă împărțită).</translation>
    </message>
    <message>
        <source>Filename prefix</source>
        <translation>Prefixul numelui de fișier</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Împărțire</translation>
    </message>
    <message>
        <source>Split list &amp;into </source>
        <translation>Împarte l&amp;ista în </translation>
    </message>
    <message>
        <source>Addresses per list</source>
        <translation>Adrese pe listă</translation>
    </message>
    <message>
        <source>addresses per list.</source>
        <translation>adrese pe listă.</translation>
    </message>
    <message>
        <source>Spli&amp;t</source>
        <translation>Împar&amp;te</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>Desp&amp;re</translation>
    </message>
</context>
<context>
    <name>corvella::TfrmAbout</name>
    <message>
        <source>Homepage: </source>
        <translation>Pagina principală: </translation>
    </message>
    <message>
        <source>Build:</source>
        <translation>Compilare: </translation>
    </message>
</context>
<context>
    <name>corvella::TfrmMain</name>
    <message>
        <source>You may not write into this folder. Choose another destination directory, or ask for the right to write into this one.</source>
        <translation>Nu aveți dreptul să scrieți în acest dosar. Alegeți alt dosar de destinație sau cereți dreptul de a scrie în acesta.</translation>
    </message>
    <message>
        <source>The disk is full. Free some space on it, or choose a destination directory on another disk.</source>
        <translation>Discul este plin. Eliberați spațiu pe el sau alegeți un dosar de destinație pe alt disc.</translation>
    </message>
    <message>
        <source>The disk can only be read. Choose a destination directory on another disk.</source>
        <translation>Discul poate fi doar citit. Alegeți un dosar de destinație pe alt disc.</translation>
    </message>
    <message>
        <source>A folder has the list file&apos;s name. Move or rename it, or choose another filename prefix or destination directory.</source>
        <translation>Un dosar are numele fișierului listă. Mutați-l sau redenumiți-l, ori alegeți alt prefix al numelui de fișier sau alt dosar de destinație.</translation>
    </message>
    <message>
        <source>Check the destination directory and the filename prefix, or choose another destination directory.</source>
        <translation>Verificați dosarul de destinație și prefixul numelui de fișier sau alegeți alt dosar de destinație.</translation>
    </message>
    <message>
        <source>Lists: %1 (%2)
Lines: %3
Directory: %4</source>
        <translation>Liste: %1 (%2)
Linii: %3
Dosar: %4</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>de la %1 la %2</translation>
    </message>
    <message>
        <source>Destination directory</source>
        <translation>Dosar de destinație</translation>
    </message>
    <message>
        <source>Our website has all of your bulk e-mail / bulk fax solution, visit the web site now?</source>
        <translation>Site-ul nostru are toate soluțiile noastre de e-mail și fax în masă. Vizitați site-ul acum?</translation>
    </message>
    <message>
        <source>Select File(s) contains Email Addresses</source>
        <translation>Selectați fișierele care conțin adrese de e-mail</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Toate fișierele (*)</translation>
    </message>
    <message>
        <source>Splitting lists...</source>
        <translation>Se împart listele...</translation>
    </message>
    <message>
        <source>Split cancelled.</source>
        <translation>Împărțirea a fost anulată.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gata</translation>
    </message>
    <message>
        <source>The directory could not be opened:
%1</source>
        <translation>Dosarul nu a putut fi deschis:
%1</translation>
    </message>
    <message>
        <source>Counting email addresses...</source>
        <translation>Se numără adresele de e-mail...</translation>
    </message>
    <message>
        <source>Counting cancelled.</source>
        <translation>Numărarea a fost anulată.</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Total: %1</translation>
    </message>
    <message>
        <source>The list file %1 would replace the source file %2. Choose another destination directory or prefix.</source>
        <extracomment>%1 is the list file, %2 the source file it would replace.</extracomment>
        <translation>Fișierul listă %1 ar înlocui fișierul sursă %2. Alegeți alt dosar de destinație sau alt prefix.</translation>
    </message>
    <message>
        <source>The split stops: list file number %1 is the last there can be.</source>
        <translation>Împărțirea se oprește: numărul de fișier listă %1 este ultimul posibil.</translation>
    </message>
    <message>
        <source>The filename prefix &quot;%1&quot; holds a path; a prefix is the start of a file name and cannot hold /, \, : or NUL.</source>
        <extracomment>%1 is the filename prefix the user typed.</extracomment>
        <translation>Prefixul numelui de fișier „%1” conține o cale; un prefix este începutul unui nume de fișier și nu poate conține /, \, : sau NUL.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <extracomment>%1 is a source file: a folder, a pipe or a device.</extracomment>
        <translation>%1 nu este un fișier obișnuit.</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Nu se poate crea fișierul %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the count the user typed.</extracomment>
        <translation>„%1” nu este o valoare întreagă validă</translation>
    </message>
</context>
<context>
    <name>corvella::platform::DirectoryEdit</name>
    <message>
        <source>Browse for folder</source>
        <translation>Răsfoiește după dosar</translation>
    </message>
    <message>
        <source>Chooses a folder in a dialog and puts its name in the field</source>
        <translation>Alege un dosar într-o casetă de dialog și îi pune numele în câmp</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Selectați dosarul</translation>
    </message>
</context>
</TS>

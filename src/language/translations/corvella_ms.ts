<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms_MY">
<context>
    <name>OperationError</name>
    <message>
        <source>File not found</source>
        <translation>Fail tidak ditemui</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nama fail tidak sah</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Pembahagian dengan sifar</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Ralat menulis ke strim</translation>
    </message>
    <message>
        <source>Please choose a available destination directory!</source>
        <translation>Sila pilih folder destinasi yang tersedia!</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>%1
%2 of %3</source>
        <translation>%1
%2 daripada %3</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unknown error</source>
        <translation>Ralat tidak diketahui</translation>
    </message>
    <message>
        <source>No mail client could be started to send the report.
Save the report to a file?</source>
        <translation>Tiada program e-mel dapat dimulakan untuk menghantar laporan.
Simpan laporan ke dalam fail?</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Simpan Laporan</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2
Save it to another file?</source>
        <translation>Laporan tidak dapat disimpan ke %1: %2
Simpan ke fail lain?</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>Hantar Laporan</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Buka Folder</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>Perihal</translation>
    </message>
    <message>
        <source>We provide you with a professional and cost-effective 
bulk email solution!</source>
        <translation>Kami menyediakan penyelesaian e-mel pukal
yang profesional dan menjimatkan kos!</translation>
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
        <translation>Fail &amp;Sumber</translation>
    </message>
    <message>
        <source>Source File(s)</source>
        <translation>Fail Sumber</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nama Fail</translation>
    </message>
    <message>
        <source>Emails</source>
        <translation>E-mel</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Tambah</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Buang</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Kosongkan</translation>
    </message>
    <message>
        <source>Destination Directory</source>
        <translation>Folder Destinasi</translation>
    </message>
    <message>
        <source>The splited list will be saved under this &amp;directory.</source>
        <translation>Senarai yang dipecahkan akan disimpan dalam &amp;folder ini.</translation>
    </message>
    <message>
        <source>Filename &amp;prefix (used to iidentify each splited list).</source>
        <translation>&amp;Awalan nama fail (untuk mengenal pasti setiap senarai yang dipecahkan).</translation>
    </message>
    <message>
        <source>Filename prefix</source>
        <translation>Awalan nama fail</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Pecahkan</translation>
    </message>
    <message>
        <source>Split list &amp;into </source>
        <translation>&amp;Pecahkan senarai kepada </translation>
    </message>
    <message>
        <source>Addresses per list</source>
        <translation>Alamat setiap senarai</translation>
    </message>
    <message>
        <source>addresses per list.</source>
        <translation>alamat setiap senarai.</translation>
    </message>
    <message>
        <source>Spli&amp;t</source>
        <translation>Pe&amp;cahkan</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>Per&amp;ihal</translation>
    </message>
</context>
<context>
    <name>corvella::TfrmAbout</name>
    <message>
        <source>Homepage: </source>
        <translation>Laman utama: </translation>
    </message>
    <message>
        <source>Build:</source>
        <translation>Binaan: </translation>
    </message>
</context>
<context>
    <name>corvella::TfrmMain</name>
    <message>
        <source>You may not write into this folder. Choose another destination directory, or ask for the right to write into this one.</source>
        <translation>Anda tidak dibenarkan menulis ke dalam folder ini. Pilih folder destinasi lain, atau minta hak untuk menulis ke dalam folder ini.</translation>
    </message>
    <message>
        <source>The disk is full. Free some space on it, or choose a destination directory on another disk.</source>
        <translation>Cakera penuh. Kosongkan sedikit ruang padanya, atau pilih folder destinasi pada cakera lain.</translation>
    </message>
    <message>
        <source>The disk can only be read. Choose a destination directory on another disk.</source>
        <translation>Cakera hanya boleh dibaca. Pilih folder destinasi pada cakera lain.</translation>
    </message>
    <message>
        <source>A folder has the list file&apos;s name. Move or rename it, or choose another filename prefix or destination directory.</source>
        <translation>Sebuah folder mempunyai nama fail senarai. Alihkan atau namakan semula folder itu, atau pilih awalan nama fail atau folder destinasi lain.</translation>
    </message>
    <message>
        <source>Check the destination directory and the filename prefix, or choose another destination directory.</source>
        <translation>Semak folder destinasi dan awalan nama fail, atau pilih folder destinasi lain.</translation>
    </message>
    <message>
        <source>Lists: %1 (%2)
Lines: %3
Directory: %4</source>
        <translation>Senarai: %1 (%2)
Baris: %3
Folder: %4</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 hingga %2</translation>
    </message>
    <message>
        <source>Destination directory</source>
        <translation>Folder destinasi</translation>
    </message>
    <message>
        <source>Our website has all of your bulk e-mail / bulk fax solution, visit the web site now?</source>
        <translation>Laman web kami mempunyai semua penyelesaian e-mel pukal dan faks pukal kami. Lawati laman web sekarang?</translation>
    </message>
    <message>
        <source>Select File(s) contains Email Addresses</source>
        <translation>Pilih Fail yang Mengandungi Alamat E-mel</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Semua Fail (*)</translation>
    </message>
    <message>
        <source>Splitting lists...</source>
        <translation>Memecahkan senarai...</translation>
    </message>
    <message>
        <source>Split cancelled.</source>
        <translation>Pemecahan dibatalkan.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Selesai</translation>
    </message>
    <message>
        <source>The directory could not be opened:
%1</source>
        <translation>Folder tidak dapat dibuka:
%1</translation>
    </message>
    <message>
        <source>Counting email addresses...</source>
        <translation>Mengira alamat e-mel...</translation>
    </message>
    <message>
        <source>Counting cancelled.</source>
        <translation>Pengiraan dibatalkan.</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Jumlah: %1</translation>
    </message>
    <message>
        <source>The list file %1 would replace the source file %2. Choose another destination directory or prefix.</source>
        <extracomment>%1 is the list file, %2 the source file it would replace.</extracomment>
        <translation>Fail senarai %1 akan menggantikan fail sumber %2. Pilih folder destinasi atau awalan lain.</translation>
    </message>
    <message>
        <source>The split stops: list file number %1 is the last there can be.</source>
        <translation>Pemecahan berhenti: nombor fail senarai %1 ialah nombor terakhir yang boleh ada.</translation>
    </message>
    <message>
        <source>The filename prefix &quot;%1&quot; holds a path; a prefix is the start of a file name and cannot hold /, \, : or NUL.</source>
        <extracomment>%1 is the filename prefix the user typed.</extracomment>
        <translation>Awalan nama fail &quot;%1&quot; mengandungi laluan; awalan ialah permulaan nama fail dan tidak boleh mengandungi /, \, : atau NUL.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <extracomment>%1 is a source file: a folder, a pipe or a device.</extracomment>
        <translation>%1 bukan fail biasa.</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Tidak dapat mencipta fail %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the count the user typed.</extracomment>
        <translation>&apos;%1&apos; bukan nilai integer yang sah</translation>
    </message>
</context>
<context>
    <name>corvella::platform::DirectoryEdit</name>
    <message>
        <source>Browse for folder</source>
        <translation>Semak imbas folder</translation>
    </message>
    <message>
        <source>Chooses a folder in a dialog and puts its name in the field</source>
        <translation>Memilih folder dalam dialog dan meletakkan namanya dalam medan</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Pilih Folder</translation>
    </message>
</context>
</TS>

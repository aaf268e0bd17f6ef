<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID">
<context>
    <name>OperationError</name>
    <message>
        <source>File not found</source>
        <translation>Berkas tidak ditemukan</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nama berkas tidak valid</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Pembagian dengan nol</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Kesalahan menulis ke aliran</translation>
    </message>
    <message>
        <source>Please choose a available destination directory!</source>
        <translation>Pilih folder tujuan yang tersedia!</translation>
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
%2 dari %3</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unknown error</source>
        <translation>Kesalahan tidak diketahui</translation>
    </message>
    <message>
        <source>No mail client could be started to send the report.
Save the report to a file?</source>
        <translation>Tidak ada program surel yang dapat dijalankan untuk mengirim laporan.
Simpan laporan ke berkas?</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Simpan Laporan</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2
Save it to another file?</source>
        <translation>Laporan tidak dapat disimpan ke %1: %2
Simpan ke berkas lain?</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>Kirim Laporan</translation>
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
        <translation>Tentang</translation>
    </message>
    <message>
        <source>We provide you with a professional and cost-effective 
bulk email solution!</source>
        <translation>Kami menyediakan solusi surel massal
yang profesional dan hemat biaya!</translation>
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
        <translation>Berkas &amp;Sumber</translation>
    </message>
    <message>
        <source>Source File(s)</source>
        <translation>Berkas Sumber</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nama Berkas</translation>
    </message>
    <message>
        <source>Emails</source>
        <translation>Surel</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Tambah</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Hapus</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Kosongkan</translation>
    </message>
    <message>
        <source>Destination Directory</source>
        <translation>Folder Tujuan</translation>
    </message>
    <message>
        <source>The splited list will be saved under this &amp;directory.</source>
        <translation>Daftar hasil pemisahan akan disimpan di &amp;folder ini.</translation>
    </message>
    <message>
        <source>Filename &amp;prefix (used to iidentify each splited list).</source>
        <translation>&amp;Awalan nama berkas (untuk mengenali tiap daftar hasil pemisahan).</translation>
    </message>
    <message>
        <source>Filename prefix</source>
        <translation>Awalan nama berkas</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Pisahkan</translation>
    </message>
    <message>
        <source>Split list &amp;into </source>
        <translation>Pisahkan &amp;daftar menjadi </translation>
    </message>
    <message>
        <source>Addresses per list</source>
        <translation>Alamat per daftar</translation>
    </message>
    <message>
        <source>addresses per list.</source>
        <translation>alamat per daftar.</translation>
    </message>
    <message>
        <source>Spli&amp;t</source>
        <translation>&amp;Pisahkan</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>Te&amp;ntang</translation>
    </message>
</context>
<context>
    <name>corvella::TfrmAbout</name>
    <message>
        <source>Homepage: </source>
        <translation>Beranda: </translation>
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
        <translation>Anda tidak boleh menulis ke folder ini. Pilih folder tujuan lain, atau minta hak untuk menulis ke folder ini.</translation>
    </message>
    <message>
        <source>The disk is full. Free some space on it, or choose a destination directory on another disk.</source>
        <translation>Disk penuh. Kosongkan sebagian ruang di disk tersebut, atau pilih folder tujuan di disk lain.</translation>
    </message>
    <message>
        <source>The disk can only be read. Choose a destination directory on another disk.</source>
        <translation>Disk hanya dapat dibaca. Pilih folder tujuan di disk lain.</translation>
    </message>
    <message>
        <source>A folder has the list file&apos;s name. Move or rename it, or choose another filename prefix or destination directory.</source>
        <translation>Sebuah folder memiliki nama berkas daftar. Pindahkan atau ganti namanya, atau pilih awalan nama berkas atau folder tujuan lain.</translation>
    </message>
    <message>
        <source>Check the destination directory and the filename prefix, or choose another destination directory.</source>
        <translation>Periksa folder tujuan dan awalan nama berkas, atau pilih folder tujuan lain.</translation>
    </message>
    <message>
        <source>Lists: %1 (%2)
Lines: %3
Directory: %4</source>
        <translation>Daftar: %1 (%2)
Baris: %3
Folder: %4</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 sampai %2</translation>
    </message>
    <message>
        <source>Destination directory</source>
        <translation>Folder tujuan</translation>
    </message>
    <message>
        <source>Our website has all of your bulk e-mail / bulk fax solution, visit the web site now?</source>
        <translation>Situs web kami memiliki semua solusi surel massal dan faks massal kami. Kunjungi situs web sekarang?</translation>
    </message>
    <message>
        <source>Select File(s) contains Email Addresses</source>
        <translation>Pilih Berkas yang Berisi Alamat Surel</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Semua Berkas (*)</translation>
    </message>
    <message>
        <source>Splitting lists...</source>
        <translation>Memisahkan daftar...</translation>
    </message>
    <message>
        <source>Split cancelled.</source>
        <translation>Pemisahan dibatalkan.</translation>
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
        <translation>Menghitung alamat surel...</translation>
    </message>
    <message>
        <source>Counting cancelled.</source>
        <translation>Penghitungan dibatalkan.</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Total: %1</translation>
    </message>
    <message>
        <source>The list file %1 would replace the source file %2. Choose another destination directory or prefix.</source>
        <extracomment>%1 is the list file, %2 the source file it would replace.</extracomment>
        <translation>Berkas daftar %1 akan menggantikan berkas sumber %2. Pilih folder tujuan atau awalan lain.</translation>
    </message>
    <message>
        <source>The split stops: list file number %1 is the last there can be.</source>
        <translation>Pemisahan berhenti: nomor berkas daftar %1 adalah nomor terakhir yang mungkin.</translation>
    </message>
    <message>
        <source>The filename prefix &quot;%1&quot; holds a path; a prefix is the start of a file name and cannot hold /, \, : or NUL.</source>
        <extracomment>%1 is the filename prefix the user typed.</extracomment>
        <translation>Awalan nama berkas &quot;%1&quot; berisi jalur; awalan adalah awal nama berkas dan tidak boleh berisi /, \, : atau NUL.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <extracomment>%1 is a source file: a folder, a pipe or a device.</extracomment>
        <translation>%1 bukan berkas biasa.</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Tidak dapat membuat berkas %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the count the user typed.</extracomment>
        <translation>&apos;%1&apos; bukan nilai bilangan bulat yang valid</translation>
    </message>
</context>
<context>
    <name>corvella::platform::DirectoryEdit</name>
    <message>
        <source>Browse for folder</source>
        <translation>Telusuri folder</translation>
    </message>
    <message>
        <source>Chooses a folder in a dialog and puts its name in the field</source>
        <translation>Memilih folder dalam dialog dan menaruh namanya di kolom</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Pilih Folder</translation>
    </message>
</context>
</TS>

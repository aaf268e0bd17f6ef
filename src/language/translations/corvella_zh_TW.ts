<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>OperationError</name>
    <message>
        <source>File not found</source>
        <translation>找不到檔案</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>檔案名稱無效</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>除以零</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>寫入資料流時發生錯誤</translation>
    </message>
    <message>
        <source>Please choose a available destination directory!</source>
        <translation>請選擇可用的目的資料夾！</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation>未知的錯誤</translation>
    </message>
    <message>
        <source>No mail client could be started to send the report.
Save the report to a file?</source>
        <translation>無法啟動郵件程式來傳送報告。
要將報告儲存到檔案嗎？</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>儲存報告</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2
Save it to another file?</source>
        <translation>無法將報告儲存到 %1：%2
要儲存到其他檔案嗎？</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>傳送報告</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>開啟資料夾</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>We provide you with a professional and cost-effective 
bulk email solution!</source>
        <translation>我們為您提供專業且經濟實惠的
大量電子郵件解決方案！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>&amp;Source File(s)</source>
        <translation>來源檔案(&amp;S)</translation>
    </message>
    <message>
        <source>Source File(s)</source>
        <translation>來源檔案</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <source>Emails</source>
        <translation>郵件數</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>新增(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>移除(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>清除(&amp;C)</translation>
    </message>
    <message>
        <source>Destination Directory</source>
        <translation>目的資料夾</translation>
    </message>
    <message>
        <source>The splited list will be saved under this &amp;directory.</source>
        <translation>分割後的清單將儲存在此資料夾(&amp;D)。</translation>
    </message>
    <message>
        <source>Filename &amp;prefix (used to iidentify each splited list).</source>
        <translation>檔案名稱前置詞（用來識別每份分割後的清單）(&amp;P)。</translation>
    </message>
    <message>
        <source>Filename prefix</source>
        <translation>檔案名稱前置詞</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>Split list &amp;into </source>
        <translation>將清單分割為每份(&amp;I) </translation>
    </message>
    <message>
        <source>Addresses per list</source>
        <translation>每份清單的位址數</translation>
    </message>
    <message>
        <source>addresses per list.</source>
        <translation>個位址。</translation>
    </message>
    <message>
        <source>Spli&amp;t</source>
        <translation>分割(&amp;T)</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>關於(&amp;B)</translation>
    </message>
</context>
<context>
    <name>corvella::TfrmAbout</name>
    <message>
        <source>Homepage: </source>
        <translation>首頁：</translation>
    </message>
    <message>
        <source>Build:</source>
        <translation>組建：</translation>
    </message>
</context>
<context>
    <name>corvella::TfrmMain</name>
    <message>
        <source>You may not write into this folder. Choose another destination directory, or ask for the right to write into this one.</source>
        <translation>您沒有寫入此資料夾的權限。請選擇其他目的資料夾，或要求取得寫入此資料夾的權限。</translation>
    </message>
    <message>
        <source>The disk is full. Free some space on it, or choose a destination directory on another disk.</source>
        <translation>磁碟已滿。請釋放磁碟空間，或選擇其他磁碟上的目的資料夾。</translation>
    </message>
    <message>
        <source>The disk can only be read. Choose a destination directory on another disk.</source>
        <translation>磁碟為唯讀。請選擇其他磁碟上的目的資料夾。</translation>
    </message>
    <message>
        <source>A folder has the list file&apos;s name. Move or rename it, or choose another filename prefix or destination directory.</source>
        <translation>有資料夾與清單檔案同名。請移動該資料夾或將其重新命名，或選擇其他檔案名稱前置詞或目的資料夾。</translation>
    </message>
    <message>
        <source>Check the destination directory and the filename prefix, or choose another destination directory.</source>
        <translation>請檢查目的資料夾和檔案名稱前置詞，或選擇其他目的資料夾。</translation>
    </message>
    <message>
        <source>Lists: %1 (%2)
Lines: %3
Directory: %4</source>
        <translation>清單：%1（%2）
行數：%3
資料夾：%4</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 至 %2</translation>
    </message>
    <message>
        <source>Destination directory</source>
        <translation>目的資料夾</translation>
    </message>
    <message>
        <source>Our website has all of your bulk e-mail / bulk fax solution, visit the web site now?</source>
        <translation>我們的網站提供所有大量電子郵件與大量傳真解決方案，要立即造訪網站嗎？</translation>
    </message>
    <message>
        <source>Select File(s) contains Email Addresses</source>
        <translation>選擇包含電子郵件地址的檔案</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
    <message>
        <source>Splitting lists...</source>
        <translation>正在分割清單...</translation>
    </message>
    <message>
        <source>Split cancelled.</source>
        <translation>已取消分割。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>The directory could not be opened:
%1</source>
        <translation>無法開啟資料夾：
%1</translation>
    </message>
    <message>
        <source>Counting email addresses...</source>
        <translation>正在計算電子郵件地址...</translation>
    </message>
    <message>
        <source>Counting cancelled.</source>
        <translation>已取消計算。</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>總計：%1</translation>
    </message>
    <message>
        <source>The list file %1 would replace the source file %2. Choose another destination directory or prefix.</source>
        <extracomment>%1 is the list file, %2 the source file it would replace.</extracomment>
        <translation>清單檔案 %1 會取代來源檔案 %2。請選擇其他目的資料夾或前置詞。</translation>
    </message>
    <message>
        <source>The split stops: list file number %1 is the last there can be.</source>
        <translation>分割已停止：清單檔案編號 %1 已是可用的最後一個編號。</translation>
    </message>
    <message>
        <source>The filename prefix &quot;%1&quot; holds a path; a prefix is the start of a file name and cannot hold /, \, : or NUL.</source>
        <extracomment>%1 is the filename prefix the user typed.</extracomment>
        <translation>檔案名稱前置詞「%1」包含路徑；前置詞是檔案名稱的開頭，不能包含 /、\、: 或 NUL。</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <extracomment>%1 is a source file: a folder, a pipe or a device.</extracomment>
        <translation>%1 不是一般檔案。</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>無法建立檔案 %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the count the user typed.</extracomment>
        <translation>「%1」不是有效的整數值</translation>
    </message>
</context>
<context>
    <name>corvella::platform::DirectoryEdit</name>
    <message>
        <source>Browse for folder</source>
        <translation>瀏覽資料夾</translation>
    </message>
    <message>
        <source>Chooses a folder in a dialog and puts its name in the field</source>
        <translation>在對話方塊中選擇資料夾，並將其名稱填入欄位</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>選擇資料夾</translation>
    </message>
</context>
</TS>

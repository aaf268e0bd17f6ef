<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>OperationError</name>
    <message>
        <source>File not found</source>
        <translation>ファイルが見つかりません</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>ファイル名が無効です</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>0 で除算しました</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>ストリームへの書き込みエラー</translation>
    </message>
    <message>
        <source>Please choose a available destination directory!</source>
        <translation>利用できる保存先フォルダーを選んでください。</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>No mail client could be started to send the report.
Save the report to a file?</source>
        <translation>レポートを送信するメール ソフトを起動できませんでした。
レポートをファイルに保存しますか？</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>レポートの保存</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2
Save it to another file?</source>
        <translation>レポートを %1 に保存できませんでした: %2
別のファイルに保存しますか？</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>レポートを送信</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>フォルダーを開く</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>We provide you with a professional and cost-effective 
bulk email solution!</source>
        <translation>プロフェッショナルで低コストな
一斉メール配信ソリューションをご提供します！</translation>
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
        <translation>元のファイル(&amp;S)</translation>
    </message>
    <message>
        <source>Source File(s)</source>
        <translation>元のファイル</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Emails</source>
        <translation>メール数</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>追加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>削除(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>クリア(&amp;C)</translation>
    </message>
    <message>
        <source>Destination Directory</source>
        <translation>保存先フォルダー</translation>
    </message>
    <message>
        <source>The splited list will be saved under this &amp;directory.</source>
        <translation>分割したリストはこのフォルダーに保存されます(&amp;D)。</translation>
    </message>
    <message>
        <source>Filename &amp;prefix (used to iidentify each splited list).</source>
        <translation>ファイル名のプレフィックス (分割した各リストの識別用)(&amp;P)。</translation>
    </message>
    <message>
        <source>Filename prefix</source>
        <translation>ファイル名のプレフィックス</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>Split list &amp;into </source>
        <translation>リストを(&amp;I) </translation>
    </message>
    <message>
        <source>Addresses per list</source>
        <translation>1 リストあたりのアドレス数</translation>
    </message>
    <message>
        <source>addresses per list.</source>
        <translation>件ずつのアドレスに分割します。</translation>
    </message>
    <message>
        <source>Spli&amp;t</source>
        <translation>分割(&amp;T)</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>バージョン情報(&amp;B)</translation>
    </message>
</context>
<context>
    <name>corvella::TfrmAbout</name>
    <message>
        <source>Homepage: </source>
        <translation>ホームページ: </translation>
    </message>
    <message>
        <source>Build:</source>
        <translation>ビルド: </translation>
    </message>
</context>
<context>
    <name>corvella::TfrmMain</name>
    <message>
        <source>You may not write into this folder. Choose another destination directory, or ask for the right to write into this one.</source>
        <translation>このフォルダーには書き込めません。別の保存先フォルダーを選ぶか、このフォルダーへの書き込み権限を管理者に依頼してください。</translation>
    </message>
    <message>
        <source>The disk is full. Free some space on it, or choose a destination directory on another disk.</source>
        <translation>ディスクがいっぱいです。ディスクの空き領域を増やすか、別のディスク上の保存先フォルダーを選んでください。</translation>
    </message>
    <message>
        <source>The disk can only be read. Choose a destination directory on another disk.</source>
        <translation>ディスクは読み取り専用です。別のディスク上の保存先フォルダーを選んでください。</translation>
    </message>
    <message>
        <source>A folder has the list file&apos;s name. Move or rename it, or choose another filename prefix or destination directory.</source>
        <translation>リスト ファイルと同じ名前のフォルダーがあります。そのフォルダーを移動するか名前を変更するか、別のファイル名のプレフィックスまたは保存先フォルダーを選んでください。</translation>
    </message>
    <message>
        <source>Check the destination directory and the filename prefix, or choose another destination directory.</source>
        <translation>保存先フォルダーとファイル名のプレフィックスを確認するか、別の保存先フォルダーを選んでください。</translation>
    </message>
    <message>
        <source>Lists: %1 (%2)
Lines: %3
Directory: %4</source>
        <translation>リスト: %1 (%2)
行数: %3
フォルダー: %4</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 ～ %2</translation>
    </message>
    <message>
        <source>Destination directory</source>
        <translation>保存先フォルダー</translation>
    </message>
    <message>
        <source>Our website has all of your bulk e-mail / bulk fax solution, visit the web site now?</source>
        <translation>一斉メール・一斉 FAX のソリューションはすべて当社の Web サイトにあります。今すぐ Web サイトを開きますか？</translation>
    </message>
    <message>
        <source>Select File(s) contains Email Addresses</source>
        <translation>メール アドレスを含むファイルの選択</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Splitting lists...</source>
        <translation>リストを分割しています...</translation>
    </message>
    <message>
        <source>Split cancelled.</source>
        <translation>分割をキャンセルしました。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>The directory could not be opened:
%1</source>
        <translation>フォルダーを開けませんでした:
%1</translation>
    </message>
    <message>
        <source>Counting email addresses...</source>
        <translation>メール アドレスを数えています...</translation>
    </message>
    <message>
        <source>Counting cancelled.</source>
        <translation>カウントをキャンセルしました。</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>合計: %1</translation>
    </message>
    <message>
        <source>The list file %1 would replace the source file %2. Choose another destination directory or prefix.</source>
        <extracomment>%1 is the list file, %2 the source file it would replace.</extracomment>
        <translation>リスト ファイル %1 が元のファイル %2 を置き換えてしまいます。別の保存先フォルダーまたはプレフィックスを選んでください。</translation>
    </message>
    <message>
        <source>The split stops: list file number %1 is the last there can be.</source>
        <translation>分割を中止しました。リスト ファイルの番号 %1 が使用できる最後の番号です。</translation>
    </message>
    <message>
        <source>The filename prefix &quot;%1&quot; holds a path; a prefix is the start of a file name and cannot hold /, \, : or NUL.</source>
        <extracomment>%1 is the filename prefix the user typed.</extracomment>
        <translation>ファイル名のプレフィックス「%1」にパスが含まれています。プレフィックスはファイル名の先頭部分で、/、\、: および NUL は使用できません。</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <extracomment>%1 is a source file: a folder, a pipe or a device.</extracomment>
        <translation>%1 は通常のファイルではありません。</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>ファイル %1 を作成できません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the count the user typed.</extracomment>
        <translation>「%1」は有効な整数値ではありません</translation>
    </message>
</context>
<context>
    <name>corvella::platform::DirectoryEdit</name>
    <message>
        <source>Browse for folder</source>
        <translation>フォルダーの参照</translation>
    </message>
    <message>
        <source>Chooses a folder in a dialog and puts its name in the field</source>
        <translation>ダイアログでフォルダーを選び、その名前を欄に入れます</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>フォルダーの選択</translation>
    </message>
</context>
</TS>

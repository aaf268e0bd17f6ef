<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>OperationError</name>
    <message>
        <source>File not found</source>
        <translation>找不到文件</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>文件名无效</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>除以零</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>写入数据流时出错</translation>
    </message>
    <message>
        <source>Please choose a available destination directory!</source>
        <translation>请选择可用的目标文件夹！</translation>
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
        <translation>未知错误</translation>
    </message>
    <message>
        <source>No mail client could be started to send the report.
Save the report to a file?</source>
        <translation>无法启动邮件程序来发送报告。
是否将报告保存到文件？</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>保存报告</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2
Save it to another file?</source>
        <translation>无法将报告保存到 %1：%2
是否保存到其他文件？</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>发送报告</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>We provide you with a professional and cost-effective 
bulk email solution!</source>
        <translation>我们为您提供专业且经济实惠的
群发电子邮件解决方案！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>&amp;Source File(s)</source>
        <translation>源文件(&amp;S)</translation>
    </message>
    <message>
        <source>Source File(s)</source>
        <translation>源文件</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Emails</source>
        <translation>邮件数</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>添加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>移除(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>清空(&amp;C)</translation>
    </message>
    <message>
        <source>Destination Directory</source>
        <translation>目标文件夹</translation>
    </message>
    <message>
        <source>The splited list will be saved under this &amp;directory.</source>
        <translation>拆分后的列表将保存在此文件夹中(&amp;D)。</translation>
    </message>
    <message>
        <source>Filename &amp;prefix (used to iidentify each splited list).</source>
        <translation>文件名前缀（用于区分每个拆分后的列表）(&amp;P)。</translation>
    </message>
    <message>
        <source>Filename prefix</source>
        <translation>文件名前缀</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>拆分</translation>
    </message>
    <message>
        <source>Split list &amp;into </source>
        <translation>将列表拆分为每个(&amp;I) </translation>
    </message>
    <message>
        <source>Addresses per list</source>
        <translation>每个列表的地址数</translation>
    </message>
    <message>
        <source>addresses per list.</source>
        <translation>个地址。</translation>
    </message>
    <message>
        <source>Spli&amp;t</source>
        <translation>拆分(&amp;T)</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>关于(&amp;B)</translation>
    </message>
</context>
<context>
    <name>corvella::TfrmAbout</name>
    <message>
        <source>Homepage: </source>
        <translation>主页：</translation>
    </message>
    <message>
        <source>Build:</source>
        <translation>构建：</translation>
    </message>
</context>
<context>
    <name>corvella::TfrmMain</name>
    <message>
        <source>You may not write into this folder. Choose another destination directory, or ask for the right to write into this one.</source>
        <translation>您没有写入此文件夹的权限。请选择其他目标文件夹，或申请写入此文件夹的权限。</translation>
    </message>
    <message>
        <source>The disk is full. Free some space on it, or choose a destination directory on another disk.</source>
        <translation>磁盘已满。请释放磁盘空间，或选择其他磁盘上的目标文件夹。</translation>
    </message>
    <message>
        <source>The disk can only be read. Choose a destination directory on another disk.</source>
        <translation>磁盘为只读。请选择其他磁盘上的目标文件夹。</translation>
    </message>
    <message>
        <source>A folder has the list file&apos;s name. Move or rename it, or choose another filename prefix or destination directory.</source>
        <translation>已有文件夹与列表文件同名。请移动该文件夹或将其重命名，或选择其他文件名前缀或目标文件夹。</translation>
    </message>
    <message>
        <source>Check the destination directory and the filename prefix, or choose another destination directory.</source>
        <translation>请检查目标文件夹和文件名前缀，或选择其他目标文件夹。</translation>
    </message>
    <message>
        <source>Lists: %1 (%2)
Lines: %3
Directory: %4</source>
        <translation>列表：%1（%2）
行数：%3
文件夹：%4</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 至 %2</translation>
    </message>
    <message>
        <source>Destination directory</source>
        <translation>目标文件夹</translation>
    </message>
    <message>
        <source>Our website has all of your bulk e-mail / bulk fax solution, visit the web site now?</source>
        <translation>我们的网站提供所有群发电子邮件和群发传真解决方案，是否立即访问网站？</translation>
    </message>
    <message>
        <source>Select File(s) contains Email Addresses</source>
        <translation>选择包含电子邮件地址的文件</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Splitting lists...</source>
        <translation>正在拆分列表...</translation>
    </message>
    <message>
        <source>Split cancelled.</source>
        <translation>已取消拆分。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>The directory could not be opened:
%1</source>
        <translation>无法打开文件夹：
%1</translation>
    </message>
    <message>
        <source>Counting email addresses...</source>
        <translation>正在统计电子邮件地址...</translation>
    </message>
    <message>
        <source>Counting cancelled.</source>
        <translation>已取消统计。</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>总计：%1</translation>
    </message>
    <message>
        <source>The list file %1 would replace the source file %2. Choose another destination directory or prefix.</source>
        <extracomment>%1 is the list file, %2 the source file it would replace.</extracomment>
        <translation>列表文件 %1 会替换源文件 %2。请选择其他目标文件夹或前缀。</translation>
    </message>
    <message>
        <source>The split stops: list file number %1 is the last there can be.</source>
        <translation>拆分已停止：列表文件编号 %1 已是可用的最后一个编号。</translation>
    </message>
    <message>
        <source>The filename prefix &quot;%1&quot; holds a path; a prefix is the start of a file name and cannot hold /, \, : or NUL.</source>
        <extracomment>%1 is the filename prefix the user typed.</extracomment>
        <translation>文件名前缀“%1”包含路径；前缀是文件名的开头，不能包含 /、\、: 或 NUL。</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <extracomment>%1 is a source file: a folder, a pipe or a device.</extracomment>
        <translation>%1 不是普通文件。</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>无法创建文件 %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the count the user typed.</extracomment>
        <translation>“%1”不是有效的整数值</translation>
    </message>
</context>
<context>
    <name>corvella::platform::DirectoryEdit</name>
    <message>
        <source>Browse for folder</source>
        <translation>浏览文件夹</translation>
    </message>
    <message>
        <source>Chooses a folder in a dialog and puts its name in the field</source>
        <translation>在对话框中选择文件夹，并将其名称填入字段</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>选择文件夹</translation>
    </message>
</context>
</TS>

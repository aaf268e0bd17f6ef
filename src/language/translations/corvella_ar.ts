<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>OperationError</name>
    <message>
        <source>File not found</source>
        <translation>الملف غير موجود</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>اسم الملف غير صالح</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>قسمة على صفر</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>خطأ في الكتابة إلى الدفق</translation>
    </message>
    <message>
        <source>Please choose a available destination directory!</source>
        <translation>يُرجى اختيار مجلد وجهة متاح!</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>%1
%2 of %3</source>
        <translation>%1
%2 من %3</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unknown error</source>
        <translation>خطأ غير معروف</translation>
    </message>
    <message>
        <source>No mail client could be started to send the report.
Save the report to a file?</source>
        <translation>تعذّر تشغيل أي برنامج بريد لإرسال التقرير.
هل تريد حفظ التقرير في ملف؟</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>حفظ التقرير</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2
Save it to another file?</source>
        <translation>تعذّر حفظ التقرير في %1: %2
هل تريد حفظه في ملف آخر؟</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>إرسال التقرير</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>فتح المجلد</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>We provide you with a professional and cost-effective 
bulk email solution!</source>
        <translation>نقدّم لك حلًا احترافيًا وموفّرًا
لإرسال البريد الإلكتروني الجماعي!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>&amp;Source File(s)</source>
        <translation>ملفات ال&amp;مصدر</translation>
    </message>
    <message>
        <source>Source File(s)</source>
        <translation>ملفات المصدر</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>اسم الملف</translation>
    </message>
    <message>
        <source>Emails</source>
        <translation>الرسائل</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>إ&amp;ضافة</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>إزا&amp;لة</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>م&amp;سح</translation>
    </message>
    <message>
        <source>Destination Directory</source>
        <translation>مجلد الوجهة</translation>
    </message>
    <message>
        <source>The splited list will be saved under this &amp;directory.</source>
        <translation>ستُحفظ القوائم المقسّمة في هذا المجل&amp;د.</translation>
    </message>
    <message>
        <source>Filename &amp;prefix (used to iidentify each splited list).</source>
        <translation>&amp;بادئة اسم الملف (لتمييز كل قائمة مقسّمة).</translation>
    </message>
    <message>
        <source>Filename prefix</source>
        <translation>بادئة اسم الملف</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>تقسيم</translation>
    </message>
    <message>
        <source>Split list &amp;into </source>
        <translation>&amp;قسّم القائمة إلى </translation>
    </message>
    <message>
        <source>Addresses per list</source>
        <translation>عدد العناوين في كل قائمة</translation>
    </message>
    <message>
        <source>addresses per list.</source>
        <translation>عنوان في كل قائمة.</translation>
    </message>
    <message>
        <source>Spli&amp;t</source>
        <translation>&amp;تقسيم</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>&amp;حول</translation>
    </message>
</context>
<context>
    <name>corvella::TfrmAbout</name>
    <message>
        <source>Homepage: </source>
        <translation>الصفحة الرئيسية: </translation>
    </message>
    <message>
        <source>Build:</source>
        <translation>الإصدار: </translation>
    </message>
</context>
<context>
    <name>corvella::TfrmMain</name>
    <message>
        <source>You may not write into this folder. Choose another destination directory, or ask for the right to write into this one.</source>
        <translation>لا يحق لك الكتابة في هذا المجلد. اختر مجلد وجهة آخر، أو اطلب حق الكتابة في هذا المجلد.</translation>
    </message>
    <message>
        <source>The disk is full. Free some space on it, or choose a destination directory on another disk.</source>
        <translation>القرص ممتلئ. حرّر بعض المساحة عليه، أو اختر مجلد وجهة على قرص آخر.</translation>
    </message>
    <message>
        <source>The disk can only be read. Choose a destination directory on another disk.</source>
        <translation>القرص للقراءة فقط. اختر مجلد وجهة على قرص آخر.</translation>
    </message>
    <message>
        <source>A folder has the list file&apos;s name. Move or rename it, or choose another filename prefix or destination directory.</source>
        <translation>يحمل مجلدٌ اسمَ ملف القائمة. انقله أو أعد تسميته، أو اختر بادئة اسم ملف أخرى أو مجلد وجهة آخر.</translation>
    </message>
    <message>
        <source>Check the destination directory and the filename prefix, or choose another destination directory.</source>
        <translation>تحقق من مجلد الوجهة ومن بادئة اسم الملف، أو اختر مجلد وجهة آخر.</translation>
    </message>
    <message>
        <source>Lists: %1 (%2)
Lines: %3
Directory: %4</source>
        <translation>القوائم: %1 (%2)
الأسطر: %3
المجلد: %4</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 إلى %2</translation>
    </message>
    <message>
        <source>Destination directory</source>
        <translation>مجلد الوجهة</translation>
    </message>
    <message>
        <source>Our website has all of your bulk e-mail / bulk fax solution, visit the web site now?</source>
        <translation>يضم موقعنا كل حلولنا للبريد الإلكتروني والفاكس الجماعي، هل تريد زيارة الموقع الآن؟</translation>
    </message>
    <message>
        <source>Select File(s) contains Email Addresses</source>
        <translation>اختر ملفًا أو أكثر يحتوي على عناوين بريد إلكتروني</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>Splitting lists...</source>
        <translation>جارٍ تقسيم القوائم...</translation>
    </message>
    <message>
        <source>Split cancelled.</source>
        <translation>أُلغي التقسيم.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>The directory could not be opened:
%1</source>
        <translation>تعذّر فتح المجلد:
%1</translation>
    </message>
    <message>
        <source>Counting email addresses...</source>
        <translation>جارٍ عدّ عناوين البريد الإلكتروني...</translation>
    </message>
    <message>
        <source>Counting cancelled.</source>
        <translation>أُلغي العدّ.</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>المجموع: %1</translation>
    </message>
    <message>
        <source>The list file %1 would replace the source file %2. Choose another destination directory or prefix.</source>
        <extracomment>%1 is the list file, %2 the source file it would replace.</extracomment>
        <translation>سيحلّ ملف القائمة %1 محلّ الملف المصدر %2. اختر مجلد وجهة آخر أو بادئة أخرى.</translation>
    </message>
    <message>
        <source>The split stops: list file number %1 is the last there can be.</source>
        <translation>توقّف التقسيم: رقم ملف القائمة %1 هو آخر رقم ممكن.</translation>
    </message>
    <message>
        <source>The filename prefix &quot;%1&quot; holds a path; a prefix is the start of a file name and cannot hold /, \, : or NUL.</source>
        <extracomment>%1 is the filename prefix the user typed.</extracomment>
        <translation>تحتوي بادئة اسم الملف &quot;%1&quot; على مسار؛ البادئة هي بداية اسم الملف ولا يمكن أن تحتوي على / أو \ أو : أو NUL.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <extracomment>%1 is a source file: a folder, a pipe or a device.</extracomment>
        <translation>%1 ليس ملفًا عاديًا.</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>تعذّر إنشاء الملف %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the count the user typed.</extracomment>
        <translation>&apos;%1&apos; ليست قيمة عددية صحيحة صالحة</translation>
    </message>
</context>
<context>
    <name>corvella::platform::DirectoryEdit</name>
    <message>
        <source>Browse for folder</source>
        <translation>استعراض المجلدات</translation>
    </message>
    <message>
        <source>Chooses a folder in a dialog and puts its name in the field</source>
        <translation>يختار مجلدًا في مربع حوار ويضع اسمه في الحقل</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>اختيار مجلد</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>OperationError</name>
    <message>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Недопустимое имя файла</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Деление на ноль</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Ошибка записи в поток</translation>
    </message>
    <message>
        <source>Please choose a available destination directory!</source>
        <translation>Выберите доступную папку назначения!</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>%1
%2 of %3</source>
        <translation>%1
%2 из %3</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>No mail client could be started to send the report.
Save the report to a file?</source>
        <translation>Не удалось запустить почтовую программу для отправки отчёта.
Сохранить отчёт в файл?</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Сохранить отчёт</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2
Save it to another file?</source>
        <translation>Не удалось сохранить отчёт в %1: %2
Сохранить его в другой файл?</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>Отправить отчёт</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>We provide you with a professional and cost-effective 
bulk email solution!</source>
        <translation>Мы предлагаем профессиональное и экономичное
решение для массовой рассылки электронной почты!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>&amp;Source File(s)</source>
        <translation>&amp;Исходные файлы</translation>
    </message>
    <message>
        <source>Source File(s)</source>
        <translation>Исходные файлы</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Emails</source>
        <translation>Адресов</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Очистить</translation>
    </message>
    <message>
        <source>Destination Directory</source>
        <translation>Папка назначения</translation>
    </message>
    <message>
        <source>The splited list will be saved under this &amp;directory.</source>
        <translation>Разделённые списки будут сохранены в эту &amp;папку.</translation>
    </message>
    <message>
        <source>Filename &amp;prefix (used to iidentify each splited list).</source>
        <translation>П&amp;рефикс имени файла (для различения списков).</translation>
    </message>
    <message>
        <source>Filename prefix</source>
        <translation>Префикс имени файла</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Разбиение</translation>
    </message>
    <message>
        <source>Split list &amp;into </source>
        <translation>Раз&amp;бить список по </translation>
    </message>
    <message>
        <source>Addresses per list</source>
        <translation>Адресов в списке</translation>
    </message>
    <message>
        <source>addresses per list.</source>
        <translation>адресов в каждом.</translation>
    </message>
    <message>
        <source>Spli&amp;t</source>
        <translation>Р&amp;азбить</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>О про&amp;грамме</translation>
    </message>
</context>
<context>
    <name>corvella::TfrmAbout</name>
    <message>
        <source>Homepage: </source>
        <translation>Домашняя страница: </translation>
    </message>
    <message>
        <source>Build:</source>
        <translation>Сборка: </translation>
    </message>
</context>
<context>
    <name>corvella::TfrmMain</name>
    <message>
        <source>You may not write into this folder. Choose another destination directory, or ask for the right to write into this one.</source>
        <translation>У вас нет права записи в эту папку. Выберите другую папку назначения или попросите право записи в эту папку.</translation>
    </message>
    <message>
        <source>The disk is full. Free some space on it, or choose a destination directory on another disk.</source>
        <translation>Диск заполнен. Освободите на нём место или выберите папку назначения на другом диске.</translation>
    </message>
    <message>
        <source>The disk can only be read. Choose a destination directory on another disk.</source>
        <translation>Диск доступен только для чтения. Выберите папку назначения на другом диске.</translation>
    </message>
    <message>
        <source>A folder has the list file&apos;s name. Move or rename it, or choose another filename prefix or destination directory.</source>
        <translation>Уже есть папка с именем файла списка. Переместите или переименуйте её либо выберите другой префикс имени файла или другую папку назначения.</translation>
    </message>
    <message>
        <source>Check the destination directory and the filename prefix, or choose another destination directory.</source>
        <translation>Проверьте папку назначения и префикс имени файла или выберите другую папку назначения.</translation>
    </message>
    <message>
        <source>Lists: %1 (%2)
Lines: %3
Directory: %4</source>
        <translation>Списков: %1 (%2)
Строк: %3
Папка: %4</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>с %1 по %2</translation>
    </message>
    <message>
        <source>Destination directory</source>
        <translation>Папка назначения</translation>
    </message>
    <message>
        <source>Our website has all of your bulk e-mail / bulk fax solution, visit the web site now?</source>
        <translation>На нашем сайте собраны все наши решения для массовой рассылки электронной почты и факсов. Перейти на сайт сейчас?</translation>
    </message>
    <message>
        <source>Select File(s) contains Email Addresses</source>
        <translation>Выберите файлы с адресами электронной почты</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Splitting lists...</source>
        <translation>Разбиение списков…</translation>
    </message>
    <message>
        <source>Split cancelled.</source>
        <translation>Разбиение отменено.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>The directory could not be opened:
%1</source>
        <translation>Не удалось открыть папку:
%1</translation>
    </message>
    <message>
        <source>Counting email addresses...</source>
        <translation>Подсчёт адресов электронной почты…</translation>
    </message>
    <message>
        <source>Counting cancelled.</source>
        <translation>Подсчёт отменён.</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Всего: %1</translation>
    </message>
    <message>
        <source>The list file %1 would replace the source file %2. Choose another destination directory or prefix.</source>
        <extracomment>%1 is the list file, %2 the source file it would replace.</extracomment>
        <translation>Файл списка %1 заменил бы исходный файл %2. Выберите другую папку назначения или другой префикс.</translation>
    </message>
    <message>
        <source>The split stops: list file number %1 is the last there can be.</source>
        <translation>Разбиение остановлено: номер файла списка %1 — последний возможный.</translation>
    </message>
    <message>
        <source>The filename prefix &quot;%1&quot; holds a path; a prefix is the start of a file name and cannot hold /, \, : or NUL.</source>
        <extracomment>%1 is the filename prefix the user typed.</extracomment>
        <translation>Префикс имени файла «%1» содержит путь; префикс — это начало имени файла, и в нём не может быть /, \, : или NUL.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <extracomment>%1 is a source file: a folder, a pipe or a device.</extracomment>
        <translation>%1 не является обычным файлом.</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Не удаётся создать файл %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the count the user typed.</extracomment>
        <translation>«%1» не является допустимым целым числом</translation>
    </message>
</context>
<context>
    <name>corvella::platform::DirectoryEdit</name>
    <message>
        <source>Browse for folder</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>Chooses a folder in a dialog and puts its name in the field</source>
        <translation>Выбирает папку в диалоге и вставляет её имя в поле</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Выбор папки</translation>
    </message>
</context>
</TS>

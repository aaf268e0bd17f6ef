<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>OperationError</name>
    <message>
        <source>File not found</source>
        <translation>Файл не знайдено</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Неприпустиме ім’я файлу</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Ділення на нуль</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Помилка запису в потік</translation>
    </message>
    <message>
        <source>Please choose a available destination directory!</source>
        <translation>Виберіть доступну теку призначення!</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>%1
%2 of %3</source>
        <translation>%1
%2 з %3</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unknown error</source>
        <translation>Невідома помилка</translation>
    </message>
    <message>
        <source>No mail client could be started to send the report.
Save the report to a file?</source>
        <translation>Не вдалося запустити поштову програму, щоб надіслати звіт.
Зберегти звіт у файл?</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Зберегти звіт</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2
Save it to another file?</source>
        <translation>Не вдалося зберегти звіт у %1: %2
Зберегти його в інший файл?</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>Надіслати звіт</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Відкрити теку</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>We provide you with a professional and cost-effective 
bulk email solution!</source>
        <translation>Ми пропонуємо вам професійне та економне
рішення для масової розсилки електронної пошти!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>&amp;Source File(s)</source>
        <translation>&amp;Вихідні файли</translation>
    </message>
    <message>
        <source>Source File(s)</source>
        <translation>Вихідні файли</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Ім’я файлу</translation>
    </message>
    <message>
        <source>Emails</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Додати</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>В&amp;илучити</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Очистити</translation>
    </message>
    <message>
        <source>Destination Directory</source>
        <translation>Тека призначення</translation>
    </message>
    <message>
        <source>The splited list will be saved under this &amp;directory.</source>
        <translation>Розділені списки буде збережено в цій &amp;теці.</translation>
    </message>
    <message>
        <source>Filename &amp;prefix (used to iidentify each splited list).</source>
        <translation>&amp;Префікс імені файлу (для розрізнення списків).</translation>
    </message>
    <message>
        <source>Filename prefix</source>
        <translation>Префікс імені файлу</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Розбиття</translation>
    </message>
    <message>
        <source>Split list &amp;into </source>
        <translation>&amp;Розбити список по </translation>
    </message>
    <message>
        <source>Addresses per list</source>
        <translation>Адрес у списку</translation>
    </message>
    <message>
        <source>addresses per list.</source>
        <translation>адрес у кожному.</translation>
    </message>
    <message>
        <source>Spli&amp;t</source>
        <translation>Ро&amp;збити</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>Про про&amp;граму</translation>
    </message>
</context>
<context>
    <name>corvella::TfrmAbout</name>
    <message>
        <source>Homepage: </source>
        <translation>Домашня сторінка: </translation>
    </message>
    <message>
        <source>Build:</source>
        <translation>Збірка: </translation>
    </message>
</context>
<context>
    <name>corvella::TfrmMain</name>
    <message>
        <source>You may not write into this folder. Choose another destination directory, or ask for the right to write into this one.</source>
        <translation>Ви не маєте права записувати в цю теку. Виберіть іншу теку призначення або попросіть права записувати в цю.</translation>
    </message>
    <message>
        <source>The disk is full. Free some space on it, or choose a destination directory on another disk.</source>
        <translation>Диск заповнено. Звільніть на ньому місце або виберіть теку призначення на іншому диску.</translation>
    </message>
    <message>
        <source>The disk can only be read. Choose a destination directory on another disk.</source>
        <translation>Диск доступний лише для читання. Виберіть теку призначення на іншому диску.</translation>
    </message>
    <message>
        <source>A folder has the list file&apos;s name. Move or rename it, or choose another filename prefix or destination directory.</source>
        <translation>Тека має ім’я файлу списку. Перемістіть або перейменуйте її, або виберіть інший префікс імені файлу чи іншу теку призначення.</translation>
    </message>
    <message>
        <source>Check the destination directory and the filename prefix, or choose another destination directory.</source>
        <translation>Перевірте теку призначення та префікс імені файлу або виберіть іншу теку призначення.</translation>
    </message>
    <message>
        <source>Lists: %1 (%2)
Lines: %3
Directory: %4</source>
        <translation>Списків: %1 (%2)
Рядків: %3
Тека: %4</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>з %1 по %2</translation>
    </message>
    <message>
        <source>Destination directory</source>
        <translation>Тека призначення</translation>
    </message>
    <message>
        <source>Our website has all of your bulk e-mail / bulk fax solution, visit the web site now?</source>
        <translation>На нашому сайті зібрано всі наші рішення для масової розсилки електронної пошти та факсів. Перейти на сайт зараз?</translation>
    </message>
    <message>
        <source>Select File(s) contains Email Addresses</source>
        <translation>Виберіть файли з адресами електронної пошти</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>Splitting lists...</source>
        <translation>Розбиття списків…</translation>
    </message>
    <message>
        <source>Split cancelled.</source>
        <translation>Розбиття скасовано.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>The directory could not be opened:
%1</source>
        <translation>Не вдалося відкрити теку:
%1</translation>
    </message>
    <message>
        <source>Counting email addresses...</source>
        <translation>Підрахунок адрес електронної пошти…</translation>
    </message>
    <message>
        <source>Counting cancelled.</source>
        <translation>Підрахунок скасовано.</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Усього: %1</translation>
    </message>
    <message>
        <source>The list file %1 would replace the source file %2. Choose another destination directory or prefix.</source>
        <extracomment>%1 is the list file, %2 the source file it would replace.</extracomment>
        <translation>Файл списку %1 замінив би вихідний файл %2. Виберіть іншу теку призначення або інший префікс.</translation>
    </message>
    <message>
        <source>The split stops: list file number %1 is the last there can be.</source>
        <translation>Розбиття зупинено: номер файлу списку %1 — останній можливий.</translation>
    </message>
    <message>
        <source>The filename prefix &quot;%1&quot; holds a path; a prefix is the start of a file name and cannot hold /, \, : or NUL.</source>
        <extracomment>%1 is the filename prefix the user typed.</extracomment>
        <translation>Префікс імені файлу «%1» містить шлях; префікс — це початок імені файлу, і в ньому не може бути /, \, : чи NUL.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <extracomment>%1 is a source file: a folder, a pipe or a device.</extracomment>
        <translation>%1 не є звичайним файлом.</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Не вдається створити файл %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the count the user typed.</extracomment>
        <translation>«%1» не є допустимим цілим числом</translation>
    </message>
</context>
<context>
    <name>corvella::platform::DirectoryEdit</name>
    <message>
        <source>Browse for folder</source>
        <translation>Вибрати теку</translation>
    </message>
    <message>
        <source>Chooses a folder in a dialog and puts its name in the field</source>
        <translation>Вибирає теку в діалозі й вставляє її назву в поле</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Вибір теки</translation>
    </message>
</context>
</TS>

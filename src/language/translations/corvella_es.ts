<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>OperationError</name>
    <message>
        <source>File not found</source>
        <translation>No se encontró el archivo</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>División por cero</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Error de escritura en el flujo</translation>
    </message>
    <message>
        <source>Please choose a available destination directory!</source>
        <translation>¡Elija una carpeta de destino disponible!</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>No mail client could be started to send the report.
Save the report to a file?</source>
        <translation>No se pudo iniciar ningún programa de correo para enviar el informe.
¿Guardar el informe en un archivo?</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Guardar informe</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2
Save it to another file?</source>
        <translation>No se pudo guardar el informe en %1: %2
¿Guardarlo en otro archivo?</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>Enviar informe</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>We provide you with a professional and cost-effective 
bulk email solution!</source>
        <translation>¡Le ofrecemos una solución profesional y económica
de correo electrónico masivo!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>&amp;Source File(s)</source>
        <translation>Archivo(s) de &amp;origen</translation>
    </message>
    <message>
        <source>Source File(s)</source>
        <translation>Archivo(s) de origen</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Emails</source>
        <translation>Correos</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Vaciar</translation>
    </message>
    <message>
        <source>Destination Directory</source>
        <translation>Carpeta de destino</translation>
    </message>
    <message>
        <source>The splited list will be saved under this &amp;directory.</source>
        <translation>Las listas divididas se guardarán en esta &amp;carpeta.</translation>
    </message>
    <message>
        <source>Filename &amp;prefix (used to iidentify each splited list).</source>
        <translation>&amp;Prefijo del nombre de archivo (para identificar cada lista dividida).</translation>
    </message>
    <message>
        <source>Filename prefix</source>
        <translation>Prefijo del nombre de archivo</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Split list &amp;into </source>
        <translation>Dividir la lista &amp;en </translation>
    </message>
    <message>
        <source>Addresses per list</source>
        <translation>Direcciones por lista</translation>
    </message>
    <message>
        <source>addresses per list.</source>
        <translation>direcciones por lista.</translation>
    </message>
    <message>
        <source>Spli&amp;t</source>
        <translation>&amp;Dividir</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>Ace&amp;rca de</translation>
    </message>
</context>
<context>
    <name>corvella::TfrmAbout</name>
    <message>
        <source>Homepage: </source>
        <translation>Página web: </translation>
    </message>
    <message>
        <source>Build:</source>
        <translation>Compilación: </translation>
    </message>
</context>
<context>
    <name>corvella::TfrmMain</name>
    <message>
        <source>You may not write into this folder. Choose another destination directory, or ask for the right to write into this one.</source>
        <translation>No tiene permiso para escribir en esta carpeta. Elija otra carpeta de destino o pida permiso para escribir en esta.</translation>
    </message>
    <message>
        <source>The disk is full. Free some space on it, or choose a destination directory on another disk.</source>
        <translation>El disco está lleno. Libere espacio en él o elija una carpeta de destino en otro disco.</translation>
    </message>
    <message>
        <source>The disk can only be read. Choose a destination directory on another disk.</source>
        <translation>El disco es de solo lectura. Elija una carpeta de destino en otro disco.</translation>
    </message>
    <message>
        <source>A folder has the list file&apos;s name. Move or rename it, or choose another filename prefix or destination directory.</source>
        <translation>Una carpeta tiene el nombre del archivo de lista. Muévala o cámbiele el nombre, o elija otro prefijo de nombre de archivo u otra carpeta de destino.</translation>
    </message>
    <message>
        <source>Check the destination directory and the filename prefix, or choose another destination directory.</source>
        <translation>Compruebe la carpeta de destino y el prefijo del nombre de archivo, o elija otra carpeta de destino.</translation>
    </message>
    <message>
        <source>Lists: %1 (%2)
Lines: %3
Directory: %4</source>
        <translation>Listas: %1 (%2)
Líneas: %3
Carpeta: %4</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Destination directory</source>
        <translation>Carpeta de destino</translation>
    </message>
    <message>
        <source>Our website has all of your bulk e-mail / bulk fax solution, visit the web site now?</source>
        <translation>En nuestro sitio web están todas nuestras soluciones de correo y fax masivos. ¿Desea visitar el sitio web ahora?</translation>
    </message>
    <message>
        <source>Select File(s) contains Email Addresses</source>
        <translation>Seleccione los archivos que contienen direcciones de correo</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Splitting lists...</source>
        <translation>Dividiendo listas...</translation>
    </message>
    <message>
        <source>Split cancelled.</source>
        <translation>División cancelada.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>The directory could not be opened:
%1</source>
        <translation>No se pudo abrir la carpeta:
%1</translation>
    </message>
    <message>
        <source>Counting email addresses...</source>
        <translation>Contando direcciones de correo...</translation>
    </message>
    <message>
        <source>Counting cancelled.</source>
        <translation>Recuento cancelado.</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Total: %1</translation>
    </message>
    <message>
        <source>The list file %1 would replace the source file %2. Choose another destination directory or prefix.</source>
        <extracomment>%1 is the list file, %2 the source file it would replace.</extracomment>
        <translation>El archivo de lista %1 reemplazaría el archivo de origen %2. Elija otra carpeta de destino u otro prefijo.</translation>
    </message>
    <message>
        <source>The split stops: list file number %1 is the last there can be.</source>
        <translation>La división se detiene: el número de archivo de lista %1 es el último posible.</translation>
    </message>
    <message>
        <source>The filename prefix &quot;%1&quot; holds a path; a prefix is the start of a file name and cannot hold /, \, : or NUL.</source>
        <extracomment>%1 is the filename prefix the user typed.</extracomment>
        <translation>El prefijo de nombre de archivo «%1» contiene una ruta; un prefijo es el comienzo de un nombre de archivo y no puede contener /, \, : ni NUL.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <extracomment>%1 is a source file: a folder, a pipe or a device.</extracomment>
        <translation>%1 no es un archivo normal.</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>No se puede crear el archivo %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the count the user typed.</extracomment>
        <translation>«%1» no es un valor entero válido</translation>
    </message>
</context>
<context>
    <name>corvella::platform::DirectoryEdit</name>
    <message>
        <source>Browse for folder</source>
        <translation>Buscar carpeta</translation>
    </message>
    <message>
        <source>Chooses a folder in a dialog and puts its name in the field</source>
        <translation>Elige una carpeta en un cuadro de diálogo y pone su nombre en el campo</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Seleccionar carpeta</translation>
    </message>
</context>
</TS>

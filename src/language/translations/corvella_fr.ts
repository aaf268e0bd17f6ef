<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>OperationError</name>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division par zéro</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Erreur d’écriture dans le flux</translation>
    </message>
    <message>
        <source>Please choose a available destination directory!</source>
        <translation>Veuillez choisir un dossier de destination disponible&#xa0;!</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1
%2 of %3</source>
        <translation>%1
%2 sur %3</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>No mail client could be started to send the report.
Save the report to a file?</source>
        <translation>Aucun logiciel de messagerie n’a pu être lancé pour envoyer le rapport.
Enregistrer le rapport dans un fichier&#xa0;?</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Enregistrer le rapport</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2
Save it to another file?</source>
        <translation>Le rapport n’a pas pu être enregistré dans %1&#xa0;: %2
L’enregistrer dans un autre fichier&#xa0;?</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>Envoyer le rapport</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>We provide you with a professional and cost-effective 
bulk email solution!</source>
        <translation>Nous vous proposons une solution d’e-mailing en masse
professionnelle et économique&#xa0;!</translation>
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
        <translation>Fichier(s) &amp;source</translation>
    </message>
    <message>
        <source>Source File(s)</source>
        <translation>Fichier(s) source</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Emails</source>
        <translation>E-mails</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Vider</translation>
    </message>
    <message>
        <source>Destination Directory</source>
        <translation>Dossier de destination</translation>
    </message>
    <message>
        <source>The splited list will be saved under this &amp;directory.</source>
        <translation>Les listes découpées seront enregistrées dans ce &amp;dossier.</translation>
    </message>
    <message>
        <source>Filename &amp;prefix (used to iidentify each splited list).</source>
        <translation>&amp;Préfixe des noms de fichier (pour identifier chaque liste découpée).</translation>
    </message>
    <message>
        <source>Filename prefix</source>
        <translation>Préfixe des noms de fichier</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Découpage</translation>
    </message>
    <message>
        <source>Split list &amp;into </source>
        <translation>Découper la liste &amp;en </translation>
    </message>
    <message>
        <source>Addresses per list</source>
        <translation>Adresses par liste</translation>
    </message>
    <message>
        <source>addresses per list.</source>
        <translation>adresses par liste.</translation>
    </message>
    <message>
        <source>Spli&amp;t</source>
        <translation>Dé&amp;couper</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>À pr&amp;opos</translation>
    </message>
</context>
<context>
    <name>corvella::TfrmAbout</name>
    <message>
        <source>Homepage: </source>
        <translation>Site web&#xa0;: </translation>
    </message>
    <message>
        <source>Build:</source>
        <translation>Build&#xa0;: </translation>
    </message>
</context>
<context>
    <name>corvella::TfrmMain</name>
    <message>
        <source>You may not write into this folder. Choose another destination directory, or ask for the right to write into this one.</source>
        <translation>Vous n’avez pas le droit d’écrire dans ce dossier. Choisissez un autre dossier de destination, ou demandez le droit d’écrire dans celui-ci.</translation>
    </message>
    <message>
        <source>The disk is full. Free some space on it, or choose a destination directory on another disk.</source>
        <translation>Le disque est plein. Libérez de l’espace, ou choisissez un dossier de destination sur un autre disque.</translation>
    </message>
    <message>
        <source>The disk can only be read. Choose a destination directory on another disk.</source>
        <translation>Le disque est en lecture seule. Choisissez un dossier de destination sur un autre disque.</translation>
    </message>
    <message>
        <source>A folder has the list file&apos;s name. Move or rename it, or choose another filename prefix or destination directory.</source>
        <translation>Un dossier porte le nom du fichier de liste. Déplacez-le ou renommez-le, ou choisissez un autre préfixe de nom de fichier ou un autre dossier de destination.</translation>
    </message>
    <message>
        <source>Check the destination directory and the filename prefix, or choose another destination directory.</source>
        <translation>Vérifiez le dossier de destination et le préfixe des noms de fichier, ou choisissez un autre dossier de destination.</translation>
    </message>
    <message>
        <source>Lists: %1 (%2)
Lines: %3
Directory: %4</source>
        <translation>Listes&#xa0;: %1 (%2)
Lignes&#xa0;: %3
Dossier&#xa0;: %4</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>Destination directory</source>
        <translation>Dossier de destination</translation>
    </message>
    <message>
        <source>Our website has all of your bulk e-mail / bulk fax solution, visit the web site now?</source>
        <translation>Notre site web présente toutes nos solutions d’e-mailing et de fax en masse. Visiter le site maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Select File(s) contains Email Addresses</source>
        <translation>Sélectionnez le ou les fichiers contenant des adresses e-mail</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Splitting lists...</source>
        <translation>Découpage des listes…</translation>
    </message>
    <message>
        <source>Split cancelled.</source>
        <translation>Découpage annulé.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>The directory could not be opened:
%1</source>
        <translation>Le dossier n’a pas pu être ouvert&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Counting email addresses...</source>
        <translation>Comptage des adresses e-mail…</translation>
    </message>
    <message>
        <source>Counting cancelled.</source>
        <translation>Comptage annulé.</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Total&#xa0;: %1</translation>
    </message>
    <message>
        <source>The list file %1 would replace the source file %2. Choose another destination directory or prefix.</source>
        <extracomment>%1 is the list file, %2 the source file it would replace.</extracomment>
        <translation>Le fichier de liste %1 remplacerait le fichier source %2. Choisissez un autre dossier de destination ou un autre préfixe.</translation>
    </message>
    <message>
        <source>The split stops: list file number %1 is the last there can be.</source>
        <translation>Le découpage s’arrête&#xa0;: le numéro de fichier de liste %1 est le dernier possible.</translation>
    </message>
    <message>
        <source>The filename prefix &quot;%1&quot; holds a path; a prefix is the start of a file name and cannot hold /, \, : or NUL.</source>
        <extracomment>%1 is the filename prefix the user typed.</extracomment>
        <translation>Le préfixe de nom de fichier «&#xa0;%1&#xa0;» contient un chemin&#xa0;; un préfixe est le début d’un nom de fichier et ne peut contenir ni /, ni \, ni :, ni NUL.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <extracomment>%1 is a source file: a folder, a pipe or a device.</extracomment>
        <translation>%1 n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the count the user typed.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas une valeur entière valide</translation>
    </message>
</context>
<context>
    <name>corvella::platform::DirectoryEdit</name>
    <message>
        <source>Browse for folder</source>
        <translation>Parcourir les dossiers</translation>
    </message>
    <message>
        <source>Chooses a folder in a dialog and puts its name in the field</source>
        <translation>Choisit un dossier dans une boîte de dialogue et place son nom dans le champ</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Sélectionner un dossier</translation>
    </message>
</context>
</TS>

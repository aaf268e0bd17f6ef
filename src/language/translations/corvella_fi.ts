<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>OperationError</name>
    <message>
        <source>File not found</source>
        <translation>Tiedostoa ei löydy</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Virheellinen tiedostonimi</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Jako nollalla</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Virhe kirjoitettaessa virtaan</translation>
    </message>
    <message>
        <source>Please choose a available destination directory!</source>
        <translation>Valitse käytettävissä oleva kohdekansio!</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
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
        <translation>Tuntematon virhe</translation>
    </message>
    <message>
        <source>No mail client could be started to send the report.
Save the report to a file?</source>
        <translation>Raportin lähettämiseen ei voitu käynnistää sähköpostiohjelmaa.
Tallennetaanko raportti tiedostoon?</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Tallenna raportti</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2
Save it to another file?</source>
        <translation>Raporttia ei voitu tallentaa kohteeseen %1: %2
Tallennetaanko se toiseen tiedostoon?</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>Lähetä raportti</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Avaa kansio</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>We provide you with a professional and cost-effective 
bulk email solution!</source>
        <translation>Tarjoamme sinulle ammattimaisen ja edullisen
ratkaisun joukkosähköpostiin!</translation>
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
        <translation>&amp;Lähdetiedostot</translation>
    </message>
    <message>
        <source>Source File(s)</source>
        <translation>Lähdetiedostot</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Tiedostonimi</translation>
    </message>
    <message>
        <source>Emails</source>
        <translation>Sähköpostit</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Li&amp;sää</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Poista</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Tyhjennä</translation>
    </message>
    <message>
        <source>Destination Directory</source>
        <translation>Kohdekansio</translation>
    </message>
    <message>
        <source>The splited list will be saved under this &amp;directory.</source>
        <translation>Jaetut luettelot tallennetaan tähän &amp;kansioon.</translation>
    </message>
    <message>
        <source>Filename &amp;prefix (used to iidentify each splited list).</source>
        <translation>Tiedostonimen &amp;etuliite (tunnistaa kunkin jaetun luettelon).</translation>
    </message>
    <message>
        <source>Filename prefix</source>
        <translation>Tiedostonimen etuliite</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Jako</translation>
    </message>
    <message>
        <source>Split list &amp;into </source>
        <translation>&amp;Jaa luettelo </translation>
    </message>
    <message>
        <source>Addresses per list</source>
        <translation>Osoitteita luetteloa kohden</translation>
    </message>
    <message>
        <source>addresses per list.</source>
        <translation>osoitteen luetteloihin.</translation>
    </message>
    <message>
        <source>Spli&amp;t</source>
        <translation>J&amp;aa</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>T&amp;ietoja</translation>
    </message>
</context>
<context>
    <name>corvella::TfrmAbout</name>
    <message>
        <source>Homepage: </source>
        <translation>Kotisivu: </translation>
    </message>
    <message>
        <source>Build:</source>
        <translation>Koontiversio: </translation>
    </message>
</context>
<context>
    <name>corvella::TfrmMain</name>
    <message>
        <source>You may not write into this folder. Choose another destination directory, or ask for the right to write into this one.</source>
        <translation>Sinulla ei ole oikeutta kirjoittaa tähän kansioon. Valitse toinen kohdekansio tai pyydä oikeutta kirjoittaa tähän.</translation>
    </message>
    <message>
        <source>The disk is full. Free some space on it, or choose a destination directory on another disk.</source>
        <translation>Levy on täynnä. Vapauta levyltä tilaa tai valitse kohdekansio toiselta levyltä.</translation>
    </message>
    <message>
        <source>The disk can only be read. Choose a destination directory on another disk.</source>
        <translation>Levyltä voi vain lukea. Valitse kohdekansio toiselta levyltä.</translation>
    </message>
    <message>
        <source>A folder has the list file&apos;s name. Move or rename it, or choose another filename prefix or destination directory.</source>
        <translation>Kansiolla on luettelotiedoston nimi. Siirrä tai nimeä se uudelleen, tai valitse toinen tiedostonimen etuliite tai kohdekansio.</translation>
    </message>
    <message>
        <source>Check the destination directory and the filename prefix, or choose another destination directory.</source>
        <translation>Tarkista kohdekansio ja tiedostonimen etuliite tai valitse toinen kohdekansio.</translation>
    </message>
    <message>
        <source>Lists: %1 (%2)
Lines: %3
Directory: %4</source>
        <translation>Luettelot: %1 (%2)
Rivit: %3
Kansio: %4</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>Destination directory</source>
        <translation>Kohdekansio</translation>
    </message>
    <message>
        <source>Our website has all of your bulk e-mail / bulk fax solution, visit the web site now?</source>
        <translation>Verkkosivustollamme ovat kaikki joukkosähköposti- ja joukkofaksiratkaisumme. Siirrytäänkö sivustolle nyt?</translation>
    </message>
    <message>
        <source>Select File(s) contains Email Addresses</source>
        <translation>Valitse sähköpostiosoitteita sisältävät tiedostot</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>Splitting lists...</source>
        <translation>Jaetaan luetteloita...</translation>
    </message>
    <message>
        <source>Split cancelled.</source>
        <translation>Jako peruutettiin.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>The directory could not be opened:
%1</source>
        <translation>Kansiota ei voitu avata:
%1</translation>
    </message>
    <message>
        <source>Counting email addresses...</source>
        <translation>Lasketaan sähköpostiosoitteita...</translation>
    </message>
    <message>
        <source>Counting cancelled.</source>
        <translation>Laskenta peruutettiin.</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Yhteensä: %1</translation>
    </message>
    <message>
        <source>The list file %1 would replace the source file %2. Choose another destination directory or prefix.</source>
        <extracomment>%1 is the list file, %2 the source file it would replace.</extracomment>
        <translation>Luettelotiedosto %1 korvaisi lähdetiedoston %2. Valitse toinen kohdekansio tai etuliite.</translation>
    </message>
    <message>
        <source>The split stops: list file number %1 is the last there can be.</source>
        <translation>Jako pysähtyy: luettelotiedoston numero %1 on viimeinen mahdollinen.</translation>
    </message>
    <message>
        <source>The filename prefix &quot;%1&quot; holds a path; a prefix is the start of a file name and cannot hold /, \, : or NUL.</source>
        <extracomment>%1 is the filename prefix the user typed.</extracomment>
        <translation>Tiedostonimen etuliite ”%1” sisältää polun; etuliite on tiedostonimen alku, eikä siinä voi olla merkkejä /, \, : tai NUL.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <extracomment>%1 is a source file: a folder, a pipe or a device.</extracomment>
        <translation>%1 ei ole tavallinen tiedosto.</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Tiedostoa %1 ei voi luoda</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the count the user typed.</extracomment>
        <translation>”%1” ei ole kelvollinen kokonaisluku</translation>
    </message>
</context>
<context>
    <name>corvella::platform::DirectoryEdit</name>
    <message>
        <source>Browse for folder</source>
        <translation>Selaa kansioita</translation>
    </message>
    <message>
        <source>Chooses a folder in a dialog and puts its name in the field</source>
        <translation>Valitsee kansion valintaikkunassa ja kirjoittaa sen nimen kenttään</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Valitse kansio</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>OperationError</name>
    <message>
        <source>File not found</source>
        <translation>Ficheiro não encontrado</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nome de ficheiro inválido</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Divisão por zero</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Erro de escrita no fluxo</translation>
    </message>
    <message>
        <source>Please choose a available destination directory!</source>
        <translation>Escolha uma pasta de destino disponível!</translation>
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
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>No mail client could be started to send the report.
Save the report to a file?</source>
        <translation>Não foi possível iniciar um programa de correio eletrónico para enviar o relatório.
Guardar o relatório num ficheiro?</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Guardar relatório</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2
Save it to another file?</source>
        <translation>Não foi possível guardar o relatório em %1: %2
Guardá-lo noutro ficheiro?</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>Enviar relatório</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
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
        <translation>Oferecemos-lhe uma solução profissional e económica
de envio de correio eletrónico em massa!</translation>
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
        <translation>&amp;Ficheiro(s) de origem</translation>
    </message>
    <message>
        <source>Source File(s)</source>
        <translation>Ficheiro(s) de origem</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome do ficheiro</translation>
    </message>
    <message>
        <source>Emails</source>
        <translation>E-mails</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>Destination Directory</source>
        <translation>Pasta de destino</translation>
    </message>
    <message>
        <source>The splited list will be saved under this &amp;directory.</source>
        <translation>As listas divididas serão guardadas nesta &amp;pasta.</translation>
    </message>
    <message>
        <source>Filename &amp;prefix (used to iidentify each splited list).</source>
        <translation>Pr&amp;efixo do nome de ficheiro (para identificar cada lista dividida).</translation>
    </message>
    <message>
        <source>Filename prefix</source>
        <translation>Prefixo do nome de ficheiro</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Split list &amp;into </source>
        <translation>Dividir a l&amp;ista em </translation>
    </message>
    <message>
        <source>Addresses per list</source>
        <translation>Endereços por lista</translation>
    </message>
    <message>
        <source>addresses per list.</source>
        <translation>endereços por lista.</translation>
    </message>
    <message>
        <source>Spli&amp;t</source>
        <translation>&amp;Dividir</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>A&amp;cerca de</translation>
    </message>
</context>
<context>
    <name>corvella::TfrmAbout</name>
    <message>
        <source>Homepage: </source>
        <translation>Página inicial: </translation>
    </message>
    <message>
        <source>Build:</source>
        <translation>Compilação: </translation>
    </message>
</context>
<context>
    <name>corvella::TfrmMain</name>
    <message>
        <source>You may not write into this folder. Choose another destination directory, or ask for the right to write into this one.</source>
        <translation>Não tem permissão para escrever nesta pasta. Escolha outra pasta de destino ou peça permissão para escrever nesta.</translation>
    </message>
    <message>
        <source>The disk is full. Free some space on it, or choose a destination directory on another disk.</source>
        <translation>O disco está cheio. Liberte espaço no disco ou escolha uma pasta de destino noutro disco.</translation>
    </message>
    <message>
        <source>The disk can only be read. Choose a destination directory on another disk.</source>
        <translation>O disco só permite leitura. Escolha uma pasta de destino noutro disco.</translation>
    </message>
    <message>
        <source>A folder has the list file&apos;s name. Move or rename it, or choose another filename prefix or destination directory.</source>
        <translation>Existe uma pasta com o nome do ficheiro de lista. Mova-a ou mude-lhe o nome, ou escolha outro prefixo de nome de ficheiro ou outra pasta de destino.</translation>
    </message>
    <message>
        <source>Check the destination directory and the filename prefix, or choose another destination directory.</source>
        <translation>Verifique a pasta de destino e o prefixo do nome de ficheiro, ou escolha outra pasta de destino.</translation>
    </message>
    <message>
        <source>Lists: %1 (%2)
Lines: %3
Directory: %4</source>
        <translation>Listas: %1 (%2)
Linhas: %3
Pasta: %4</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Destination directory</source>
        <translation>Pasta de destino</translation>
    </message>
    <message>
        <source>Our website has all of your bulk e-mail / bulk fax solution, visit the web site now?</source>
        <translation>O nosso sítio Web tem todas as nossas soluções de correio eletrónico e fax em massa. Visitar o sítio Web agora?</translation>
    </message>
    <message>
        <source>Select File(s) contains Email Addresses</source>
        <translation>Selecione o(s) ficheiro(s) com endereços de correio eletrónico</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Splitting lists...</source>
        <translation>A dividir as listas...</translation>
    </message>
    <message>
        <source>Split cancelled.</source>
        <translation>Divisão cancelada.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>The directory could not be opened:
%1</source>
        <translation>Não foi possível abrir a pasta:
%1</translation>
    </message>
    <message>
        <source>Counting email addresses...</source>
        <translation>A contar os endereços de correio eletrónico...</translation>
    </message>
    <message>
        <source>Counting cancelled.</source>
        <translation>Contagem cancelada.</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Total: %1</translation>
    </message>
    <message>
        <source>The list file %1 would replace the source file %2. Choose another destination directory or prefix.</source>
        <extracomment>%1 is the list file, %2 the source file it would replace.</extracomment>
        <translation>O ficheiro de lista %1 substituiria o ficheiro de origem %2. Escolha outra pasta de destino ou outro prefixo.</translation>
    </message>
    <message>
        <source>The split stops: list file number %1 is the last there can be.</source>
        <translation>A divisão foi interrompida: o número de ficheiro de lista %1 é o último possível.</translation>
    </message>
    <message>
        <source>The filename prefix &quot;%1&quot; holds a path; a prefix is the start of a file name and cannot hold /, \, : or NUL.</source>
        <extracomment>%1 is the filename prefix the user typed.</extracomment>
        <translation>O prefixo de nome de ficheiro «%1» contém um caminho; um prefixo é o início de um nome de ficheiro e não pode conter /, \, : nem NUL.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <extracomment>%1 is a source file: a folder, a pipe or a device.</extracomment>
        <translation>%1 não é um ficheiro normal.</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Não é possível criar o ficheiro %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the count the user typed.</extracomment>
        <translation>«%1» não é um valor inteiro válido</translation>
    </message>
</context>
<context>
    <name>corvella::platform::DirectoryEdit</name>
    <message>
        <source>Browse for folder</source>
        <translation>Procurar pasta</translation>
    </message>
    <message>
        <source>Chooses a folder in a dialog and puts its name in the field</source>
        <translation>Escolhe uma pasta numa caixa de diálogo e coloca o seu nome no campo</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Selecionar pasta</translation>
    </message>
</context>
</TS>

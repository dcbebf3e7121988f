<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>RemovalRun</name>
    <message>
        <source>its path holds a NUL</source>
        <translation>seu caminho contém um caractere NUL</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>não é um arquivo</translation>
    </message>
    <message>
        <source>Could not remove %1 entry of %2 (see Details).</source>
        <translation>Não foi possível remover %1 item de %2 (veja Detalhes).</translation>
    </message>
    <message>
        <source>Could not remove %1 entries of %2 (see Details).</source>
        <translation>Não foi possível remover %1 itens de %2 (veja Detalhes).</translation>
    </message>
    <message>
        <source> Uninstall and its record stay: run it again once they can be removed.</source>
        <translation> O desinstalador e seu registro permanecem: execute-o de novo quando puderem ser removidos.</translation>
    </message>
    <message>
        <source>Nothing was removed: the install record of %1 cannot be read (%2). Uninstall stays.</source>
        <translation>Nada foi removido: não é possível ler o registro de instalação de %1 (%2). O desinstalador permanece.</translation>
    </message>
    <message>
        <source>Nothing was removed: the install record of %1 lists no file or folder. Uninstall stays.</source>
        <translation>Nada foi removido: o registro de instalação de %1 não lista nenhum arquivo ou pasta. O desinstalador permanece.</translation>
    </message>
    <message>
        <source>Finished Removing %1.</source>
        <translation>Remoção de %1 concluída.</translation>
    </message>
    <message>
        <source>Now Removing All Files And Directories...</source>
        <translation>Removendo todos os arquivos e pastas...</translation>
    </message>
    <message>
        <source>Now Removing File %1...</source>
        <translation>Removendo o arquivo %1...</translation>
    </message>
    <message>
        <source>Now Removing Directory %1...</source>
        <translation>Removendo a pasta %1...</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>tem mais de %1 MiB</translation>
    </message>
    <message>
        <source>kept %1 folder that holds files that were not installed</source>
        <translation>%1 pasta mantida por conter arquivos não instalados</translation>
    </message>
    <message>
        <source>kept %1 folders that hold files that were not installed</source>
        <translation>%1 pastas mantidas por conter arquivos não instalados</translation>
    </message>
    <message>
        <source>kept %1 entry outside the install</source>
        <translation>%1 item mantido fora da instalação</translation>
    </message>
    <message>
        <source>kept %1 entries outside the install</source>
        <translation>%1 itens mantidos fora da instalação</translation>
    </message>
    <message>
        <source>skipped %1 record line too long to name a path</source>
        <translation>%1 linha do registro ignorada, longa demais para um caminho</translation>
    </message>
    <message>
        <source>skipped %1 record lines too long to name a path</source>
        <translation>%1 linhas do registro ignoradas, longas demais para um caminho</translation>
    </message>
    <message>
        <source> (see Details).</source>
        <translation> (veja Detalhes).</translation>
    </message>
    <message>
        <source>Nothing to remove: %1 was already removed.</source>
        <translation>Nada a remover: %1 já foi removido.</translation>
    </message>
    <message>
        <source>outside the install</source>
        <translation>fora da instalação</translation>
    </message>
    <message>
        <source>holds files that were not installed</source>
        <translation>contém arquivos não instalados</translation>
    </message>
    <message>
        <source>line too long</source>
        <translation>linha longa demais</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>não é possível remover %1: %2</translation>
    </message>
    <message>
        <source>%1 is no longer this uninstaller; it stays</source>
        <translation>%1 não é mais este desinstalador; o arquivo permanece</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>cannot read the trailer of %1</source>
        <translation>não é possível ler o bloco final de %1</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>não é possível abrir %1: %2</translation>
    </message>
    <message>
        <source>cannot read the length of %1</source>
        <translation>não é possível ler o tamanho de %1</translation>
    </message>
    <message>
        <source>%1 is %2 bytes long, shorter than its 80-byte trailer</source>
        <translation>%1 tem %2 bytes, menos que seu bloco final de 80 bytes</translation>
    </message>
    <message>
        <source>the title field of the trailer of %1 is missing or damaged: %2</source>
        <translation>o campo do título no bloco final de %1 está ausente ou danificado: %2</translation>
    </message>
    <message>
        <source>the folder field of the trailer of %1 is missing or damaged: %2</source>
        <translation>o campo da pasta no bloco final de %1 está ausente ou danificado: %2</translation>
    </message>
    <message>
        <source>a scrambled text of %1 characters is longer than 32767</source>
        <translation>um texto embaralhado de %1 caracteres passa de 32767</translation>
    </message>
    <message>
        <source>character %1 of %2 decodes to %3, outside 0 to 255</source>
        <translation>o caractere %1 de %2 resulta em %3, fora de 0 a 255</translation>
    </message>
</context>
<context>
    <name>tarnwick::DisplayGuard</name>
    <message>
        <source>cannot open the display &quot;%1&quot; (platform %2)</source>
        <translation>não é possível abrir a tela “%1” (plataforma %2)</translation>
    </message>
</context>
<context>
    <name>tarnwick::ErrorReport</name>
    <message>
        <source>Error %1: %2</source>
        <translation>Erro %1: %2</translation>
    </message>
</context>
<context>
    <name>tarnwick::UninstallWindow</name>
    <message>
        <source>Uninstall</source>
        <translation>Desinstalar</translation>
    </message>
    <message>
        <source> Yes</source>
        <translation> Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Details...</source>
        <translation>Detalhes...</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>Desinstalar %1</translation>
    </message>
    <message>
        <source>Are you sure you want to fully remove %1 and all of it&apos;s components?</source>
        <translation>Tem certeza de que deseja remover completamente o %1 e todos os seus componentes?</translation>
    </message>
    <message>
        <source>Not Removed</source>
        <translation>Não removidos</translation>
    </message>
    <message>
        <source>Not removed from %1:</source>
        <translation>Não removidos de %1:</translation>
    </message>
</context>
</TS>

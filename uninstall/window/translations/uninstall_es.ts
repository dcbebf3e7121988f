<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>RemovalRun</name>
    <message>
        <source>its path holds a NUL</source>
        <translation>su ruta contiene un carácter NUL</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>Could not remove %1 entry of %2 (see Details).</source>
        <translation>No se pudo eliminar %1 elemento de %2 (ver Detalles).</translation>
    </message>
    <message>
        <source>Could not remove %1 entries of %2 (see Details).</source>
        <translation>No se pudieron eliminar %1 elementos de %2 (ver Detalles).</translation>
    </message>
    <message>
        <source> Uninstall and its record stay: run it again once they can be removed.</source>
        <translation> El desinstalador y su registro se quedan: ejecútelo de nuevo cuando se pueda.</translation>
    </message>
    <message>
        <source>Nothing was removed: the install record of %1 cannot be read (%2). Uninstall stays.</source>
        <translation>No se eliminó nada: no se puede leer el registro de instalación de %1 (%2). El desinstalador se queda.</translation>
    </message>
    <message>
        <source>Nothing was removed: the install record of %1 lists no file or folder. Uninstall stays.</source>
        <translation>No se eliminó nada: el registro de instalación de %1 no contiene ningún archivo ni carpeta. El desinstalador se queda.</translation>
    </message>
    <message>
        <source>Finished Removing %1.</source>
        <translation>Se terminó de eliminar %1.</translation>
    </message>
    <message>
        <source>Now Removing All Files And Directories...</source>
        <translation>Eliminando todos los archivos y carpetas...</translation>
    </message>
    <message>
        <source>Now Removing File %1...</source>
        <translation>Eliminando el archivo %1...</translation>
    </message>
    <message>
        <source>Now Removing Directory %1...</source>
        <translation>Eliminando la carpeta %1...</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>ocupa más de %1 MiB</translation>
    </message>
    <message>
        <source>kept %1 folder that holds files that were not installed</source>
        <translation>quedó %1 carpeta con archivos no instalados</translation>
    </message>
    <message>
        <source>kept %1 folders that hold files that were not installed</source>
        <translation>quedaron %1 carpetas con archivos no instalados</translation>
    </message>
    <message>
        <source>kept %1 entry outside the install</source>
        <translation>quedó %1 elemento fuera de la instalación</translation>
    </message>
    <message>
        <source>kept %1 entries outside the install</source>
        <translation>quedaron %1 elementos fuera de la instalación</translation>
    </message>
    <message>
        <source>skipped %1 record line too long to name a path</source>
        <translation>se omitió %1 línea del registro, demasiado larga</translation>
    </message>
    <message>
        <source>skipped %1 record lines too long to name a path</source>
        <translation>se omitieron %1 líneas del registro, demasiado largas</translation>
    </message>
    <message>
        <source> (see Details).</source>
        <translation> (ver Detalles).</translation>
    </message>
    <message>
        <source>Nothing to remove: %1 was already removed.</source>
        <translation>Nada que eliminar: %1 ya se había eliminado.</translation>
    </message>
    <message>
        <source>outside the install</source>
        <translation>fuera de la instalación</translation>
    </message>
    <message>
        <source>holds files that were not installed</source>
        <translation>contiene archivos no instalados</translation>
    </message>
    <message>
        <source>line too long</source>
        <translation>línea demasiado larga</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>no se puede eliminar %1: %2</translation>
    </message>
    <message>
        <source>%1 is no longer this uninstaller; it stays</source>
        <translation>%1 ya no es este desinstalador; el archivo se queda</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>cannot read the trailer of %1</source>
        <translation>no se puede leer el bloque final de %1</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>no se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>cannot read the length of %1</source>
        <translation>no se puede leer el tamaño de %1</translation>
    </message>
    <message>
        <source>%1 is %2 bytes long, shorter than its 80-byte trailer</source>
        <translation>%1 mide %2 bytes, menos que su bloque final de 80 bytes</translation>
    </message>
    <message>
        <source>the title field of the trailer of %1 is missing or damaged: %2</source>
        <translation>el campo del título en el bloque final de %1 falta o está dañado: %2</translation>
    </message>
    <message>
        <source>the folder field of the trailer of %1 is missing or damaged: %2</source>
        <translation>el campo de la carpeta en el bloque final de %1 falta o está dañado: %2</translation>
    </message>
    <message>
        <source>a scrambled text of %1 characters is longer than 32767</source>
        <translation>un texto cifrado de %1 caracteres supera los 32767</translation>
    </message>
    <message>
        <source>character %1 of %2 decodes to %3, outside 0 to 255</source>
        <translation>el carácter %1 de %2 da %3, fuera de 0 a 255</translation>
    </message>
</context>
<context>
    <name>tarnwick::DisplayGuard</name>
    <message>
        <source>cannot open the display &quot;%1&quot; (platform %2)</source>
        <translation>no se puede abrir la pantalla «%1» (plataforma %2)</translation>
    </message>
</context>
<context>
    <name>tarnwick::ErrorReport</name>
    <message>
        <source>Error %1: %2</source>
        <translation>Error %1: %2</translation>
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
        <translation> Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Details...</source>
        <translation>Detalles...</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>Desinstalar %1</translation>
    </message>
    <message>
        <source>Are you sure you want to fully remove %1 and all of it&apos;s components?</source>
        <translation>¿Seguro que quiere eliminar por completo %1 y todos sus componentes?</translation>
    </message>
    <message>
        <source>Not Removed</source>
        <translation>No eliminados</translation>
    </message>
    <message>
        <source>Not removed from %1:</source>
        <translation>No eliminados de %1:</translation>
    </message>
</context>
</TS>

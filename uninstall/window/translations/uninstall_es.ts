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
        <translation> El desinstalador y su registro se quedan: vuelva a ejecutarlo cuando se puedan eliminar.</translation>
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

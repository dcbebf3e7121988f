<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>RemovalRun</name>
    <message>
        <source>its path holds a NUL</source>
        <translation type="vanished">sein Pfad enthält ein NUL-Zeichen</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation type="vanished">es ist keine Datei</translation>
    </message>
    <message>
        <source>Could not remove %1 entry of %2 (see Details).</source>
        <translation type="vanished">%1 Eintrag von %2 wurde nicht entfernt (siehe Details).</translation>
    </message>
    <message>
        <source>Could not remove %1 entries of %2 (see Details).</source>
        <translation type="vanished">%1 Einträge von %2 wurden nicht entfernt (siehe Details).</translation>
    </message>
    <message>
        <source> Uninstall and its record stay: run it again once they can be removed.</source>
        <translation type="vanished"> Das Programm und seine Liste bleiben: Starten Sie es erneut, sobald sie sich entfernen lassen.</translation>
    </message>
    <message>
        <source>Nothing was removed: the install record of %1 cannot be read (%2). Uninstall stays.</source>
        <translation type="vanished">Nichts wurde entfernt: Die Installationsliste von %1 ist nicht lesbar (%2). Das Programm bleibt.</translation>
    </message>
    <message>
        <source>Nothing was removed: the install record of %1 lists no file or folder. Uninstall stays.</source>
        <translation type="vanished">Nichts wurde entfernt: Die Installationsliste von %1 nennt keine Datei und keinen Ordner. Das Programm bleibt.</translation>
    </message>
    <message>
        <source>Finished Removing %1.</source>
        <translation type="vanished">%1 wurde vollständig entfernt.</translation>
    </message>
    <message>
        <source>Now Removing All Files And Directories...</source>
        <translation type="vanished">Alle Dateien und Ordner werden entfernt...</translation>
    </message>
    <message>
        <source>Now Removing File %1...</source>
        <translation type="vanished">Datei %1 wird entfernt...</translation>
    </message>
    <message>
        <source>Now Removing Directory %1...</source>
        <translation type="vanished">Ordner %1 wird entfernt...</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="vanished">Fertig</translation>
    </message>
</context>
<context>
    <name>tarnwick::UninstallWindow</name>
    <message>
        <source>Uninstall</source>
        <translation type="vanished">Deinstallieren</translation>
    </message>
    <message>
        <source> Yes</source>
        <translation type="vanished"> Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation type="vanished">Nein</translation>
    </message>
    <message>
        <source>Details...</source>
        <translation type="vanished">Details...</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation type="vanished">%1 deinstallieren</translation>
    </message>
    <message>
        <source>Are you sure you want to fully remove %1 and all of it&apos;s components?</source>
        <translation type="vanished">Möchten Sie %1 mit allen Bestandteilen wirklich vollständig entfernen?</translation>
    </message>
    <message>
        <source>Not Removed</source>
        <translation type="vanished">Nicht entfernt</translation>
    </message>
    <message>
        <source>Not removed from %1:</source>
        <translation type="vanished">Nicht entfernt aus %1:</translation>
    </message>
</context>
</TS>

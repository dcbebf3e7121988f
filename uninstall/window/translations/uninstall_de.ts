<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>RemovalRun</name>
    <message>
        <source>its path holds a NUL</source>
        <translation>sein Pfad enthält ein NUL-Zeichen</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>es ist keine Datei</translation>
    </message>
    <message>
        <source>Could not remove %1 entry of %2 (see Details).</source>
        <translation>%1 Eintrag von %2 wurde nicht entfernt (siehe Details).</translation>
    </message>
    <message>
        <source>Could not remove %1 entries of %2 (see Details).</source>
        <translation>%1 Einträge von %2 wurden nicht entfernt (siehe Details).</translation>
    </message>
    <message>
        <source> Uninstall and its record stay: run it again once they can be removed.</source>
        <translation> Das Programm und seine Liste bleiben: Starten Sie es erneut, sobald sich die Einträge entfernen lassen.</translation>
    </message>
    <message>
        <source>Nothing was removed: the install record of %1 cannot be read (%2). Uninstall stays.</source>
        <translation>Nichts wurde entfernt: Die Installationsliste von %1 ist nicht lesbar (%2). Das Deinstallationsprogramm bleibt.</translation>
    </message>
    <message>
        <source>Nothing was removed: the install record of %1 lists no file or folder. Uninstall stays.</source>
        <translation>Nichts wurde entfernt: Die Installationsliste von %1 nennt keine Datei und keinen Ordner. Das Deinstallationsprogramm bleibt.</translation>
    </message>
    <message>
        <source>Finished Removing %1.</source>
        <translation>%1 wurde vollständig entfernt.</translation>
    </message>
    <message>
        <source>Now Removing All Files And Directories...</source>
        <translation>Alle Dateien und Ordner werden entfernt...</translation>
    </message>
    <message>
        <source>Now Removing File %1...</source>
        <translation>Datei %1 wird entfernt...</translation>
    </message>
    <message>
        <source>Now Removing Directory %1...</source>
        <translation>Ordner %1 wird entfernt...</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>tarnwick::UninstallWindow</name>
    <message>
        <source>Uninstall</source>
        <translation>Deinstallieren</translation>
    </message>
    <message>
        <source> Yes</source>
        <translation> Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Details...</source>
        <translation>Details...</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>%1 deinstallieren</translation>
    </message>
    <message>
        <source>Are you sure you want to fully remove %1 and all of it&apos;s components?</source>
        <translation>Möchten Sie %1 mit allen Bestandteilen wirklich vollständig entfernen?</translation>
    </message>
    <message>
        <source>Not Removed</source>
        <translation>Nicht entfernt</translation>
    </message>
    <message>
        <source>Not removed from %1:</source>
        <translation>Nicht entfernt aus %1:</translation>
    </message>
</context>
</TS>

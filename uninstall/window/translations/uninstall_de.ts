<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>RemovalRun</name>
    <message>
        <source>its path holds a NUL</source>
        <translation>ihr Pfad enthält ein NUL-Zeichen</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>sie ist keine Datei</translation>
    </message>
    <message>
        <source>Could not remove %1 entry of %2 (see Details).</source>
        <translation>%1 Eintrag von %2 nicht entfernt (siehe Details).</translation>
    </message>
    <message>
        <source>Could not remove %1 entries of %2 (see Details).</source>
        <translation>%1 Einträge von %2 nicht entfernt (siehe Details).</translation>
    </message>
    <message>
        <source> Uninstall and its record stay: run it again once they can be removed.</source>
        <translation> Programm und Liste bleiben: Starten Sie es erneut, sobald sich alles entfernen lässt.</translation>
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
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>sie ist größer als %1 MiB</translation>
    </message>
    <message>
        <source>kept %1 folder that holds files that were not installed</source>
        <translation>%1 Ordner mit nicht installierten Dateien behalten</translation>
    </message>
    <message>
        <source>kept %1 folders that hold files that were not installed</source>
        <translation>%1 Ordner mit nicht installierten Dateien behalten</translation>
    </message>
    <message>
        <source>kept %1 entry outside the install</source>
        <translation>%1 Eintrag außerhalb der Installation blieb</translation>
    </message>
    <message>
        <source>kept %1 entries outside the install</source>
        <translation>%1 Einträge außerhalb der Installation blieben</translation>
    </message>
    <message>
        <source>skipped %1 record line too long to name a path</source>
        <translation>%1 Zeile der Liste übersprungen, zu lang für einen Pfad</translation>
    </message>
    <message>
        <source>skipped %1 record lines too long to name a path</source>
        <translation>%1 Zeilen der Liste übersprungen, zu lang für einen Pfad</translation>
    </message>
    <message>
        <source> (see Details).</source>
        <translation> (siehe Details).</translation>
    </message>
    <message>
        <source>Nothing to remove: %1 was already removed.</source>
        <translation>Nichts zu entfernen: %1 wurde bereits entfernt.</translation>
    </message>
    <message>
        <source>outside the install</source>
        <translation>außerhalb der Installation</translation>
    </message>
    <message>
        <source>holds files that were not installed</source>
        <translation>enthält nicht installierte Dateien</translation>
    </message>
    <message>
        <source>line too long</source>
        <translation>Zeile zu lang</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>%1 lässt sich nicht entfernen: %2</translation>
    </message>
    <message>
        <source>%1 is no longer this uninstaller; it stays</source>
        <translation>%1 ist nicht mehr dieses Deinstallationsprogramm; die Datei bleibt</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>cannot read the trailer of %1</source>
        <translation>der Anhang von %1 ist nicht lesbar</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>cannot read the length of %1</source>
        <translation>die Länge von %1 ist nicht lesbar</translation>
    </message>
    <message>
        <source>%1 is %2 bytes long, shorter than its 80-byte trailer</source>
        <translation>%1 ist %2 Byte lang, kürzer als sein 80 Byte langer Anhang</translation>
    </message>
    <message>
        <source>the title field of the trailer of %1 is missing or damaged: %2</source>
        <translation>das Titelfeld im Anhang von %1 fehlt oder ist beschädigt: %2</translation>
    </message>
    <message>
        <source>the folder field of the trailer of %1 is missing or damaged: %2</source>
        <translation>das Ordnerfeld im Anhang von %1 fehlt oder ist beschädigt: %2</translation>
    </message>
    <message>
        <source>a scrambled text of %1 characters is longer than 32767</source>
        <translation>ein verschlüsselter Text mit %1 Zeichen ist länger als 32767</translation>
    </message>
    <message>
        <source>character %1 of %2 decodes to %3, outside 0 to 255</source>
        <translation>Zeichen %1 von %2 ergibt %3, außerhalb von 0 bis 255</translation>
    </message>
</context>
<context>
    <name>tarnwick::DisplayGuard</name>
    <message>
        <source>cannot open the display &quot;%1&quot; (platform %2)</source>
        <translation>kann die Anzeige „%1“ nicht öffnen (Plattform %2)</translation>
    </message>
</context>
<context>
    <name>tarnwick::ErrorReport</name>
    <message>
        <source>Error %1: %2</source>
        <translation>Fehler %1: %2</translation>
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

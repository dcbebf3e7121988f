<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>RemovalRun</name>
    <message>
        <source>its path holds a NUL</source>
        <translation>son chemin contient un caractère NUL</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ce n’est pas un fichier</translation>
    </message>
    <message>
        <source>Could not remove %1 entry of %2 (see Details).</source>
        <translation>Impossible de supprimer %1 élément de %2 (voir Détails).</translation>
    </message>
    <message>
        <source>Could not remove %1 entries of %2 (see Details).</source>
        <translation>Impossible de supprimer %1 éléments de %2 (voir Détails).</translation>
    </message>
    <message>
        <source> Uninstall and its record stay: run it again once they can be removed.</source>
        <translation> Le désinstalleur et sa liste restent : relancez-le quand ils pourront être supprimés.</translation>
    </message>
    <message>
        <source>Nothing was removed: the install record of %1 cannot be read (%2). Uninstall stays.</source>
        <translation>Rien n’a été supprimé : la liste d’installation de %1 est illisible (%2). Le désinstalleur reste.</translation>
    </message>
    <message>
        <source>Nothing was removed: the install record of %1 lists no file or folder. Uninstall stays.</source>
        <translation>Rien n’a été supprimé : la liste d’installation de %1 ne contient aucun fichier ni dossier. Le désinstalleur reste.</translation>
    </message>
    <message>
        <source>Finished Removing %1.</source>
        <translation>Suppression de %1 terminée.</translation>
    </message>
    <message>
        <source>Now Removing All Files And Directories...</source>
        <translation>Suppression de tous les fichiers et dossiers...</translation>
    </message>
    <message>
        <source>Now Removing File %1...</source>
        <translation>Suppression du fichier %1...</translation>
    </message>
    <message>
        <source>Now Removing Directory %1...</source>
        <translation>Suppression du dossier %1...</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>elle dépasse %1 Mio</translation>
    </message>
    <message>
        <source>kept %1 folder that holds files that were not installed</source>
        <translation>%1 dossier conservé car il contient des fichiers non installés</translation>
    </message>
    <message>
        <source>kept %1 folders that hold files that were not installed</source>
        <translation>%1 dossiers conservés car ils contiennent des fichiers non installés</translation>
    </message>
    <message>
        <source>kept %1 entry outside the install</source>
        <translation>%1 élément conservé hors de l’installation</translation>
    </message>
    <message>
        <source>kept %1 entries outside the install</source>
        <translation>%1 éléments conservés hors de l’installation</translation>
    </message>
    <message>
        <source>skipped %1 record line too long to name a path</source>
        <translation>%1 ligne de la liste ignorée, trop longue pour un chemin</translation>
    </message>
    <message>
        <source>skipped %1 record lines too long to name a path</source>
        <translation>%1 lignes de la liste ignorées, trop longues pour un chemin</translation>
    </message>
    <message>
        <source> (see Details).</source>
        <translation> (voir Détails).</translation>
    </message>
    <message>
        <source>Nothing to remove: %1 was already removed.</source>
        <translation>Rien à supprimer : %1 a déjà été supprimé.</translation>
    </message>
    <message>
        <source>outside the install</source>
        <translation>hors de l’installation</translation>
    </message>
    <message>
        <source>holds files that were not installed</source>
        <translation>contient des fichiers non installés</translation>
    </message>
    <message>
        <source>line too long</source>
        <translation>ligne trop longue</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>impossible de supprimer %1 : %2</translation>
    </message>
    <message>
        <source>%1 is no longer this uninstaller; it stays</source>
        <translation>%1 n’est plus ce désinstalleur ; le fichier reste</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>cannot read the trailer of %1</source>
        <translation>impossible de lire le bloc final de %1</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossible d’ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>cannot read the length of %1</source>
        <translation>impossible de lire la taille de %1</translation>
    </message>
    <message>
        <source>%1 is %2 bytes long, shorter than its 80-byte trailer</source>
        <translation>%1 fait %2 octets, moins que son bloc final de 80 octets</translation>
    </message>
    <message>
        <source>the title field of the trailer of %1 is missing or damaged: %2</source>
        <translation>le champ du titre dans le bloc final de %1 manque ou est endommagé : %2</translation>
    </message>
    <message>
        <source>the folder field of the trailer of %1 is missing or damaged: %2</source>
        <translation>le champ du dossier dans le bloc final de %1 manque ou est endommagé : %2</translation>
    </message>
    <message>
        <source>a scrambled text of %1 characters is longer than 32767</source>
        <translation>un texte brouillé de %1 caractères dépasse 32767</translation>
    </message>
    <message>
        <source>character %1 of %2 decodes to %3, outside 0 to 255</source>
        <translation>le caractère %1 sur %2 donne %3, hors de 0 à 255</translation>
    </message>
</context>
<context>
    <name>tarnwick::DisplayGuard</name>
    <message>
        <source>cannot open the display &quot;%1&quot; (platform %2)</source>
        <translation>impossible d’ouvrir l’affichage « %1 » (plateforme %2)</translation>
    </message>
</context>
<context>
    <name>tarnwick::ErrorReport</name>
    <message>
        <source>Error %1: %2</source>
        <translation>Erreur %1 : %2</translation>
    </message>
</context>
<context>
    <name>tarnwick::UninstallWindow</name>
    <message>
        <source>Uninstall</source>
        <translation>Désinstallation</translation>
    </message>
    <message>
        <source> Yes</source>
        <translation> Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Details...</source>
        <translation>Détails...</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>Désinstaller %1</translation>
    </message>
    <message>
        <source>Are you sure you want to fully remove %1 and all of it&apos;s components?</source>
        <translation>Voulez-vous vraiment supprimer entièrement %1 et tous ses composants ?</translation>
    </message>
    <message>
        <source>Not Removed</source>
        <translation>Non supprimés</translation>
    </message>
    <message>
        <source>Not removed from %1:</source>
        <translation>Non supprimés de %1 :</translation>
    </message>
</context>
</TS>

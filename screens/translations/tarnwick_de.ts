<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>tarnwick::AdvertWindow</name>
    <message>
        <source>Close Window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>WebSite</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>No Association Found for HTTP Addresses. </source>
        <translation>Kein Programm für HTTP-Adressen gefunden. </translation>
    </message>
    <message>
        <source>A Web Browser Should be Installed or Reinstalled.</source>
        <translation>Bitte installieren Sie einen Webbrowser oder installieren Sie ihn neu.</translation>
    </message>
    <message>
        <source>The &apos;%1&apos; File or Path was Not Found.</source>
        <translation>Die Datei oder der Pfad „%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>An error occurred attempting to open &apos;%1&apos; (ShellExecute code %2).</source>
        <translation>Beim Öffnen von „%1“ ist ein Fehler aufgetreten (ShellExecute-Code %2).</translation>
    </message>
</context>
<context>
    <name>tarnwick::CommandsWindow</name>
    <message>
        <source>Esc: Exit Game</source>
        <translation>Esc: Spiel beenden</translation>
    </message>
    <message>
        <source>F1: Toggle Background</source>
        <translation>F1: Hintergrund ein/aus</translation>
    </message>
    <message>
        <source>F2: Toggle Command List</source>
        <translation>F2: Befehlsliste ein/aus</translation>
    </message>
    <message>
        <source>Player 1:</source>
        <translation>Spieler 1:</translation>
    </message>
    <message>
        <source>  Move Up: Up Arrow</source>
        <translation>  Nach oben: Pfeil hoch</translation>
    </message>
    <message>
        <source>  Move Down: Down Arrow</source>
        <translation>  Nach unten: Pfeil runter</translation>
    </message>
    <message>
        <source>  Move Left: Left Arrow</source>
        <translation>  Nach links: Pfeil links</translation>
    </message>
    <message>
        <source>  Move Right: Right Arrow</source>
        <translation>  Nach rechts: Pfeil rechts</translation>
    </message>
    <message>
        <source>  Shoot: 0</source>
        <translation>  Schießen: 0</translation>
    </message>
    <message>
        <source>Player 2:</source>
        <translation>Spieler 2:</translation>
    </message>
    <message>
        <source>  Move Up: W</source>
        <translation>  Nach oben: W</translation>
    </message>
    <message>
        <source>  Move Down: S</source>
        <translation>  Nach unten: S</translation>
    </message>
    <message>
        <source>  Move Left: A</source>
        <translation>  Nach links: A</translation>
    </message>
    <message>
        <source>  Move Right:  D </source>
        <translation>  Nach rechts:  D </translation>
    </message>
    <message>
        <source>  Shoot: 1</source>
        <translation>  Schießen: 1</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
</context>
<context>
    <name>tarnwick::GameHost</name>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Index außerhalb des gültigen Bereichs</translation>
    </message>
</context>
<context>
    <name>tarnwick::GuestLink</name>
    <message>
        <source>Player 1 (the host at %1)</source>
        <translation>Spieler 1 (Host unter %1)</translation>
    </message>
    <message>
        <source>Joining the host at %1...</source>
        <translation>Verbinde mit dem Host unter %1...</translation>
    </message>
    <message>
        <source>Waiting for Player 1 to start the match...</source>
        <translation>Warte, bis Spieler 1 das Spiel startet...</translation>
    </message>
    <message>
        <source>Joined: type your name, then Next.</source>
        <translation>Verbunden: Namen eingeben, dann Weiter.</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Spieler 1</translation>
    </message>
</context>
<context>
    <name>tarnwick::HostLink</name>
    <message>
        <source>Player 2</source>
        <translation>Spieler 2</translation>
    </message>
    <message>
        <source>%1 is ready.</source>
        <translation>%1 ist bereit.</translation>
    </message>
    <message>
        <source>Player 2 has joined, waiting for a name...</source>
        <translation>Spieler 2 ist da, warte auf seinen Namen...</translation>
    </message>
</context>
<context>
    <name>tarnwick::IntroScreen</name>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>tarnwick::JoinWindow</name>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Join a Network Game</source>
        <translation>Einem Netzwerkspiel beitreten</translation>
    </message>
    <message>
        <source>&amp;Games on this network:</source>
        <translation>&amp;Spiele in diesem Netzwerk:</translation>
    </message>
    <message>
        <source>Host&apos;s &amp;name or address:</source>
        <translation>&amp;Name oder Adresse des Hosts:</translation>
    </message>
    <message>
        <source>box.lan or 192.168.1.20:5000</source>
        <translation>rechner.lan oder 192.168.1.20:5000</translation>
    </message>
    <message>
        <source>Looking for games on this network...</source>
        <translation>Suche Spiele in diesem Netzwerk...</translation>
    </message>
    <message>
        <source>This computer is on no network to look on; type the host&apos;s address.</source>
        <translation>Dieser Computer ist in keinem Netzwerk, in dem sich suchen ließe; gib die Adresse des Hosts ein.</translation>
    </message>
    <message>
        <source> (network version %1; this game speaks %2)</source>
        <translation> (Netzwerkversion %1; dieses Spiel spricht %2)</translation>
    </message>
    <message>
        <source>Found 1 game.</source>
        <translation>1 Spiel gefunden.</translation>
    </message>
    <message>
        <source>Found %1 games.</source>
        <translation>%1 Spiele gefunden.</translation>
    </message>
    <message>
        <source>Pick a game above, or type the host&apos;s name or address.</source>
        <translation>Wähle oben ein Spiel oder gib Name oder Adresse des Hosts ein.</translation>
    </message>
</context>
<context>
    <name>tarnwick::LoadingScreen</name>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
</context>
<context>
    <name>tarnwick::OverScreen</name>
    <message>
        <source>Game Over!  The Winner Was...</source>
        <translation>Spiel vorbei!  Gewonnen hat...</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Exit Game</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>It Was A Tie!</source>
        <translation>Unentschieden!</translation>
    </message>
    <message>
        <source>Fair Game</source>
        <translation>Faires Spiel</translation>
    </message>
</context>
<context>
    <name>tarnwick::PlayScreen</name>
    <message>
        <source>Player 1&apos;s health</source>
        <translation>Lebensenergie von Spieler 1</translation>
    </message>
    <message>
        <source>Player 2&apos;s health</source>
        <translation>Lebensenergie von Spieler 2</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Spieler 2</translation>
    </message>
</context>
<context>
    <name>tarnwick::Product</name>
    <message>
        <source>  -  two tanks, one keyboard</source>
        <translation>  -  zwei Panzer, eine Tastatur</translation>
    </message>
</context>
<context>
    <name>tarnwick::SetupScreen</name>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Mensch</translation>
    </message>
    <message>
        <source>Player %1:</source>
        <translation>Spieler %1:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Players Name:</source>
        <translation>Spielername:</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
</context>
<context>
    <name>tarnwick::net::Reach</name>
    <message>
        <source>Waiting for Player 2 to join on port %1...</source>
        <translation>Warte auf Spieler 2 an Port %1...</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>Waiting for Player 2 at %1, port %2; from the internet at %3...</source>
        <translation>Warte auf Spieler 2 unter %1, Port %2; aus dem Internet unter %3...</translation>
    </message>
    <message>
        <source>Waiting for Player 2 at %1, port %2...</source>
        <translation>Warte auf Spieler 2 unter %1, Port %2...</translation>
    </message>
</context>
<context>
    <name>tarnwick::net::Session</name>
    <message>
        <source>%1 left the game.</source>
        <translation>%1 hat das Spiel verlassen.</translation>
    </message>
    <message>
        <source>%1 left the game: nothing was heard from it for %2 seconds.</source>
        <translation>%1 hat das Spiel verlassen: %2 Sekunden lang kam nichts mehr an.</translation>
    </message>
    <message>
        <source>%1 left the game: it sent a message that could not be read (%2).</source>
        <translation>%1 hat das Spiel verlassen: Eine Nachricht war nicht lesbar (%2).</translation>
    </message>
    <message>
        <source>%1 could not be reached%2.</source>
        <translation>%1 war nicht erreichbar%2.</translation>
    </message>
    <message>
        <source>no answer for %1 seconds</source>
        <translation>seit %1 Sekunden keine Antwort</translation>
    </message>
    <message>
        <source>A second player with network version %1 was refused: this game speaks version %2.</source>
        <translation>Ein zweiter Spieler mit der Netzwerkversion %1 wurde abgewiesen: Dieses Spiel spricht Version %2.</translation>
    </message>
    <message>
        <source>The second player speaks network version %1, this game speaks version %2.</source>
        <translation>Der zweite Spieler spricht die Netzwerkversion %1, dieses Spiel die Version %2.</translation>
    </message>
</context>
</TS>

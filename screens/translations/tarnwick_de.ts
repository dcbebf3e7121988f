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
    <name>tarnwick::DisplayGuard</name>
    <message>
        <source>cannot open a display: DISPLAY is not set</source>
        <translation>kann keine Anzeige öffnen: DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;</source>
        <translation>kann die X-Anzeige „%1“ nicht öffnen</translation>
    </message>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot;</source>
        <translation>kann die Wayland-Anzeige „%1“ nicht öffnen</translation>
    </message>
    <message>
        <source>cannot open a display: no display platform &quot;%1&quot; could be started</source>
        <translation>kann keine Anzeige öffnen: die Anzeigeplattform „%1“ ließ sich nicht starten</translation>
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
    <name>tarnwick::GamePads</name>
    <message>
        <source>game pads are off: %1</source>
        <translation>Gamepads sind aus: %1</translation>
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
    <name>tarnwick::SoundOutput</name>
    <message>
        <source>no sound: %1</source>
        <translation>kein Ton: %1</translation>
    </message>
</context>
<context>
    <name>tarnwick::net::CommandLine</name>
    <message>
        <source>%1: &quot;%2&quot; is not a port (1 to 65535)</source>
        <translation>%1: „%2“ ist kein Port (1 bis 65535)</translation>
    </message>
    <message>
        <source>%1: the IPv6 address has no closing &apos;]&apos;</source>
        <translation>%1: „]“ fehlt nach der IPv6-Adresse</translation>
    </message>
    <message>
        <source>%1: expected &apos;:PORT&apos; after &apos;]&apos;</source>
        <translation>%1: nach „]“ sollte „:PORT“ folgen</translation>
    </message>
    <message>
        <source>%1: the port is missing after &apos;:&apos;</source>
        <translation>%1: nach „:“ fehlt der Port</translation>
    </message>
    <message>
        <source>%1: only an IPv6 address goes in brackets</source>
        <translation>%1: nur eine IPv6-Adresse steht in eckigen Klammern</translation>
    </message>
    <message>
        <source>%1: the host is missing</source>
        <translation>%1: der Host fehlt</translation>
    </message>
    <message>
        <source>only one of --host and --join may be given, once</source>
        <translation>nur eine der Optionen --host und --join ist erlaubt, und nur einmal</translation>
    </message>
    <message>
        <source>--join needs the host to join: --join HOST[:PORT]</source>
        <translation>--join braucht den Host, dem beigetreten wird: --join HOST[:PORT]</translation>
    </message>
    <message>
        <source>unknown argument &quot;%1&quot; (see --help)</source>
        <translation>unbekanntes Argument „%1“ (siehe --help)</translation>
    </message>
    <message>
        <source>--no-upnp goes with --host</source>
        <translation>--no-upnp gehört zu --host</translation>
    </message>
    <message>
        <source>Usage: %1 [--host [PORT] [--no-upnp] | --join [HOST[:PORT]]] [QT OPTIONS]
       %1 --help | --version

Without arguments both players share this computer&apos;s keyboard.

  --host [PORT]      play Player 1 here and wait for Player 2 on another computer,
                     on UDP port PORT (default %2); the local network&apos;s
                     router is asked (UPnP) to forward the port from the internet
  --no-upnp          with --host: do not ask the router
  --join [HOST[:PORT]]
                     play Player 2 in the match that HOST hosts; HOST is a name or
                     an IPv4 address (an IPv6 address is written in brackets,
                     [::1]:%2, but refused: ENet speaks IPv4 only); without
                     HOST a window lists the games found on the local network
  -h, --help         show this text
  -v, --version      show the game&apos;s version

Qt&apos;s own options (-platform NAME, -style NAME, -display DISPLAY, ...) go to Qt.
</source>
        <translation>Aufruf: %1 [--host [PORT] [--no-upnp] | --join [HOST[:PORT]]] [QT-OPTIONEN]
        %1 --help | --version

Ohne Argumente teilen sich beide Spieler die Tastatur dieses Computers.

  --host [PORT]      hier Spieler 1 spielen und auf Spieler 2 an einem anderen
                     Computer warten, an UDP-Port PORT (Vorgabe %2); der Router
                     des lokalen Netzwerks wird gebeten (UPnP), den Port aus dem
                     Internet weiterzuleiten
  --no-upnp          mit --host: den Router nicht darum bitten
  --join [HOST[:PORT]]
                     Spieler 2 in der Partie spielen, die HOST ausrichtet; HOST ist
                     ein Name oder eine IPv4-Adresse (eine IPv6-Adresse steht in
                     eckigen Klammern, [::1]:%2, wird aber abgelehnt: ENet spricht
                     nur IPv4); ohne HOST listet ein Fenster die im lokalen
                     Netzwerk gefundenen Spiele auf
  -h, --help         diesen Text zeigen
  -v, --version      die Version des Spiels zeigen

Qts eigene Optionen (-platform NAME, -style NAME, -display DISPLAY, ...) gehen an Qt.
</translation>
    </message>
</context>
<context>
    <name>tarnwick::net::Endpoint</name>
    <message>
        <source>the network library could not start</source>
        <translation>die Netzwerkbibliothek ließ sich nicht starten</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no IPv4 address</source>
        <translation>„%1“ ist keine IPv4-Adresse</translation>
    </message>
    <message>
        <source>the port is in use (is another game hosting there?)</source>
        <translation>der Port ist belegt (hostet dort schon ein anderes Spiel?)</translation>
    </message>
    <message>
        <source>cannot host on UDP port %1: %2</source>
        <translation>kann nicht an UDP-Port %1 hosten: %2</translation>
    </message>
    <message>
        <source>cannot join %1: network play speaks IPv4 only; give the host&apos;s IPv4 address or name</source>
        <translation>kann %1 nicht beitreten: Netzwerkspiele sprechen nur IPv4; gib die IPv4-Adresse oder den Namen des Hosts an</translation>
    </message>
    <message>
        <source>cannot join &quot;%1&quot;: the name does not resolve to an IPv4 address</source>
        <translation>kann „%1“ nicht beitreten: der Name ergibt keine IPv4-Adresse</translation>
    </message>
    <message>
        <source>cannot open a network socket: %1</source>
        <translation>kann keinen Netzwerk-Socket öffnen: %1</translation>
    </message>
    <message>
        <source>cannot start a connection to &quot;%1&quot;</source>
        <translation>kann keine Verbindung zu „%1“ beginnen</translation>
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
    <message>
        <source>the router forwards no port (%1); hosting goes on, and players on the internet can join once UDP port %2 is forwarded to this computer by hand</source>
        <translation>der Router leitet keinen Port weiter (%1); das Hosten geht weiter, und Spieler aus dem Internet können beitreten, sobald UDP-Port %2 von Hand an diesen Computer weitergeleitet ist</translation>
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

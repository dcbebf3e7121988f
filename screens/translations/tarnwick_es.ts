<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>tarnwick::AdvertWindow</name>
    <message>
        <source>Close Window</source>
        <translation>Cerrar ventana</translation>
    </message>
    <message>
        <source>WebSite</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Opiniones</translation>
    </message>
    <message>
        <source>No Association Found for HTTP Addresses. </source>
        <translation>No se encontró ningún programa para direcciones HTTP. </translation>
    </message>
    <message>
        <source>A Web Browser Should be Installed or Reinstalled.</source>
        <translation>Instale o reinstale un navegador web.</translation>
    </message>
    <message>
        <source>The &apos;%1&apos; File or Path was Not Found.</source>
        <translation>No se encontró el archivo o la ruta «%1».</translation>
    </message>
    <message>
        <source>An error occurred attempting to open &apos;%1&apos; (ShellExecute code %2).</source>
        <translation>Se produjo un error al intentar abrir «%1» (código de ShellExecute %2).</translation>
    </message>
</context>
<context>
    <name>tarnwick::CommandsWindow</name>
    <message>
        <source>Esc: Exit Game</source>
        <translation>Esc: salir del juego</translation>
    </message>
    <message>
        <source>F1: Toggle Background</source>
        <translation>F1: mostrar/ocultar fondo</translation>
    </message>
    <message>
        <source>F2: Toggle Command List</source>
        <translation>F2: mostrar/ocultar lista</translation>
    </message>
    <message>
        <source>Player 1:</source>
        <translation>Jugador 1:</translation>
    </message>
    <message>
        <source>  Move Up: Up Arrow</source>
        <translation>  Arriba: flecha arriba</translation>
    </message>
    <message>
        <source>  Move Down: Down Arrow</source>
        <translation>  Abajo: flecha abajo</translation>
    </message>
    <message>
        <source>  Move Left: Left Arrow</source>
        <translation>  Izquierda: flecha izquierda</translation>
    </message>
    <message>
        <source>  Move Right: Right Arrow</source>
        <translation>  Derecha: flecha derecha</translation>
    </message>
    <message>
        <source>  Shoot: 0</source>
        <translation>  Disparar: 0</translation>
    </message>
    <message>
        <source>Player 2:</source>
        <translation>Jugador 2:</translation>
    </message>
    <message>
        <source>  Move Up: W</source>
        <translation>  Arriba: W</translation>
    </message>
    <message>
        <source>  Move Down: S</source>
        <translation>  Abajo: S</translation>
    </message>
    <message>
        <source>  Move Left: A</source>
        <translation>  Izquierda: A</translation>
    </message>
    <message>
        <source>  Move Right:  D </source>
        <translation>  Derecha:  D </translation>
    </message>
    <message>
        <source>  Shoot: 1</source>
        <translation>  Disparar: 1</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Controles</translation>
    </message>
</context>
<context>
    <name>tarnwick::DisplayGuard</name>
    <message>
        <source>cannot open a display: DISPLAY is not set</source>
        <translation>no se puede abrir una pantalla: DISPLAY no está definida</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;</source>
        <translation>no se puede abrir la pantalla X «%1»</translation>
    </message>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot;</source>
        <translation>no se puede abrir la pantalla Wayland «%1»</translation>
    </message>
    <message>
        <source>cannot open a display: no display platform &quot;%1&quot; could be started</source>
        <translation>no se puede abrir una pantalla: no se pudo iniciar la plataforma de pantalla «%1»</translation>
    </message>
</context>
<context>
    <name>tarnwick::GameHost</name>
    <message>
        <source>Overflow</source>
        <translation>Desbordamiento</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Índice fuera de rango</translation>
    </message>
</context>
<context>
    <name>tarnwick::GamePads</name>
    <message>
        <source>game pads are off: %1</source>
        <translation>los mandos están desactivados: %1</translation>
    </message>
</context>
<context>
    <name>tarnwick::GuestLink</name>
    <message>
        <source>Player 1 (the host at %1)</source>
        <translation>Jugador 1 (el anfitrión en %1)</translation>
    </message>
    <message>
        <source>Joining the host at %1...</source>
        <translation>Conectando con el anfitrión en %1...</translation>
    </message>
    <message>
        <source>Waiting for Player 1 to start the match...</source>
        <translation>Esperando a que el jugador 1 empiece...</translation>
    </message>
    <message>
        <source>Joined: type your name, then Next.</source>
        <translation>Conectado: pon tu nombre y pulsa Siguiente.</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Jugador 1</translation>
    </message>
</context>
<context>
    <name>tarnwick::HostLink</name>
    <message>
        <source>Player 2</source>
        <translation>Jugador 2</translation>
    </message>
    <message>
        <source>%1 is ready.</source>
        <translation>%1 está listo.</translation>
    </message>
    <message>
        <source>Player 2 has joined, waiting for a name...</source>
        <translation>Ha entrado el jugador 2, falta su nombre...</translation>
    </message>
</context>
<context>
    <name>tarnwick::IntroScreen</name>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>tarnwick::JoinWindow</name>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Join a Network Game</source>
        <translation>Unirse a una partida en red</translation>
    </message>
    <message>
        <source>&amp;Games on this network:</source>
        <translation>&amp;Partidas en esta red:</translation>
    </message>
    <message>
        <source>Host&apos;s &amp;name or address:</source>
        <translation>&amp;Nombre o dirección del anfitrión:</translation>
    </message>
    <message>
        <source>box.lan or 192.168.1.20:5000</source>
        <translation>equipo.lan o 192.168.1.20:5000</translation>
    </message>
    <message>
        <source>Looking for games on this network...</source>
        <translation>Buscando partidas en esta red...</translation>
    </message>
    <message>
        <source>This computer is on no network to look on; type the host&apos;s address.</source>
        <translation>Este ordenador no está en ninguna red donde buscar; escribe la dirección del anfitrión.</translation>
    </message>
    <message>
        <source> (network version %1; this game speaks %2)</source>
        <translation> (versión de red %1; este juego usa la %2)</translation>
    </message>
    <message>
        <source>Found 1 game.</source>
        <translation>Se encontró 1 partida.</translation>
    </message>
    <message>
        <source>Found %1 games.</source>
        <translation>Se encontraron %1 partidas.</translation>
    </message>
    <message>
        <source>Pick a game above, or type the host&apos;s name or address.</source>
        <translation>Elige una partida arriba o escribe el nombre o la dirección del anfitrión.</translation>
    </message>
</context>
<context>
    <name>tarnwick::LoadingScreen</name>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
</context>
<context>
    <name>tarnwick::OverScreen</name>
    <message>
        <source>Game Over!  The Winner Was...</source>
        <translation>¡Fin de la partida!  El ganador es...</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Jugador 1</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Exit Game</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>It Was A Tie!</source>
        <translation>¡Empate!</translation>
    </message>
    <message>
        <source>Fair Game</source>
        <translation>Bien jugado</translation>
    </message>
</context>
<context>
    <name>tarnwick::PlayScreen</name>
    <message>
        <source>Player 1&apos;s health</source>
        <translation>Salud del jugador 1</translation>
    </message>
    <message>
        <source>Player 2&apos;s health</source>
        <translation>Salud del jugador 2</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Jugador 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Jugador 2</translation>
    </message>
</context>
<context>
    <name>tarnwick::Product</name>
    <message>
        <source>  -  two tanks, one keyboard</source>
        <translation>  -  dos tanques, un teclado</translation>
    </message>
</context>
<context>
    <name>tarnwick::SetupScreen</name>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Humano</translation>
    </message>
    <message>
        <source>Player %1:</source>
        <translation>Jugador %1:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>Players Name:</source>
        <translation>Nombre del jugador:</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
    </message>
</context>
<context>
    <name>tarnwick::SoundOutput</name>
    <message>
        <source>no sound: %1</source>
        <translation>sin sonido: %1</translation>
    </message>
</context>
<context>
    <name>tarnwick::net::CommandLine</name>
    <message>
        <source>%1: &quot;%2&quot; is not a port (1 to 65535)</source>
        <translation>%1: «%2» no es un puerto (de 1 a 65535)</translation>
    </message>
    <message>
        <source>%1: the IPv6 address has no closing &apos;]&apos;</source>
        <translation>%1: falta «]» tras la dirección IPv6</translation>
    </message>
    <message>
        <source>%1: expected &apos;:PORT&apos; after &apos;]&apos;</source>
        <translation>%1: se esperaba «:PORT» tras «]»</translation>
    </message>
    <message>
        <source>%1: the port is missing after &apos;:&apos;</source>
        <translation>%1: falta el puerto después de «:»</translation>
    </message>
    <message>
        <source>%1: only an IPv6 address goes in brackets</source>
        <translation>%1: solo una dirección IPv6 va entre corchetes</translation>
    </message>
    <message>
        <source>%1: the host is missing</source>
        <translation>%1: falta el anfitrión</translation>
    </message>
    <message>
        <source>only one of --host and --join may be given, once</source>
        <translation>solo se puede indicar una de --host y --join, y una sola vez</translation>
    </message>
    <message>
        <source>--join needs the host to join: --join HOST[:PORT]</source>
        <translation>--join necesita el anfitrión al que unirse: --join HOST[:PORT]</translation>
    </message>
    <message>
        <source>unknown argument &quot;%1&quot; (see --help)</source>
        <translation>argumento desconocido «%1» (consulta --help)</translation>
    </message>
    <message>
        <source>--no-upnp goes with --host</source>
        <translation>--no-upnp va con --host</translation>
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
        <translation>Uso: %1 [--host [PORT] [--no-upnp] | --join [HOST[:PORT]]] [OPCIONES DE QT]
     %1 --help | --version

Sin argumentos, los dos jugadores comparten el teclado de este ordenador.

  --host [PORT]      jugar aquí como jugador 1 y esperar al jugador 2 en otro
                     ordenador, en el puerto UDP PORT (por defecto %2); se pide
                     al router de la red local (UPnP) que redirija el puerto
                     desde internet
  --no-upnp          con --host: no pedírselo al router
  --join [HOST[:PORT]]
                     jugar como jugador 2 en la partida que aloja HOST; HOST es
                     un nombre o una dirección IPv4 (una dirección IPv6 se
                     escribe entre corchetes, [::1]:%2, pero se rechaza: ENet
                     solo habla IPv4); sin HOST, una ventana muestra las
                     partidas encontradas en la red local
  -h, --help         mostrar este texto
  -v, --version      mostrar la versión del juego

Las opciones propias de Qt (-platform NOMBRE, -style NOMBRE, -display PANTALLA,
...) van a Qt.
</translation>
    </message>
</context>
<context>
    <name>tarnwick::net::Endpoint</name>
    <message>
        <source>the network library could not start</source>
        <translation>no se pudo iniciar la biblioteca de red</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no IPv4 address</source>
        <translation>«%1» no es una dirección IPv4</translation>
    </message>
    <message>
        <source>the port is in use (is another game hosting there?)</source>
        <translation>el puerto está ocupado (¿ya hay otra partida alojada ahí?)</translation>
    </message>
    <message>
        <source>cannot host on UDP port %1: %2</source>
        <translation>no se puede alojar en el puerto UDP %1: %2</translation>
    </message>
    <message>
        <source>cannot join %1: network play speaks IPv4 only; give the host&apos;s IPv4 address or name</source>
        <translation>no se puede unir a %1: el juego en red solo usa IPv4; indica la dirección IPv4 o el nombre del anfitrión</translation>
    </message>
    <message>
        <source>cannot join &quot;%1&quot;: the name does not resolve to an IPv4 address</source>
        <translation>no se puede unir a «%1»: el nombre no corresponde a ninguna dirección IPv4</translation>
    </message>
    <message>
        <source>cannot open a network socket: %1</source>
        <translation>no se puede abrir una conexión de red: %1</translation>
    </message>
    <message>
        <source>cannot start a connection to &quot;%1&quot;</source>
        <translation>no se puede iniciar una conexión con «%1»</translation>
    </message>
</context>
<context>
    <name>tarnwick::net::Reach</name>
    <message>
        <source>Waiting for Player 2 to join on port %1...</source>
        <translation>Esperando al jugador 2 en el puerto %1...</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>Waiting for Player 2 at %1, port %2; from the internet at %3...</source>
        <translation>Esperando al jugador 2 en %1, puerto %2; desde internet en %3...</translation>
    </message>
    <message>
        <source>Waiting for Player 2 at %1, port %2...</source>
        <translation>Esperando al jugador 2 en %1, puerto %2...</translation>
    </message>
    <message>
        <source>the router forwards no port (%1); hosting goes on, and players on the internet can join once UDP port %2 is forwarded to this computer by hand</source>
        <translation>el router no redirige ningún puerto (%1); la partida sigue abierta, y los jugadores de internet podrán unirse en cuanto el puerto UDP %2 se redirija a mano a este ordenador</translation>
    </message>
</context>
<context>
    <name>tarnwick::net::Session</name>
    <message>
        <source>%1 left the game.</source>
        <translation>%1 ha salido de la partida.</translation>
    </message>
    <message>
        <source>%1 left the game: nothing was heard from it for %2 seconds.</source>
        <translation>%1 ha salido de la partida: no se ha recibido nada en %2 segundos.</translation>
    </message>
    <message>
        <source>%1 left the game: it sent a message that could not be read (%2).</source>
        <translation>%1 ha salido de la partida: envió un mensaje ilegible (%2).</translation>
    </message>
    <message>
        <source>%1 could not be reached%2.</source>
        <translation>No se pudo conectar con %1%2.</translation>
    </message>
    <message>
        <source>no answer for %1 seconds</source>
        <translation>sin respuesta durante %1 segundos</translation>
    </message>
    <message>
        <source>A second player with network version %1 was refused: this game speaks version %2.</source>
        <translation>Se rechazó a un segundo jugador con la versión de red %1: este juego usa la versión %2.</translation>
    </message>
    <message>
        <source>The second player speaks network version %1, this game speaks version %2.</source>
        <translation>El segundo jugador usa la versión de red %1 y este juego, la versión %2.</translation>
    </message>
</context>
</TS>

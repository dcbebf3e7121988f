<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>tarnwick::AdvertWindow</name>
    <message>
        <source>Close Window</source>
        <translation>Fechar janela</translation>
    </message>
    <message>
        <source>WebSite</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Opinião</translation>
    </message>
    <message>
        <source>No Association Found for HTTP Addresses. </source>
        <translation>Nenhum programa encontrado para endereços HTTP. </translation>
    </message>
    <message>
        <source>A Web Browser Should be Installed or Reinstalled.</source>
        <translation>Instale ou reinstale um navegador.</translation>
    </message>
    <message>
        <source>The &apos;%1&apos; File or Path was Not Found.</source>
        <translation>O arquivo ou caminho “%1” não foi encontrado.</translation>
    </message>
    <message>
        <source>An error occurred attempting to open &apos;%1&apos; (ShellExecute code %2).</source>
        <translation>Ocorreu um erro ao tentar abrir “%1” (código ShellExecute %2).</translation>
    </message>
</context>
<context>
    <name>tarnwick::CommandsWindow</name>
    <message>
        <source>Esc: Exit Game</source>
        <translation>Esc: sair do jogo</translation>
    </message>
    <message>
        <source>F1: Toggle Background</source>
        <translation>F1: mostrar/ocultar fundo</translation>
    </message>
    <message>
        <source>F2: Toggle Command List</source>
        <translation>F2: mostrar/ocultar lista</translation>
    </message>
    <message>
        <source>Player 1:</source>
        <translation>Jogador 1:</translation>
    </message>
    <message>
        <source>  Move Up: Up Arrow</source>
        <translation>  Cima: seta para cima</translation>
    </message>
    <message>
        <source>  Move Down: Down Arrow</source>
        <translation>  Baixo: seta para baixo</translation>
    </message>
    <message>
        <source>  Move Left: Left Arrow</source>
        <translation>  Esquerda: seta esquerda</translation>
    </message>
    <message>
        <source>  Move Right: Right Arrow</source>
        <translation>  Direita: seta direita</translation>
    </message>
    <message>
        <source>  Shoot: 0</source>
        <translation>  Atirar: 0</translation>
    </message>
    <message>
        <source>Player 2:</source>
        <translation>Jogador 2:</translation>
    </message>
    <message>
        <source>  Move Up: W</source>
        <translation>  Cima: W</translation>
    </message>
    <message>
        <source>  Move Down: S</source>
        <translation>  Baixo: S</translation>
    </message>
    <message>
        <source>  Move Left: A</source>
        <translation>  Esquerda: A</translation>
    </message>
    <message>
        <source>  Move Right:  D </source>
        <translation>  Direita:  D </translation>
    </message>
    <message>
        <source>  Shoot: 1</source>
        <translation>  Atirar: 1</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Comandos</translation>
    </message>
</context>
<context>
    <name>tarnwick::DisplayGuard</name>
    <message>
        <source>cannot open a display: DISPLAY is not set</source>
        <translation>não é possível abrir uma tela: DISPLAY não está definida</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;</source>
        <translation>não é possível abrir a tela X “%1”</translation>
    </message>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot;</source>
        <translation>não é possível abrir a tela Wayland “%1”</translation>
    </message>
    <message>
        <source>cannot open a display: no display platform &quot;%1&quot; could be started</source>
        <translation>não é possível abrir uma tela: a plataforma de tela “%1” não pôde ser iniciada</translation>
    </message>
</context>
<context>
    <name>tarnwick::GameHost</name>
    <message>
        <source>Overflow</source>
        <translation>Estouro de capacidade</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Índice fora do intervalo</translation>
    </message>
</context>
<context>
    <name>tarnwick::GamePads</name>
    <message>
        <source>game pads are off: %1</source>
        <translation>controles desativados: %1</translation>
    </message>
</context>
<context>
    <name>tarnwick::GuestLink</name>
    <message>
        <source>Player 1 (the host at %1)</source>
        <translation>Jogador 1 (host em %1)</translation>
    </message>
    <message>
        <source>Joining the host at %1...</source>
        <translation>Conectando ao host em %1...</translation>
    </message>
    <message>
        <source>Waiting for Player 1 to start the match...</source>
        <translation>Aguardando o Jogador 1 iniciar a partida...</translation>
    </message>
    <message>
        <source>Joined: type your name, then Next.</source>
        <translation>Conectado: digite o nome, depois Próximo.</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Jogador 1</translation>
    </message>
</context>
<context>
    <name>tarnwick::HostLink</name>
    <message>
        <source>Player 2</source>
        <translation>Jogador 2</translation>
    </message>
    <message>
        <source>%1 is ready.</source>
        <translation>%1 está pronto.</translation>
    </message>
    <message>
        <source>Player 2 has joined, waiting for a name...</source>
        <translation>O Jogador 2 entrou, aguardando o nome...</translation>
    </message>
</context>
<context>
    <name>tarnwick::IntroScreen</name>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>tarnwick::JoinWindow</name>
    <message>
        <source>Join</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Join a Network Game</source>
        <translation>Entrar em um jogo em rede</translation>
    </message>
    <message>
        <source>&amp;Games on this network:</source>
        <translation>&amp;Jogos nesta rede:</translation>
    </message>
    <message>
        <source>Host&apos;s &amp;name or address:</source>
        <translation>&amp;Nome ou endereço do host:</translation>
    </message>
    <message>
        <source>box.lan or 192.168.1.20:5000</source>
        <translation>micro.lan ou 192.168.1.20:5000</translation>
    </message>
    <message>
        <source>Looking for games on this network...</source>
        <translation>Procurando jogos nesta rede...</translation>
    </message>
    <message>
        <source>This computer is on no network to look on; type the host&apos;s address.</source>
        <translation>Este computador não está em nenhuma rede onde procurar; digite o endereço do host.</translation>
    </message>
    <message>
        <source> (network version %1; this game speaks %2)</source>
        <translation> (versão de rede %1; este jogo usa a %2)</translation>
    </message>
    <message>
        <source>Found 1 game.</source>
        <translation>1 jogo encontrado.</translation>
    </message>
    <message>
        <source>Found %1 games.</source>
        <translation>%1 jogos encontrados.</translation>
    </message>
    <message>
        <source>Pick a game above, or type the host&apos;s name or address.</source>
        <translation>Escolha um jogo acima ou digite o nome ou endereço do host.</translation>
    </message>
</context>
<context>
    <name>tarnwick::LoadingScreen</name>
    <message>
        <source>Loading...</source>
        <translation>Carregando...</translation>
    </message>
</context>
<context>
    <name>tarnwick::OverScreen</name>
    <message>
        <source>Game Over!  The Winner Was...</source>
        <translation>Fim de jogo!  O vencedor foi...</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Jogador 1</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Exit Game</source>
        <translation>Sair do jogo</translation>
    </message>
    <message>
        <source>It Was A Tie!</source>
        <translation>Empate!</translation>
    </message>
    <message>
        <source>Fair Game</source>
        <translation>Jogo limpo</translation>
    </message>
</context>
<context>
    <name>tarnwick::PlayScreen</name>
    <message>
        <source>Player 1&apos;s health</source>
        <translation>Vida do Jogador 1</translation>
    </message>
    <message>
        <source>Player 2&apos;s health</source>
        <translation>Vida do Jogador 2</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Jogador 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Jogador 2</translation>
    </message>
</context>
<context>
    <name>tarnwick::Product</name>
    <message>
        <source>  -  two tanks, one keyboard</source>
        <translation>  -  dois tanques, um teclado</translation>
    </message>
</context>
<context>
    <name>tarnwick::SetupScreen</name>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Humano</translation>
    </message>
    <message>
        <source>Player %1:</source>
        <translation>Jogador %1:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Players Name:</source>
        <translation>Nome do jogador:</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jogador %1</translation>
    </message>
</context>
<context>
    <name>tarnwick::SoundOutput</name>
    <message>
        <source>no sound: %1</source>
        <translation>sem som: %1</translation>
    </message>
</context>
<context>
    <name>tarnwick::net::CommandLine</name>
    <message>
        <source>%1: &quot;%2&quot; is not a port (1 to 65535)</source>
        <translation>%1: “%2” não é uma porta (1 a 65535)</translation>
    </message>
    <message>
        <source>%1: the IPv6 address has no closing &apos;]&apos;</source>
        <translation>%1: falta o “]” que fecha o endereço IPv6</translation>
    </message>
    <message>
        <source>%1: expected &apos;:PORT&apos; after &apos;]&apos;</source>
        <translation>%1: esperava-se “:PORT” depois de “]”</translation>
    </message>
    <message>
        <source>%1: the port is missing after &apos;:&apos;</source>
        <translation>%1: falta a porta depois de “:”</translation>
    </message>
    <message>
        <source>%1: only an IPv6 address goes in brackets</source>
        <translation>%1: só um endereço IPv6 vai entre colchetes</translation>
    </message>
    <message>
        <source>%1: the host is missing</source>
        <translation>%1: falta o host</translation>
    </message>
    <message>
        <source>only one of --host and --join may be given, once</source>
        <translation>só uma das opções --host e --join pode ser dada, e uma única vez</translation>
    </message>
    <message>
        <source>--join needs the host to join: --join HOST[:PORT]</source>
        <translation>--join precisa do host em que entrar: --join HOST[:PORT]</translation>
    </message>
    <message>
        <source>unknown argument &quot;%1&quot; (see --help)</source>
        <translation>argumento desconhecido “%1” (veja --help)</translation>
    </message>
    <message>
        <source>--no-upnp goes with --host</source>
        <translation>--no-upnp acompanha --host</translation>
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
        <translation>Uso: %1 [--host [PORT] [--no-upnp] | --join [HOST[:PORT]]] [OPÇÕES DO QT]
     %1 --help | --version

Sem argumentos, os dois jogadores dividem o teclado deste computador.

  --host [PORT]      jogar aqui como Jogador 1 e aguardar o Jogador 2 em outro
                     computador, na porta UDP PORT (padrão %2); o roteador da
                     rede local é solicitado (UPnP) a encaminhar a porta vinda
                     da internet
  --no-upnp          com --host: não pedir nada ao roteador
  --join [HOST[:PORT]]
                     jogar como Jogador 2 na partida que HOST hospeda; HOST é um
                     nome ou um endereço IPv4 (um endereço IPv6 é escrito entre
                     colchetes, [::1]:%2, mas é recusado: o ENet só fala IPv4);
                     sem HOST, uma janela lista os jogos encontrados na rede
                     local
  -h, --help         mostrar este texto
  -v, --version      mostrar a versão do jogo

As opções próprias do Qt (-platform NOME, -style NOME, -display TELA, ...) vão
para o Qt.
</translation>
    </message>
</context>
<context>
    <name>tarnwick::net::Endpoint</name>
    <message>
        <source>the network library could not start</source>
        <translation>não foi possível iniciar a biblioteca de rede</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no IPv4 address</source>
        <translation>“%1” não é um endereço IPv4</translation>
    </message>
    <message>
        <source>the port is in use (is another game hosting there?)</source>
        <translation>a porta está em uso (outro jogo já está hospedado nela?)</translation>
    </message>
    <message>
        <source>cannot host on UDP port %1: %2</source>
        <translation>não é possível hospedar na porta UDP %1: %2</translation>
    </message>
    <message>
        <source>cannot join %1: network play speaks IPv4 only; give the host&apos;s IPv4 address or name</source>
        <translation>não é possível entrar em %1: o jogo em rede só usa IPv4; informe o endereço IPv4 ou o nome do host</translation>
    </message>
    <message>
        <source>cannot join &quot;%1&quot;: the name does not resolve to an IPv4 address</source>
        <translation>não é possível entrar em “%1”: o nome não corresponde a nenhum endereço IPv4</translation>
    </message>
    <message>
        <source>cannot open a network socket: %1</source>
        <translation>não é possível abrir uma conexão de rede: %1</translation>
    </message>
    <message>
        <source>cannot start a connection to &quot;%1&quot;</source>
        <translation>não é possível iniciar uma conexão com “%1”</translation>
    </message>
</context>
<context>
    <name>tarnwick::net::Reach</name>
    <message>
        <source>Waiting for Player 2 to join on port %1...</source>
        <translation>Aguardando o Jogador 2 na porta %1...</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>Waiting for Player 2 at %1, port %2; from the internet at %3...</source>
        <translation>Aguardando o Jogador 2 em %1, porta %2; pela internet em %3...</translation>
    </message>
    <message>
        <source>Waiting for Player 2 at %1, port %2...</source>
        <translation>Aguardando o Jogador 2 em %1, porta %2...</translation>
    </message>
    <message>
        <source>the router forwards no port (%1); hosting goes on, and players on the internet can join once UDP port %2 is forwarded to this computer by hand</source>
        <translation>o roteador não encaminha nenhuma porta (%1); a partida continua aberta, e jogadores pela internet poderão entrar quando a porta UDP %2 for encaminhada manualmente para este computador</translation>
    </message>
</context>
<context>
    <name>tarnwick::net::Session</name>
    <message>
        <source>%1 left the game.</source>
        <translation>%1 saiu do jogo.</translation>
    </message>
    <message>
        <source>%1 left the game: nothing was heard from it for %2 seconds.</source>
        <translation>%1 saiu do jogo: nada foi recebido por %2 segundos.</translation>
    </message>
    <message>
        <source>%1 left the game: it sent a message that could not be read (%2).</source>
        <translation>%1 saiu do jogo: enviou uma mensagem ilegível (%2).</translation>
    </message>
    <message>
        <source>%1 could not be reached%2.</source>
        <translation>Não foi possível conectar a %1%2.</translation>
    </message>
    <message>
        <source>no answer for %1 seconds</source>
        <translation>sem resposta por %1 segundos</translation>
    </message>
    <message>
        <source>A second player with network version %1 was refused: this game speaks version %2.</source>
        <translation>Um segundo jogador com a versão de rede %1 foi recusado: este jogo usa a versão %2.</translation>
    </message>
    <message>
        <source>The second player speaks network version %1, this game speaks version %2.</source>
        <translation>O segundo jogador usa a versão de rede %1, e este jogo, a versão %2.</translation>
    </message>
</context>
</TS>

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

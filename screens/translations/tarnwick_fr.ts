<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>tarnwick::AdvertWindow</name>
    <message>
        <source>Close Window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>WebSite</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Votre avis</translation>
    </message>
    <message>
        <source>No Association Found for HTTP Addresses. </source>
        <translation>Aucun programme trouvé pour les adresses HTTP. </translation>
    </message>
    <message>
        <source>A Web Browser Should be Installed or Reinstalled.</source>
        <translation>Installez ou réinstallez un navigateur web.</translation>
    </message>
    <message>
        <source>The &apos;%1&apos; File or Path was Not Found.</source>
        <translation>Le fichier ou le chemin « %1 » est introuvable.</translation>
    </message>
    <message>
        <source>An error occurred attempting to open &apos;%1&apos; (ShellExecute code %2).</source>
        <translation>Une erreur s’est produite à l’ouverture de « %1 » (code ShellExecute %2).</translation>
    </message>
</context>
<context>
    <name>tarnwick::CommandsWindow</name>
    <message>
        <source>Esc: Exit Game</source>
        <translation>Échap : quitter la partie</translation>
    </message>
    <message>
        <source>F1: Toggle Background</source>
        <translation>F1 : arrière-plan oui/non</translation>
    </message>
    <message>
        <source>F2: Toggle Command List</source>
        <translation>F2 : commandes oui/non</translation>
    </message>
    <message>
        <source>Player 1:</source>
        <translation>Joueur 1 :</translation>
    </message>
    <message>
        <source>  Move Up: Up Arrow</source>
        <translation>  Haut : flèche haut</translation>
    </message>
    <message>
        <source>  Move Down: Down Arrow</source>
        <translation>  Bas : flèche bas</translation>
    </message>
    <message>
        <source>  Move Left: Left Arrow</source>
        <translation>  Gauche : flèche gauche</translation>
    </message>
    <message>
        <source>  Move Right: Right Arrow</source>
        <translation>  Droite : flèche droite</translation>
    </message>
    <message>
        <source>  Shoot: 0</source>
        <translation>  Tirer : 0</translation>
    </message>
    <message>
        <source>Player 2:</source>
        <translation>Joueur 2 :</translation>
    </message>
    <message>
        <source>  Move Up: W</source>
        <translation>  Haut : W</translation>
    </message>
    <message>
        <source>  Move Down: S</source>
        <translation>  Bas : S</translation>
    </message>
    <message>
        <source>  Move Left: A</source>
        <translation>  Gauche : A</translation>
    </message>
    <message>
        <source>  Move Right:  D </source>
        <translation>  Droite :  D </translation>
    </message>
    <message>
        <source>  Shoot: 1</source>
        <translation>  Tirer : 1</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Commandes</translation>
    </message>
</context>
<context>
    <name>tarnwick::DisplayGuard</name>
    <message>
        <source>cannot open a display: DISPLAY is not set</source>
        <translation>impossible d’ouvrir un affichage : DISPLAY n’est pas défini</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;</source>
        <translation>impossible d’ouvrir l’affichage X « %1 »</translation>
    </message>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot;</source>
        <translation>impossible d’ouvrir l’affichage Wayland « %1 »</translation>
    </message>
    <message>
        <source>cannot open a display: no display platform &quot;%1&quot; could be started</source>
        <translation>impossible d’ouvrir un affichage : la plateforme d’affichage « %1 » n’a pas pu démarrer</translation>
    </message>
</context>
<context>
    <name>tarnwick::GameHost</name>
    <message>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Indice hors limites</translation>
    </message>
</context>
<context>
    <name>tarnwick::GamePads</name>
    <message>
        <source>game pads are off: %1</source>
        <translation>manettes désactivées : %1</translation>
    </message>
</context>
<context>
    <name>tarnwick::GuestLink</name>
    <message>
        <source>Player 1 (the host at %1)</source>
        <translation>Joueur 1 (l’hôte à %1)</translation>
    </message>
    <message>
        <source>Joining the host at %1...</source>
        <translation>Connexion à l’hôte %1...</translation>
    </message>
    <message>
        <source>Waiting for Player 1 to start the match...</source>
        <translation>En attente du lancement par le joueur 1...</translation>
    </message>
    <message>
        <source>Joined: type your name, then Next.</source>
        <translation>Connecté : entrez votre nom, puis Suivant.</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Joueur 1</translation>
    </message>
</context>
<context>
    <name>tarnwick::HostLink</name>
    <message>
        <source>Player 2</source>
        <translation>Joueur 2</translation>
    </message>
    <message>
        <source>%1 is ready.</source>
        <translation>%1 est prêt.</translation>
    </message>
    <message>
        <source>Player 2 has joined, waiting for a name...</source>
        <translation>Le joueur 2 est là, en attente de son nom...</translation>
    </message>
</context>
<context>
    <name>tarnwick::IntroScreen</name>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>tarnwick::JoinWindow</name>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Join a Network Game</source>
        <translation>Rejoindre une partie en réseau</translation>
    </message>
    <message>
        <source>&amp;Games on this network:</source>
        <translation>&amp;Parties sur ce réseau :</translation>
    </message>
    <message>
        <source>Host&apos;s &amp;name or address:</source>
        <translation>&amp;Nom ou adresse de l’hôte :</translation>
    </message>
    <message>
        <source>box.lan or 192.168.1.20:5000</source>
        <translation>poste.lan ou 192.168.1.20:5000</translation>
    </message>
    <message>
        <source>Looking for games on this network...</source>
        <translation>Recherche de parties sur ce réseau...</translation>
    </message>
    <message>
        <source>This computer is on no network to look on; type the host&apos;s address.</source>
        <translation>Cet ordinateur n’est sur aucun réseau où chercher ; entrez l’adresse de l’hôte.</translation>
    </message>
    <message>
        <source> (network version %1; this game speaks %2)</source>
        <translation> (version réseau %1 ; ce jeu parle la %2)</translation>
    </message>
    <message>
        <source>Found 1 game.</source>
        <translation>1 partie trouvée.</translation>
    </message>
    <message>
        <source>Found %1 games.</source>
        <translation>%1 parties trouvées.</translation>
    </message>
    <message>
        <source>Pick a game above, or type the host&apos;s name or address.</source>
        <translation>Choisissez une partie ci-dessus, ou entrez le nom ou l’adresse de l’hôte.</translation>
    </message>
</context>
<context>
    <name>tarnwick::LoadingScreen</name>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
</context>
<context>
    <name>tarnwick::OverScreen</name>
    <message>
        <source>Game Over!  The Winner Was...</source>
        <translation>Partie terminée !  Le vainqueur est...</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>Exit Game</source>
        <translation>Quitter le jeu</translation>
    </message>
    <message>
        <source>It Was A Tie!</source>
        <translation>Égalité !</translation>
    </message>
    <message>
        <source>Fair Game</source>
        <translation>Belle partie</translation>
    </message>
</context>
<context>
    <name>tarnwick::PlayScreen</name>
    <message>
        <source>Player 1&apos;s health</source>
        <translation>Santé du joueur 1</translation>
    </message>
    <message>
        <source>Player 2&apos;s health</source>
        <translation>Santé du joueur 2</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Joueur 2</translation>
    </message>
</context>
<context>
    <name>tarnwick::Product</name>
    <message>
        <source>  -  two tanks, one keyboard</source>
        <translation>  -  deux chars, un clavier</translation>
    </message>
</context>
<context>
    <name>tarnwick::SetupScreen</name>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Humain</translation>
    </message>
    <message>
        <source>Player %1:</source>
        <translation>Joueur %1 :</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Players Name:</source>
        <translation>Nom du joueur :</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
</context>
<context>
    <name>tarnwick::SoundOutput</name>
    <message>
        <source>no sound: %1</source>
        <translation>pas de son : %1</translation>
    </message>
</context>
<context>
    <name>tarnwick::net::CommandLine</name>
    <message>
        <source>%1: &quot;%2&quot; is not a port (1 to 65535)</source>
        <translation>%1 : « %2 » n’est pas un port (1 à 65535)</translation>
    </message>
    <message>
        <source>%1: the IPv6 address has no closing &apos;]&apos;</source>
        <translation>%1 : « ] » manque après l’adresse IPv6</translation>
    </message>
    <message>
        <source>%1: expected &apos;:PORT&apos; after &apos;]&apos;</source>
        <translation>%1 : « :PORT » attendu après « ] »</translation>
    </message>
    <message>
        <source>%1: the port is missing after &apos;:&apos;</source>
        <translation>%1 : le port manque après « : »</translation>
    </message>
    <message>
        <source>%1: only an IPv6 address goes in brackets</source>
        <translation>%1 : seule une adresse IPv6 s’écrit entre crochets</translation>
    </message>
    <message>
        <source>%1: the host is missing</source>
        <translation>%1 : l’hôte manque</translation>
    </message>
    <message>
        <source>only one of --host and --join may be given, once</source>
        <translation>une seule des options --host et --join peut être donnée, une seule fois</translation>
    </message>
    <message>
        <source>--join needs the host to join: --join HOST[:PORT]</source>
        <translation>--join a besoin de l’hôte à rejoindre : --join HOST[:PORT]</translation>
    </message>
    <message>
        <source>unknown argument &quot;%1&quot; (see --help)</source>
        <translation>argument inconnu « %1 » (voir --help)</translation>
    </message>
    <message>
        <source>--no-upnp goes with --host</source>
        <translation>--no-upnp va avec --host</translation>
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
        <translation>Usage : %1 [--host [PORT] [--no-upnp] | --join [HOST[:PORT]]] [OPTIONS QT]
        %1 --help | --version

Sans argument, les deux joueurs se partagent le clavier de cet ordinateur.

  --host [PORT]      jouer ici le joueur 1 et attendre le joueur 2 sur un autre
                     ordinateur, sur le port UDP PORT (par défaut %2) ; le routeur
                     du réseau local est prié (UPnP) de rediriger le port depuis
                     Internet
  --no-upnp          avec --host : ne rien demander au routeur
  --join [HOST[:PORT]]
                     jouer le joueur 2 dans la partie qu’héberge HOST ; HOST est
                     un nom ou une adresse IPv4 (une adresse IPv6 s’écrit entre
                     crochets, [::1]:%2, mais est refusée : ENet ne parle
                     qu’IPv4) ; sans HOST, une fenêtre liste les parties
                     trouvées sur le réseau local
  -h, --help         afficher ce texte
  -v, --version      afficher la version du jeu

Les options propres à Qt (-platform NOM, -style NOM, -display ÉCRAN, ...) vont à
Qt.
</translation>
    </message>
</context>
<context>
    <name>tarnwick::net::Endpoint</name>
    <message>
        <source>the network library could not start</source>
        <translation>la bibliothèque réseau n’a pas pu démarrer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no IPv4 address</source>
        <translation>« %1 » n’est pas une adresse IPv4</translation>
    </message>
    <message>
        <source>the port is in use (is another game hosting there?)</source>
        <translation>le port est occupé (une autre partie est-elle déjà hébergée là ?)</translation>
    </message>
    <message>
        <source>cannot host on UDP port %1: %2</source>
        <translation>impossible d’héberger sur le port UDP %1 : %2</translation>
    </message>
    <message>
        <source>cannot join %1: network play speaks IPv4 only; give the host&apos;s IPv4 address or name</source>
        <translation>impossible de rejoindre %1 : le jeu en réseau ne parle qu’IPv4 ; donnez l’adresse IPv4 ou le nom de l’hôte</translation>
    </message>
    <message>
        <source>cannot join &quot;%1&quot;: the name does not resolve to an IPv4 address</source>
        <translation>impossible de rejoindre « %1 » : ce nom ne correspond à aucune adresse IPv4</translation>
    </message>
    <message>
        <source>cannot open a network socket: %1</source>
        <translation>impossible d’ouvrir une connexion réseau : %1</translation>
    </message>
    <message>
        <source>cannot start a connection to &quot;%1&quot;</source>
        <translation>impossible d’établir une connexion vers « %1 »</translation>
    </message>
</context>
<context>
    <name>tarnwick::net::Reach</name>
    <message>
        <source>Waiting for Player 2 to join on port %1...</source>
        <translation>En attente du joueur 2 sur le port %1...</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>Waiting for Player 2 at %1, port %2; from the internet at %3...</source>
        <translation>En attente du joueur 2 à %1, port %2 ; depuis Internet à %3...</translation>
    </message>
    <message>
        <source>Waiting for Player 2 at %1, port %2...</source>
        <translation>En attente du joueur 2 à %1, port %2...</translation>
    </message>
    <message>
        <source>the router forwards no port (%1); hosting goes on, and players on the internet can join once UDP port %2 is forwarded to this computer by hand</source>
        <translation>le routeur ne redirige aucun port (%1) ; la partie reste ouverte, et les joueurs sur Internet pourront la rejoindre une fois le port UDP %2 redirigé à la main vers cet ordinateur</translation>
    </message>
</context>
<context>
    <name>tarnwick::net::Session</name>
    <message>
        <source>%1 left the game.</source>
        <translation>%1 a quitté la partie.</translation>
    </message>
    <message>
        <source>%1 left the game: nothing was heard from it for %2 seconds.</source>
        <translation>%1 a quitté la partie : plus rien reçu depuis %2 secondes.</translation>
    </message>
    <message>
        <source>%1 left the game: it sent a message that could not be read (%2).</source>
        <translation>%1 a quitté la partie : un message illisible est arrivé (%2).</translation>
    </message>
    <message>
        <source>%1 could not be reached%2.</source>
        <translation>%1 est injoignable%2.</translation>
    </message>
    <message>
        <source>no answer for %1 seconds</source>
        <translation>aucune réponse depuis %1 secondes</translation>
    </message>
    <message>
        <source>A second player with network version %1 was refused: this game speaks version %2.</source>
        <translation>Un second joueur avec la version réseau %1 a été refusé : ce jeu parle la version %2.</translation>
    </message>
    <message>
        <source>The second player speaks network version %1, this game speaks version %2.</source>
        <translation>Le second joueur parle la version réseau %1, ce jeu la version %2.</translation>
    </message>
</context>
</TS>

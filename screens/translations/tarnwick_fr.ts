<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>tarnwick::AdvertWindow</name>
    <message>
        <source>Close Window</source>
        <translation type="vanished">Fermer la fenêtre</translation>
    </message>
    <message>
        <source>WebSite</source>
        <translation type="vanished">Site web</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation type="vanished">Votre avis</translation>
    </message>
    <message>
        <source>No Association Found for HTTP Addresses. </source>
        <translation type="vanished">Aucun programme trouvé pour les adresses HTTP. </translation>
    </message>
    <message>
        <source>A Web Browser Should be Installed or Reinstalled.</source>
        <translation type="vanished">Installez ou réinstallez un navigateur web.</translation>
    </message>
    <message>
        <source>The &apos;%1&apos; File or Path was Not Found.</source>
        <translation type="vanished">Le fichier ou le chemin « %1 » est introuvable.</translation>
    </message>
    <message>
        <source>An error occurred attempting to open &apos;%1&apos; (ShellExecute code %2).</source>
        <translation type="vanished">Une erreur s’est produite à l’ouverture de « %1 » (code ShellExecute %2).</translation>
    </message>
</context>
<context>
    <name>tarnwick::CommandsWindow</name>
    <message>
        <source>Esc: Exit Game</source>
        <translation type="vanished">Échap : quitter la partie</translation>
    </message>
    <message>
        <source>F1: Toggle Background</source>
        <translation type="vanished">F1 : fond oui/non</translation>
    </message>
    <message>
        <source>F2: Toggle Command List</source>
        <translation type="vanished">F2 : commandes oui/non</translation>
    </message>
    <message>
        <source>Player 1:</source>
        <translation type="vanished">Joueur 1 :</translation>
    </message>
    <message>
        <source>  Move Up: Up Arrow</source>
        <translation type="vanished">  Haut : flèche haut</translation>
    </message>
    <message>
        <source>  Move Down: Down Arrow</source>
        <translation type="vanished">  Bas : flèche bas</translation>
    </message>
    <message>
        <source>  Move Left: Left Arrow</source>
        <translation type="vanished">  Gauche : flèche gauche</translation>
    </message>
    <message>
        <source>  Move Right: Right Arrow</source>
        <translation type="vanished">  Droite : flèche droite</translation>
    </message>
    <message>
        <source>  Shoot: 0</source>
        <translation type="vanished">  Tirer : 0</translation>
    </message>
    <message>
        <source>Player 2:</source>
        <translation type="vanished">Joueur 2 :</translation>
    </message>
    <message>
        <source>  Move Up: W</source>
        <translation type="vanished">  Haut : W</translation>
    </message>
    <message>
        <source>  Move Down: S</source>
        <translation type="vanished">  Bas : S</translation>
    </message>
    <message>
        <source>  Move Left: A</source>
        <translation type="vanished">  Gauche : A</translation>
    </message>
    <message>
        <source>  Move Right:  D </source>
        <translation type="vanished">  Droite :  D </translation>
    </message>
    <message>
        <source>  Shoot: 1</source>
        <translation type="vanished">  Tirer : 1</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation type="vanished">Commandes</translation>
    </message>
</context>
<context>
    <name>tarnwick::GuestLink</name>
    <message>
        <source>Player 1 (the host at %1)</source>
        <translation type="vanished">Joueur 1 (l’hôte à %1)</translation>
    </message>
    <message>
        <source>%1 (Player 1)</source>
        <translation type="vanished">%1 (joueur 1)</translation>
    </message>
    <message>
        <source>Joining the host at %1...</source>
        <translation type="vanished">Connexion à l’hôte %1...</translation>
    </message>
    <message>
        <source>Waiting for Player 1 to start the match...</source>
        <translation type="vanished">En attente du lancement par le joueur 1...</translation>
    </message>
    <message>
        <source>Joined: type your name, then Next.</source>
        <translation type="vanished">Connecté : entrez votre nom, puis Suivant.</translation>
    </message>
</context>
<context>
    <name>tarnwick::HostLink</name>
    <message>
        <source>Player 2</source>
        <translation type="vanished">Joueur 2</translation>
    </message>
    <message>
        <source>%1 (Player 2)</source>
        <translation type="vanished">%1 (joueur 2)</translation>
    </message>
    <message>
        <source>%1 is ready.</source>
        <translation type="vanished">%1 est prêt.</translation>
    </message>
    <message>
        <source>Player 2 has joined, waiting for a name...</source>
        <translation type="vanished">Le joueur 2 est là, en attente de son nom...</translation>
    </message>
    <message>
        <source>Waiting for Player 2 to join on port %1...</source>
        <translation type="vanished">En attente du joueur 2 sur le port %1...</translation>
    </message>
</context>
<context>
    <name>tarnwick::IntroScreen</name>
    <message>
        <source>Next</source>
        <translation type="vanished">Suivant</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="vanished">Fermer</translation>
    </message>
</context>
<context>
    <name>tarnwick::LoadingScreen</name>
    <message>
        <source>Loading...</source>
        <translation type="vanished">Chargement...</translation>
    </message>
</context>
<context>
    <name>tarnwick::OverScreen</name>
    <message>
        <source>Game Over!  The Winner Was...</source>
        <translation type="vanished">Partie terminée !  Le vainqueur est...</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation type="vanished">Joueur 1</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation type="vanished">Rejouer</translation>
    </message>
    <message>
        <source>Exit Game</source>
        <translation type="vanished">Quitter</translation>
    </message>
    <message>
        <source>It Was A Tie!</source>
        <translation type="vanished">Égalité !</translation>
    </message>
    <message>
        <source>Fair Game</source>
        <translation type="vanished">Belle partie</translation>
    </message>
</context>
<context>
    <name>tarnwick::PlayScreen</name>
    <message>
        <source>Player 1&apos;s health</source>
        <translation type="vanished">Santé du joueur 1</translation>
    </message>
    <message>
        <source>Player 2&apos;s health</source>
        <translation type="vanished">Santé du joueur 2</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation type="vanished">Joueur 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation type="vanished">Joueur 2</translation>
    </message>
</context>
<context>
    <name>tarnwick::Product</name>
    <message>
        <source>  -  two tanks, one keyboard</source>
        <translation type="vanished">  -  deux chars, un clavier</translation>
    </message>
</context>
<context>
    <name>tarnwick::SetupScreen</name>
    <message>
        <source>Next</source>
        <translation type="vanished">Suivant</translation>
    </message>
    <message>
        <source>Human</source>
        <translation type="vanished">Humain</translation>
    </message>
    <message>
        <source>Player %1:</source>
        <translation type="vanished">Joueur %1 :</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="vanished">Fermer</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation type="vanished">Ordinateur</translation>
    </message>
    <message>
        <source>Players Name:</source>
        <translation type="vanished">Nom du joueur :</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation type="vanished">Joueur %1</translation>
    </message>
</context>
<context>
    <name>tarnwick::net::Session</name>
    <message>
        <source>%1 left the game.</source>
        <translation type="vanished">%1 a quitté la partie.</translation>
    </message>
    <message>
        <source>%1 left the game: nothing was heard from it for %2 seconds.</source>
        <translation type="vanished">%1 a quitté la partie : plus rien reçu depuis %2 secondes.</translation>
    </message>
    <message>
        <source>%1 left the game: it sent a message that could not be read (%2).</source>
        <translation type="vanished">%1 a quitté la partie : un message illisible est arrivé (%2).</translation>
    </message>
    <message>
        <source>%1 could not be reached%2.</source>
        <translation type="vanished">%1 est injoignable%2.</translation>
    </message>
    <message>
        <source>no answer for %1 seconds</source>
        <translation type="vanished">aucune réponse depuis %1 secondes</translation>
    </message>
    <message>
        <source>A second player with network version %1 was refused: this game speaks version %2.</source>
        <translation type="vanished">Un second joueur avec la version réseau %1 a été refusé : ce jeu parle la version %2.</translation>
    </message>
    <message>
        <source>The second player speaks network version %1, this game speaks version %2.</source>
        <translation type="vanished">Le second joueur parle la version réseau %1, ce jeu la version %2.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written from right to left, &quot;LTR&quot; otherwise.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Quorb</name>
    <message>
        <source>quorb:</source>
        <extracomment>Caption of the computer&apos;s disc count, quorb being the computer; 40 pixels at most.</extracomment>
        <translation>quorb&#x202f;:</translation>
    </message>
    <message>
        <source>you:</source>
        <extracomment>Caption of the player&apos;s disc count; 32 pixels at most.</extracomment>
        <translation>vous&#x202f;:</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Switch colors</source>
        <translation>Changer de couleur</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>Reprendre le coup</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Coup suivant</translation>
    </message>
    <message>
        <source>Show moves</source>
        <translation>Afficher les coups possibles</translation>
    </message>
    <message>
        <source>Invert discs</source>
        <translation>Inverser les pions de départ</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Setup Board</source>
        <extracomment>Mode in which the user places discs freely.</extracomment>
        <translation>Composer la position</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Fun1 </source>
        <extracomment>A level, as are the five that follow. The blank need not stay.</extracomment>
        <translation>Détente 1</translation>
    </message>
    <message>
        <source>Fun2</source>
        <translation>Détente 2</translation>
    </message>
    <message>
        <source>Amateur</source>
        <translation>Amateur</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maître</translation>
    </message>
    <message>
        <source>Grand Master   </source>
        <translation>Grand maître</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>PASS</source>
        <extracomment>The pass button, 57 x 41 pixels.</extracomment>
        <translation>PASSER</translation>
    </message>
    <message>
        <source>White m</source>
        <extracomment>Setup mode: the computer takes white and moves; 49 x 25 pixels.</extracomment>
        <translation>Blancs j.</translation>
    </message>
    <message>
        <source>Black m</source>
        <extracomment>Setup mode: the computer takes black and moves; 49 x 25 pixels.</extracomment>
        <translation>Noirs j.</translation>
    </message>
    <message>
        <source>TakeBack</source>
        <translation>Reprendre le coup</translation>
    </message>
    <message>
        <source>quorb wins </source>
        <extracomment>The result line; quorb is the computer. The blanks need not stay.</extracomment>
        <translation>quorb gagne</translation>
    </message>
    <message>
        <source>you win    </source>
        <translation>vous gagnez</translation>
    </message>
    <message>
        <source>it&apos;s a draw</source>
        <translation>partie nulle</translation>
    </message>
    <message>
        <source>by the Quorb team</source>
        <translation>par l’équipe Quorb</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d’écrire dans %1</translation>
    </message>
    <message>
        <source>version %1         06.2002</source>
        <extracomment>The About box&apos;s version line, %1 the version; the blanks set the date apart.</extracomment>
        <translation>version %1         06.2002</translation>
    </message>
    <message>
        <source>okay</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>your light disc</source>
        <translation>votre pion blanc</translation>
    </message>
    <message>
        <source>your dark disc</source>
        <translation>votre pion noir</translation>
    </message>
    <message>
        <source>the computer&apos;s light disc</source>
        <translation>pion blanc de l’ordinateur</translation>
    </message>
    <message>
        <source>the computer&apos;s dark disc</source>
        <translation>pion noir de l’ordinateur</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>legal move</source>
        <translation>coup possible</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>indice</translation>
    </message>
    <message>
        <source>The computer played %1.</source>
        <translation>L’ordinateur a joué %1.</translation>
    </message>
    <message>
        <source>The computer passed.</source>
        <translation>L’ordinateur a passé son tour.</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Othellier</translation>
    </message>
    <message>
        <source>Light disc</source>
        <translation>Pion blanc</translation>
    </message>
    <message>
        <source>Setup: pressed cells get a light disc</source>
        <translation>Composition&#x202f;: les cases cliquées reçoivent un pion blanc</translation>
    </message>
    <message>
        <source>Dark disc</source>
        <translation>Pion noir</translation>
    </message>
    <message>
        <source>Setup: pressed cells get a dark disc</source>
        <translation>Composition&#x202f;: les cases cliquées reçoivent un pion noir</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>Case vide</translation>
    </message>
    <message>
        <source>Setup: pressed cells are emptied</source>
        <translation>Composition&#x202f;: les cases cliquées sont vidées</translation>
    </message>
    <message>
        <source>Computer&apos;s discs: %1</source>
        <translation>Pions de l’ordinateur&#x202f;: %1</translation>
    </message>
    <message>
        <source>How many discs the computer has</source>
        <translation>Le nombre de pions de l’ordinateur</translation>
    </message>
    <message>
        <source>Your discs: %1</source>
        <translation>Vos pions&#x202f;: %1</translation>
    </message>
    <message>
        <source>How many discs you have</source>
        <translation>Le nombre de vos pions</translation>
    </message>
    <message>
        <source>First position</source>
        <translation>Première position</translation>
    </message>
    <message>
        <source>Go back to the first position of the game</source>
        <translation>Revenir à la première position de la partie</translation>
    </message>
    <message>
        <source>Take back one move</source>
        <translation>Reprendre un coup</translation>
    </message>
    <message>
        <source>Step forward one move</source>
        <translation>Avancer d’un coup</translation>
    </message>
    <message>
        <source>Last position</source>
        <translation>Dernière position</translation>
    </message>
    <message>
        <source>Go to the last position of the game</source>
        <translation>Aller à la dernière position de la partie</translation>
    </message>
    <message>
        <source>Mark the move the computer expects from you</source>
        <translation>Marquer le coup que l’ordinateur attend de vous</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>You have no legal move: let the computer move again</source>
        <translation>Vous n’avez aucun coup possible&#x202f;: l’ordinateur rejoue</translation>
    </message>
    <message>
        <source>Computer thinking</source>
        <translation>L’ordinateur réfléchit</translation>
    </message>
    <message>
        <source>How far the computer&apos;s search has got</source>
        <translation>Avancement de la recherche de l’ordinateur</translation>
    </message>
    <message>
        <source>Computer takes white</source>
        <translation>L’ordinateur prend les blancs</translation>
    </message>
    <message>
        <source>Leave setup; the computer moves first with the light discs</source>
        <translation>Quitter la composition&#x202f;; l’ordinateur joue en premier avec les blancs</translation>
    </message>
    <message>
        <source>Computer takes black</source>
        <translation>L’ordinateur prend les noirs</translation>
    </message>
    <message>
        <source>Leave setup; the computer moves first with the dark discs</source>
        <translation>Quitter la composition&#x202f;; l’ordinateur joue en premier avec les noirs</translation>
    </message>
    <message>
        <source>Copy the game</source>
        <translation>Copier la partie</translation>
    </message>
    <message>
        <source>Paste a game</source>
        <translation>Coller une partie</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l’aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Affiche les informations de version.</translation>
    </message>
    <message>
        <source>Othello (Reversi) against the computer, at six levels.</source>
        <translation>Othello (Reversi) contre l’ordinateur, sur six niveaux.</translation>
    </message>
    <message>
        <source>A game to open: a transcript or a board text.</source>
        <translation>Une partie à ouvrir&#x202f;: une suite de coups ou un texte de position.</translation>
    </message>
    <message>
        <source>The text is empty: there is no game in it.</source>
        <translation>Le texte est vide&#x202f;: il ne contient aucune partie.</translation>
    </message>
    <message>
        <source>The text is neither a transcript of moves (such as f5d6c3) nor a board text (64 cells of X, O or -, a space, and X or O for the side to move).</source>
        <translation>Le texte n’est ni une suite de coups (comme f5d6c3) ni un texte de position (64 cases faites de X, O ou -, une espace, puis X ou O pour le camp au trait).</translation>
    </message>
    <message>
        <source>Move %1, &quot;%2&quot;, is not a cell: columns run from a to h and rows from 1 to 8.</source>
        <extracomment>%1 is the move&apos;s number, %2 what was written for it.</extracomment>
        <translation>Le coup %1, «&#x202f;%2&#x202f;», n’est pas une case&#x202f;: les colonnes vont de a à h et les rangées de 1 à 8.</translation>
    </message>
    <message>
        <source>Move %1, %2, is illegal for %3.</source>
        <extracomment>%1 is the move&apos;s number, %2 its cell, %3 &quot;dark (X)&quot; or &quot;light (O)&quot;.</extracomment>
        <translation>Le coup %1, %2, est illégal pour %3.</translation>
    </message>
    <message>
        <source>Move %1, %2, comes after the end of the game: neither side can move.</source>
        <translation>Le coup %1, %2, vient après la fin de la partie&#x202f;: aucun camp ne peut plus jouer.</translation>
    </message>
    <message>
        <source>dark (X)</source>
        <extracomment>The side to move, in &quot;Move %1, %2, is illegal for %3.&quot;</extracomment>
        <translation>Noir (X)</translation>
    </message>
    <message>
        <source>light (O)</source>
        <translation>Blanc (O)</translation>
    </message>
    <message>
        <source>The board text does not say whose move it is: add a space and X or O.</source>
        <translation>Le texte de position n’indique pas qui a le trait&#x202f;: ajoutez une espace et X ou O.</translation>
    </message>
    <message>
        <source>Cell %1 of the board text is &quot;%2&quot;: a cell is X, O or -.</source>
        <extracomment>%1 is a cell such as h8, %2 the character found there.</extracomment>
        <translation>La case %1 du texte de position est «&#x202f;%2&#x202f;»&#x202f;: une case est X, O ou -.</translation>
    </message>
    <message>
        <source>The board text ends in &quot;%1&quot;: the side to move is X or O.</source>
        <translation>Le texte de position se termine par «&#x202f;%1&#x202f;»&#x202f;: le camp au trait est X ou O.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <extracomment>%1 is a file&apos;s path or &quot;standard input&quot;, %2 the system&apos;s reason.</extracomment>
        <translation>Impossible de lire %1&#x202f;: %2.</translation>
    </message>
    <message>
        <source>%1 is too long to hold a game.</source>
        <extracomment>%1 is a file&apos;s path, or &quot;standard input&quot;.</extracomment>
        <translation>Le fichier %1 est trop volumineux pour contenir une partie.</translation>
    </message>
    <message>
        <source>Nothing came from %1 within a second, so no game was read.</source>
        <extracomment>%1 is a file&apos;s path, or &quot;standard input&quot;.</extracomment>
        <translation>Rien n’est venu de %1 en une seconde, aucune partie n’a donc été lue.</translation>
    </message>
    <message>
        <source>The text on the clipboard is too long for a game.</source>
        <translation>Le texte du presse-papiers est trop long pour contenir une partie.</translation>
    </message>
    <message>
        <source>A transcript of moves is needed, not a board text.</source>
        <translation>Il faut une suite de coups, pas un texte de position.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue «&#x202f;%1&#x202f;».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Options inconnues&#x202f;: %1.</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]</source>
        <extracomment>%1 is the program&apos;s name; &quot;[file]&quot; as in --help (a file may be named, translated as there); &quot;[options]&quot; as Qt&apos;s own --help says it.</extracomment>
        <translation>Utilisation&#x202f;: %1 [options] [file]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Essayez «&#x202f;%1 --help&#x202f;» pour plus d’informations.</translation>
    </message>
    <message>
        <source>The computer played %1 and flipped %2.</source>
        <translation>L’ordinateur a joué %1 et retourné %2.</translation>
    </message>
    <message>
        <source>You win %1 to %2.</source>
        <translation>Vous gagnez %1 à %2.</translation>
    </message>
    <message>
        <source>The computer wins %1 to %2.</source>
        <translation>L’ordinateur gagne %1 à %2.</translation>
    </message>
    <message>
        <source>A draw, %1 to %2.</source>
        <translation>Match nul, %1 à %2.</translation>
    </message>
    <message>
        <source>You have no legal move: press %1 to pass.</source>
        <translation>Vous n’avez aucun coup possible&#x202f;: appuyez sur %1 pour passer.</translation>
    </message>
    <message>
        <source>Your move.</source>
        <translation>À vous de jouer.</translation>
    </message>
    <message>
        <source>The computer&apos;s move.</source>
        <translation>Au tour de l’ordinateur.</translation>
    </message>
    <message>
        <source>New game. You play dark.</source>
        <translation>Nouvelle partie. Vous jouez les noirs.</translation>
    </message>
    <message>
        <source>This is the first position.</source>
        <translation>C’est la première position.</translation>
    </message>
    <message>
        <source>Back to move %1.</source>
        <translation>Retour au coup %1.</translation>
    </message>
    <message>
        <source>This is the last position.</source>
        <translation>C’est la dernière position.</translation>
    </message>
    <message>
        <source>Forward to move %1.</source>
        <translation>En avant au coup %1.</translation>
    </message>
    <message>
        <source>Hint: %1.</source>
        <translation>Indice&#x202f;: %1.</translation>
    </message>
    <message>
        <source>Show last move</source>
        <translation>Montrer le dernier coup</translation>
    </message>
    <message>
        <source>Animate moves</source>
        <translation>Animer les coups</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Coordonnées</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Ligne d’état</translation>
    </message>
    <message>
        <source>Move list</source>
        <translation>Liste des coups</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>The moves of the game; choose one to go to its position</source>
        <translation>Les coups de la partie&#x202f;; choisissez-en un pour aller à sa position</translation>
    </message>
    <message>
        <source>you</source>
        <translation>vous</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>ordinateur</translation>
    </message>
    <message>
        <source>Move %1: %2</source>
        <translation>Coup %1&#x202f;: %2</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>passe</translation>
    </message>
    <message>
        <source>current position</source>
        <translation>position actuelle</translation>
    </message>
    <message>
        <source>light</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>foncé</translation>
    </message>
    <message>
        <source>Your move, %1.</source>
        <translation>À vous de jouer, %1.</translation>
    </message>
    <message>
        <source>The computer&apos;s move, %1.</source>
        <translation>Au tour de l’ordinateur, %1.</translation>
    </message>
    <message>
        <source>You play %1, the computer %2.</source>
        <translation>Vous jouez %1, l’ordinateur %2.</translation>
    </message>
    <message>
        <source>Copy the game as SGF</source>
        <translation>Copier la partie en SGF</translation>
    </message>
    <message>
        <source>Move %1 is a pass, but %2 has a legal move.</source>
        <extracomment>%1 is the move&apos;s number, %2 &quot;dark (X)&quot; or &quot;light (O)&quot;.</extracomment>
        <translation>Le coup %1 est une passe, mais %2 a un coup légal.</translation>
    </message>
    <message>
        <source>The game record is not a game of Othello on 8 by 8 cells.</source>
        <translation>L’enregistrement n’est pas une partie d’Othello sur 8 cases sur 8.</translation>
    </message>
    <message>
        <source>The game record breaks off or is not well formed near character %1.</source>
        <extracomment>%1 is a position in the text, counted in characters from 1.</extracomment>
        <translation>L’enregistrement s’interrompt ou est mal formé près du caractère %1.</translation>
    </message>
    <message>
        <source>The game record&apos;s starting position names &quot;%1&quot; as a cell: cells run from a1 to h8.</source>
        <extracomment>%1 is what the record gives as a cell of its starting position.</extracomment>
        <translation>La position de départ de l’enregistrement donne «&#x202f;%1&#x202f;» comme case&#x202f;: les cases vont de a1 à h8.</translation>
    </message>
    <message>
        <source>The game record&apos;s board (BO) is not 8, 64 cells of -, * or O, and the side to move, * or O.</source>
        <translation>Le plateau de l’enregistrement (BO) n’est pas 8, 64 cases de -, * ou O, et le camp au trait, * ou O.</translation>
    </message>
    <message>
        <source>The file name is empty.</source>
        <translation>Le nom de fichier est vide.</translation>
    </message>
    <message>
        <source>quorb: no display could be opened. The game needs a graphical desktop: start it from one, or name a running display, as in DISPLAY=:0 quorb (X11) or WAYLAND_DISPLAY=wayland-0 quorb (Wayland).</source>
        <translation>quorb&#x202f;: aucun affichage n’a pu être ouvert. Le jeu a besoin d’un bureau graphique&#x202f;: lancez-le depuis un bureau, ou nommez un affichage en marche, comme DISPLAY=:0 quorb (X11) ou WAYLAND_DISPLAY=wayland-0 quorb (Wayland).</translation>
    </message>
    <message>
        <source>quorb: %1=%2 is no scale; the window takes the desktop&apos;s own scale.</source>
        <extracomment>%1 is the variable&apos;s name, %2 its value.</extracomment>
        <translation>quorb&#x202f;: %1=%2 n’est pas une échelle&#x202f;; la fenêtre prend l’échelle du bureau.</translation>
    </message>
    <message>
        <source>quorb: at a scale of %1 the window needs %2 x %3 pixels, far more than the screen has. Start it at a smaller scale, such as QT_SCALE_FACTOR=1.5 for 150 %.</source>
        <extracomment>%1 is the scale, %2 x %3 the window&apos;s size in pixels at that scale.</extracomment>
        <translation>quorb&#x202f;: à l’échelle %1, la fenêtre demande %2 x %3 pixels, bien plus que l’écran n’en a. Lancez-le à une échelle plus petite, comme QT_SCALE_FACTOR=1.5 pour 150&#x202f;%.</translation>
    </message>
    <message numerus="yes">
        <source>A board text has 64 cells and then the side to move; this one has %n cells before the side.</source>
        <extracomment>%n is how many cells the text has before the side to move.</extracomment>
        <translation>
            <numerusform>Un texte de position a 64 cases puis le camp au trait&#x202f;; celui-ci a %n case avant le camp.</numerusform>
            <numerusform>Un texte de position a 64 cases puis le camp au trait&#x202f;; celui-ci a %n cases avant le camp.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A board text has 64 cells and then the side to move; this one has %n cells and no side.</source>
        <extracomment>%n is how many cells the text has; the side to move is missing.</extracomment>
        <translation>
            <numerusform>Un texte de position a 64 cases puis le camp au trait&#x202f;; celui-ci a %n case et aucun camp.</numerusform>
            <numerusform>Un texte de position a 64 cases puis le camp au trait&#x202f;; celui-ci a %n cases et aucun camp.</numerusform>
        </translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>Stands for a file&apos;s path in the messages when the game is read from a pipe (&quot;quorb -&quot;): &quot;Cannot read standard input: ...&quot;.</extracomment>
        <translation>l’entrée standard</translation>
    </message>
    <message numerus="yes">
        <source>One file at most, not %n: %1.</source>
        <extracomment>%n is how many files were named (two or more), %1 their names.</extracomment>
        <translation>
            <numerusform>Un fichier au plus, pas %n&#x202f;: %1.</numerusform>
            <numerusform>Un fichier au plus, pas %n&#x202f;: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The name of the file argument in --help&apos;s list of arguments.</extracomment>
        <translation>fichier</translation>
    </message>
    <message>
        <source>[file]</source>
        <extracomment>The file argument in --help&apos;s usage line; the brackets say it may be left out.</extracomment>
        <translation>[fichier]</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins two items of a list, such as the cells a move flipped (&quot;d3, e4&quot;), or a cell and what is on it (&quot;empty, legal move&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Joins two sentences said one after the other (&quot;Back to move 3. Your move.&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Black wins %1 to %2</source>
        <extracomment>The result line of a game without you or without the computer: the winner&apos;s discs, then the other side&apos;s.</extracomment>
        <translation>Les noirs gagnent %1 à %2</translation>
    </message>
    <message>
        <source>White wins %1 to %2</source>
        <translation>Les blancs gagnent %1 à %2</translation>
    </message>
    <message>
        <source>Draw, %1 to %2</source>
        <extracomment>The result line of a drawn game without you or without the computer.</extracomment>
        <translation>Match nul, %1 à %2</translation>
    </message>
    <message>
        <source>Against the computer</source>
        <translation>Contre l’ordinateur</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Deux joueurs</translation>
    </message>
    <message>
        <source>Computer against computer...</source>
        <extracomment>Both sides played by the computer, as a demonstration.</extracomment>
        <translation>Ordinateur contre ordinateur...</translation>
    </message>
    <message>
        <source>a light disc</source>
        <translation>un pion blanc</translation>
    </message>
    <message>
        <source>a dark disc</source>
        <translation>un pion noir</translation>
    </message>
    <message>
        <source>&amp;Black:</source>
        <translation>&amp;Noirs&#x202f;:</translation>
    </message>
    <message>
        <source>&amp;White:</source>
        <translation>&amp;Blancs&#x202f;:</translation>
    </message>
    <message>
        <source>Two players at one board.</source>
        <translation>Deux joueurs devant le même plateau.</translation>
    </message>
    <message>
        <source>The computer plays both sides: black at %1, white at %2.</source>
        <translation>L’ordinateur joue les deux camps&#x202f;: les noirs au niveau %1, les blancs au niveau %2.</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noirs</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blancs</translation>
    </message>
</context>
<context>
    <name>quorb</name>
    <message>
        <source>Black played %1.</source>
        <translation>Les noirs ont joué %1.</translation>
    </message>
    <message>
        <source>White played %1.</source>
        <translation>Les blancs ont joué %1.</translation>
    </message>
    <message>
        <source>Black played %1 and flipped %2.</source>
        <translation>Les noirs ont joué %1 et retourné %2.</translation>
    </message>
    <message>
        <source>White played %1 and flipped %2.</source>
        <translation>Les blancs ont joué %1 et retourné %2.</translation>
    </message>
    <message>
        <source>Black passed.</source>
        <translation>Les noirs ont passé.</translation>
    </message>
    <message>
        <source>White passed.</source>
        <translation>Les blancs ont passé.</translation>
    </message>
</context>
<context>
    <name>quorb::Narrator</name>
    <message>
        <source>Black has no legal move: press %1 to pass.</source>
        <translation>Les noirs n’ont aucun coup possible&#x202f;: appuyez sur %1 pour passer.</translation>
    </message>
    <message>
        <source>White has no legal move: press %1 to pass.</source>
        <translation>Les blancs n’ont aucun coup possible&#x202f;: appuyez sur %1 pour passer.</translation>
    </message>
    <message>
        <source>Black to move.</source>
        <translation>Aux noirs de jouer.</translation>
    </message>
    <message>
        <source>White to move.</source>
        <translation>Aux blancs de jouer.</translation>
    </message>
</context>
</TS>

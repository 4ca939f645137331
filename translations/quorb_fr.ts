<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Montrer les coups</translation>
    </message>
    <message>
        <source>Invert discs</source>
        <translation>Inverser les pions</translation>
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
        <translation>match nul</translation>
    </message>
    <message>
        <source>by the Quorb team</source>
        <translation>par l&apos;équipe Quorb</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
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
        <translation>votre pion clair</translation>
    </message>
    <message>
        <source>your dark disc</source>
        <translation>votre pion foncé</translation>
    </message>
    <message>
        <source>the computer&apos;s light disc</source>
        <translation>pion clair de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>the computer&apos;s dark disc</source>
        <translation>pion foncé de l&apos;ordinateur</translation>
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
        <translation>L&apos;ordinateur a joué %1.</translation>
    </message>
    <message>
        <source>The computer passed.</source>
        <translation>L&apos;ordinateur a passé.</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Light disc</source>
        <translation>Pion clair</translation>
    </message>
    <message>
        <source>Setup: pressed cells get a light disc</source>
        <translation>Composition : les cases cliquées reçoivent un pion clair</translation>
    </message>
    <message>
        <source>Dark disc</source>
        <translation>Pion foncé</translation>
    </message>
    <message>
        <source>Setup: pressed cells get a dark disc</source>
        <translation>Composition : les cases cliquées reçoivent un pion foncé</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>Case vide</translation>
    </message>
    <message>
        <source>Setup: pressed cells are emptied</source>
        <translation>Composition : les cases cliquées sont vidées</translation>
    </message>
    <message>
        <source>Computer&apos;s discs: %1</source>
        <translation>Pions de l&apos;ordinateur : %1</translation>
    </message>
    <message>
        <source>How many discs the computer has</source>
        <translation>Le nombre de pions de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Your discs: %1</source>
        <translation>Vos pions : %1</translation>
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
        <translation>Avancer d&apos;un coup</translation>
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
        <translation>Marquer le coup que l&apos;ordinateur attend de vous</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>You have no legal move: let the computer move again</source>
        <translation>Vous n&apos;avez aucun coup : l&apos;ordinateur rejoue</translation>
    </message>
    <message>
        <source>Computer thinking</source>
        <translation>L&apos;ordinateur réfléchit</translation>
    </message>
    <message>
        <source>How far the computer&apos;s search has got</source>
        <translation>L&apos;avancement de la recherche de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Computer takes white</source>
        <translation>L&apos;ordinateur prend les blancs</translation>
    </message>
    <message>
        <source>Leave setup; the computer moves first with the light discs</source>
        <translation>Quitter la composition ; l&apos;ordinateur joue en premier avec les pions clairs</translation>
    </message>
    <message>
        <source>Computer takes black</source>
        <translation>L&apos;ordinateur prend les noirs</translation>
    </message>
    <message>
        <source>Leave setup; the computer moves first with the dark discs</source>
        <translation>Quitter la composition ; l&apos;ordinateur joue en premier avec les pions foncés</translation>
    </message>
    <message>
        <source>Copy the game</source>
        <translation>Copier la partie</translation>
    </message>
    <message>
        <source>Paste a game</source>
        <translation>Coller une partie</translation>
    </message>
</context>
</TS>

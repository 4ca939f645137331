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
        <source>version 5.3         06.2002</source>
        <extracomment>The About box&apos;s version line; the blanks set the date apart.</extracomment>
        <translation>version 5.3         06.2002</translation>
    </message>
    <message>
        <source>okay</source>
        <translation>OK</translation>
    </message>
</context>
</TS>

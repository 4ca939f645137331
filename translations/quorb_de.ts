<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Quorb</name>
    <message>
        <source>quorb:</source>
        <extracomment>Caption of the computer&apos;s disc count, quorb being the computer; 40 pixels at most.</extracomment>
        <translation>quorb:</translation>
    </message>
    <message>
        <source>you:</source>
        <extracomment>Caption of the player&apos;s disc count; 32 pixels at most.</extracomment>
        <translation>du:</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Switch colors</source>
        <translation>Farben tauschen</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>Zug zurücknehmen</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Show moves</source>
        <translation>Züge zeigen</translation>
    </message>
    <message>
        <source>Invert discs</source>
        <translation>Steine vertauschen</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Setup Board</source>
        <extracomment>Mode in which the user places discs freely.</extracomment>
        <translation>Stellung aufbauen</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Spielstärke</translation>
    </message>
    <message>
        <source>Fun1 </source>
        <extracomment>A level, as are the five that follow. The blank need not stay.</extracomment>
        <translation>Spaß 1</translation>
    </message>
    <message>
        <source>Fun2</source>
        <translation>Spaß 2</translation>
    </message>
    <message>
        <source>Amateur</source>
        <translation>Amateur</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Meister</translation>
    </message>
    <message>
        <source>Grand Master   </source>
        <translation>Großmeister</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>PASS</source>
        <extracomment>The pass button, 57 x 41 pixels.</extracomment>
        <translation>PASSEN</translation>
    </message>
    <message>
        <source>White m</source>
        <extracomment>Setup mode: the computer takes white and moves; 49 x 25 pixels.</extracomment>
        <translation>W. zieht</translation>
    </message>
    <message>
        <source>Black m</source>
        <extracomment>Setup mode: the computer takes black and moves; 49 x 25 pixels.</extracomment>
        <translation>S. zieht</translation>
    </message>
    <message>
        <source>TakeBack</source>
        <translation>Zug zurücknehmen</translation>
    </message>
    <message>
        <source>quorb wins </source>
        <extracomment>The result line; quorb is the computer. The blanks need not stay.</extracomment>
        <translation>quorb gewinnt</translation>
    </message>
    <message>
        <source>you win    </source>
        <translation>du gewinnst</translation>
    </message>
    <message>
        <source>it&apos;s a draw</source>
        <translation>unentschieden</translation>
    </message>
    <message>
        <source>by the Quorb team</source>
        <translation>vom Quorb-Team</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Kann nicht in %1 schreiben</translation>
    </message>
    <message>
        <source>version 5.3         06.2002</source>
        <extracomment>The About box&apos;s version line; the blanks set the date apart.</extracomment>
        <translation>Version 5.3         06.2002</translation>
    </message>
    <message>
        <source>okay</source>
        <translation>OK</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>tú:</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Switch colors</source>
        <translation>Cambiar de color</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>Deshacer jugada</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Rehacer jugada</translation>
    </message>
    <message>
        <source>Show moves</source>
        <translation>Mostrar jugadas</translation>
    </message>
    <message>
        <source>Invert discs</source>
        <translation>Invertir fichas</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Setup Board</source>
        <extracomment>Mode in which the user places discs freely.</extracomment>
        <translation>Preparar tablero</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Fun1 </source>
        <extracomment>A level, as are the five that follow. The blank need not stay.</extracomment>
        <translation>Diversión 1</translation>
    </message>
    <message>
        <source>Fun2</source>
        <translation>Diversión 2</translation>
    </message>
    <message>
        <source>Amateur</source>
        <translation>Aficionado</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maestro</translation>
    </message>
    <message>
        <source>Grand Master   </source>
        <translation>Gran maestro</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>PASS</source>
        <extracomment>The pass button, 57 x 41 pixels.</extracomment>
        <translation>PASAR</translation>
    </message>
    <message>
        <source>White m</source>
        <extracomment>Setup mode: the computer takes white and moves; 49 x 25 pixels.</extracomment>
        <translation>Blancas j.</translation>
    </message>
    <message>
        <source>Black m</source>
        <extracomment>Setup mode: the computer takes black and moves; 49 x 25 pixels.</extracomment>
        <translation>Negras j.</translation>
    </message>
    <message>
        <source>TakeBack</source>
        <translation>Deshacer jugada</translation>
    </message>
    <message>
        <source>quorb wins </source>
        <extracomment>The result line; quorb is the computer. The blanks need not stay.</extracomment>
        <translation>gana quorb</translation>
    </message>
    <message>
        <source>you win    </source>
        <translation>has ganado</translation>
    </message>
    <message>
        <source>it&apos;s a draw</source>
        <translation>empate</translation>
    </message>
    <message>
        <source>by the Quorb team</source>
        <translation>por el equipo de Quorb</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>version 5.3         06.2002</source>
        <extracomment>The About box&apos;s version line; the blanks set the date apart.</extracomment>
        <translation>versión 5.3         06.2002</translation>
    </message>
    <message>
        <source>okay</source>
        <translation>Aceptar</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Quorb</name>
    <message>
        <source>quorb:</source>
        <translation>quorb:</translation>
    </message>
    <message>
        <source>you:</source>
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
        <translation>Preparar tablero</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Fun1 </source>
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
        <translation>PASAR</translation>
    </message>
    <message>
        <source>White m</source>
        <translation>Blancas j.</translation>
    </message>
    <message>
        <source>Black m</source>
        <translation>Negras j.</translation>
    </message>
    <message>
        <source>TakeBack</source>
        <translation>Deshacer jugada</translation>
    </message>
    <message>
        <source>quorb wins </source>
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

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
        <source>version %1         06.2002</source>
        <extracomment>The About box&apos;s version line, %1 the version; the blanks set the date apart.</extracomment>
        <translation>versión %1         06.2002</translation>
    </message>
    <message>
        <source>okay</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>your light disc</source>
        <translation>tu ficha clara</translation>
    </message>
    <message>
        <source>your dark disc</source>
        <translation>tu ficha oscura</translation>
    </message>
    <message>
        <source>the computer&apos;s light disc</source>
        <translation>ficha clara del ordenador</translation>
    </message>
    <message>
        <source>the computer&apos;s dark disc</source>
        <translation>ficha oscura del ordenador</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>legal move</source>
        <translation>jugada posible</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>pista</translation>
    </message>
    <message>
        <source>The computer played %1.</source>
        <translation>El ordenador ha jugado %1.</translation>
    </message>
    <message>
        <source>The computer passed.</source>
        <translation>El ordenador ha pasado.</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Light disc</source>
        <translation>Ficha clara</translation>
    </message>
    <message>
        <source>Setup: pressed cells get a light disc</source>
        <translation>Preparación: las casillas pulsadas reciben una ficha clara</translation>
    </message>
    <message>
        <source>Dark disc</source>
        <translation>Ficha oscura</translation>
    </message>
    <message>
        <source>Setup: pressed cells get a dark disc</source>
        <translation>Preparación: las casillas pulsadas reciben una ficha oscura</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>Casilla vacía</translation>
    </message>
    <message>
        <source>Setup: pressed cells are emptied</source>
        <translation>Preparación: las casillas pulsadas se vacían</translation>
    </message>
    <message>
        <source>Computer&apos;s discs: %1</source>
        <translation>Fichas del ordenador: %1</translation>
    </message>
    <message>
        <source>How many discs the computer has</source>
        <translation>Cuántas fichas tiene el ordenador</translation>
    </message>
    <message>
        <source>Your discs: %1</source>
        <translation>Tus fichas: %1</translation>
    </message>
    <message>
        <source>How many discs you have</source>
        <translation>Cuántas fichas tienes</translation>
    </message>
    <message>
        <source>First position</source>
        <translation>Primera posición</translation>
    </message>
    <message>
        <source>Go back to the first position of the game</source>
        <translation>Volver a la primera posición de la partida</translation>
    </message>
    <message>
        <source>Take back one move</source>
        <translation>Deshacer una jugada</translation>
    </message>
    <message>
        <source>Step forward one move</source>
        <translation>Avanzar una jugada</translation>
    </message>
    <message>
        <source>Last position</source>
        <translation>Última posición</translation>
    </message>
    <message>
        <source>Go to the last position of the game</source>
        <translation>Ir a la última posición de la partida</translation>
    </message>
    <message>
        <source>Mark the move the computer expects from you</source>
        <translation>Marcar la jugada que el ordenador espera de ti</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Pasar</translation>
    </message>
    <message>
        <source>You have no legal move: let the computer move again</source>
        <translation>No tienes jugada: el ordenador vuelve a jugar</translation>
    </message>
    <message>
        <source>Computer thinking</source>
        <translation>El ordenador piensa</translation>
    </message>
    <message>
        <source>How far the computer&apos;s search has got</source>
        <translation>Cuánto ha avanzado la búsqueda del ordenador</translation>
    </message>
    <message>
        <source>Computer takes white</source>
        <translation>El ordenador toma blancas</translation>
    </message>
    <message>
        <source>Leave setup; the computer moves first with the light discs</source>
        <translation>Salir de la preparación; el ordenador juega primero con las fichas claras</translation>
    </message>
    <message>
        <source>Computer takes black</source>
        <translation>El ordenador toma negras</translation>
    </message>
    <message>
        <source>Leave setup; the computer moves first with the dark discs</source>
        <translation>Salir de la preparación; el ordenador juega primero con las fichas oscuras</translation>
    </message>
    <message>
        <source>Copy the game</source>
        <translation>Copiar la partida</translation>
    </message>
    <message>
        <source>Paste a game</source>
        <translation>Pegar una partida</translation>
    </message>
</context>
</TS>

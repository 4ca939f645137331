<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>Mostrar jugadas posibles</translation>
    </message>
    <message>
        <source>Invert discs</source>
        <translation>Invertir fichas iniciales</translation>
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
        <translation>ha ganado quorb</translation>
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
        <translation>tu ficha blanca</translation>
    </message>
    <message>
        <source>your dark disc</source>
        <translation>tu ficha negra</translation>
    </message>
    <message>
        <source>the computer&apos;s light disc</source>
        <translation>ficha blanca del ordenador</translation>
    </message>
    <message>
        <source>the computer&apos;s dark disc</source>
        <translation>ficha negra del ordenador</translation>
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
        <translation>El ordenador ha jugado en %1.</translation>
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
        <translation>Ficha blanca</translation>
    </message>
    <message>
        <source>Setup: pressed cells get a light disc</source>
        <translation>Preparación: las casillas pulsadas reciben una ficha blanca</translation>
    </message>
    <message>
        <source>Dark disc</source>
        <translation>Ficha negra</translation>
    </message>
    <message>
        <source>Setup: pressed cells get a dark disc</source>
        <translation>Preparación: las casillas pulsadas reciben una ficha negra</translation>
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
        <translation>No tienes ninguna jugada posible: el ordenador vuelve a jugar</translation>
    </message>
    <message>
        <source>Computer thinking</source>
        <translation>El ordenador está pensando</translation>
    </message>
    <message>
        <source>How far the computer&apos;s search has got</source>
        <translation>Progreso de la búsqueda del ordenador</translation>
    </message>
    <message>
        <source>Computer takes white</source>
        <translation>El ordenador juega con blancas</translation>
    </message>
    <message>
        <source>Leave setup; the computer moves first with the light discs</source>
        <translation>Salir de la preparación; el ordenador empieza con blancas</translation>
    </message>
    <message>
        <source>Computer takes black</source>
        <translation>El ordenador juega con negras</translation>
    </message>
    <message>
        <source>Leave setup; the computer moves first with the dark discs</source>
        <translation>Salir de la preparación; el ordenador empieza con negras</translation>
    </message>
    <message>
        <source>Copy the game</source>
        <translation>Copiar la partida</translation>
    </message>
    <message>
        <source>Paste a game</source>
        <translation>Pegar una partida</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda sobre las opciones de la línea de órdenes.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Muestra la información de la versión.</translation>
    </message>
    <message>
        <source>Othello (Reversi) against the computer, at six levels.</source>
        <translation>Othello (Reversi) contra el ordenador, en seis niveles.</translation>
    </message>
    <message>
        <source>A game to open: a transcript or a board text.</source>
        <translation>Una partida para abrir: una secuencia de jugadas o un texto de posición.</translation>
    </message>
    <message>
        <source>The text is empty: there is no game in it.</source>
        <translation>El texto está vacío: no contiene ninguna partida.</translation>
    </message>
    <message>
        <source>The text is neither a transcript of moves (such as f5d6c3) nor a board text (64 cells of X, O or -, a space, and X or O for the side to move).</source>
        <translation>El texto no es ni una secuencia de jugadas (como f5d6c3) ni un texto de posición (64 casillas de X, O o -, un espacio y X u O para el bando al que le toca jugar).</translation>
    </message>
    <message>
        <source>Move %1, &quot;%2&quot;, is not a cell: columns run from a to h and rows from 1 to 8.</source>
        <extracomment>%1 is the move&apos;s number, %2 what was written for it.</extracomment>
        <translation>La jugada %1, «%2», no es una casilla: las columnas van de la a a la h y las filas del 1 al 8.</translation>
    </message>
    <message>
        <source>Move %1, %2, is illegal for %3.</source>
        <extracomment>%1 is the move&apos;s number, %2 its cell, %3 &quot;dark (X)&quot; or &quot;light (O)&quot;.</extracomment>
        <translation>La jugada %1, %2, no es válida para %3.</translation>
    </message>
    <message>
        <source>Move %1, %2, comes after the end of the game: neither side can move.</source>
        <translation>La jugada %1, %2, llega después del final de la partida: ningún bando puede jugar.</translation>
    </message>
    <message>
        <source>dark (X)</source>
        <extracomment>The side to move, in &quot;Move %1, %2, is illegal for %3.&quot;</extracomment>
        <translation>las negras (X)</translation>
    </message>
    <message>
        <source>light (O)</source>
        <translation>las blancas (O)</translation>
    </message>
    <message>
        <source>The board text does not say whose move it is: add a space and X or O.</source>
        <translation>El texto de posición no dice a quién le toca jugar: añade un espacio y X u O.</translation>
    </message>
    <message>
        <source>Cell %1 of the board text is &quot;%2&quot;: a cell is X, O or -.</source>
        <extracomment>%1 is a cell such as h8, %2 the character found there.</extracomment>
        <translation>La casilla %1 del texto de posición es «%2»: una casilla es X, O o -.</translation>
    </message>
    <message>
        <source>The board text ends in &quot;%1&quot;: the side to move is X or O.</source>
        <translation>El texto de posición termina en «%1»: el bando al que le toca jugar es X u O.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <extracomment>%1 is a file&apos;s path or &quot;standard input&quot;, %2 the system&apos;s reason.</extracomment>
        <translation>No se puede leer %1: %2.</translation>
    </message>
    <message>
        <source>%1 is too long to hold a game.</source>
        <extracomment>%1 is a file&apos;s path, or &quot;standard input&quot;.</extracomment>
        <translation>El archivo %1 es demasiado grande para contener una partida.</translation>
    </message>
    <message>
        <source>Nothing came from %1 within a second, so no game was read.</source>
        <extracomment>%1 is a file&apos;s path, or &quot;standard input&quot;.</extracomment>
        <translation>No llegó nada de %1 en un segundo, así que no se leyó ninguna partida.</translation>
    </message>
    <message>
        <source>The text on the clipboard is too long for a game.</source>
        <translation>El texto del portapapeles es demasiado largo para contener una partida.</translation>
    </message>
    <message>
        <source>A transcript of moves is needed, not a board text.</source>
        <translation>Hace falta una secuencia de jugadas, no un texto de posición.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opciones desconocidas: %1.</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]</source>
        <extracomment>%1 is the program&apos;s name; &quot;[file]&quot; as in --help (a file may be named, translated as there); &quot;[options]&quot; as Qt&apos;s own --help says it.</extracomment>
        <translation>Uso: %1 [opciones] [file]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Prueba «%1 --help» para más información.</translation>
    </message>
    <message>
        <source>The computer played %1 and flipped %2.</source>
        <translation>El ordenador ha jugado en %1 y ha volteado %2.</translation>
    </message>
    <message>
        <source>You win %1 to %2.</source>
        <translation>Ganas %1 a %2.</translation>
    </message>
    <message>
        <source>The computer wins %1 to %2.</source>
        <translation>Gana el ordenador %1 a %2.</translation>
    </message>
    <message>
        <source>A draw, %1 to %2.</source>
        <translation>Empate, %1 a %2.</translation>
    </message>
    <message>
        <source>You have no legal move: press %1 to pass.</source>
        <translation>No tienes ninguna jugada posible: pulsa %1 para pasar.</translation>
    </message>
    <message>
        <source>Your move.</source>
        <translation>Te toca mover.</translation>
    </message>
    <message>
        <source>The computer&apos;s move.</source>
        <translation>Le toca mover al ordenador.</translation>
    </message>
    <message>
        <source>New game. You play dark.</source>
        <translation>Nueva partida. Juegas con las negras.</translation>
    </message>
    <message>
        <source>This is the first position.</source>
        <translation>Esta es la primera posición.</translation>
    </message>
    <message>
        <source>Back to move %1.</source>
        <translation>Vuelta a la jugada %1.</translation>
    </message>
    <message>
        <source>This is the last position.</source>
        <translation>Esta es la última posición.</translation>
    </message>
    <message>
        <source>Forward to move %1.</source>
        <translation>Adelante a la jugada %1.</translation>
    </message>
    <message>
        <source>Hint: %1.</source>
        <translation>Pista: %1.</translation>
    </message>
    <message>
        <source>Show last move</source>
        <translation>Mostrar la última jugada</translation>
    </message>
    <message>
        <source>Animate moves</source>
        <translation>Animar las jugadas</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Coordenadas</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Línea de estado</translation>
    </message>
    <message>
        <source>Move list</source>
        <translation>Lista de jugadas</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Jugadas</translation>
    </message>
    <message>
        <source>The moves of the game; choose one to go to its position</source>
        <translation>Las jugadas de la partida; elige una para ir a su posición</translation>
    </message>
    <message>
        <source>you</source>
        <translation>tú</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>ordenador</translation>
    </message>
    <message>
        <source>Move %1: %2</source>
        <translation>Jugada %1: %2</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>pasa</translation>
    </message>
    <message>
        <source>current position</source>
        <translation>posición actual</translation>
    </message>
    <message>
        <source>light</source>
        <translation>claro</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>oscuro</translation>
    </message>
    <message>
        <source>Your move, %1.</source>
        <translation>Te toca mover, %1.</translation>
    </message>
    <message>
        <source>The computer&apos;s move, %1.</source>
        <translation>Le toca al ordenador, %1.</translation>
    </message>
    <message>
        <source>You play %1, the computer %2.</source>
        <translation>Juegas con %1, el ordenador con %2.</translation>
    </message>
    <message>
        <source>Copy the game as SGF</source>
        <translation>Copiar la partida como SGF</translation>
    </message>
    <message>
        <source>Move %1 is a pass, but %2 has a legal move.</source>
        <extracomment>%1 is the move&apos;s number, %2 &quot;dark (X)&quot; or &quot;light (O)&quot;.</extracomment>
        <translation>La jugada %1 es un pase, pero %2 tiene una jugada legal.</translation>
    </message>
    <message>
        <source>The game record is not a game of Othello on 8 by 8 cells.</source>
        <translation>El registro no es una partida de Othello en 8 por 8 casillas.</translation>
    </message>
    <message>
        <source>The game record breaks off or is not well formed near character %1.</source>
        <extracomment>%1 is a position in the text, counted in characters from 1.</extracomment>
        <translation>El registro se interrumpe o está mal formado cerca del carácter %1.</translation>
    </message>
    <message>
        <source>The game record&apos;s starting position names &quot;%1&quot; as a cell: cells run from a1 to h8.</source>
        <extracomment>%1 is what the record gives as a cell of its starting position.</extracomment>
        <translation>La posición inicial del registro da «%1» como casilla: las casillas van de a1 a h8.</translation>
    </message>
    <message>
        <source>The game record&apos;s board (BO) is not 8, 64 cells of -, * or O, and the side to move, * or O.</source>
        <translation>El tablero del registro (BO) no es 8, 64 casillas de -, * u O, y el bando que mueve, * u O.</translation>
    </message>
    <message>
        <source>The file name is empty.</source>
        <translation>El nombre de archivo está vacío.</translation>
    </message>
    <message>
        <source>quorb: no display could be opened. The game needs a graphical desktop: start it from one, or name a running display, as in DISPLAY=:0 quorb (X11) or WAYLAND_DISPLAY=wayland-0 quorb (Wayland).</source>
        <translation>quorb: no se pudo abrir ninguna pantalla. El juego necesita un escritorio gráfico: inícielo desde uno, o indique una pantalla en marcha, como DISPLAY=:0 quorb (X11) o WAYLAND_DISPLAY=wayland-0 quorb (Wayland).</translation>
    </message>
    <message>
        <source>quorb: %1=%2 is no scale; the window takes the desktop&apos;s own scale.</source>
        <extracomment>%1 is the variable&apos;s name, %2 its value.</extracomment>
        <translation>quorb: %1=%2 no es una escala; la ventana toma la escala propia del escritorio.</translation>
    </message>
    <message>
        <source>quorb: at a scale of %1 the window needs %2 x %3 pixels, far more than the screen has. Start it at a smaller scale, such as QT_SCALE_FACTOR=1.5 for 150 %.</source>
        <extracomment>%1 is the scale, %2 x %3 the window&apos;s size in pixels at that scale.</extracomment>
        <translation>quorb: a una escala de %1 la ventana necesita %2 x %3 píxeles, mucho más de lo que tiene la pantalla. Inícielo a una escala menor, como QT_SCALE_FACTOR=1.5 para 150 %.</translation>
    </message>
    <message numerus="yes">
        <source>A board text has 64 cells and then the side to move; this one has %n cells before the side.</source>
        <extracomment>%n is how many cells the text has before the side to move.</extracomment>
        <translation>
            <numerusform>Un texto de posición tiene 64 casillas y luego el bando al que le toca jugar; este tiene %n casilla antes del bando.</numerusform>
            <numerusform>Un texto de posición tiene 64 casillas y luego el bando al que le toca jugar; este tiene %n casillas antes del bando.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A board text has 64 cells and then the side to move; this one has %n cells and no side.</source>
        <extracomment>%n is how many cells the text has; the side to move is missing.</extracomment>
        <translation>
            <numerusform>Un texto de posición tiene 64 casillas y luego el bando al que le toca jugar; este tiene %n casilla y ningún bando.</numerusform>
            <numerusform>Un texto de posición tiene 64 casillas y luego el bando al que le toca jugar; este tiene %n casillas y ningún bando.</numerusform>
        </translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>Stands for a file&apos;s path in the messages when the game is read from a pipe (&quot;quorb -&quot;): &quot;Cannot read standard input: ...&quot;.</extracomment>
        <translation>la entrada estándar</translation>
    </message>
    <message numerus="yes">
        <source>One file at most, not %n: %1.</source>
        <extracomment>%n is how many files were named (two or more), %1 their names.</extracomment>
        <translation>
            <numerusform>Un archivo como mucho, no %n: %1.</numerusform>
            <numerusform>Un archivo como mucho, no %n: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The name of the file argument in --help&apos;s list of arguments.</extracomment>
        <translation>archivo</translation>
    </message>
    <message>
        <source>[file]</source>
        <extracomment>The file argument in --help&apos;s usage line; the brackets say it may be left out.</extracomment>
        <translation>[archivo]</translation>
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
        <translation>Salir</translation>
    </message>
    <message>
        <source>Black wins %1 to %2</source>
        <extracomment>The result line of a game without you or without the computer: the winner&apos;s discs, then the other side&apos;s.</extracomment>
        <translation>Ganan las negras %1 a %2</translation>
    </message>
    <message>
        <source>White wins %1 to %2</source>
        <translation>Ganan las blancas %1 a %2</translation>
    </message>
    <message>
        <source>Draw, %1 to %2</source>
        <extracomment>The result line of a drawn game without you or without the computer.</extracomment>
        <translation>Empate, %1 a %2</translation>
    </message>
    <message>
        <source>Against the computer</source>
        <translation>Contra el ordenador</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Dos jugadores</translation>
    </message>
    <message>
        <source>Computer against computer...</source>
        <extracomment>Both sides played by the computer, as a demonstration.</extracomment>
        <translation>Ordenador contra ordenador...</translation>
    </message>
    <message>
        <source>a light disc</source>
        <translation>una ficha blanca</translation>
    </message>
    <message>
        <source>a dark disc</source>
        <translation>una ficha negra</translation>
    </message>
    <message>
        <source>&amp;Black:</source>
        <translation>&amp;Negras:</translation>
    </message>
    <message>
        <source>&amp;White:</source>
        <translation>&amp;Blancas:</translation>
    </message>
    <message>
        <source>Two players at one board.</source>
        <translation>Dos jugadores ante un mismo tablero.</translation>
    </message>
    <message>
        <source>The computer plays both sides: black at %1, white at %2.</source>
        <translation>El ordenador juega con los dos bandos: negras en %1, blancas en %2.</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negras</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blancas</translation>
    </message>
</context>
<context>
    <name>quorb</name>
    <message>
        <source>Black played %1.</source>
        <translation>Las negras han jugado en %1.</translation>
    </message>
    <message>
        <source>White played %1.</source>
        <translation>Las blancas han jugado en %1.</translation>
    </message>
    <message>
        <source>Black played %1 and flipped %2.</source>
        <translation>Las negras han jugado en %1 y han volteado %2.</translation>
    </message>
    <message>
        <source>White played %1 and flipped %2.</source>
        <translation>Las blancas han jugado en %1 y han volteado %2.</translation>
    </message>
    <message>
        <source>Black passed.</source>
        <translation>Las negras han pasado.</translation>
    </message>
    <message>
        <source>White passed.</source>
        <translation>Las blancas han pasado.</translation>
    </message>
</context>
<context>
    <name>quorb::Narrator</name>
    <message>
        <source>Black has no legal move: press %1 to pass.</source>
        <translation>Las negras no tienen ninguna jugada posible: pulsa %1 para pasar.</translation>
    </message>
    <message>
        <source>White has no legal move: press %1 to pass.</source>
        <translation>Las blancas no tienen ninguna jugada posible: pulsa %1 para pasar.</translation>
    </message>
    <message>
        <source>Black to move.</source>
        <translation>Juegan las negras.</translation>
    </message>
    <message>
        <source>White to move.</source>
        <translation>Juegan las blancas.</translation>
    </message>
</context>
</TS>

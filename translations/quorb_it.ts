<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
        <source>Computer&apos;s discs: %1</source>
        <translation>Pedine del computer: %1</translation>
    </message>
    <message>
        <source>How many discs the computer has</source>
        <translation>Quante pedine ha il computer</translation>
    </message>
    <message>
        <source>you:</source>
        <extracomment>Caption of the player&apos;s disc count; 32 pixels at most.</extracomment>
        <translation>tu:</translation>
    </message>
    <message>
        <source>Your discs: %1</source>
        <translation>Le tue pedine: %1</translation>
    </message>
    <message>
        <source>How many discs you have</source>
        <translation>Quante pedine hai</translation>
    </message>
    <message>
        <source>Computer thinking</source>
        <translation>Il computer sta pensando</translation>
    </message>
    <message>
        <source>How far the computer&apos;s search has got</source>
        <translation>A che punto è la ricerca del computer</translation>
    </message>
    <message>
        <source>PASS</source>
        <extracomment>The pass button, 57 x 41 pixels.</extracomment>
        <translation>PASSO</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Passa</translation>
    </message>
    <message>
        <source>You have no legal move: let the computer move again</source>
        <translation>Non hai mosse valide: lascia muovere di nuovo il computer</translation>
    </message>
    <message>
        <source>TakeBack</source>
        <translation>Annulla mossa</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>Annulla mossa</translation>
    </message>
    <message>
        <source>Take back one move</source>
        <translation>Annulla una mossa</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Rifai mossa</translation>
    </message>
    <message>
        <source>Step forward one move</source>
        <translation>Avanza di una mossa</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Mark the move the computer expects from you</source>
        <translation>Segna la mossa che il computer si aspetta da te</translation>
    </message>
    <message>
        <source>White m</source>
        <extracomment>Setup mode: the computer takes white and moves; 49 x 25 pixels.</extracomment>
        <translation>B. gioca</translation>
    </message>
    <message>
        <source>Computer takes white</source>
        <translation>Il computer prende il bianco</translation>
    </message>
    <message>
        <source>Leave setup; the computer moves first with the light discs</source>
        <translation>Esci dalla disposizione; il computer muove per primo con il bianco</translation>
    </message>
    <message>
        <source>Black m</source>
        <extracomment>Setup mode: the computer takes black and moves; 49 x 25 pixels.</extracomment>
        <translation>N. gioca</translation>
    </message>
    <message>
        <source>Computer takes black</source>
        <translation>Il computer prende il nero</translation>
    </message>
    <message>
        <source>Leave setup; the computer moves first with the dark discs</source>
        <translation>Esci dalla disposizione; il computer muove per primo con il nero</translation>
    </message>
    <message>
        <source>First position</source>
        <translation>Posizione iniziale</translation>
    </message>
    <message>
        <source>Go back to the first position of the game</source>
        <translation>Torna alla posizione iniziale della partita</translation>
    </message>
    <message>
        <source>Last position</source>
        <translation>Ultima posizione</translation>
    </message>
    <message>
        <source>Go to the last position of the game</source>
        <translation>Vai all’ultima posizione della partita</translation>
    </message>
    <message>
        <source>Light disc</source>
        <translation>Pedina bianca</translation>
    </message>
    <message>
        <source>Setup: pressed cells get a light disc</source>
        <translation>Disposizione: le caselle scelte ricevono una pedina bianca</translation>
    </message>
    <message>
        <source>Dark disc</source>
        <translation>Pedina nera</translation>
    </message>
    <message>
        <source>Setup: pressed cells get a dark disc</source>
        <translation>Disposizione: le caselle scelte ricevono una pedina nera</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>Casella vuota</translation>
    </message>
    <message>
        <source>Setup: pressed cells are emptied</source>
        <translation>Disposizione: le caselle scelte vengono svuotate</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Switch colors</source>
        <translation>Scambia i colori</translation>
    </message>
    <message>
        <source>Show moves</source>
        <translation>Mostra le mosse</translation>
    </message>
    <message>
        <source>Invert discs</source>
        <translation>Inverti le pedine iniziali</translation>
    </message>
    <message>
        <source>Setup Board</source>
        <extracomment>Mode in which the user places discs freely.</extracomment>
        <translation>Disponi la posizione</translation>
    </message>
    <message>
        <source>Fun1 </source>
        <extracomment>A level, as are the five that follow. The blank need not stay.</extracomment>
        <translation>Svago 1</translation>
    </message>
    <message>
        <source>Fun2</source>
        <translation>Svago 2</translation>
    </message>
    <message>
        <source>Amateur</source>
        <translation>Amatore</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Esperto</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maestro</translation>
    </message>
    <message>
        <source>Grand Master   </source>
        <translation>Gran Maestro</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>The text is empty: there is no game in it.</source>
        <translation>Il testo è vuoto: non contiene alcuna partita.</translation>
    </message>
    <message>
        <source>The text is neither a transcript of moves (such as f5d6c3) nor a board text (64 cells of X, O or -, a space, and X or O for the side to move).</source>
        <translation>Il testo non è né una trascrizione di mosse (come f5d6c3) né un testo di posizione (64 caselle di X, O o -, uno spazio e X oppure O per chi deve muovere).</translation>
    </message>
    <message>
        <source>Move %1, &quot;%2&quot;, is not a cell: columns run from a to h and rows from 1 to 8.</source>
        <extracomment>%1 is the move&apos;s number, %2 what was written for it.</extracomment>
        <translation>La mossa %1, «%2», non è una casella: le colonne vanno da a a h e le righe da 1 a 8.</translation>
    </message>
    <message>
        <source>Move %1, %2, is illegal for %3.</source>
        <extracomment>%1 is the move&apos;s number, %2 its cell, %3 &quot;dark (X)&quot; or &quot;light (O)&quot;.</extracomment>
        <translation>La mossa %1, %2, non è valida per il %3.</translation>
    </message>
    <message>
        <source>Move %1, %2, comes after the end of the game: neither side can move.</source>
        <translation>La mossa %1, %2, viene dopo la fine della partita: nessuno dei due può più muovere.</translation>
    </message>
    <message>
        <source>dark (X)</source>
        <extracomment>The side to move, in &quot;Move %1, %2, is illegal for %3.&quot;</extracomment>
        <translation>nero (X)</translation>
    </message>
    <message>
        <source>light (O)</source>
        <translation>bianco (O)</translation>
    </message>
    <message>
        <source>The board text does not say whose move it is: add a space and X or O.</source>
        <translation>Il testo di posizione non dice a chi tocca muovere: aggiungi uno spazio e X oppure O.</translation>
    </message>
    <message>
        <source>Cell %1 of the board text is &quot;%2&quot;: a cell is X, O or -.</source>
        <extracomment>%1 is a cell such as h8, %2 the character found there.</extracomment>
        <translation>La casella %1 del testo di posizione è «%2»: una casella è X, O o -.</translation>
    </message>
    <message>
        <source>The board text ends in &quot;%1&quot;: the side to move is X or O.</source>
        <translation>Il testo di posizione termina con «%1»: il colore che muove è X oppure O.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <extracomment>%1 is a file&apos;s path or &quot;standard input&quot;, %2 the system&apos;s reason.</extracomment>
        <translation>Impossibile leggere %1: %2.</translation>
    </message>
    <message>
        <source>%1 is too long to hold a game.</source>
        <extracomment>%1 is a file&apos;s path, or &quot;standard input&quot;.</extracomment>
        <translation>%1 è troppo lungo per contenere una partita.</translation>
    </message>
    <message>
        <source>Nothing came from %1 within a second, so no game was read.</source>
        <extracomment>%1 is a file&apos;s path, or &quot;standard input&quot;.</extracomment>
        <translation>%1 non ha inviato nulla entro un secondo, quindi non è stata letta alcuna partita.</translation>
    </message>
    <message>
        <source>The text on the clipboard is too long for a game.</source>
        <translation>Il testo negli appunti è troppo lungo per una partita.</translation>
    </message>
    <message>
        <source>A transcript of moves is needed, not a board text.</source>
        <translation>Serve una trascrizione di mosse, non un testo di posizione.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossibile scrivere in %1</translation>
    </message>
    <message>
        <source>quorb wins </source>
        <extracomment>The result line; quorb is the computer. The blanks need not stay.</extracomment>
        <translation>quorb ha vinto</translation>
    </message>
    <message>
        <source>you win    </source>
        <translation>hai vinto</translation>
    </message>
    <message>
        <source>it&apos;s a draw</source>
        <translation>pareggio</translation>
    </message>
    <message>
        <source>Copy the game</source>
        <translation>Copia la partita</translation>
    </message>
    <message>
        <source>Paste a game</source>
        <translation>Incolla una partita</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partita</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>your light disc</source>
        <translation>la tua pedina bianca</translation>
    </message>
    <message>
        <source>your dark disc</source>
        <translation>la tua pedina nera</translation>
    </message>
    <message>
        <source>the computer&apos;s light disc</source>
        <translation>pedina bianca del computer</translation>
    </message>
    <message>
        <source>the computer&apos;s dark disc</source>
        <translation>pedina nera del computer</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>legal move</source>
        <translation>mossa valida</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>suggerimento</translation>
    </message>
    <message>
        <source>The computer played %1.</source>
        <translation>Il computer ha giocato %1.</translation>
    </message>
    <message>
        <source>The computer passed.</source>
        <translation>Il computer ha passato il turno.</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Scacchiera</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra la guida alle opzioni della riga di comando.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra le informazioni sulla versione.</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]</source>
        <extracomment>%1 is the program&apos;s name; &quot;[file]&quot; as in --help (a file may be named, translated as there); &quot;[options]&quot; as Qt&apos;s own --help says it.</extracomment>
        <translation>Utilizzo: %1 [opzioni] [file]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Prova «%1 --help» per ulteriori informazioni.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opzione sconosciuta «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opzioni sconosciute: %1.</translation>
    </message>
    <message>
        <source>Othello (Reversi) against the computer, at six levels.</source>
        <translation>Othello (Reversi) contro il computer, a sei livelli.</translation>
    </message>
    <message>
        <source>A game to open: a transcript or a board text.</source>
        <translation>Una partita da aprire: una trascrizione di mosse o un testo di posizione.</translation>
    </message>
    <message>
        <source>The computer played %1 and flipped %2.</source>
        <translation>Il computer ha giocato %1 e ha girato %2.</translation>
    </message>
    <message>
        <source>You win %1 to %2.</source>
        <translation>Hai vinto %1 a %2.</translation>
    </message>
    <message>
        <source>The computer wins %1 to %2.</source>
        <translation>Il computer ha vinto %1 a %2.</translation>
    </message>
    <message>
        <source>A draw, %1 to %2.</source>
        <translation>Pareggio, %1 a %2.</translation>
    </message>
    <message>
        <source>You have no legal move: press %1 to pass.</source>
        <translation>Non hai mosse valide: premi %1 per passare.</translation>
    </message>
    <message>
        <source>Your move.</source>
        <translation>Tocca a te.</translation>
    </message>
    <message>
        <source>The computer&apos;s move.</source>
        <translation>Tocca al computer.</translation>
    </message>
    <message>
        <source>New game. You play dark.</source>
        <translation>Nuova partita. Giochi con il nero.</translation>
    </message>
    <message>
        <source>This is the first position.</source>
        <translation>Questa è la posizione iniziale.</translation>
    </message>
    <message>
        <source>Back to move %1.</source>
        <translation>Indietro fino alla mossa %1.</translation>
    </message>
    <message>
        <source>This is the last position.</source>
        <translation>Questa è l’ultima posizione.</translation>
    </message>
    <message>
        <source>Forward to move %1.</source>
        <translation>Avanti fino alla mossa %1.</translation>
    </message>
    <message>
        <source>Hint: %1.</source>
        <translation>Suggerimento: %1.</translation>
    </message>
    <message>
        <source>by the Quorb team</source>
        <translation>dal team di Quorb</translation>
    </message>
    <message>
        <source>version %1         06.2002</source>
        <extracomment>The About box&apos;s version line, %1 the version; the blanks set the date apart.</extracomment>
        <translation>versione %1         06.2002</translation>
    </message>
    <message>
        <source>okay</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>A board text has 64 cells and then the side to move; this one has %n cells before the side.</source>
        <extracomment>%n is how many cells the text has before the side to move.</extracomment>
        <translation>
            <numerusform>Un testo di posizione ha 64 caselle seguite dal colore che muove; questo ha %n casella prima del colore.</numerusform>
            <numerusform>Un testo di posizione ha 64 caselle seguite dal colore che muove; questo ha %n caselle prima del colore.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A board text has 64 cells and then the side to move; this one has %n cells and no side.</source>
        <extracomment>%n is how many cells the text has; the side to move is missing.</extracomment>
        <translation>
            <numerusform>Un testo di posizione ha 64 caselle seguite dal colore che muove; questo ha %n casella e nessun colore.</numerusform>
            <numerusform>Un testo di posizione ha 64 caselle seguite dal colore che muove; questo ha %n caselle e nessun colore.</numerusform>
        </translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>Stands for a file&apos;s path in the messages when the game is read from a pipe (&quot;quorb -&quot;): &quot;Cannot read standard input: ...&quot;.</extracomment>
        <translation>lo standard input</translation>
    </message>
    <message numerus="yes">
        <source>One file at most, not %n: %1.</source>
        <extracomment>%n is how many files were named (two or more), %1 their names.</extracomment>
        <translation>
            <numerusform>Al massimo un file, non %n: %1.</numerusform>
            <numerusform>Al massimo un file, non %n: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The name of the file argument in --help&apos;s list of arguments.</extracomment>
        <translation>file</translation>
    </message>
    <message>
        <source>[file]</source>
        <extracomment>The file argument in --help&apos;s usage line; the brackets say it may be left out.</extracomment>
        <translation>[file]</translation>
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
        <source>Show last move</source>
        <translation>Mostra l’ultima mossa</translation>
    </message>
    <message>
        <source>Animate moves</source>
        <translation>Anima le mosse</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Coordinate</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Riga di stato</translation>
    </message>
    <message>
        <source>Move list</source>
        <translation>Elenco delle mosse</translation>
    </message>
    <message>
        <source>Move %1 is a pass, but %2 has a legal move.</source>
        <extracomment>%1 is the move&apos;s number, %2 &quot;dark (X)&quot; or &quot;light (O)&quot;.</extracomment>
        <translation>La mossa %1 è un passo, ma il %2 ha una mossa valida.</translation>
    </message>
    <message>
        <source>The game record is not a game of Othello on 8 by 8 cells.</source>
        <translation>La registrazione non è una partita di Othello su 8 per 8 caselle.</translation>
    </message>
    <message>
        <source>The game record breaks off or is not well formed near character %1.</source>
        <extracomment>%1 is a position in the text, counted in characters from 1.</extracomment>
        <translation>La registrazione della partita si interrompe o non è ben formata vicino al carattere %1.</translation>
    </message>
    <message>
        <source>The game record&apos;s starting position names &quot;%1&quot; as a cell: cells run from a1 to h8.</source>
        <extracomment>%1 is what the record gives as a cell of its starting position.</extracomment>
        <translation>La posizione iniziale della registrazione indica «%1» come casella: le caselle vanno da a1 a h8.</translation>
    </message>
    <message>
        <source>The game record&apos;s board (BO) is not 8, 64 cells of -, * or O, and the side to move, * or O.</source>
        <translation>La scacchiera della registrazione (BO) non è 8, 64 caselle di -, * o O, e il colore che muove, * o O.</translation>
    </message>
    <message>
        <source>Copy the game as SGF</source>
        <translation>Copia la partita come SGF</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>The file name is empty.</source>
        <translation>Il nome del file è vuoto.</translation>
    </message>
    <message>
        <source>quorb: no display could be opened. The game needs a graphical desktop: start it from one, or name a running display, as in DISPLAY=:0 quorb (X11) or WAYLAND_DISPLAY=wayland-0 quorb (Wayland).</source>
        <translation>quorb: impossibile aprire un display. Il gioco richiede un desktop grafico: avvialo da un desktop, oppure indica un display in funzione, come in DISPLAY=:0 quorb (X11) o WAYLAND_DISPLAY=wayland-0 quorb (Wayland).</translation>
    </message>
    <message>
        <source>quorb: %1=%2 is no scale; the window takes the desktop&apos;s own scale.</source>
        <extracomment>%1 is the variable&apos;s name, %2 its value.</extracomment>
        <translation>quorb: %1=%2 non è una scala; la finestra usa la scala del desktop.</translation>
    </message>
    <message>
        <source>quorb: at a scale of %1 the window needs %2 x %3 pixels, far more than the screen has. Start it at a smaller scale, such as QT_SCALE_FACTOR=1.5 for 150 %.</source>
        <extracomment>%1 is the scale, %2 x %3 the window&apos;s size in pixels at that scale.</extracomment>
        <translation>quorb: alla scala %1 la finestra richiede %2 x %3 pixel, molto più di quanti ne abbia lo schermo. Avvia il gioco a una scala minore, come QT_SCALE_FACTOR=1.5 per il 150%.</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Mosse</translation>
    </message>
    <message>
        <source>The moves of the game; choose one to go to its position</source>
        <translation>Le mosse della partita; scegline una per andare alla sua posizione</translation>
    </message>
    <message>
        <source>you</source>
        <translation>tu</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>computer</translation>
    </message>
    <message>
        <source>Move %1: %2</source>
        <translation>Mossa %1: %2</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>passo</translation>
    </message>
    <message>
        <source>current position</source>
        <translation>posizione attuale</translation>
    </message>
    <message>
        <source>light</source>
        <translation>bianco</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>nero</translation>
    </message>
    <message>
        <source>Your move, %1.</source>
        <translation>Tocca a te (%1).</translation>
    </message>
    <message>
        <source>The computer&apos;s move, %1.</source>
        <translation>Tocca al computer (%1).</translation>
    </message>
    <message>
        <source>You play %1, the computer %2.</source>
        <translation>Giochi con il %1, il computer con il %2.</translation>
    </message>
    <message>
        <source>Black wins %1 to %2</source>
        <extracomment>The result line of a game without you or without the computer: the winner&apos;s discs, then the other side&apos;s.</extracomment>
        <translation>Vince il nero %1 a %2</translation>
    </message>
    <message>
        <source>White wins %1 to %2</source>
        <translation>Vince il bianco %1 a %2</translation>
    </message>
    <message>
        <source>Draw, %1 to %2</source>
        <extracomment>The result line of a drawn game without you or without the computer.</extracomment>
        <translation>Pareggio, %1 a %2</translation>
    </message>
    <message>
        <source>Against the computer</source>
        <translation>Contro il computer</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Due giocatori</translation>
    </message>
    <message>
        <source>Computer against computer...</source>
        <extracomment>Both sides played by the computer, as a demonstration.</extracomment>
        <translation>Computer contro computer...</translation>
    </message>
    <message>
        <source>a light disc</source>
        <translation>una pedina bianca</translation>
    </message>
    <message>
        <source>a dark disc</source>
        <translation>una pedina nera</translation>
    </message>
    <message>
        <source>&amp;Black:</source>
        <translation>&amp;Nero:</translation>
    </message>
    <message>
        <source>&amp;White:</source>
        <translation>&amp;Bianco:</translation>
    </message>
    <message>
        <source>Two players at one board.</source>
        <translation>Due giocatori alla stessa scacchiera.</translation>
    </message>
    <message>
        <source>The computer plays both sides: black at %1, white at %2.</source>
        <translation>Il computer gioca per entrambi: il nero al livello %1, il bianco al livello %2.</translation>
    </message>
    <message>
        <source>black</source>
        <translation>nero</translation>
    </message>
    <message>
        <source>white</source>
        <translation>bianco</translation>
    </message>
</context>
<context>
    <name>quorb</name>
    <message>
        <source>Black played %1.</source>
        <translation>Il nero ha giocato %1.</translation>
    </message>
    <message>
        <source>White played %1.</source>
        <translation>Il bianco ha giocato %1.</translation>
    </message>
    <message>
        <source>Black played %1 and flipped %2.</source>
        <translation>Il nero ha giocato %1 e ha girato %2.</translation>
    </message>
    <message>
        <source>White played %1 and flipped %2.</source>
        <translation>Il bianco ha giocato %1 e ha girato %2.</translation>
    </message>
    <message>
        <source>Black passed.</source>
        <translation>Il nero ha passato il turno.</translation>
    </message>
    <message>
        <source>White passed.</source>
        <translation>Il bianco ha passato il turno.</translation>
    </message>
</context>
<context>
    <name>quorb::Narrator</name>
    <message>
        <source>Black has no legal move: press %1 to pass.</source>
        <translation>Il nero non ha mosse valide: premi %1 per passare.</translation>
    </message>
    <message>
        <source>White has no legal move: press %1 to pass.</source>
        <translation>Il bianco non ha mosse valide: premi %1 per passare.</translation>
    </message>
    <message>
        <source>Black to move.</source>
        <translation>Tocca al nero.</translation>
    </message>
    <message>
        <source>White to move.</source>
        <translation>Tocca al bianco.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>Zug vorwärts</translation>
    </message>
    <message>
        <source>Show moves</source>
        <translation>Mögliche Züge anzeigen</translation>
    </message>
    <message>
        <source>Invert discs</source>
        <translation>Startsteine vertauschen</translation>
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
        <translation>Schreiben in %1 nicht möglich</translation>
    </message>
    <message>
        <source>version %1         06.2002</source>
        <extracomment>The About box&apos;s version line, %1 the version; the blanks set the date apart.</extracomment>
        <translation>Version %1         06.2002</translation>
    </message>
    <message>
        <source>okay</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>your light disc</source>
        <translation>dein weißer Stein</translation>
    </message>
    <message>
        <source>your dark disc</source>
        <translation>dein schwarzer Stein</translation>
    </message>
    <message>
        <source>the computer&apos;s light disc</source>
        <translation>weißer Stein des Computers</translation>
    </message>
    <message>
        <source>the computer&apos;s dark disc</source>
        <translation>schwarzer Stein des Computers</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>legal move</source>
        <translation>möglicher Zug</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>The computer played %1.</source>
        <translation>Der Computer hat auf %1 gesetzt.</translation>
    </message>
    <message>
        <source>The computer passed.</source>
        <translation>Der Computer hat gepasst.</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielbrett</translation>
    </message>
    <message>
        <source>Light disc</source>
        <translation>Weißer Stein</translation>
    </message>
    <message>
        <source>Setup: pressed cells get a light disc</source>
        <translation>Aufbau: Angeklickte Felder bekommen einen weißen Stein</translation>
    </message>
    <message>
        <source>Dark disc</source>
        <translation>Schwarzer Stein</translation>
    </message>
    <message>
        <source>Setup: pressed cells get a dark disc</source>
        <translation>Aufbau: Angeklickte Felder bekommen einen schwarzen Stein</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>Leeres Feld</translation>
    </message>
    <message>
        <source>Setup: pressed cells are emptied</source>
        <translation>Aufbau: Angeklickte Felder werden geleert</translation>
    </message>
    <message>
        <source>Computer&apos;s discs: %1</source>
        <translation>Steine des Computers: %1</translation>
    </message>
    <message>
        <source>How many discs the computer has</source>
        <translation>Wie viele Steine der Computer hat</translation>
    </message>
    <message>
        <source>Your discs: %1</source>
        <translation>Deine Steine: %1</translation>
    </message>
    <message>
        <source>How many discs you have</source>
        <translation>Wie viele Steine du hast</translation>
    </message>
    <message>
        <source>First position</source>
        <translation>Erste Stellung</translation>
    </message>
    <message>
        <source>Go back to the first position of the game</source>
        <translation>Zurück zur ersten Stellung der Partie</translation>
    </message>
    <message>
        <source>Take back one move</source>
        <translation>Einen Zug zurücknehmen</translation>
    </message>
    <message>
        <source>Step forward one move</source>
        <translation>Einen Zug vorwärts gehen</translation>
    </message>
    <message>
        <source>Last position</source>
        <translation>Letzte Stellung</translation>
    </message>
    <message>
        <source>Go to the last position of the game</source>
        <translation>Zur letzten Stellung der Partie</translation>
    </message>
    <message>
        <source>Mark the move the computer expects from you</source>
        <translation>Den Zug markieren, den der Computer von dir erwartet</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Passen</translation>
    </message>
    <message>
        <source>You have no legal move: let the computer move again</source>
        <translation>Du hast keinen möglichen Zug: Der Computer zieht noch einmal</translation>
    </message>
    <message>
        <source>Computer thinking</source>
        <translation>Der Computer denkt nach</translation>
    </message>
    <message>
        <source>How far the computer&apos;s search has got</source>
        <translation>Fortschritt der Suche des Computers</translation>
    </message>
    <message>
        <source>Computer takes white</source>
        <translation>Computer spielt Weiß</translation>
    </message>
    <message>
        <source>Leave setup; the computer moves first with the light discs</source>
        <translation>Aufbau beenden; der Computer zieht zuerst mit Weiß</translation>
    </message>
    <message>
        <source>Computer takes black</source>
        <translation>Computer spielt Schwarz</translation>
    </message>
    <message>
        <source>Leave setup; the computer moves first with the dark discs</source>
        <translation>Aufbau beenden; der Computer zieht zuerst mit Schwarz</translation>
    </message>
    <message>
        <source>Copy the game</source>
        <translation>Partie kopieren</translation>
    </message>
    <message>
        <source>Paste a game</source>
        <translation>Partie einfügen</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt die Hilfe zu den Befehlszeilenoptionen an.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt die Versionsinformationen an.</translation>
    </message>
    <message>
        <source>Othello (Reversi) against the computer, at six levels.</source>
        <translation>Othello (Reversi) gegen den Computer, in sechs Spielstärken.</translation>
    </message>
    <message>
        <source>A game to open: a transcript or a board text.</source>
        <translation>Eine Partie zum Öffnen: eine Zugfolge oder ein Stellungstext.</translation>
    </message>
    <message>
        <source>The text is empty: there is no game in it.</source>
        <translation>Der Text ist leer: Er enthält keine Partie.</translation>
    </message>
    <message>
        <source>The text is neither a transcript of moves (such as f5d6c3) nor a board text (64 cells of X, O or -, a space, and X or O for the side to move).</source>
        <translation>Der Text ist weder eine Zugfolge (wie f5d6c3) noch ein Stellungstext (64 Felder aus X, O oder -, ein Leerzeichen und X oder O für die Seite am Zug).</translation>
    </message>
    <message>
        <source>Move %1, &quot;%2&quot;, is not a cell: columns run from a to h and rows from 1 to 8.</source>
        <extracomment>%1 is the move&apos;s number, %2 what was written for it.</extracomment>
        <translation>Zug %1, „%2“, ist kein Feld: Die Spalten gehen von a bis h, die Reihen von 1 bis 8.</translation>
    </message>
    <message>
        <source>Move %1, %2, is illegal for %3.</source>
        <extracomment>%1 is the move&apos;s number, %2 its cell, %3 &quot;dark (X)&quot; or &quot;light (O)&quot;.</extracomment>
        <translation>Zug %1, %2, ist für %3 nicht erlaubt.</translation>
    </message>
    <message>
        <source>Move %1, %2, comes after the end of the game: neither side can move.</source>
        <translation>Zug %1, %2, kommt nach dem Ende der Partie: Keine Seite kann mehr ziehen.</translation>
    </message>
    <message>
        <source>dark (X)</source>
        <extracomment>The side to move, in &quot;Move %1, %2, is illegal for %3.&quot;</extracomment>
        <translation>Schwarz (X)</translation>
    </message>
    <message>
        <source>light (O)</source>
        <translation>Weiß (O)</translation>
    </message>
    <message>
        <source>The board text does not say whose move it is: add a space and X or O.</source>
        <translation>Der Stellungstext sagt nicht, wer am Zug ist: Füge ein Leerzeichen und X oder O an.</translation>
    </message>
    <message>
        <source>Cell %1 of the board text is &quot;%2&quot;: a cell is X, O or -.</source>
        <extracomment>%1 is a cell such as h8, %2 the character found there.</extracomment>
        <translation>Feld %1 des Stellungstexts ist „%2“: Ein Feld ist X, O oder -.</translation>
    </message>
    <message>
        <source>The board text ends in &quot;%1&quot;: the side to move is X or O.</source>
        <translation>Der Stellungstext endet auf „%1“: Die Seite am Zug ist X oder O.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <extracomment>%1 is a file&apos;s path or &quot;standard input&quot;, %2 the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 is too long to hold a game.</source>
        <extracomment>%1 is a file&apos;s path, or &quot;standard input&quot;.</extracomment>
        <translation>Die Datei %1 ist zu groß für eine Partie.</translation>
    </message>
    <message>
        <source>Nothing came from %1 within a second, so no game was read.</source>
        <extracomment>%1 is a file&apos;s path, or &quot;standard input&quot;.</extracomment>
        <translation>Von %1 kam innerhalb einer Sekunde nichts, also wurde keine Partie gelesen.</translation>
    </message>
    <message>
        <source>The text on the clipboard is too long for a game.</source>
        <translation>Der Text in der Zwischenablage ist zu lang für eine Partie.</translation>
    </message>
    <message>
        <source>A transcript of moves is needed, not a board text.</source>
        <translation>Hier wird eine Zugfolge gebraucht, kein Stellungstext.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unbekannte Optionen: %1.</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]</source>
        <extracomment>%1 is the program&apos;s name; &quot;[file]&quot; as in --help (a file may be named, translated as there); &quot;[options]&quot; as Qt&apos;s own --help says it.</extracomment>
        <translation>Aufruf: %1 [Optionen] [file]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>„%1 --help“ zeigt weitere Informationen.</translation>
    </message>
    <message>
        <source>The computer played %1 and flipped %2.</source>
        <translation>Der Computer hat auf %1 gesetzt und %2 umgedreht.</translation>
    </message>
    <message>
        <source>You win %1 to %2.</source>
        <translation>Du gewinnst %1 zu %2.</translation>
    </message>
    <message>
        <source>The computer wins %1 to %2.</source>
        <translation>Der Computer gewinnt %1 zu %2.</translation>
    </message>
    <message>
        <source>A draw, %1 to %2.</source>
        <translation>Unentschieden, %1 zu %2.</translation>
    </message>
    <message>
        <source>You have no legal move: press %1 to pass.</source>
        <translation>Du hast keinen möglichen Zug: Drücke %1, um zu passen.</translation>
    </message>
    <message>
        <source>Your move.</source>
        <translation>Du bist am Zug.</translation>
    </message>
    <message>
        <source>The computer&apos;s move.</source>
        <translation>Der Computer ist am Zug.</translation>
    </message>
    <message>
        <source>New game. You play dark.</source>
        <translation>Neues Spiel. Du spielst Schwarz.</translation>
    </message>
    <message>
        <source>This is the first position.</source>
        <translation>Das ist die erste Stellung.</translation>
    </message>
    <message>
        <source>Back to move %1.</source>
        <translation>Zurück zu Zug %1.</translation>
    </message>
    <message>
        <source>This is the last position.</source>
        <translation>Das ist die letzte Stellung.</translation>
    </message>
    <message>
        <source>Forward to move %1.</source>
        <translation>Vor zu Zug %1.</translation>
    </message>
    <message>
        <source>Hint: %1.</source>
        <translation>Tipp: %1.</translation>
    </message>
    <message>
        <source>Show last move</source>
        <translation>Letzten Zug zeigen</translation>
    </message>
    <message>
        <source>Animate moves</source>
        <translation>Züge animieren</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Koordinaten</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Statuszeile</translation>
    </message>
    <message>
        <source>Move list</source>
        <translation>Zugliste</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>The moves of the game; choose one to go to its position</source>
        <translation>Die Züge der Partie; wähle einen, um zu seiner Stellung zu gehen</translation>
    </message>
    <message>
        <source>you</source>
        <translation>du</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Move %1: %2</source>
        <translation>Zug %1: %2</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>passt</translation>
    </message>
    <message>
        <source>current position</source>
        <translation>aktuelle Stellung</translation>
    </message>
    <message>
        <source>light</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>Your move, %1.</source>
        <translation>Du bist am Zug, %1.</translation>
    </message>
    <message>
        <source>The computer&apos;s move, %1.</source>
        <translation>Der Computer ist am Zug, %1.</translation>
    </message>
    <message>
        <source>You play %1, the computer %2.</source>
        <translation>Du spielst %1, der Computer %2.</translation>
    </message>
    <message>
        <source>Copy the game as SGF</source>
        <translation>Partie als SGF kopieren</translation>
    </message>
    <message>
        <source>Move %1 is a pass, but %2 has a legal move.</source>
        <extracomment>%1 is the move&apos;s number, %2 &quot;dark (X)&quot; or &quot;light (O)&quot;.</extracomment>
        <translation>Zug %1 ist ein Passen, aber %2 hat einen erlaubten Zug.</translation>
    </message>
    <message>
        <source>The game record is not a game of Othello on 8 by 8 cells.</source>
        <translation>Die Partiedatei enthält keine Othello-Partie auf 8 mal 8 Feldern.</translation>
    </message>
    <message>
        <source>The game record breaks off or is not well formed near character %1.</source>
        <extracomment>%1 is a position in the text, counted in characters from 1.</extracomment>
        <translation>Die Partiedatei bricht ab oder ist fehlerhaft, nahe Zeichen %1.</translation>
    </message>
    <message>
        <source>The game record&apos;s starting position names &quot;%1&quot; as a cell: cells run from a1 to h8.</source>
        <extracomment>%1 is what the record gives as a cell of its starting position.</extracomment>
        <translation>Die Anfangsstellung der Partiedatei nennt „%1“ als Feld: Felder reichen von a1 bis h8.</translation>
    </message>
    <message>
        <source>The game record&apos;s board (BO) is not 8, 64 cells of -, * or O, and the side to move, * or O.</source>
        <translation>Das Brett der Partiedatei (BO) ist nicht 8, 64 Felder aus -, * oder O und die Seite am Zug, * oder O.</translation>
    </message>
    <message>
        <source>The file name is empty.</source>
        <translation>Der Dateiname ist leer.</translation>
    </message>
    <message>
        <source>quorb: no display could be opened. The game needs a graphical desktop: start it from one, or name a running display, as in DISPLAY=:0 quorb (X11) or WAYLAND_DISPLAY=wayland-0 quorb (Wayland).</source>
        <translation>quorb: Es konnte keine Anzeige geöffnet werden. Das Spiel braucht eine grafische Arbeitsumgebung: Starten Sie es aus einer heraus, oder nennen Sie eine laufende Anzeige, etwa DISPLAY=:0 quorb (X11) oder WAYLAND_DISPLAY=wayland-0 quorb (Wayland).</translation>
    </message>
    <message>
        <source>quorb: %1=%2 is no scale; the window takes the desktop&apos;s own scale.</source>
        <extracomment>%1 is the variable&apos;s name, %2 its value.</extracomment>
        <translation>quorb: %1=%2 ist kein Maßstab; das Fenster nimmt den eigenen Maßstab der Arbeitsumgebung.</translation>
    </message>
    <message>
        <source>quorb: at a scale of %1 the window needs %2 x %3 pixels, far more than the screen has. Start it at a smaller scale, such as QT_SCALE_FACTOR=1.5 for 150 %.</source>
        <extracomment>%1 is the scale, %2 x %3 the window&apos;s size in pixels at that scale.</extracomment>
        <translation>quorb: Im Maßstab %1 braucht das Fenster %2 x %3 Pixel, weit mehr, als der Bildschirm hat. Starten Sie es in einem kleineren Maßstab, etwa QT_SCALE_FACTOR=1.5 für 150 %.</translation>
    </message>
    <message numerus="yes">
        <source>A board text has 64 cells and then the side to move; this one has %n cells before the side.</source>
        <extracomment>%n is how many cells the text has before the side to move.</extracomment>
        <translation>
            <numerusform>Ein Stellungstext hat 64 Felder und dann die Seite am Zug; dieser hat %n Feld vor der Seite.</numerusform>
            <numerusform>Ein Stellungstext hat 64 Felder und dann die Seite am Zug; dieser hat %n Felder vor der Seite.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A board text has 64 cells and then the side to move; this one has %n cells and no side.</source>
        <extracomment>%n is how many cells the text has; the side to move is missing.</extracomment>
        <translation>
            <numerusform>Ein Stellungstext hat 64 Felder und dann die Seite am Zug; dieser hat %n Feld und keine Seite.</numerusform>
            <numerusform>Ein Stellungstext hat 64 Felder und dann die Seite am Zug; dieser hat %n Felder und keine Seite.</numerusform>
        </translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>Stands for a file&apos;s path in the messages when the game is read from a pipe (&quot;quorb -&quot;): &quot;Cannot read standard input: ...&quot;.</extracomment>
        <translation>der Standardeingabe</translation>
    </message>
    <message numerus="yes">
        <source>One file at most, not %n: %1.</source>
        <extracomment>%n is how many files were named (two or more), %1 their names.</extracomment>
        <translation>
            <numerusform>Höchstens eine Datei, nicht %n: %1.</numerusform>
            <numerusform>Höchstens eine Datei, nicht %n: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The name of the file argument in --help&apos;s list of arguments.</extracomment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>[file]</source>
        <extracomment>The file argument in --help&apos;s usage line; the brackets say it may be left out.</extracomment>
        <translation>[Datei]</translation>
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
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Black wins %1 to %2</source>
        <extracomment>The result line of a game without you or without the computer: the winner&apos;s discs, then the other side&apos;s.</extracomment>
        <translation>Schwarz gewinnt %1 zu %2</translation>
    </message>
    <message>
        <source>White wins %1 to %2</source>
        <translation>Weiß gewinnt %1 zu %2</translation>
    </message>
    <message>
        <source>Draw, %1 to %2</source>
        <extracomment>The result line of a drawn game without you or without the computer.</extracomment>
        <translation>Unentschieden, %1 zu %2</translation>
    </message>
    <message>
        <source>Against the computer</source>
        <translation>Gegen den Computer</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Zwei Spieler</translation>
    </message>
    <message>
        <source>Computer against computer...</source>
        <extracomment>Both sides played by the computer, as a demonstration.</extracomment>
        <translation>Computer gegen Computer...</translation>
    </message>
    <message>
        <source>a light disc</source>
        <translation>ein weißer Stein</translation>
    </message>
    <message>
        <source>a dark disc</source>
        <translation>ein schwarzer Stein</translation>
    </message>
    <message>
        <source>&amp;Black:</source>
        <translation>&amp;Schwarz:</translation>
    </message>
    <message>
        <source>&amp;White:</source>
        <translation>&amp;Weiß:</translation>
    </message>
    <message>
        <source>Two players at one board.</source>
        <translation>Zwei Spieler an einem Brett.</translation>
    </message>
    <message>
        <source>The computer plays both sides: black at %1, white at %2.</source>
        <translation>Der Computer spielt beide Seiten: Schwarz auf %1, Weiß auf %2.</translation>
    </message>
    <message>
        <source>black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>white</source>
        <translation>Weiß</translation>
    </message>
</context>
<context>
    <name>quorb</name>
    <message>
        <source>Black played %1.</source>
        <translation>Schwarz hat auf %1 gesetzt.</translation>
    </message>
    <message>
        <source>White played %1.</source>
        <translation>Weiß hat auf %1 gesetzt.</translation>
    </message>
    <message>
        <source>Black played %1 and flipped %2.</source>
        <translation>Schwarz hat auf %1 gesetzt und %2 umgedreht.</translation>
    </message>
    <message>
        <source>White played %1 and flipped %2.</source>
        <translation>Weiß hat auf %1 gesetzt und %2 umgedreht.</translation>
    </message>
    <message>
        <source>Black passed.</source>
        <translation>Schwarz hat gepasst.</translation>
    </message>
    <message>
        <source>White passed.</source>
        <translation>Weiß hat gepasst.</translation>
    </message>
</context>
<context>
    <name>quorb::Narrator</name>
    <message>
        <source>Black has no legal move: press %1 to pass.</source>
        <translation>Schwarz hat keinen möglichen Zug: Drücke %1, um zu passen.</translation>
    </message>
    <message>
        <source>White has no legal move: press %1 to pass.</source>
        <translation>Weiß hat keinen möglichen Zug: Drücke %1, um zu passen.</translation>
    </message>
    <message>
        <source>Black to move.</source>
        <translation>Schwarz ist am Zug.</translation>
    </message>
    <message>
        <source>White to move.</source>
        <translation>Weiß ist am Zug.</translation>
    </message>
</context>
</TS>

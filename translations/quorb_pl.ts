<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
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
        <translation>Pionki komputera: %1</translation>
    </message>
    <message>
        <source>How many discs the computer has</source>
        <translation>Ile pionków ma komputer</translation>
    </message>
    <message>
        <source>you:</source>
        <extracomment>Caption of the player&apos;s disc count; 32 pixels at most.</extracomment>
        <translation>ty:</translation>
    </message>
    <message>
        <source>Your discs: %1</source>
        <translation>Twoje pionki: %1</translation>
    </message>
    <message>
        <source>How many discs you have</source>
        <translation>Ile masz pionków</translation>
    </message>
    <message>
        <source>Computer thinking</source>
        <translation>Komputer myśli</translation>
    </message>
    <message>
        <source>How far the computer&apos;s search has got</source>
        <translation>Jak daleko zaszło przeszukiwanie komputera</translation>
    </message>
    <message>
        <source>PASS</source>
        <extracomment>The pass button, 57 x 41 pixels.</extracomment>
        <translation>PAS</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>You have no legal move: let the computer move again</source>
        <translation>Nie masz dozwolonego ruchu: niech komputer zagra ponownie</translation>
    </message>
    <message>
        <source>TakeBack</source>
        <translation>Cofnij ruch</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>Cofnij ruch</translation>
    </message>
    <message>
        <source>Take back one move</source>
        <translation>Cofnij jeden ruch</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Ponów ruch</translation>
    </message>
    <message>
        <source>Step forward one move</source>
        <translation>Przejdź o jeden ruch do przodu</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Podpowiedź</translation>
    </message>
    <message>
        <source>Mark the move the computer expects from you</source>
        <translation>Zaznacz ruch, którego komputer się po tobie spodziewa</translation>
    </message>
    <message>
        <source>White m</source>
        <extracomment>Setup mode: the computer takes white and moves; 49 x 25 pixels.</extracomment>
        <translation>B. grają</translation>
    </message>
    <message>
        <source>Computer takes white</source>
        <translation>Komputer gra białymi</translation>
    </message>
    <message>
        <source>Leave setup; the computer moves first with the light discs</source>
        <translation>Zakończ ustawianie; komputer zaczyna białymi</translation>
    </message>
    <message>
        <source>Black m</source>
        <extracomment>Setup mode: the computer takes black and moves; 49 x 25 pixels.</extracomment>
        <translation>C. grają</translation>
    </message>
    <message>
        <source>Computer takes black</source>
        <translation>Komputer gra czarnymi</translation>
    </message>
    <message>
        <source>Leave setup; the computer moves first with the dark discs</source>
        <translation>Zakończ ustawianie; komputer zaczyna czarnymi</translation>
    </message>
    <message>
        <source>First position</source>
        <translation>Pozycja początkowa</translation>
    </message>
    <message>
        <source>Go back to the first position of the game</source>
        <translation>Wróć do pozycji początkowej partii</translation>
    </message>
    <message>
        <source>Last position</source>
        <translation>Ostatnia pozycja</translation>
    </message>
    <message>
        <source>Go to the last position of the game</source>
        <translation>Przejdź do ostatniej pozycji partii</translation>
    </message>
    <message>
        <source>Light disc</source>
        <translation>Biały pionek</translation>
    </message>
    <message>
        <source>Setup: pressed cells get a light disc</source>
        <translation>Ustawianie: wybrane pola dostają biały pionek</translation>
    </message>
    <message>
        <source>Dark disc</source>
        <translation>Czarny pionek</translation>
    </message>
    <message>
        <source>Setup: pressed cells get a dark disc</source>
        <translation>Ustawianie: wybrane pola dostają czarny pionek</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>Puste pole</translation>
    </message>
    <message>
        <source>Setup: pressed cells are emptied</source>
        <translation>Ustawianie: wybrane pola zostają opróżnione</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Switch colors</source>
        <translation>Zamień kolory</translation>
    </message>
    <message>
        <source>Show moves</source>
        <translation>Pokaż ruchy</translation>
    </message>
    <message>
        <source>Invert discs</source>
        <translation>Zamień pionki startowe</translation>
    </message>
    <message>
        <source>Setup Board</source>
        <extracomment>Mode in which the user places discs freely.</extracomment>
        <translation>Ustaw pozycję</translation>
    </message>
    <message>
        <source>Fun1 </source>
        <extracomment>A level, as are the five that follow. The blank need not stay.</extracomment>
        <translation>Zabawa 1</translation>
    </message>
    <message>
        <source>Fun2</source>
        <translation>Zabawa 2</translation>
    </message>
    <message>
        <source>Amateur</source>
        <translation>Amator</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Ekspert</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Mistrz</translation>
    </message>
    <message>
        <source>Grand Master   </source>
        <translation>Arcymistrz</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O grze</translation>
    </message>
    <message>
        <source>The text is empty: there is no game in it.</source>
        <translation>Tekst jest pusty: nie ma w nim partii.</translation>
    </message>
    <message>
        <source>The text is neither a transcript of moves (such as f5d6c3) nor a board text (64 cells of X, O or -, a space, and X or O for the side to move).</source>
        <translation>Tekst nie jest ani zapisem ruchów (np. f5d6c3), ani opisem pozycji (64 pola z X, O lub -, spacja oraz X lub O dla strony na ruchu).</translation>
    </message>
    <message>
        <source>Move %1, &quot;%2&quot;, is not a cell: columns run from a to h and rows from 1 to 8.</source>
        <extracomment>%1 is the move&apos;s number, %2 what was written for it.</extracomment>
        <translation>Ruch %1, „%2”, nie jest polem: kolumny biegną od a do h, a rzędy od 1 do 8.</translation>
    </message>
    <message>
        <source>Move %1, %2, is illegal for %3.</source>
        <extracomment>%1 is the move&apos;s number, %2 its cell, %3 &quot;dark (X)&quot; or &quot;light (O)&quot;.</extracomment>
        <translation>Ruch %1, %2, jest niedozwolony dla %3.</translation>
    </message>
    <message>
        <source>Move %1, %2, comes after the end of the game: neither side can move.</source>
        <translation>Ruch %1, %2, następuje po końcu partii: żadna ze stron nie może już wykonać ruchu.</translation>
    </message>
    <message>
        <source>dark (X)</source>
        <extracomment>The side to move, in &quot;Move %1, %2, is illegal for %3.&quot;</extracomment>
        <translation>czarnych (X)</translation>
    </message>
    <message>
        <source>light (O)</source>
        <translation>białych (O)</translation>
    </message>
    <message>
        <source>The board text does not say whose move it is: add a space and X or O.</source>
        <translation>Opis pozycji nie mówi, kto jest na ruchu: dodaj spację oraz X lub O.</translation>
    </message>
    <message>
        <source>Cell %1 of the board text is &quot;%2&quot;: a cell is X, O or -.</source>
        <extracomment>%1 is a cell such as h8, %2 the character found there.</extracomment>
        <translation>Pole %1 opisu pozycji to „%2”: pole to X, O lub -.</translation>
    </message>
    <message>
        <source>The board text ends in &quot;%1&quot;: the side to move is X or O.</source>
        <translation>Opis pozycji kończy się na „%1”: strona na ruchu to X lub O.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <extracomment>%1 is a file&apos;s path or &quot;standard input&quot;, %2 the system&apos;s reason.</extracomment>
        <translation>%1 nie daje się odczytać: %2.</translation>
    </message>
    <message>
        <source>%1 is too long to hold a game.</source>
        <extracomment>%1 is a file&apos;s path, or &quot;standard input&quot;.</extracomment>
        <translation>%1: za dużo danych jak na jedną partię.</translation>
    </message>
    <message>
        <source>Nothing came from %1 within a second, so no game was read.</source>
        <extracomment>%1 is a file&apos;s path, or &quot;standard input&quot;.</extracomment>
        <translation>%1: w ciągu sekundy nic nie nadeszło, więc nie wczytano partii.</translation>
    </message>
    <message>
        <source>The text on the clipboard is too long for a game.</source>
        <translation>Tekst w schowku jest za długi na partię.</translation>
    </message>
    <message>
        <source>A transcript of moves is needed, not a board text.</source>
        <translation>Potrzebny jest zapis ruchów, a nie opis pozycji.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nie można zapisać do %1</translation>
    </message>
    <message>
        <source>quorb wins </source>
        <extracomment>The result line; quorb is the computer. The blanks need not stay.</extracomment>
        <translation>quorb wygrywa</translation>
    </message>
    <message>
        <source>you win    </source>
        <translation>wygrywasz</translation>
    </message>
    <message>
        <source>it&apos;s a draw</source>
        <translation>remis</translation>
    </message>
    <message>
        <source>Copy the game</source>
        <translation>Kopiuj partię</translation>
    </message>
    <message>
        <source>Paste a game</source>
        <translation>Wklej partię</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gra</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>your light disc</source>
        <translation>twój biały pionek</translation>
    </message>
    <message>
        <source>your dark disc</source>
        <translation>twój czarny pionek</translation>
    </message>
    <message>
        <source>the computer&apos;s light disc</source>
        <translation>biały pionek komputera</translation>
    </message>
    <message>
        <source>the computer&apos;s dark disc</source>
        <translation>czarny pionek komputera</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>puste</translation>
    </message>
    <message>
        <source>legal move</source>
        <translation>dozwolony ruch</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>podpowiedź</translation>
    </message>
    <message>
        <source>The computer played %1.</source>
        <translation>Komputer zagrał %1.</translation>
    </message>
    <message>
        <source>The computer passed.</source>
        <translation>Komputer spasował.</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Wyświetla pomoc dotyczącą opcji wiersza poleceń.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Wyświetla informacje o wersji.</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]</source>
        <extracomment>%1 is the program&apos;s name; &quot;[file]&quot; as in --help (a file may be named, translated as there); &quot;[options]&quot; as Qt&apos;s own --help says it.</extracomment>
        <translation>Sposób użycia: %1 [opcje] [plik]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Polecenie „%1 --help” wyświetli więcej informacji.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Nieznana opcja „%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Nieznane opcje: %1.</translation>
    </message>
    <message>
        <source>Othello (Reversi) against the computer, at six levels.</source>
        <translation>Othello (Reversi) przeciwko komputerowi, na sześciu poziomach.</translation>
    </message>
    <message>
        <source>A game to open: a transcript or a board text.</source>
        <translation>Partia do otwarcia: zapis ruchów lub opis pozycji.</translation>
    </message>
    <message>
        <source>The computer played %1 and flipped %2.</source>
        <translation>Komputer zagrał %1 i odwrócił %2.</translation>
    </message>
    <message>
        <source>You win %1 to %2.</source>
        <translation>Wygrywasz %1 do %2.</translation>
    </message>
    <message>
        <source>The computer wins %1 to %2.</source>
        <translation>Komputer wygrywa %1 do %2.</translation>
    </message>
    <message>
        <source>A draw, %1 to %2.</source>
        <translation>Remis, %1 do %2.</translation>
    </message>
    <message>
        <source>You have no legal move: press %1 to pass.</source>
        <translation>Nie masz dozwolonego ruchu: naciśnij %1, aby spasować.</translation>
    </message>
    <message>
        <source>Your move.</source>
        <translation>Twój ruch.</translation>
    </message>
    <message>
        <source>The computer&apos;s move.</source>
        <translation>Ruch komputera.</translation>
    </message>
    <message>
        <source>New game. You play dark.</source>
        <translation>Nowa gra. Grasz czarnymi.</translation>
    </message>
    <message>
        <source>This is the first position.</source>
        <translation>To jest pozycja początkowa.</translation>
    </message>
    <message>
        <source>Back to move %1.</source>
        <translation>Powrót do ruchu %1.</translation>
    </message>
    <message>
        <source>This is the last position.</source>
        <translation>To jest ostatnia pozycja.</translation>
    </message>
    <message>
        <source>Forward to move %1.</source>
        <translation>Przejście do ruchu %1.</translation>
    </message>
    <message>
        <source>Hint: %1.</source>
        <translation>Podpowiedź: %1.</translation>
    </message>
    <message>
        <source>by the Quorb team</source>
        <translation>zespół Quorb</translation>
    </message>
    <message>
        <source>version %1         06.2002</source>
        <extracomment>The About box&apos;s version line, %1 the version; the blanks set the date apart.</extracomment>
        <translation>wersja %1         06.2002</translation>
    </message>
    <message>
        <source>okay</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>A board text has 64 cells and then the side to move; this one has %n cells before the side.</source>
        <extracomment>%n is how many cells the text has before the side to move.</extracomment>
        <translation>
            <numerusform>Opis pozycji ma 64 pola, a po nich stronę na ruchu; ten ma %n pole przed stroną.</numerusform>
            <numerusform>Opis pozycji ma 64 pola, a po nich stronę na ruchu; ten ma %n pola przed stroną.</numerusform>
            <numerusform>Opis pozycji ma 64 pola, a po nich stronę na ruchu; ten ma %n pól przed stroną.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A board text has 64 cells and then the side to move; this one has %n cells and no side.</source>
        <extracomment>%n is how many cells the text has; the side to move is missing.</extracomment>
        <translation>
            <numerusform>Opis pozycji ma 64 pola, a po nich stronę na ruchu; ten ma %n pole i nie ma strony.</numerusform>
            <numerusform>Opis pozycji ma 64 pola, a po nich stronę na ruchu; ten ma %n pola i nie ma strony.</numerusform>
            <numerusform>Opis pozycji ma 64 pola, a po nich stronę na ruchu; ten ma %n pól i nie ma strony.</numerusform>
        </translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>Stands for a file&apos;s path in the messages when the game is read from a pipe (&quot;quorb -&quot;): &quot;Cannot read standard input: ...&quot;.</extracomment>
        <translation>standardowe wejście</translation>
    </message>
    <message numerus="yes">
        <source>One file at most, not %n: %1.</source>
        <extracomment>%n is how many files were named (two or more), %1 their names.</extracomment>
        <translation>
            <numerusform>Najwyżej jeden plik, a nie %n: %1.</numerusform>
            <numerusform>Najwyżej jeden plik, a nie %n: %1.</numerusform>
            <numerusform>Najwyżej jeden plik, a nie %n: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The name of the file argument in --help&apos;s list of arguments.</extracomment>
        <translation>plik</translation>
    </message>
    <message>
        <source>[file]</source>
        <extracomment>The file argument in --help&apos;s usage line; the brackets say it may be left out.</extracomment>
        <translation>[plik]</translation>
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
        <translation>Pokaż ostatni ruch</translation>
    </message>
    <message>
        <source>Animate moves</source>
        <translation>Animuj ruchy</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Współrzędne</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Pasek stanu</translation>
    </message>
    <message>
        <source>Move list</source>
        <translation>Lista ruchów</translation>
    </message>
    <message>
        <source>Move %1 is a pass, but %2 has a legal move.</source>
        <extracomment>%1 is the move&apos;s number, %2 &quot;dark (X)&quot; or &quot;light (O)&quot;.</extracomment>
        <translation>Ruch %1 to pas, ale dla %2 jest dozwolony ruch.</translation>
    </message>
    <message>
        <source>The game record is not a game of Othello on 8 by 8 cells.</source>
        <translation>Zapis partii nie jest partią Othello na planszy 8 na 8 pól.</translation>
    </message>
    <message>
        <source>The game record breaks off or is not well formed near character %1.</source>
        <extracomment>%1 is a position in the text, counted in characters from 1.</extracomment>
        <translation>Zapis partii urywa się lub jest niepoprawny w pobliżu znaku %1.</translation>
    </message>
    <message>
        <source>The game record&apos;s starting position names &quot;%1&quot; as a cell: cells run from a1 to h8.</source>
        <extracomment>%1 is what the record gives as a cell of its starting position.</extracomment>
        <translation>Pozycja początkowa zapisu partii podaje „%1” jako pole: pola biegną od a1 do h8.</translation>
    </message>
    <message>
        <source>The game record&apos;s board (BO) is not 8, 64 cells of -, * or O, and the side to move, * or O.</source>
        <translation>Plansza w zapisie partii (BO) to nie 8, 64 pola z -, * lub O oraz strona na ruchu, * lub O.</translation>
    </message>
    <message>
        <source>Copy the game as SGF</source>
        <translation>Kopiuj partię jako SGF</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>The file name is empty.</source>
        <translation>Nazwa pliku jest pusta.</translation>
    </message>
    <message>
        <source>quorb: no display could be opened. The game needs a graphical desktop: start it from one, or name a running display, as in DISPLAY=:0 quorb (X11) or WAYLAND_DISPLAY=wayland-0 quorb (Wayland).</source>
        <translation>quorb: nie udało się otworzyć żadnego ekranu. Gra wymaga graficznego pulpitu: uruchom ją z niego lub wskaż działający ekran, np. DISPLAY=:0 quorb (X11) albo WAYLAND_DISPLAY=wayland-0 quorb (Wayland).</translation>
    </message>
    <message>
        <source>quorb: %1=%2 is no scale; the window takes the desktop&apos;s own scale.</source>
        <extracomment>%1 is the variable&apos;s name, %2 its value.</extracomment>
        <translation>quorb: %1=%2 nie jest skalą; okno przyjmuje skalę pulpitu.</translation>
    </message>
    <message>
        <source>quorb: at a scale of %1 the window needs %2 x %3 pixels, far more than the screen has. Start it at a smaller scale, such as QT_SCALE_FACTOR=1.5 for 150 %.</source>
        <extracomment>%1 is the scale, %2 x %3 the window&apos;s size in pixels at that scale.</extracomment>
        <translation>quorb: przy skali %1 okno potrzebuje %2 x %3 pikseli, znacznie więcej, niż ma ekran. Uruchom grę w mniejszej skali, np. QT_SCALE_FACTOR=1.5 dla 150%.</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Ruchy</translation>
    </message>
    <message>
        <source>The moves of the game; choose one to go to its position</source>
        <translation>Ruchy partii; wybierz jeden, aby przejść do jego pozycji</translation>
    </message>
    <message>
        <source>you</source>
        <translation>ty</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>komputer</translation>
    </message>
    <message>
        <source>Move %1: %2</source>
        <translation>Ruch %1: %2</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>pas</translation>
    </message>
    <message>
        <source>current position</source>
        <translation>bieżąca pozycja</translation>
    </message>
    <message>
        <source>light</source>
        <translation>białymi</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>czarnymi</translation>
    </message>
    <message>
        <source>Your move, %1.</source>
        <translation>Twój ruch, grasz %1.</translation>
    </message>
    <message>
        <source>The computer&apos;s move, %1.</source>
        <translation>Ruch komputera, gra %1.</translation>
    </message>
    <message>
        <source>You play %1, the computer %2.</source>
        <translation>Grasz %1, komputer %2.</translation>
    </message>
    <message>
        <source>Black wins %1 to %2</source>
        <extracomment>The result line of a game without you or without the computer: the winner&apos;s discs, then the other side&apos;s.</extracomment>
        <translation>Wygrywają czarne %1 do %2</translation>
    </message>
    <message>
        <source>White wins %1 to %2</source>
        <translation>Wygrywają białe %1 do %2</translation>
    </message>
    <message>
        <source>Draw, %1 to %2</source>
        <extracomment>The result line of a drawn game without you or without the computer.</extracomment>
        <translation>Remis, %1 do %2</translation>
    </message>
    <message>
        <source>Against the computer</source>
        <translation>Przeciw komputerowi</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Dwóch graczy</translation>
    </message>
    <message>
        <source>Computer against computer...</source>
        <extracomment>Both sides played by the computer, as a demonstration.</extracomment>
        <translation>Komputer przeciw komputerowi...</translation>
    </message>
    <message>
        <source>a light disc</source>
        <translation>biały pionek</translation>
    </message>
    <message>
        <source>a dark disc</source>
        <translation>czarny pionek</translation>
    </message>
    <message>
        <source>&amp;Black:</source>
        <translation>&amp;Czarne:</translation>
    </message>
    <message>
        <source>&amp;White:</source>
        <translation>&amp;Białe:</translation>
    </message>
    <message>
        <source>Two players at one board.</source>
        <translation>Dwóch graczy przy jednej planszy.</translation>
    </message>
    <message>
        <source>The computer plays both sides: black at %1, white at %2.</source>
        <translation>Komputer gra obiema stronami: czarnymi na poziomie %1, białymi na poziomie %2.</translation>
    </message>
    <message>
        <source>black</source>
        <translation>czarne</translation>
    </message>
    <message>
        <source>white</source>
        <translation>białe</translation>
    </message>
</context>
<context>
    <name>quorb</name>
    <message>
        <source>Black played %1.</source>
        <translation>Czarne zagrały %1.</translation>
    </message>
    <message>
        <source>White played %1.</source>
        <translation>Białe zagrały %1.</translation>
    </message>
    <message>
        <source>Black played %1 and flipped %2.</source>
        <translation>Czarne zagrały %1 i odwróciły %2.</translation>
    </message>
    <message>
        <source>White played %1 and flipped %2.</source>
        <translation>Białe zagrały %1 i odwróciły %2.</translation>
    </message>
    <message>
        <source>Black passed.</source>
        <translation>Czarne spasowały.</translation>
    </message>
    <message>
        <source>White passed.</source>
        <translation>Białe spasowały.</translation>
    </message>
</context>
<context>
    <name>quorb::Narrator</name>
    <message>
        <source>Black has no legal move: press %1 to pass.</source>
        <translation>Czarne nie mają dozwolonego ruchu: naciśnij %1, aby spasować.</translation>
    </message>
    <message>
        <source>White has no legal move: press %1 to pass.</source>
        <translation>Białe nie mają dozwolonego ruchu: naciśnij %1, aby spasować.</translation>
    </message>
    <message>
        <source>Black to move.</source>
        <translation>Ruch czarnych.</translation>
    </message>
    <message>
        <source>White to move.</source>
        <translation>Ruch białych.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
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
        <translation>Kameny počítače: %1</translation>
    </message>
    <message>
        <source>How many discs the computer has</source>
        <translation>Kolik kamenů má počítač</translation>
    </message>
    <message>
        <source>you:</source>
        <extracomment>Caption of the player&apos;s disc count; 32 pixels at most.</extracomment>
        <translation>ty:</translation>
    </message>
    <message>
        <source>Your discs: %1</source>
        <translation>Tvoje kameny: %1</translation>
    </message>
    <message>
        <source>How many discs you have</source>
        <translation>Kolik kamenů máš</translation>
    </message>
    <message>
        <source>Computer thinking</source>
        <translation>Počítač přemýšlí</translation>
    </message>
    <message>
        <source>How far the computer&apos;s search has got</source>
        <translation>Jak daleko se dostalo hledání počítače</translation>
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
        <translation>Nemáš žádný platný tah: nech počítač táhnout znovu</translation>
    </message>
    <message>
        <source>TakeBack</source>
        <translation>Vzít tah zpět</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>Vzít tah zpět</translation>
    </message>
    <message>
        <source>Take back one move</source>
        <translation>Vzít jeden tah zpět</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Zopakovat tah</translation>
    </message>
    <message>
        <source>Step forward one move</source>
        <translation>O jeden tah vpřed</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Rada</translation>
    </message>
    <message>
        <source>Mark the move the computer expects from you</source>
        <translation>Označit tah, který od tebe počítač čeká</translation>
    </message>
    <message>
        <source>White m</source>
        <extracomment>Setup mode: the computer takes white and moves; 49 x 25 pixels.</extracomment>
        <translation>B. táhne</translation>
    </message>
    <message>
        <source>Computer takes white</source>
        <translation>Počítač hraje za bílé</translation>
    </message>
    <message>
        <source>Leave setup; the computer moves first with the light discs</source>
        <translation>Ukončit rozestavení; počítač začne za bílé</translation>
    </message>
    <message>
        <source>Black m</source>
        <extracomment>Setup mode: the computer takes black and moves; 49 x 25 pixels.</extracomment>
        <translation>Č. táhne</translation>
    </message>
    <message>
        <source>Computer takes black</source>
        <translation>Počítač hraje za černé</translation>
    </message>
    <message>
        <source>Leave setup; the computer moves first with the dark discs</source>
        <translation>Ukončit rozestavení; počítač začne za černé</translation>
    </message>
    <message>
        <source>First position</source>
        <translation>Výchozí pozice</translation>
    </message>
    <message>
        <source>Go back to the first position of the game</source>
        <translation>Zpět na výchozí pozici partie</translation>
    </message>
    <message>
        <source>Last position</source>
        <translation>Poslední pozice</translation>
    </message>
    <message>
        <source>Go to the last position of the game</source>
        <translation>Na poslední pozici partie</translation>
    </message>
    <message>
        <source>Light disc</source>
        <translation>Bílý kámen</translation>
    </message>
    <message>
        <source>Setup: pressed cells get a light disc</source>
        <translation>Rozestavení: vybraná pole dostanou bílý kámen</translation>
    </message>
    <message>
        <source>Dark disc</source>
        <translation>Černý kámen</translation>
    </message>
    <message>
        <source>Setup: pressed cells get a dark disc</source>
        <translation>Rozestavení: vybraná pole dostanou černý kámen</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>Prázdné pole</translation>
    </message>
    <message>
        <source>Setup: pressed cells are emptied</source>
        <translation>Rozestavení: vybraná pole se vyprázdní</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nová hra</translation>
    </message>
    <message>
        <source>Switch colors</source>
        <translation>Prohodit barvy</translation>
    </message>
    <message>
        <source>Show moves</source>
        <translation>Zobrazit tahy</translation>
    </message>
    <message>
        <source>Invert discs</source>
        <translation>Prohodit výchozí kameny</translation>
    </message>
    <message>
        <source>Setup Board</source>
        <extracomment>Mode in which the user places discs freely.</extracomment>
        <translation>Rozestavit pozici</translation>
    </message>
    <message>
        <source>Fun1 </source>
        <extracomment>A level, as are the five that follow. The blank need not stay.</extracomment>
        <translation>Zábava 1</translation>
    </message>
    <message>
        <source>Fun2</source>
        <translation>Zábava 2</translation>
    </message>
    <message>
        <source>Amateur</source>
        <translation>Amatér</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Mistr</translation>
    </message>
    <message>
        <source>Grand Master   </source>
        <translation>Velmistr</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O hře</translation>
    </message>
    <message>
        <source>The text is empty: there is no game in it.</source>
        <translation>Text je prázdný: není v něm žádná partie.</translation>
    </message>
    <message>
        <source>The text is neither a transcript of moves (such as f5d6c3) nor a board text (64 cells of X, O or -, a space, and X or O for the side to move).</source>
        <translation>Text není ani zápis tahů (například f5d6c3), ani zápis pozice (64 polí z X, O nebo -, mezera a X nebo O pro stranu na tahu).</translation>
    </message>
    <message>
        <source>Move %1, &quot;%2&quot;, is not a cell: columns run from a to h and rows from 1 to 8.</source>
        <extracomment>%1 is the move&apos;s number, %2 what was written for it.</extracomment>
        <translation>Tah %1, „%2“, není pole: sloupce jdou od a do h a řady od 1 do 8.</translation>
    </message>
    <message>
        <source>Move %1, %2, is illegal for %3.</source>
        <extracomment>%1 is the move&apos;s number, %2 its cell, %3 &quot;dark (X)&quot; or &quot;light (O)&quot;.</extracomment>
        <translation>Tah %1, %2, není pro %3 povolen.</translation>
    </message>
    <message>
        <source>Move %1, %2, comes after the end of the game: neither side can move.</source>
        <translation>Tah %1, %2, přichází po konci partie: žádná strana už nemůže táhnout.</translation>
    </message>
    <message>
        <source>dark (X)</source>
        <extracomment>The side to move, in &quot;Move %1, %2, is illegal for %3.&quot;</extracomment>
        <translation>černé (X)</translation>
    </message>
    <message>
        <source>light (O)</source>
        <translation>bílé (O)</translation>
    </message>
    <message>
        <source>The board text does not say whose move it is: add a space and X or O.</source>
        <translation>Zápis pozice neříká, kdo je na tahu: přidej mezeru a X nebo O.</translation>
    </message>
    <message>
        <source>Cell %1 of the board text is &quot;%2&quot;: a cell is X, O or -.</source>
        <extracomment>%1 is a cell such as h8, %2 the character found there.</extracomment>
        <translation>Pole %1 v zápisu pozice je „%2“: pole je X, O nebo -.</translation>
    </message>
    <message>
        <source>The board text ends in &quot;%1&quot;: the side to move is X or O.</source>
        <translation>Zápis pozice končí na „%1“: strana na tahu je X nebo O.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <extracomment>%1 is a file&apos;s path or &quot;standard input&quot;, %2 the system&apos;s reason.</extracomment>
        <translation>%1 nelze přečíst: %2.</translation>
    </message>
    <message>
        <source>%1 is too long to hold a game.</source>
        <extracomment>%1 is a file&apos;s path, or &quot;standard input&quot;.</extracomment>
        <translation>%1 je příliš velký na to, aby obsahoval partii.</translation>
    </message>
    <message>
        <source>Nothing came from %1 within a second, so no game was read.</source>
        <extracomment>%1 is a file&apos;s path, or &quot;standard input&quot;.</extracomment>
        <translation>%1: během sekundy nic nepřišlo, takže nebyla načtena žádná partie.</translation>
    </message>
    <message>
        <source>The text on the clipboard is too long for a game.</source>
        <translation>Text ve schránce je na partii příliš dlouhý.</translation>
    </message>
    <message>
        <source>A transcript of moves is needed, not a board text.</source>
        <translation>Je potřeba zápis tahů, ne zápis pozice.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nelze zapisovat do %1</translation>
    </message>
    <message>
        <source>quorb wins </source>
        <extracomment>The result line; quorb is the computer. The blanks need not stay.</extracomment>
        <translation>quorb vyhrává</translation>
    </message>
    <message>
        <source>you win    </source>
        <translation>vyhráváš</translation>
    </message>
    <message>
        <source>it&apos;s a draw</source>
        <translation>remíza</translation>
    </message>
    <message>
        <source>Copy the game</source>
        <translation>Kopírovat partii</translation>
    </message>
    <message>
        <source>Paste a game</source>
        <translation>Vložit partii</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Hra</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Úroveň</translation>
    </message>
    <message>
        <source>your light disc</source>
        <translation>tvůj bílý kámen</translation>
    </message>
    <message>
        <source>your dark disc</source>
        <translation>tvůj černý kámen</translation>
    </message>
    <message>
        <source>the computer&apos;s light disc</source>
        <translation>bílý kámen počítače</translation>
    </message>
    <message>
        <source>the computer&apos;s dark disc</source>
        <translation>černý kámen počítače</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>prázdné</translation>
    </message>
    <message>
        <source>legal move</source>
        <translation>platný tah</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>rada</translation>
    </message>
    <message>
        <source>The computer played %1.</source>
        <translation>Počítač zahrál %1.</translation>
    </message>
    <message>
        <source>The computer passed.</source>
        <translation>Počítač pasoval.</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Hrací deska</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zobrazí nápovědu k volbám příkazového řádku.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zobrazí informace o verzi.</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]</source>
        <extracomment>%1 is the program&apos;s name; &quot;[file]&quot; as in --help (a file may be named, translated as there); &quot;[options]&quot; as Qt&apos;s own --help says it.</extracomment>
        <translation>Použití: %1 [volby] [soubor]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Další informace zobrazí „%1 --help“.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Neznámá volba „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Neznámé volby: %1.</translation>
    </message>
    <message>
        <source>Othello (Reversi) against the computer, at six levels.</source>
        <translation>Othello (Reversi) proti počítači, v šesti úrovních.</translation>
    </message>
    <message>
        <source>A game to open: a transcript or a board text.</source>
        <translation>Partie k otevření: zápis tahů nebo zápis pozice.</translation>
    </message>
    <message>
        <source>The computer played %1 and flipped %2.</source>
        <translation>Počítač zahrál %1 a otočil %2.</translation>
    </message>
    <message>
        <source>You win %1 to %2.</source>
        <translation>Vyhráváš %1 ku %2.</translation>
    </message>
    <message>
        <source>The computer wins %1 to %2.</source>
        <translation>Počítač vyhrává %1 ku %2.</translation>
    </message>
    <message>
        <source>A draw, %1 to %2.</source>
        <translation>Remíza, %1 ku %2.</translation>
    </message>
    <message>
        <source>You have no legal move: press %1 to pass.</source>
        <translation>Nemáš žádný platný tah: stiskni %1 a pasuj.</translation>
    </message>
    <message>
        <source>Your move.</source>
        <translation>Jsi na tahu.</translation>
    </message>
    <message>
        <source>The computer&apos;s move.</source>
        <translation>Na tahu je počítač.</translation>
    </message>
    <message>
        <source>New game. You play dark.</source>
        <translation>Nová hra. Hraješ za černé.</translation>
    </message>
    <message>
        <source>This is the first position.</source>
        <translation>Toto je výchozí pozice.</translation>
    </message>
    <message>
        <source>Back to move %1.</source>
        <translation>Zpět na tah %1.</translation>
    </message>
    <message>
        <source>This is the last position.</source>
        <translation>Toto je poslední pozice.</translation>
    </message>
    <message>
        <source>Forward to move %1.</source>
        <translation>Vpřed na tah %1.</translation>
    </message>
    <message>
        <source>Hint: %1.</source>
        <translation>Rada: %1.</translation>
    </message>
    <message>
        <source>by the Quorb team</source>
        <translation>tým Quorb</translation>
    </message>
    <message>
        <source>version %1         06.2002</source>
        <extracomment>The About box&apos;s version line, %1 the version; the blanks set the date apart.</extracomment>
        <translation>verze %1         06.2002</translation>
    </message>
    <message>
        <source>okay</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>A board text has 64 cells and then the side to move; this one has %n cells before the side.</source>
        <extracomment>%n is how many cells the text has before the side to move.</extracomment>
        <translation>
            <numerusform>Zápis pozice má 64 polí a pak stranu na tahu; tento má před stranou %n pole.</numerusform>
            <numerusform>Zápis pozice má 64 polí a pak stranu na tahu; tento má před stranou %n pole.</numerusform>
            <numerusform>Zápis pozice má 64 polí a pak stranu na tahu; tento má před stranou %n polí.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A board text has 64 cells and then the side to move; this one has %n cells and no side.</source>
        <extracomment>%n is how many cells the text has; the side to move is missing.</extracomment>
        <translation>
            <numerusform>Zápis pozice má 64 polí a pak stranu na tahu; tento má %n pole a žádnou stranu.</numerusform>
            <numerusform>Zápis pozice má 64 polí a pak stranu na tahu; tento má %n pole a žádnou stranu.</numerusform>
            <numerusform>Zápis pozice má 64 polí a pak stranu na tahu; tento má %n polí a žádnou stranu.</numerusform>
        </translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>Stands for a file&apos;s path in the messages when the game is read from a pipe (&quot;quorb -&quot;): &quot;Cannot read standard input: ...&quot;.</extracomment>
        <translation>standardní vstup</translation>
    </message>
    <message numerus="yes">
        <source>One file at most, not %n: %1.</source>
        <extracomment>%n is how many files were named (two or more), %1 their names.</extracomment>
        <translation>
            <numerusform>Nejvýše jeden soubor, ne %n: %1.</numerusform>
            <numerusform>Nejvýše jeden soubor, ne %n: %1.</numerusform>
            <numerusform>Nejvýše jeden soubor, ne %n: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The name of the file argument in --help&apos;s list of arguments.</extracomment>
        <translation>soubor</translation>
    </message>
    <message>
        <source>[file]</source>
        <extracomment>The file argument in --help&apos;s usage line; the brackets say it may be left out.</extracomment>
        <translation>[soubor]</translation>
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
        <translation>Zobrazit poslední tah</translation>
    </message>
    <message>
        <source>Animate moves</source>
        <translation>Animovat tahy</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Souřadnice</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Stavový řádek</translation>
    </message>
    <message>
        <source>Move list</source>
        <translation>Seznam tahů</translation>
    </message>
    <message>
        <source>Move %1 is a pass, but %2 has a legal move.</source>
        <extracomment>%1 is the move&apos;s number, %2 &quot;dark (X)&quot; or &quot;light (O)&quot;.</extracomment>
        <translation>Tah %1 je pas, ale %2 mají platný tah.</translation>
    </message>
    <message>
        <source>The game record is not a game of Othello on 8 by 8 cells.</source>
        <translation>Záznam partie není partie Othella na 8 × 8 polích.</translation>
    </message>
    <message>
        <source>The game record breaks off or is not well formed near character %1.</source>
        <extracomment>%1 is a position in the text, counted in characters from 1.</extracomment>
        <translation>Záznam partie je useknutý nebo chybně utvořený poblíž znaku %1.</translation>
    </message>
    <message>
        <source>The game record&apos;s starting position names &quot;%1&quot; as a cell: cells run from a1 to h8.</source>
        <extracomment>%1 is what the record gives as a cell of its starting position.</extracomment>
        <translation>Výchozí pozice záznamu partie uvádí jako pole „%1“: pole jdou od a1 do h8.</translation>
    </message>
    <message>
        <source>The game record&apos;s board (BO) is not 8, 64 cells of -, * or O, and the side to move, * or O.</source>
        <translation>Deska v záznamu partie (BO) není 8, 64 polí z -, * nebo O a strana na tahu, * nebo O.</translation>
    </message>
    <message>
        <source>Copy the game as SGF</source>
        <translation>Kopírovat partii jako SGF</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>The file name is empty.</source>
        <translation>Název souboru je prázdný.</translation>
    </message>
    <message>
        <source>quorb: no display could be opened. The game needs a graphical desktop: start it from one, or name a running display, as in DISPLAY=:0 quorb (X11) or WAYLAND_DISPLAY=wayland-0 quorb (Wayland).</source>
        <translation>quorb: nepodařilo se otevřít žádný displej. Hra potřebuje grafické prostředí: spusť ji z něj, nebo uveď běžící displej, například DISPLAY=:0 quorb (X11) nebo WAYLAND_DISPLAY=wayland-0 quorb (Wayland).</translation>
    </message>
    <message>
        <source>quorb: %1=%2 is no scale; the window takes the desktop&apos;s own scale.</source>
        <extracomment>%1 is the variable&apos;s name, %2 its value.</extracomment>
        <translation>quorb: %1=%2 není měřítko; okno použije vlastní měřítko prostředí.</translation>
    </message>
    <message>
        <source>quorb: at a scale of %1 the window needs %2 x %3 pixels, far more than the screen has. Start it at a smaller scale, such as QT_SCALE_FACTOR=1.5 for 150 %.</source>
        <extracomment>%1 is the scale, %2 x %3 the window&apos;s size in pixels at that scale.</extracomment>
        <translation>quorb: při měřítku %1 potřebuje okno %2 x %3 pixelů, mnohem víc, než má obrazovka. Spusť hru v menším měřítku, například QT_SCALE_FACTOR=1.5 pro 150 %.</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Tahy</translation>
    </message>
    <message>
        <source>The moves of the game; choose one to go to its position</source>
        <translation>Tahy partie; vyber jeden a přejdi na jeho pozici</translation>
    </message>
    <message>
        <source>you</source>
        <translation>ty</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>počítač</translation>
    </message>
    <message>
        <source>Move %1: %2</source>
        <translation>Tah %1: %2</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>pas</translation>
    </message>
    <message>
        <source>current position</source>
        <translation>aktuální pozice</translation>
    </message>
    <message>
        <source>light</source>
        <translation>bílé</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>černé</translation>
    </message>
    <message>
        <source>Your move, %1.</source>
        <translation>Jsi na tahu, hraješ za %1.</translation>
    </message>
    <message>
        <source>The computer&apos;s move, %1.</source>
        <translation>Na tahu je počítač, hraje za %1.</translation>
    </message>
    <message>
        <source>You play %1, the computer %2.</source>
        <translation>Hraješ za %1, počítač za %2.</translation>
    </message>
    <message>
        <source>Black wins %1 to %2</source>
        <extracomment>The result line of a game without you or without the computer: the winner&apos;s discs, then the other side&apos;s.</extracomment>
        <translation>Černý vyhrává %1 ku %2</translation>
    </message>
    <message>
        <source>White wins %1 to %2</source>
        <translation>Bílý vyhrává %1 ku %2</translation>
    </message>
    <message>
        <source>Draw, %1 to %2</source>
        <extracomment>The result line of a drawn game without you or without the computer.</extracomment>
        <translation>Remíza, %1 ku %2</translation>
    </message>
    <message>
        <source>Against the computer</source>
        <translation>Proti počítači</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Dva hráči</translation>
    </message>
    <message>
        <source>Computer against computer...</source>
        <extracomment>Both sides played by the computer, as a demonstration.</extracomment>
        <translation>Počítač proti počítači...</translation>
    </message>
    <message>
        <source>a light disc</source>
        <translation>bílý kámen</translation>
    </message>
    <message>
        <source>a dark disc</source>
        <translation>černý kámen</translation>
    </message>
    <message>
        <source>&amp;Black:</source>
        <translation>Č&amp;erný:</translation>
    </message>
    <message>
        <source>&amp;White:</source>
        <translation>&amp;Bílý:</translation>
    </message>
    <message>
        <source>Two players at one board.</source>
        <translation>Dva hráči u jedné desky.</translation>
    </message>
    <message>
        <source>The computer plays both sides: black at %1, white at %2.</source>
        <translation>Počítač hraje za obě strany: černého na úrovni %1, bílého na úrovni %2.</translation>
    </message>
    <message>
        <source>black</source>
        <translation>černý</translation>
    </message>
    <message>
        <source>white</source>
        <translation>bílý</translation>
    </message>
</context>
<context>
    <name>quorb</name>
    <message>
        <source>Black played %1.</source>
        <translation>Černý zahrál %1.</translation>
    </message>
    <message>
        <source>White played %1.</source>
        <translation>Bílý zahrál %1.</translation>
    </message>
    <message>
        <source>Black played %1 and flipped %2.</source>
        <translation>Černý zahrál %1 a otočil %2.</translation>
    </message>
    <message>
        <source>White played %1 and flipped %2.</source>
        <translation>Bílý zahrál %1 a otočil %2.</translation>
    </message>
    <message>
        <source>Black passed.</source>
        <translation>Černý pasoval.</translation>
    </message>
    <message>
        <source>White passed.</source>
        <translation>Bílý pasoval.</translation>
    </message>
</context>
<context>
    <name>quorb::Narrator</name>
    <message>
        <source>Black has no legal move: press %1 to pass.</source>
        <translation>Černý nemá žádný platný tah: stiskni %1 a pasuj.</translation>
    </message>
    <message>
        <source>White has no legal move: press %1 to pass.</source>
        <translation>Bílý nemá žádný platný tah: stiskni %1 a pasuj.</translation>
    </message>
    <message>
        <source>Black to move.</source>
        <translation>Na tahu je černý.</translation>
    </message>
    <message>
        <source>White to move.</source>
        <translation>Na tahu je bílý.</translation>
    </message>
</context>
</TS>

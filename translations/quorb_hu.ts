<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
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
        <translation>A gép korongjai: %1</translation>
    </message>
    <message>
        <source>How many discs the computer has</source>
        <translation>Hány korongja van a gépnek</translation>
    </message>
    <message>
        <source>you:</source>
        <extracomment>Caption of the player&apos;s disc count; 32 pixels at most.</extracomment>
        <translation>te:</translation>
    </message>
    <message>
        <source>Your discs: %1</source>
        <translation>A korongjaid: %1</translation>
    </message>
    <message>
        <source>How many discs you have</source>
        <translation>Hány korongod van</translation>
    </message>
    <message>
        <source>Computer thinking</source>
        <translation>A gép gondolkodik</translation>
    </message>
    <message>
        <source>How far the computer&apos;s search has got</source>
        <translation>Hol tart a gép számolása</translation>
    </message>
    <message>
        <source>PASS</source>
        <extracomment>The pass button, 57 x 41 pixels.</extracomment>
        <translation>PASSZ</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Passz</translation>
    </message>
    <message>
        <source>You have no legal move: let the computer move again</source>
        <translation>Nincs szabályos lépésed: a gép ismét lép</translation>
    </message>
    <message>
        <source>TakeBack</source>
        <translation>Lépés visszavonása</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>Visszavonás</translation>
    </message>
    <message>
        <source>Take back one move</source>
        <translation>Egy lépés visszavonása</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Előre</translation>
    </message>
    <message>
        <source>Step forward one move</source>
        <translation>Egy lépéssel előre</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Mark the move the computer expects from you</source>
        <translation>Megjelöli a lépést, amelyet a gép tőled vár</translation>
    </message>
    <message>
        <source>White m</source>
        <extracomment>Setup mode: the computer takes white and moves; 49 x 25 pixels.</extracomment>
        <translation>Fehérrel</translation>
    </message>
    <message>
        <source>Computer takes white</source>
        <translation>A gép fehérrel játszik</translation>
    </message>
    <message>
        <source>Leave setup; the computer moves first with the light discs</source>
        <translation>Kilépés a felállításból; a gép kezd a fehérrel</translation>
    </message>
    <message>
        <source>Black m</source>
        <extracomment>Setup mode: the computer takes black and moves; 49 x 25 pixels.</extracomment>
        <translation>Feketével</translation>
    </message>
    <message>
        <source>Computer takes black</source>
        <translation>A gép feketével játszik</translation>
    </message>
    <message>
        <source>Leave setup; the computer moves first with the dark discs</source>
        <translation>Kilépés a felállításból; a gép kezd a feketével</translation>
    </message>
    <message>
        <source>First position</source>
        <translation>Kezdőállás</translation>
    </message>
    <message>
        <source>Go back to the first position of the game</source>
        <translation>Vissza a játszma kezdőállásához</translation>
    </message>
    <message>
        <source>Last position</source>
        <translation>Utolsó állás</translation>
    </message>
    <message>
        <source>Go to the last position of the game</source>
        <translation>Ugrás a játszma utolsó állásához</translation>
    </message>
    <message>
        <source>Light disc</source>
        <translation>Fehér korong</translation>
    </message>
    <message>
        <source>Setup: pressed cells get a light disc</source>
        <translation>Felállítás: a választott mezőkre fehér korong kerül</translation>
    </message>
    <message>
        <source>Dark disc</source>
        <translation>Fekete korong</translation>
    </message>
    <message>
        <source>Setup: pressed cells get a dark disc</source>
        <translation>Felállítás: a választott mezőkre fekete korong kerül</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>Üres mező</translation>
    </message>
    <message>
        <source>Setup: pressed cells are emptied</source>
        <translation>Felállítás: a választott mezők kiürülnek</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Új játék</translation>
    </message>
    <message>
        <source>Switch colors</source>
        <translation>Színcsere</translation>
    </message>
    <message>
        <source>Show moves</source>
        <translation>Lépések mutatása</translation>
    </message>
    <message>
        <source>Invert discs</source>
        <translation>Kezdőkorongok cseréje</translation>
    </message>
    <message>
        <source>Setup Board</source>
        <extracomment>Mode in which the user places discs freely.</extracomment>
        <translation>Állás felállítása</translation>
    </message>
    <message>
        <source>Fun1 </source>
        <extracomment>A level, as are the five that follow. The blank need not stay.</extracomment>
        <translation>Móka 1</translation>
    </message>
    <message>
        <source>Fun2</source>
        <translation>Móka 2</translation>
    </message>
    <message>
        <source>Amateur</source>
        <translation>Amatőr</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Szakértő</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Mester</translation>
    </message>
    <message>
        <source>Grand Master   </source>
        <translation>Nagymester</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>The text is empty: there is no game in it.</source>
        <translation>A szöveg üres: nincs benne játszma.</translation>
    </message>
    <message>
        <source>The text is neither a transcript of moves (such as f5d6c3) nor a board text (64 cells of X, O or -, a space, and X or O for the side to move).</source>
        <translation>A szöveg se nem lépéssor (például f5d6c3), se nem állásleírás (64 mező X, O vagy - jelből, egy szóköz, és X vagy O a lépésre következő félnek).</translation>
    </message>
    <message>
        <source>Move %1, &quot;%2&quot;, is not a cell: columns run from a to h and rows from 1 to 8.</source>
        <extracomment>%1 is the move&apos;s number, %2 what was written for it.</extracomment>
        <translation>A(z) %1. lépés („%2”) nem mező: az oszlopok a-tól h-ig, a sorok 1-től 8-ig tartanak.</translation>
    </message>
    <message>
        <source>Move %1, %2, is illegal for %3.</source>
        <extracomment>%1 is the move&apos;s number, %2 its cell, %3 &quot;dark (X)&quot; or &quot;light (O)&quot;.</extracomment>
        <translation>A(z) %1. lépés (%2) szabálytalan a %3 számára.</translation>
    </message>
    <message>
        <source>Move %1, %2, comes after the end of the game: neither side can move.</source>
        <translation>A(z) %1. lépés (%2) a játszma vége után jön: egyik fél sem tud lépni.</translation>
    </message>
    <message>
        <source>dark (X)</source>
        <extracomment>The side to move, in &quot;Move %1, %2, is illegal for %3.&quot;</extracomment>
        <translation>fekete (X)</translation>
    </message>
    <message>
        <source>light (O)</source>
        <translation>fehér (O)</translation>
    </message>
    <message>
        <source>The board text does not say whose move it is: add a space and X or O.</source>
        <translation>Az állásleírásból nem derül ki, ki lép: írj a végére egy szóközt és X-et vagy O-t.</translation>
    </message>
    <message>
        <source>Cell %1 of the board text is &quot;%2&quot;: a cell is X, O or -.</source>
        <extracomment>%1 is a cell such as h8, %2 the character found there.</extracomment>
        <translation>Az állásleírás %1 mezője „%2”: egy mező X, O vagy - lehet.</translation>
    </message>
    <message>
        <source>The board text ends in &quot;%1&quot;: the side to move is X or O.</source>
        <translation>Az állásleírás vége „%1”: a lépésre következő fél X vagy O.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <extracomment>%1 is a file&apos;s path or &quot;standard input&quot;, %2 the system&apos;s reason.</extracomment>
        <translation>Nem sikerült beolvasni: %1 (%2).</translation>
    </message>
    <message>
        <source>%1 is too long to hold a game.</source>
        <extracomment>%1 is a file&apos;s path, or &quot;standard input&quot;.</extracomment>
        <translation>Túl hosszú ahhoz, hogy játszma legyen: %1.</translation>
    </message>
    <message>
        <source>Nothing came from %1 within a second, so no game was read.</source>
        <extracomment>%1 is a file&apos;s path, or &quot;standard input&quot;.</extracomment>
        <translation>Egy másodpercen belül semmi sem érkezett innen: %1, így nincs beolvasott játszma.</translation>
    </message>
    <message>
        <source>The text on the clipboard is too long for a game.</source>
        <translation>A vágólapon lévő szöveg túl hosszú egy játszmához.</translation>
    </message>
    <message>
        <source>A transcript of moves is needed, not a board text.</source>
        <translation>Lépéssorra van szükség, nem állásleírásra.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nem sikerült írni ide: %1</translation>
    </message>
    <message>
        <source>quorb wins </source>
        <extracomment>The result line; quorb is the computer. The blanks need not stay.</extracomment>
        <translation>a quorb nyert</translation>
    </message>
    <message>
        <source>you win    </source>
        <translation>te nyertél</translation>
    </message>
    <message>
        <source>it&apos;s a draw</source>
        <translation>döntetlen</translation>
    </message>
    <message>
        <source>Copy the game</source>
        <translation>Játszma másolása</translation>
    </message>
    <message>
        <source>Paste a game</source>
        <translation>Játszma beillesztése</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Játék</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Szint</translation>
    </message>
    <message>
        <source>your light disc</source>
        <translation>a te fehér korongod</translation>
    </message>
    <message>
        <source>your dark disc</source>
        <translation>a te fekete korongod</translation>
    </message>
    <message>
        <source>the computer&apos;s light disc</source>
        <translation>a gép fehér korongja</translation>
    </message>
    <message>
        <source>the computer&apos;s dark disc</source>
        <translation>a gép fekete korongja</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>üres</translation>
    </message>
    <message>
        <source>legal move</source>
        <translation>szabályos lépés</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>tipp</translation>
    </message>
    <message>
        <source>The computer played %1.</source>
        <translation>A gép ide lépett: %1.</translation>
    </message>
    <message>
        <source>The computer passed.</source>
        <translation>A gép passzolt.</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tábla</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Megjeleníti a parancssori kapcsolók súgóját.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Megjeleníti a verzióinformációkat.</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]</source>
        <extracomment>%1 is the program&apos;s name; &quot;[file]&quot; as in --help (a file may be named, translated as there); &quot;[options]&quot; as Qt&apos;s own --help says it.</extracomment>
        <translation>Használat: %1 [kapcsolók] [fájl]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>További információért futtasd: „%1 --help”.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Ismeretlen kapcsoló: „%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Ismeretlen kapcsolók: %1.</translation>
    </message>
    <message>
        <source>Othello (Reversi) against the computer, at six levels.</source>
        <translation>Othello (reversi) a gép ellen, hat szinten.</translation>
    </message>
    <message>
        <source>A game to open: a transcript or a board text.</source>
        <translation>Megnyitandó játszma: lépéssor vagy állásleírás.</translation>
    </message>
    <message>
        <source>The computer played %1 and flipped %2.</source>
        <translation>A gép ide lépett: %1, és átfordította: %2.</translation>
    </message>
    <message>
        <source>You win %1 to %2.</source>
        <translation>Nyertél, %1:%2.</translation>
    </message>
    <message>
        <source>The computer wins %1 to %2.</source>
        <translation>A gép nyert, %1:%2.</translation>
    </message>
    <message>
        <source>A draw, %1 to %2.</source>
        <translation>Döntetlen, %1:%2.</translation>
    </message>
    <message>
        <source>You have no legal move: press %1 to pass.</source>
        <translation>Nincs szabályos lépésed: passzolj a(z) %1 megnyomásával.</translation>
    </message>
    <message>
        <source>Your move.</source>
        <translation>Te lépsz.</translation>
    </message>
    <message>
        <source>The computer&apos;s move.</source>
        <translation>A gép lép.</translation>
    </message>
    <message>
        <source>New game. You play dark.</source>
        <translation>Új játék. Feketével játszol.</translation>
    </message>
    <message>
        <source>This is the first position.</source>
        <translation>Ez a kezdőállás.</translation>
    </message>
    <message>
        <source>Back to move %1.</source>
        <translation>Vissza a(z) %1. lépéshez.</translation>
    </message>
    <message>
        <source>This is the last position.</source>
        <translation>Ez az utolsó állás.</translation>
    </message>
    <message>
        <source>Forward to move %1.</source>
        <translation>Előre a(z) %1. lépéshez.</translation>
    </message>
    <message>
        <source>Hint: %1.</source>
        <translation>Tipp: %1.</translation>
    </message>
    <message>
        <source>by the Quorb team</source>
        <translation>a Quorb csapatától</translation>
    </message>
    <message>
        <source>version %1         06.2002</source>
        <extracomment>The About box&apos;s version line, %1 the version; the blanks set the date apart.</extracomment>
        <translation>%1. verzió         2002.06.</translation>
    </message>
    <message>
        <source>okay</source>
        <translation>Rendben</translation>
    </message>
    <message numerus="yes">
        <source>A board text has 64 cells and then the side to move; this one has %n cells before the side.</source>
        <extracomment>%n is how many cells the text has before the side to move.</extracomment>
        <translation>
            <numerusform>Az állásleírás 64 mezőből, majd a lépésre következő félből áll; ebben %n mező van a fél előtt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A board text has 64 cells and then the side to move; this one has %n cells and no side.</source>
        <extracomment>%n is how many cells the text has; the side to move is missing.</extracomment>
        <translation>
            <numerusform>Az állásleírás 64 mezőből, majd a lépésre következő félből áll; ebben %n mező van, és nincs fél.</numerusform>
        </translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>Stands for a file&apos;s path in the messages when the game is read from a pipe (&quot;quorb -&quot;): &quot;Cannot read standard input: ...&quot;.</extracomment>
        <translation>szabványos bemenet</translation>
    </message>
    <message numerus="yes">
        <source>One file at most, not %n: %1.</source>
        <extracomment>%n is how many files were named (two or more), %1 their names.</extracomment>
        <translation>
            <numerusform>Legfeljebb egy fájl adható meg, nem %n: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The name of the file argument in --help&apos;s list of arguments.</extracomment>
        <translation>fájl</translation>
    </message>
    <message>
        <source>[file]</source>
        <extracomment>The file argument in --help&apos;s usage line; the brackets say it may be left out.</extracomment>
        <translation>[fájl]</translation>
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
        <translation>Utolsó lépés mutatása</translation>
    </message>
    <message>
        <source>Animate moves</source>
        <translation>Lépések animálása</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Koordináták</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Állapotsor</translation>
    </message>
    <message>
        <source>Move list</source>
        <translation>Lépéslista</translation>
    </message>
    <message>
        <source>Move %1 is a pass, but %2 has a legal move.</source>
        <extracomment>%1 is the move&apos;s number, %2 &quot;dark (X)&quot; or &quot;light (O)&quot;.</extracomment>
        <translation>A(z) %1. lépés passz, pedig a %2 számára van szabályos lépés.</translation>
    </message>
    <message>
        <source>The game record is not a game of Othello on 8 by 8 cells.</source>
        <translation>A játszmafeljegyzés nem 8×8 mezős Othello-játszma.</translation>
    </message>
    <message>
        <source>The game record breaks off or is not well formed near character %1.</source>
        <extracomment>%1 is a position in the text, counted in characters from 1.</extracomment>
        <translation>A játszmafeljegyzés a(z) %1. karakter közelében megszakad vagy hibás formájú.</translation>
    </message>
    <message>
        <source>The game record&apos;s starting position names &quot;%1&quot; as a cell: cells run from a1 to h8.</source>
        <extracomment>%1 is what the record gives as a cell of its starting position.</extracomment>
        <translation>A játszmafeljegyzés kezdőállásában a(z) „%1” mezőként szerepel: a mezők a1-től h8-ig tartanak.</translation>
    </message>
    <message>
        <source>The game record&apos;s board (BO) is not 8, 64 cells of -, * or O, and the side to move, * or O.</source>
        <translation>A játszmafeljegyzés táblája (BO) nem ilyen: 8, 64 mező -, * vagy O jelből, és a lépésre következő fél, * vagy O.</translation>
    </message>
    <message>
        <source>Copy the game as SGF</source>
        <translation>Játszma másolása SGF-ként</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>The file name is empty.</source>
        <translation>A fájlnév üres.</translation>
    </message>
    <message>
        <source>quorb: no display could be opened. The game needs a graphical desktop: start it from one, or name a running display, as in DISPLAY=:0 quorb (X11) or WAYLAND_DISPLAY=wayland-0 quorb (Wayland).</source>
        <translation>quorb: nem sikerült kijelzőt megnyitni. A játékhoz grafikus asztali környezet kell: onnan indítsd, vagy adj meg egy futó kijelzőt, például DISPLAY=:0 quorb (X11) vagy WAYLAND_DISPLAY=wayland-0 quorb (Wayland).</translation>
    </message>
    <message>
        <source>quorb: %1=%2 is no scale; the window takes the desktop&apos;s own scale.</source>
        <extracomment>%1 is the variable&apos;s name, %2 its value.</extracomment>
        <translation>quorb: a(z) %1=%2 nem érvényes nagyítás; az ablak az asztali környezet saját nagyítását használja.</translation>
    </message>
    <message>
        <source>quorb: at a scale of %1 the window needs %2 x %3 pixels, far more than the screen has. Start it at a smaller scale, such as QT_SCALE_FACTOR=1.5 for 150 %.</source>
        <extracomment>%1 is the scale, %2 x %3 the window&apos;s size in pixels at that scale.</extracomment>
        <translation>quorb: %1 nagyításnál az ablaknak %2 x %3 képpont kell, jóval több, mint amennyi a képernyőn van. Indítsd kisebb nagyítással, például QT_SCALE_FACTOR=1.5 a 150%-hoz.</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Lépések</translation>
    </message>
    <message>
        <source>The moves of the game; choose one to go to its position</source>
        <translation>A játszma lépései; válassz egyet, hogy az állásához ugorj</translation>
    </message>
    <message>
        <source>you</source>
        <translation>te</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>gép</translation>
    </message>
    <message>
        <source>Move %1: %2</source>
        <translation>%1. lépés: %2</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>passz</translation>
    </message>
    <message>
        <source>current position</source>
        <translation>jelenlegi állás</translation>
    </message>
    <message>
        <source>light</source>
        <translation>fehér</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>fekete</translation>
    </message>
    <message>
        <source>Your move, %1.</source>
        <translation>Te lépsz (%1).</translation>
    </message>
    <message>
        <source>The computer&apos;s move, %1.</source>
        <translation>A gép lép (%1).</translation>
    </message>
    <message>
        <source>You play %1, the computer %2.</source>
        <translation>A te színed: %1, a gépé: %2.</translation>
    </message>
    <message>
        <source>Black wins %1 to %2</source>
        <extracomment>The result line of a game without you or without the computer: the winner&apos;s discs, then the other side&apos;s.</extracomment>
        <translation>A fekete nyer, %1:%2</translation>
    </message>
    <message>
        <source>White wins %1 to %2</source>
        <translation>A fehér nyer, %1:%2</translation>
    </message>
    <message>
        <source>Draw, %1 to %2</source>
        <extracomment>The result line of a drawn game without you or without the computer.</extracomment>
        <translation>Döntetlen, %1:%2</translation>
    </message>
    <message>
        <source>Against the computer</source>
        <translation>A gép ellen</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Két játékos</translation>
    </message>
    <message>
        <source>Computer against computer...</source>
        <extracomment>Both sides played by the computer, as a demonstration.</extracomment>
        <translation>Gép a gép ellen...</translation>
    </message>
    <message>
        <source>a light disc</source>
        <translation>egy fehér korong</translation>
    </message>
    <message>
        <source>a dark disc</source>
        <translation>egy fekete korong</translation>
    </message>
    <message>
        <source>&amp;Black:</source>
        <translation>&amp;Fekete:</translation>
    </message>
    <message>
        <source>&amp;White:</source>
        <translation>F&amp;ehér:</translation>
    </message>
    <message>
        <source>Two players at one board.</source>
        <translation>Két játékos egy táblánál.</translation>
    </message>
    <message>
        <source>The computer plays both sides: black at %1, white at %2.</source>
        <translation>A gép mindkét oldalon játszik: a fekete %1, a fehér %2 szinten.</translation>
    </message>
    <message>
        <source>black</source>
        <translation>fekete</translation>
    </message>
    <message>
        <source>white</source>
        <translation>fehér</translation>
    </message>
</context>
<context>
    <name>quorb</name>
    <message>
        <source>Black played %1.</source>
        <translation>A fekete ide lépett: %1.</translation>
    </message>
    <message>
        <source>White played %1.</source>
        <translation>A fehér ide lépett: %1.</translation>
    </message>
    <message>
        <source>Black played %1 and flipped %2.</source>
        <translation>A fekete ide lépett: %1, és átfordította: %2.</translation>
    </message>
    <message>
        <source>White played %1 and flipped %2.</source>
        <translation>A fehér ide lépett: %1, és átfordította: %2.</translation>
    </message>
    <message>
        <source>Black passed.</source>
        <translation>A fekete passzolt.</translation>
    </message>
    <message>
        <source>White passed.</source>
        <translation>A fehér passzolt.</translation>
    </message>
</context>
<context>
    <name>quorb::Narrator</name>
    <message>
        <source>Black has no legal move: press %1 to pass.</source>
        <translation>A feketének nincs szabályos lépése: passzolj a(z) %1 megnyomásával.</translation>
    </message>
    <message>
        <source>White has no legal move: press %1 to pass.</source>
        <translation>A fehérnek nincs szabályos lépése: passzolj a(z) %1 megnyomásával.</translation>
    </message>
    <message>
        <source>Black to move.</source>
        <translation>A fekete lép.</translation>
    </message>
    <message>
        <source>White to move.</source>
        <translation>A fehér lép.</translation>
    </message>
</context>
</TS>

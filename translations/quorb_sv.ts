<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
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
        <translation>Datorns brickor: %1</translation>
    </message>
    <message>
        <source>How many discs the computer has</source>
        <translation>Hur många brickor datorn har</translation>
    </message>
    <message>
        <source>you:</source>
        <extracomment>Caption of the player&apos;s disc count; 32 pixels at most.</extracomment>
        <translation>du:</translation>
    </message>
    <message>
        <source>Your discs: %1</source>
        <translation>Dina brickor: %1</translation>
    </message>
    <message>
        <source>How many discs you have</source>
        <translation>Hur många brickor du har</translation>
    </message>
    <message>
        <source>Computer thinking</source>
        <translation>Datorn tänker</translation>
    </message>
    <message>
        <source>How far the computer&apos;s search has got</source>
        <translation>Hur långt datorns sökning har kommit</translation>
    </message>
    <message>
        <source>PASS</source>
        <extracomment>The pass button, 57 x 41 pixels.</extracomment>
        <translation>PASSA</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Passa</translation>
    </message>
    <message>
        <source>You have no legal move: let the computer move again</source>
        <translation>Du har inget giltigt drag: låt datorn dra igen</translation>
    </message>
    <message>
        <source>TakeBack</source>
        <translation>Ångra drag</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>Ångra drag</translation>
    </message>
    <message>
        <source>Take back one move</source>
        <translation>Ångra ett drag</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Gör om drag</translation>
    </message>
    <message>
        <source>Step forward one move</source>
        <translation>Gå ett drag framåt</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Mark the move the computer expects from you</source>
        <translation>Markera draget som datorn väntar sig av dig</translation>
    </message>
    <message>
        <source>White m</source>
        <extracomment>Setup mode: the computer takes white and moves; 49 x 25 pixels.</extracomment>
        <translation>Vit drar</translation>
    </message>
    <message>
        <source>Computer takes white</source>
        <translation>Datorn tar vit</translation>
    </message>
    <message>
        <source>Leave setup; the computer moves first with the light discs</source>
        <translation>Lämna uppställningen; datorn börjar med vit</translation>
    </message>
    <message>
        <source>Black m</source>
        <extracomment>Setup mode: the computer takes black and moves; 49 x 25 pixels.</extracomment>
        <translation>Sv. drar</translation>
    </message>
    <message>
        <source>Computer takes black</source>
        <translation>Datorn tar svart</translation>
    </message>
    <message>
        <source>Leave setup; the computer moves first with the dark discs</source>
        <translation>Lämna uppställningen; datorn börjar med svart</translation>
    </message>
    <message>
        <source>First position</source>
        <translation>Startställning</translation>
    </message>
    <message>
        <source>Go back to the first position of the game</source>
        <translation>Gå tillbaka till partiets startställning</translation>
    </message>
    <message>
        <source>Last position</source>
        <translation>Sista ställning</translation>
    </message>
    <message>
        <source>Go to the last position of the game</source>
        <translation>Gå till partiets sista ställning</translation>
    </message>
    <message>
        <source>Light disc</source>
        <translation>Vit bricka</translation>
    </message>
    <message>
        <source>Setup: pressed cells get a light disc</source>
        <translation>Uppställning: valda rutor får en vit bricka</translation>
    </message>
    <message>
        <source>Dark disc</source>
        <translation>Svart bricka</translation>
    </message>
    <message>
        <source>Setup: pressed cells get a dark disc</source>
        <translation>Uppställning: valda rutor får en svart bricka</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>Tom ruta</translation>
    </message>
    <message>
        <source>Setup: pressed cells are emptied</source>
        <translation>Uppställning: valda rutor töms</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nytt spel</translation>
    </message>
    <message>
        <source>Switch colors</source>
        <translation>Byt färger</translation>
    </message>
    <message>
        <source>Show moves</source>
        <translation>Visa möjliga drag</translation>
    </message>
    <message>
        <source>Invert discs</source>
        <translation>Byt startbrickor</translation>
    </message>
    <message>
        <source>Setup Board</source>
        <extracomment>Mode in which the user places discs freely.</extracomment>
        <translation>Ställ upp brädet</translation>
    </message>
    <message>
        <source>Fun1 </source>
        <extracomment>A level, as are the five that follow. The blank need not stay.</extracomment>
        <translation>Lek 1</translation>
    </message>
    <message>
        <source>Fun2</source>
        <translation>Lek 2</translation>
    </message>
    <message>
        <source>Amateur</source>
        <translation>Amatör</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Mästare</translation>
    </message>
    <message>
        <source>Grand Master   </source>
        <translation>Stormästare</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>The text is empty: there is no game in it.</source>
        <translation>Texten är tom: det finns inget parti i den.</translation>
    </message>
    <message>
        <source>The text is neither a transcript of moves (such as f5d6c3) nor a board text (64 cells of X, O or -, a space, and X or O for the side to move).</source>
        <translation>Texten är varken en dragföljd (som f5d6c3) eller en ställningstext (64 rutor av X, O eller -, ett mellanslag och X eller O för färgen vid draget).</translation>
    </message>
    <message>
        <source>Move %1, &quot;%2&quot;, is not a cell: columns run from a to h and rows from 1 to 8.</source>
        <extracomment>%1 is the move&apos;s number, %2 what was written for it.</extracomment>
        <translation>Drag %1, ”%2”, är ingen ruta: kolumnerna går från a till h och raderna från 1 till 8.</translation>
    </message>
    <message>
        <source>Move %1, %2, is illegal for %3.</source>
        <extracomment>%1 is the move&apos;s number, %2 its cell, %3 &quot;dark (X)&quot; or &quot;light (O)&quot;.</extracomment>
        <translation>Drag %1, %2, är inte tillåtet för %3.</translation>
    </message>
    <message>
        <source>Move %1, %2, comes after the end of the game: neither side can move.</source>
        <translation>Drag %1, %2, kommer efter partiets slut: ingen av färgerna kan dra.</translation>
    </message>
    <message>
        <source>dark (X)</source>
        <extracomment>The side to move, in &quot;Move %1, %2, is illegal for %3.&quot;</extracomment>
        <translation>svart (X)</translation>
    </message>
    <message>
        <source>light (O)</source>
        <translation>vit (O)</translation>
    </message>
    <message>
        <source>The board text does not say whose move it is: add a space and X or O.</source>
        <translation>Ställningstexten säger inte vem som är vid draget: lägg till ett mellanslag och X eller O.</translation>
    </message>
    <message>
        <source>Cell %1 of the board text is &quot;%2&quot;: a cell is X, O or -.</source>
        <extracomment>%1 is a cell such as h8, %2 the character found there.</extracomment>
        <translation>Ruta %1 i ställningstexten är ”%2”: en ruta är X, O eller -.</translation>
    </message>
    <message>
        <source>The board text ends in &quot;%1&quot;: the side to move is X or O.</source>
        <translation>Ställningstexten slutar på ”%1”: färgen vid draget är X eller O.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <extracomment>%1 is a file&apos;s path or &quot;standard input&quot;, %2 the system&apos;s reason.</extracomment>
        <translation>Kan inte läsa %1: %2.</translation>
    </message>
    <message>
        <source>%1 is too long to hold a game.</source>
        <extracomment>%1 is a file&apos;s path, or &quot;standard input&quot;.</extracomment>
        <translation>%1 är för stor för att rymma ett parti.</translation>
    </message>
    <message>
        <source>Nothing came from %1 within a second, so no game was read.</source>
        <extracomment>%1 is a file&apos;s path, or &quot;standard input&quot;.</extracomment>
        <translation>Inget kom från %1 inom en sekund, så inget parti lästes.</translation>
    </message>
    <message>
        <source>The text on the clipboard is too long for a game.</source>
        <translation>Texten i urklippet är för lång för ett parti.</translation>
    </message>
    <message>
        <source>A transcript of moves is needed, not a board text.</source>
        <translation>En dragföljd behövs, inte en ställningstext.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Kan inte skriva till %1</translation>
    </message>
    <message>
        <source>quorb wins </source>
        <extracomment>The result line; quorb is the computer. The blanks need not stay.</extracomment>
        <translation>quorb vinner</translation>
    </message>
    <message>
        <source>you win    </source>
        <translation>du vinner</translation>
    </message>
    <message>
        <source>it&apos;s a draw</source>
        <translation>oavgjort</translation>
    </message>
    <message>
        <source>Copy the game</source>
        <translation>Kopiera partiet</translation>
    </message>
    <message>
        <source>Paste a game</source>
        <translation>Klistra in ett parti</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivå</translation>
    </message>
    <message>
        <source>your light disc</source>
        <translation>din vita bricka</translation>
    </message>
    <message>
        <source>your dark disc</source>
        <translation>din svarta bricka</translation>
    </message>
    <message>
        <source>the computer&apos;s light disc</source>
        <translation>datorns vita bricka</translation>
    </message>
    <message>
        <source>the computer&apos;s dark disc</source>
        <translation>datorns svarta bricka</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>tom</translation>
    </message>
    <message>
        <source>legal move</source>
        <translation>giltigt drag</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>tips</translation>
    </message>
    <message>
        <source>The computer played %1.</source>
        <translation>Datorn spelade %1.</translation>
    </message>
    <message>
        <source>The computer passed.</source>
        <translation>Datorn passade.</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Bräde</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Visar hjälp om kommandoradsflaggor.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Visar versionsinformation.</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]</source>
        <extracomment>%1 is the program&apos;s name; &quot;[file]&quot; as in --help (a file may be named, translated as there); &quot;[options]&quot; as Qt&apos;s own --help says it.</extracomment>
        <translation>Användning: %1 [flaggor] [fil]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Prova ”%1 --help” för mer information.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Okänd flagga ”%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Okända flaggor: %1.</translation>
    </message>
    <message>
        <source>Othello (Reversi) against the computer, at six levels.</source>
        <translation>Othello (Reversi) mot datorn, på sex nivåer.</translation>
    </message>
    <message>
        <source>A game to open: a transcript or a board text.</source>
        <translation>Ett parti att öppna: en dragföljd eller en ställningstext.</translation>
    </message>
    <message>
        <source>The computer played %1 and flipped %2.</source>
        <translation>Datorn spelade %1 och vände %2.</translation>
    </message>
    <message>
        <source>You win %1 to %2.</source>
        <translation>Du vinner med %1 mot %2.</translation>
    </message>
    <message>
        <source>The computer wins %1 to %2.</source>
        <translation>Datorn vinner med %1 mot %2.</translation>
    </message>
    <message>
        <source>A draw, %1 to %2.</source>
        <translation>Oavgjort, %1 mot %2.</translation>
    </message>
    <message>
        <source>You have no legal move: press %1 to pass.</source>
        <translation>Du har inget giltigt drag: tryck på %1 för att passa.</translation>
    </message>
    <message>
        <source>Your move.</source>
        <translation>Ditt drag.</translation>
    </message>
    <message>
        <source>The computer&apos;s move.</source>
        <translation>Datorns drag.</translation>
    </message>
    <message>
        <source>New game. You play dark.</source>
        <translation>Nytt spel. Du spelar svart.</translation>
    </message>
    <message>
        <source>This is the first position.</source>
        <translation>Det här är startställningen.</translation>
    </message>
    <message>
        <source>Back to move %1.</source>
        <translation>Tillbaka till drag %1.</translation>
    </message>
    <message>
        <source>This is the last position.</source>
        <translation>Det här är sista ställningen.</translation>
    </message>
    <message>
        <source>Forward to move %1.</source>
        <translation>Framåt till drag %1.</translation>
    </message>
    <message>
        <source>Hint: %1.</source>
        <translation>Tips: %1.</translation>
    </message>
    <message>
        <source>by the Quorb team</source>
        <translation>av Quorb-teamet</translation>
    </message>
    <message>
        <source>version %1         06.2002</source>
        <extracomment>The About box&apos;s version line, %1 the version; the blanks set the date apart.</extracomment>
        <translation>version %1         06.2002</translation>
    </message>
    <message>
        <source>okay</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>A board text has 64 cells and then the side to move; this one has %n cells before the side.</source>
        <extracomment>%n is how many cells the text has before the side to move.</extracomment>
        <translation>
            <numerusform>En ställningstext har 64 rutor och sedan färgen vid draget; den här har %n ruta före färgen.</numerusform>
            <numerusform>En ställningstext har 64 rutor och sedan färgen vid draget; den här har %n rutor före färgen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A board text has 64 cells and then the side to move; this one has %n cells and no side.</source>
        <extracomment>%n is how many cells the text has; the side to move is missing.</extracomment>
        <translation>
            <numerusform>En ställningstext har 64 rutor och sedan färgen vid draget; den här har %n ruta och ingen färg.</numerusform>
            <numerusform>En ställningstext har 64 rutor och sedan färgen vid draget; den här har %n rutor och ingen färg.</numerusform>
        </translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>Stands for a file&apos;s path in the messages when the game is read from a pipe (&quot;quorb -&quot;): &quot;Cannot read standard input: ...&quot;.</extracomment>
        <translation>standard in</translation>
    </message>
    <message numerus="yes">
        <source>One file at most, not %n: %1.</source>
        <extracomment>%n is how many files were named (two or more), %1 their names.</extracomment>
        <translation>
            <numerusform>Högst en fil, inte %n: %1.</numerusform>
            <numerusform>Högst en fil, inte %n: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The name of the file argument in --help&apos;s list of arguments.</extracomment>
        <translation>fil</translation>
    </message>
    <message>
        <source>[file]</source>
        <extracomment>The file argument in --help&apos;s usage line; the brackets say it may be left out.</extracomment>
        <translation>[fil]</translation>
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
        <translation>Visa senaste draget</translation>
    </message>
    <message>
        <source>Animate moves</source>
        <translation>Animera drag</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Koordinater</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Statusrad</translation>
    </message>
    <message>
        <source>Move list</source>
        <translation>Draglista</translation>
    </message>
    <message>
        <source>Move %1 is a pass, but %2 has a legal move.</source>
        <extracomment>%1 is the move&apos;s number, %2 &quot;dark (X)&quot; or &quot;light (O)&quot;.</extracomment>
        <translation>Drag %1 är ett pass, men %2 har ett giltigt drag.</translation>
    </message>
    <message>
        <source>The game record is not a game of Othello on 8 by 8 cells.</source>
        <translation>Partiprotokollet är inte ett parti Othello på 8 gånger 8 rutor.</translation>
    </message>
    <message>
        <source>The game record breaks off or is not well formed near character %1.</source>
        <extracomment>%1 is a position in the text, counted in characters from 1.</extracomment>
        <translation>Partiprotokollet tar slut eller är felaktigt utformat nära tecken %1.</translation>
    </message>
    <message>
        <source>The game record&apos;s starting position names &quot;%1&quot; as a cell: cells run from a1 to h8.</source>
        <extracomment>%1 is what the record gives as a cell of its starting position.</extracomment>
        <translation>Partiprotokollets startställning anger ”%1” som ruta: rutorna går från a1 till h8.</translation>
    </message>
    <message>
        <source>The game record&apos;s board (BO) is not 8, 64 cells of -, * or O, and the side to move, * or O.</source>
        <translation>Partiprotokollets bräde (BO) är inte 8, 64 rutor av -, * eller O, och färgen vid draget, * eller O.</translation>
    </message>
    <message>
        <source>Copy the game as SGF</source>
        <translation>Kopiera partiet som SGF</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>The file name is empty.</source>
        <translation>Filnamnet är tomt.</translation>
    </message>
    <message>
        <source>quorb: no display could be opened. The game needs a graphical desktop: start it from one, or name a running display, as in DISPLAY=:0 quorb (X11) or WAYLAND_DISPLAY=wayland-0 quorb (Wayland).</source>
        <translation>quorb: ingen skärm kunde öppnas. Spelet behöver ett grafiskt skrivbord: starta det från ett, eller ange en skärm som körs, som i DISPLAY=:0 quorb (X11) eller WAYLAND_DISPLAY=wayland-0 quorb (Wayland).</translation>
    </message>
    <message>
        <source>quorb: %1=%2 is no scale; the window takes the desktop&apos;s own scale.</source>
        <extracomment>%1 is the variable&apos;s name, %2 its value.</extracomment>
        <translation>quorb: %1=%2 är ingen skala; fönstret använder skrivbordets egen skala.</translation>
    </message>
    <message>
        <source>quorb: at a scale of %1 the window needs %2 x %3 pixels, far more than the screen has. Start it at a smaller scale, such as QT_SCALE_FACTOR=1.5 for 150 %.</source>
        <extracomment>%1 is the scale, %2 x %3 the window&apos;s size in pixels at that scale.</extracomment>
        <translation>quorb: vid skalan %1 behöver fönstret %2 x %3 bildpunkter, mycket mer än skärmen har. Starta spelet med en mindre skala, som QT_SCALE_FACTOR=1.5 för 150 %.</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Drag</translation>
    </message>
    <message>
        <source>The moves of the game; choose one to go to its position</source>
        <translation>Partiets drag; välj ett för att gå till dess ställning</translation>
    </message>
    <message>
        <source>you</source>
        <translation>du</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>datorn</translation>
    </message>
    <message>
        <source>Move %1: %2</source>
        <translation>Drag %1: %2</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>pass</translation>
    </message>
    <message>
        <source>current position</source>
        <translation>aktuell ställning</translation>
    </message>
    <message>
        <source>light</source>
        <translation>vit</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>svart</translation>
    </message>
    <message>
        <source>Your move, %1.</source>
        <translation>Ditt drag (%1).</translation>
    </message>
    <message>
        <source>The computer&apos;s move, %1.</source>
        <translation>Datorns drag (%1).</translation>
    </message>
    <message>
        <source>You play %1, the computer %2.</source>
        <translation>Du spelar %1, datorn %2.</translation>
    </message>
    <message>
        <source>Black wins %1 to %2</source>
        <extracomment>The result line of a game without you or without the computer: the winner&apos;s discs, then the other side&apos;s.</extracomment>
        <translation>Svart vinner med %1 mot %2</translation>
    </message>
    <message>
        <source>White wins %1 to %2</source>
        <translation>Vit vinner med %1 mot %2</translation>
    </message>
    <message>
        <source>Draw, %1 to %2</source>
        <extracomment>The result line of a drawn game without you or without the computer.</extracomment>
        <translation>Oavgjort, %1 mot %2</translation>
    </message>
    <message>
        <source>Against the computer</source>
        <translation>Mot datorn</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Två spelare</translation>
    </message>
    <message>
        <source>Computer against computer...</source>
        <extracomment>Both sides played by the computer, as a demonstration.</extracomment>
        <translation>Dator mot dator...</translation>
    </message>
    <message>
        <source>a light disc</source>
        <translation>en vit bricka</translation>
    </message>
    <message>
        <source>a dark disc</source>
        <translation>en svart bricka</translation>
    </message>
    <message>
        <source>&amp;Black:</source>
        <translation>&amp;Svart:</translation>
    </message>
    <message>
        <source>&amp;White:</source>
        <translation>&amp;Vit:</translation>
    </message>
    <message>
        <source>Two players at one board.</source>
        <translation>Två spelare vid ett bräde.</translation>
    </message>
    <message>
        <source>The computer plays both sides: black at %1, white at %2.</source>
        <translation>Datorn spelar båda sidor: svart på %1, vit på %2.</translation>
    </message>
    <message>
        <source>black</source>
        <translation>svart</translation>
    </message>
    <message>
        <source>white</source>
        <translation>vit</translation>
    </message>
</context>
<context>
    <name>quorb</name>
    <message>
        <source>Black played %1.</source>
        <translation>Svart spelade %1.</translation>
    </message>
    <message>
        <source>White played %1.</source>
        <translation>Vit spelade %1.</translation>
    </message>
    <message>
        <source>Black played %1 and flipped %2.</source>
        <translation>Svart spelade %1 och vände %2.</translation>
    </message>
    <message>
        <source>White played %1 and flipped %2.</source>
        <translation>Vit spelade %1 och vände %2.</translation>
    </message>
    <message>
        <source>Black passed.</source>
        <translation>Svart passade.</translation>
    </message>
    <message>
        <source>White passed.</source>
        <translation>Vit passade.</translation>
    </message>
</context>
<context>
    <name>quorb::Narrator</name>
    <message>
        <source>Black has no legal move: press %1 to pass.</source>
        <translation>Svart har inget giltigt drag: tryck på %1 för att passa.</translation>
    </message>
    <message>
        <source>White has no legal move: press %1 to pass.</source>
        <translation>Vit har inget giltigt drag: tryck på %1 för att passa.</translation>
    </message>
    <message>
        <source>Black to move.</source>
        <translation>Svart är vid draget.</translation>
    </message>
    <message>
        <source>White to move.</source>
        <translation>Vit är vid draget.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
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
        <translation>Stenen van de computer: %1</translation>
    </message>
    <message>
        <source>How many discs the computer has</source>
        <translation>Hoeveel stenen de computer heeft</translation>
    </message>
    <message>
        <source>you:</source>
        <extracomment>Caption of the player&apos;s disc count; 32 pixels at most.</extracomment>
        <translation>jij:</translation>
    </message>
    <message>
        <source>Your discs: %1</source>
        <translation>Jouw stenen: %1</translation>
    </message>
    <message>
        <source>How many discs you have</source>
        <translation>Hoeveel stenen je hebt</translation>
    </message>
    <message>
        <source>Computer thinking</source>
        <translation>Computer denkt na</translation>
    </message>
    <message>
        <source>How far the computer&apos;s search has got</source>
        <translation>Hoe ver de zoektocht van de computer is</translation>
    </message>
    <message>
        <source>PASS</source>
        <extracomment>The pass button, 57 x 41 pixels.</extracomment>
        <translation>PAS</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Passen</translation>
    </message>
    <message>
        <source>You have no legal move: let the computer move again</source>
        <translation>Je hebt geen geldige zet: laat de computer nog een keer zetten</translation>
    </message>
    <message>
        <source>TakeBack</source>
        <translation>Zet ongedaan maken</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>Zet ongedaan maken</translation>
    </message>
    <message>
        <source>Take back one move</source>
        <translation>Eén zet ongedaan maken</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Zet opnieuw doen</translation>
    </message>
    <message>
        <source>Step forward one move</source>
        <translation>Eén zet vooruit</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Mark the move the computer expects from you</source>
        <translation>De zet markeren die de computer van je verwacht</translation>
    </message>
    <message>
        <source>White m</source>
        <extracomment>Setup mode: the computer takes white and moves; 49 x 25 pixels.</extracomment>
        <translation>Wit zet</translation>
    </message>
    <message>
        <source>Computer takes white</source>
        <translation>Computer speelt wit</translation>
    </message>
    <message>
        <source>Leave setup; the computer moves first with the light discs</source>
        <translation>Opstelling verlaten; de computer begint met wit</translation>
    </message>
    <message>
        <source>Black m</source>
        <extracomment>Setup mode: the computer takes black and moves; 49 x 25 pixels.</extracomment>
        <translation>Zw. zet</translation>
    </message>
    <message>
        <source>Computer takes black</source>
        <translation>Computer speelt zwart</translation>
    </message>
    <message>
        <source>Leave setup; the computer moves first with the dark discs</source>
        <translation>Opstelling verlaten; de computer begint met zwart</translation>
    </message>
    <message>
        <source>First position</source>
        <translation>Beginstelling</translation>
    </message>
    <message>
        <source>Go back to the first position of the game</source>
        <translation>Terug naar de beginstelling van de partij</translation>
    </message>
    <message>
        <source>Last position</source>
        <translation>Laatste stelling</translation>
    </message>
    <message>
        <source>Go to the last position of the game</source>
        <translation>Naar de laatste stelling van de partij</translation>
    </message>
    <message>
        <source>Light disc</source>
        <translation>Witte steen</translation>
    </message>
    <message>
        <source>Setup: pressed cells get a light disc</source>
        <translation>Opstelling: gekozen velden krijgen een witte steen</translation>
    </message>
    <message>
        <source>Dark disc</source>
        <translation>Zwarte steen</translation>
    </message>
    <message>
        <source>Setup: pressed cells get a dark disc</source>
        <translation>Opstelling: gekozen velden krijgen een zwarte steen</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>Leeg veld</translation>
    </message>
    <message>
        <source>Setup: pressed cells are emptied</source>
        <translation>Opstelling: gekozen velden worden leeggemaakt</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Switch colors</source>
        <translation>Kleuren wisselen</translation>
    </message>
    <message>
        <source>Show moves</source>
        <translation>Zetten tonen</translation>
    </message>
    <message>
        <source>Invert discs</source>
        <translation>Beginstenen omwisselen</translation>
    </message>
    <message>
        <source>Setup Board</source>
        <extracomment>Mode in which the user places discs freely.</extracomment>
        <translation>Stelling opzetten</translation>
    </message>
    <message>
        <source>Fun1 </source>
        <extracomment>A level, as are the five that follow. The blank need not stay.</extracomment>
        <translation>Plezier 1</translation>
    </message>
    <message>
        <source>Fun2</source>
        <translation>Plezier 2</translation>
    </message>
    <message>
        <source>Amateur</source>
        <translation>Amateur</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Meester</translation>
    </message>
    <message>
        <source>Grand Master   </source>
        <translation>Grootmeester</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>The text is empty: there is no game in it.</source>
        <translation>De tekst is leeg: er staat geen partij in.</translation>
    </message>
    <message>
        <source>The text is neither a transcript of moves (such as f5d6c3) nor a board text (64 cells of X, O or -, a space, and X or O for the side to move).</source>
        <translation>De tekst is geen zettenreeks (zoals f5d6c3) en ook geen stellingtekst (64 velden van X, O of -, een spatie, en X of O voor de kleur aan zet).</translation>
    </message>
    <message>
        <source>Move %1, &quot;%2&quot;, is not a cell: columns run from a to h and rows from 1 to 8.</source>
        <extracomment>%1 is the move&apos;s number, %2 what was written for it.</extracomment>
        <translation>Zet %1, “%2”, is geen veld: de kolommen lopen van a tot h en de rijen van 1 tot 8.</translation>
    </message>
    <message>
        <source>Move %1, %2, is illegal for %3.</source>
        <extracomment>%1 is the move&apos;s number, %2 its cell, %3 &quot;dark (X)&quot; or &quot;light (O)&quot;.</extracomment>
        <translation>Zet %1, %2, is niet toegestaan voor %3.</translation>
    </message>
    <message>
        <source>Move %1, %2, comes after the end of the game: neither side can move.</source>
        <translation>Zet %1, %2, komt na het einde van de partij: geen van beide kleuren kan nog zetten.</translation>
    </message>
    <message>
        <source>dark (X)</source>
        <extracomment>The side to move, in &quot;Move %1, %2, is illegal for %3.&quot;</extracomment>
        <translation>zwart (X)</translation>
    </message>
    <message>
        <source>light (O)</source>
        <translation>wit (O)</translation>
    </message>
    <message>
        <source>The board text does not say whose move it is: add a space and X or O.</source>
        <translation>De stellingtekst zegt niet wie aan zet is: voeg een spatie en X of O toe.</translation>
    </message>
    <message>
        <source>Cell %1 of the board text is &quot;%2&quot;: a cell is X, O or -.</source>
        <extracomment>%1 is a cell such as h8, %2 the character found there.</extracomment>
        <translation>Veld %1 van de stellingtekst is “%2”: een veld is X, O of -.</translation>
    </message>
    <message>
        <source>The board text ends in &quot;%1&quot;: the side to move is X or O.</source>
        <translation>De stellingtekst eindigt op “%1”: de kleur aan zet is X of O.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <extracomment>%1 is a file&apos;s path or &quot;standard input&quot;, %2 the system&apos;s reason.</extracomment>
        <translation>Kan %1 niet lezen: %2.</translation>
    </message>
    <message>
        <source>%1 is too long to hold a game.</source>
        <extracomment>%1 is a file&apos;s path, or &quot;standard input&quot;.</extracomment>
        <translation>%1 is te groot voor een partij.</translation>
    </message>
    <message>
        <source>Nothing came from %1 within a second, so no game was read.</source>
        <extracomment>%1 is a file&apos;s path, or &quot;standard input&quot;.</extracomment>
        <translation>Van %1 kwam binnen een seconde niets, dus er is geen partij gelezen.</translation>
    </message>
    <message>
        <source>The text on the clipboard is too long for a game.</source>
        <translation>De tekst op het klembord is te lang voor een partij.</translation>
    </message>
    <message>
        <source>A transcript of moves is needed, not a board text.</source>
        <translation>Er is een zettenreeks nodig, geen stellingtekst.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Kan niet schrijven naar %1</translation>
    </message>
    <message>
        <source>quorb wins </source>
        <extracomment>The result line; quorb is the computer. The blanks need not stay.</extracomment>
        <translation>quorb wint</translation>
    </message>
    <message>
        <source>you win    </source>
        <translation>jij wint</translation>
    </message>
    <message>
        <source>it&apos;s a draw</source>
        <translation>gelijkspel</translation>
    </message>
    <message>
        <source>Copy the game</source>
        <translation>Partij kopiëren</translation>
    </message>
    <message>
        <source>Paste a game</source>
        <translation>Partij plakken</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>your light disc</source>
        <translation>jouw witte steen</translation>
    </message>
    <message>
        <source>your dark disc</source>
        <translation>jouw zwarte steen</translation>
    </message>
    <message>
        <source>the computer&apos;s light disc</source>
        <translation>witte steen van de computer</translation>
    </message>
    <message>
        <source>the computer&apos;s dark disc</source>
        <translation>zwarte steen van de computer</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>legal move</source>
        <translation>geldige zet</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>hint</translation>
    </message>
    <message>
        <source>The computer played %1.</source>
        <translation>De computer heeft %1 gespeeld.</translation>
    </message>
    <message>
        <source>The computer passed.</source>
        <translation>De computer heeft gepast.</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Toont hulp over opdrachtregelopties.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Toont versie-informatie.</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]</source>
        <extracomment>%1 is the program&apos;s name; &quot;[file]&quot; as in --help (a file may be named, translated as there); &quot;[options]&quot; as Qt&apos;s own --help says it.</extracomment>
        <translation>Gebruik: %1 [opties] [bestand]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Probeer “%1 --help” voor meer informatie.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Onbekende optie “%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Onbekende opties: %1.</translation>
    </message>
    <message>
        <source>Othello (Reversi) against the computer, at six levels.</source>
        <translation>Othello (Reversi) tegen de computer, op zes niveaus.</translation>
    </message>
    <message>
        <source>A game to open: a transcript or a board text.</source>
        <translation>Een partij om te openen: een zettenreeks of een stellingtekst.</translation>
    </message>
    <message>
        <source>The computer played %1 and flipped %2.</source>
        <translation>De computer heeft %1 gespeeld en %2 omgedraaid.</translation>
    </message>
    <message>
        <source>You win %1 to %2.</source>
        <translation>Jij wint met %1 tegen %2.</translation>
    </message>
    <message>
        <source>The computer wins %1 to %2.</source>
        <translation>De computer wint met %1 tegen %2.</translation>
    </message>
    <message>
        <source>A draw, %1 to %2.</source>
        <translation>Gelijkspel, %1 tegen %2.</translation>
    </message>
    <message>
        <source>You have no legal move: press %1 to pass.</source>
        <translation>Je hebt geen geldige zet: druk op %1 om te passen.</translation>
    </message>
    <message>
        <source>Your move.</source>
        <translation>Jij bent aan zet.</translation>
    </message>
    <message>
        <source>The computer&apos;s move.</source>
        <translation>De computer is aan zet.</translation>
    </message>
    <message>
        <source>New game. You play dark.</source>
        <translation>Nieuw spel. Jij speelt zwart.</translation>
    </message>
    <message>
        <source>This is the first position.</source>
        <translation>Dit is de beginstelling.</translation>
    </message>
    <message>
        <source>Back to move %1.</source>
        <translation>Terug naar zet %1.</translation>
    </message>
    <message>
        <source>This is the last position.</source>
        <translation>Dit is de laatste stelling.</translation>
    </message>
    <message>
        <source>Forward to move %1.</source>
        <translation>Verder naar zet %1.</translation>
    </message>
    <message>
        <source>Hint: %1.</source>
        <translation>Hint: %1.</translation>
    </message>
    <message>
        <source>by the Quorb team</source>
        <translation>door het Quorb-team</translation>
    </message>
    <message>
        <source>version %1         06.2002</source>
        <extracomment>The About box&apos;s version line, %1 the version; the blanks set the date apart.</extracomment>
        <translation>versie %1         06.2002</translation>
    </message>
    <message>
        <source>okay</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>A board text has 64 cells and then the side to move; this one has %n cells before the side.</source>
        <extracomment>%n is how many cells the text has before the side to move.</extracomment>
        <translation>
            <numerusform>Een stellingtekst heeft 64 velden en dan de kleur aan zet; deze heeft %n veld vóór de kleur.</numerusform>
            <numerusform>Een stellingtekst heeft 64 velden en dan de kleur aan zet; deze heeft %n velden vóór de kleur.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A board text has 64 cells and then the side to move; this one has %n cells and no side.</source>
        <extracomment>%n is how many cells the text has; the side to move is missing.</extracomment>
        <translation>
            <numerusform>Een stellingtekst heeft 64 velden en dan de kleur aan zet; deze heeft %n veld en geen kleur.</numerusform>
            <numerusform>Een stellingtekst heeft 64 velden en dan de kleur aan zet; deze heeft %n velden en geen kleur.</numerusform>
        </translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>Stands for a file&apos;s path in the messages when the game is read from a pipe (&quot;quorb -&quot;): &quot;Cannot read standard input: ...&quot;.</extracomment>
        <translation>standaardinvoer</translation>
    </message>
    <message numerus="yes">
        <source>One file at most, not %n: %1.</source>
        <extracomment>%n is how many files were named (two or more), %1 their names.</extracomment>
        <translation>
            <numerusform>Hoogstens één bestand, niet %n: %1.</numerusform>
            <numerusform>Hoogstens één bestand, niet %n: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The name of the file argument in --help&apos;s list of arguments.</extracomment>
        <translation>bestand</translation>
    </message>
    <message>
        <source>[file]</source>
        <extracomment>The file argument in --help&apos;s usage line; the brackets say it may be left out.</extracomment>
        <translation>[bestand]</translation>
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
        <translation>Laatste zet tonen</translation>
    </message>
    <message>
        <source>Animate moves</source>
        <translation>Zetten animeren</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Coördinaten</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Statusregel</translation>
    </message>
    <message>
        <source>Move list</source>
        <translation>Zettenlijst</translation>
    </message>
    <message>
        <source>Move %1 is a pass, but %2 has a legal move.</source>
        <extracomment>%1 is the move&apos;s number, %2 &quot;dark (X)&quot; or &quot;light (O)&quot;.</extracomment>
        <translation>Zet %1 is passen, maar %2 heeft een geldige zet.</translation>
    </message>
    <message>
        <source>The game record is not a game of Othello on 8 by 8 cells.</source>
        <translation>Het partijbestand is geen partij Othello op 8 bij 8 velden.</translation>
    </message>
    <message>
        <source>The game record breaks off or is not well formed near character %1.</source>
        <extracomment>%1 is a position in the text, counted in characters from 1.</extracomment>
        <translation>Het partijbestand breekt af of is niet goed gevormd bij teken %1.</translation>
    </message>
    <message>
        <source>The game record&apos;s starting position names &quot;%1&quot; as a cell: cells run from a1 to h8.</source>
        <extracomment>%1 is what the record gives as a cell of its starting position.</extracomment>
        <translation>De beginstelling van het partijbestand noemt “%1” als veld: de velden lopen van a1 tot h8.</translation>
    </message>
    <message>
        <source>The game record&apos;s board (BO) is not 8, 64 cells of -, * or O, and the side to move, * or O.</source>
        <translation>Het bord van het partijbestand (BO) is niet 8, 64 velden van -, * of O, en de kleur aan zet, * of O.</translation>
    </message>
    <message>
        <source>Copy the game as SGF</source>
        <translation>Partij kopiëren als SGF</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>The file name is empty.</source>
        <translation>De bestandsnaam is leeg.</translation>
    </message>
    <message>
        <source>quorb: no display could be opened. The game needs a graphical desktop: start it from one, or name a running display, as in DISPLAY=:0 quorb (X11) or WAYLAND_DISPLAY=wayland-0 quorb (Wayland).</source>
        <translation>quorb: er kon geen beeldscherm worden geopend. Het spel heeft een grafisch bureaublad nodig: start het vanuit een bureaublad, of noem een draaiend beeldscherm, zoals in DISPLAY=:0 quorb (X11) of WAYLAND_DISPLAY=wayland-0 quorb (Wayland).</translation>
    </message>
    <message>
        <source>quorb: %1=%2 is no scale; the window takes the desktop&apos;s own scale.</source>
        <extracomment>%1 is the variable&apos;s name, %2 its value.</extracomment>
        <translation>quorb: %1=%2 is geen schaal; het venster neemt de eigen schaal van het bureaublad.</translation>
    </message>
    <message>
        <source>quorb: at a scale of %1 the window needs %2 x %3 pixels, far more than the screen has. Start it at a smaller scale, such as QT_SCALE_FACTOR=1.5 for 150 %.</source>
        <extracomment>%1 is the scale, %2 x %3 the window&apos;s size in pixels at that scale.</extracomment>
        <translation>quorb: bij een schaal van %1 heeft het venster %2 x %3 pixels nodig, veel meer dan het scherm heeft. Start het spel op een kleinere schaal, zoals QT_SCALE_FACTOR=1.5 voor 150%.</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Zetten</translation>
    </message>
    <message>
        <source>The moves of the game; choose one to go to its position</source>
        <translation>De zetten van de partij; kies er een om naar die stelling te gaan</translation>
    </message>
    <message>
        <source>you</source>
        <translation>jij</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>computer</translation>
    </message>
    <message>
        <source>Move %1: %2</source>
        <translation>Zet %1: %2</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>pas</translation>
    </message>
    <message>
        <source>current position</source>
        <translation>huidige stelling</translation>
    </message>
    <message>
        <source>light</source>
        <translation>wit</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>zwart</translation>
    </message>
    <message>
        <source>Your move, %1.</source>
        <translation>Jij bent aan zet (%1).</translation>
    </message>
    <message>
        <source>The computer&apos;s move, %1.</source>
        <translation>De computer is aan zet (%1).</translation>
    </message>
    <message>
        <source>You play %1, the computer %2.</source>
        <translation>Jij speelt %1, de computer %2.</translation>
    </message>
    <message>
        <source>Black wins %1 to %2</source>
        <extracomment>The result line of a game without you or without the computer: the winner&apos;s discs, then the other side&apos;s.</extracomment>
        <translation>Zwart wint met %1 tegen %2</translation>
    </message>
    <message>
        <source>White wins %1 to %2</source>
        <translation>Wit wint met %1 tegen %2</translation>
    </message>
    <message>
        <source>Draw, %1 to %2</source>
        <extracomment>The result line of a drawn game without you or without the computer.</extracomment>
        <translation>Gelijkspel, %1 tegen %2</translation>
    </message>
    <message>
        <source>Against the computer</source>
        <translation>Tegen de computer</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Twee spelers</translation>
    </message>
    <message>
        <source>Computer against computer...</source>
        <extracomment>Both sides played by the computer, as a demonstration.</extracomment>
        <translation>Computer tegen computer...</translation>
    </message>
    <message>
        <source>a light disc</source>
        <translation>een witte steen</translation>
    </message>
    <message>
        <source>a dark disc</source>
        <translation>een zwarte steen</translation>
    </message>
    <message>
        <source>&amp;Black:</source>
        <translation>&amp;Zwart:</translation>
    </message>
    <message>
        <source>&amp;White:</source>
        <translation>&amp;Wit:</translation>
    </message>
    <message>
        <source>Two players at one board.</source>
        <translation>Twee spelers aan één bord.</translation>
    </message>
    <message>
        <source>The computer plays both sides: black at %1, white at %2.</source>
        <translation>De computer speelt beide kanten: zwart op %1, wit op %2.</translation>
    </message>
    <message>
        <source>black</source>
        <translation>zwart</translation>
    </message>
    <message>
        <source>white</source>
        <translation>wit</translation>
    </message>
</context>
<context>
    <name>quorb</name>
    <message>
        <source>Black played %1.</source>
        <translation>Zwart heeft %1 gespeeld.</translation>
    </message>
    <message>
        <source>White played %1.</source>
        <translation>Wit heeft %1 gespeeld.</translation>
    </message>
    <message>
        <source>Black played %1 and flipped %2.</source>
        <translation>Zwart heeft %1 gespeeld en %2 omgedraaid.</translation>
    </message>
    <message>
        <source>White played %1 and flipped %2.</source>
        <translation>Wit heeft %1 gespeeld en %2 omgedraaid.</translation>
    </message>
    <message>
        <source>Black passed.</source>
        <translation>Zwart heeft gepast.</translation>
    </message>
    <message>
        <source>White passed.</source>
        <translation>Wit heeft gepast.</translation>
    </message>
</context>
<context>
    <name>quorb::Narrator</name>
    <message>
        <source>Black has no legal move: press %1 to pass.</source>
        <translation>Zwart heeft geen geldige zet: druk op %1 om te passen.</translation>
    </message>
    <message>
        <source>White has no legal move: press %1 to pass.</source>
        <translation>Wit heeft geen geldige zet: druk op %1 om te passen.</translation>
    </message>
    <message>
        <source>Black to move.</source>
        <translation>Zwart is aan zet.</translation>
    </message>
    <message>
        <source>White to move.</source>
        <translation>Wit is aan zet.</translation>
    </message>
</context>
</TS>

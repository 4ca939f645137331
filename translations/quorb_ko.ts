<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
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
        <translation>컴퓨터의 돌: %1</translation>
    </message>
    <message>
        <source>How many discs the computer has</source>
        <translation>컴퓨터가 가진 돌의 수</translation>
    </message>
    <message>
        <source>you:</source>
        <extracomment>Caption of the player&apos;s disc count; 32 pixels at most.</extracomment>
        <translation>나:</translation>
    </message>
    <message>
        <source>Your discs: %1</source>
        <translation>내 돌: %1</translation>
    </message>
    <message>
        <source>How many discs you have</source>
        <translation>내가 가진 돌의 수</translation>
    </message>
    <message>
        <source>Computer thinking</source>
        <translation>컴퓨터가 생각하는 중</translation>
    </message>
    <message>
        <source>How far the computer&apos;s search has got</source>
        <translation>컴퓨터가 수를 읽은 진행 정도</translation>
    </message>
    <message>
        <source>PASS</source>
        <extracomment>The pass button, 57 x 41 pixels.</extracomment>
        <translation>패스</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>패스</translation>
    </message>
    <message>
        <source>You have no legal move: let the computer move again</source>
        <translation>둘 수 있는 곳이 없습니다. 컴퓨터가 한 번 더 둡니다</translation>
    </message>
    <message>
        <source>TakeBack</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Take back one move</source>
        <translation>한 수 무르기</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Step forward one move</source>
        <translation>한 수 앞으로</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>힌트</translation>
    </message>
    <message>
        <source>Mark the move the computer expects from you</source>
        <translation>컴퓨터가 생각하는 최선의 수를 표시합니다</translation>
    </message>
    <message>
        <source>White m</source>
        <extracomment>Setup mode: the computer takes white and moves; 49 x 25 pixels.</extracomment>
        <translation>백 착수</translation>
    </message>
    <message>
        <source>Computer takes white</source>
        <translation>컴퓨터가 백</translation>
    </message>
    <message>
        <source>Leave setup; the computer moves first with the light discs</source>
        <translation>배치를 마치고 컴퓨터가 백으로 먼저 둡니다</translation>
    </message>
    <message>
        <source>Black m</source>
        <extracomment>Setup mode: the computer takes black and moves; 49 x 25 pixels.</extracomment>
        <translation>흑 착수</translation>
    </message>
    <message>
        <source>Computer takes black</source>
        <translation>컴퓨터가 흑</translation>
    </message>
    <message>
        <source>Leave setup; the computer moves first with the dark discs</source>
        <translation>배치를 마치고 컴퓨터가 흑으로 먼저 둡니다</translation>
    </message>
    <message>
        <source>First position</source>
        <translation>처음 국면</translation>
    </message>
    <message>
        <source>Go back to the first position of the game</source>
        <translation>이 대국의 처음 국면으로 돌아갑니다</translation>
    </message>
    <message>
        <source>Last position</source>
        <translation>마지막 국면</translation>
    </message>
    <message>
        <source>Go to the last position of the game</source>
        <translation>이 대국의 마지막 국면으로 갑니다</translation>
    </message>
    <message>
        <source>Light disc</source>
        <translation>백돌</translation>
    </message>
    <message>
        <source>Setup: pressed cells get a light disc</source>
        <translation>배치: 고른 칸에 백돌을 놓습니다</translation>
    </message>
    <message>
        <source>Dark disc</source>
        <translation>흑돌</translation>
    </message>
    <message>
        <source>Setup: pressed cells get a dark disc</source>
        <translation>배치: 고른 칸에 흑돌을 놓습니다</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>빈 칸</translation>
    </message>
    <message>
        <source>Setup: pressed cells are emptied</source>
        <translation>배치: 고른 칸을 비웁니다</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>새 게임</translation>
    </message>
    <message>
        <source>Switch colors</source>
        <translation>색 바꾸기</translation>
    </message>
    <message>
        <source>Show moves</source>
        <translation>둘 수 있는 곳 표시</translation>
    </message>
    <message>
        <source>Invert discs</source>
        <translation>시작 돌 뒤집기</translation>
    </message>
    <message>
        <source>Setup Board</source>
        <extracomment>Mode in which the user places discs freely.</extracomment>
        <translation>판 배치</translation>
    </message>
    <message>
        <source>Fun1 </source>
        <extracomment>A level, as are the five that follow. The blank need not stay.</extracomment>
        <translation>재미 1</translation>
    </message>
    <message>
        <source>Fun2</source>
        <translation>재미 2</translation>
    </message>
    <message>
        <source>Amateur</source>
        <translation>아마추어</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>전문가</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>마스터</translation>
    </message>
    <message>
        <source>Grand Master   </source>
        <translation>그랜드 마스터</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>The text is empty: there is no game in it.</source>
        <translation>텍스트가 비어 있습니다. 대국이 들어 있지 않습니다.</translation>
    </message>
    <message>
        <source>The text is neither a transcript of moves (such as f5d6c3) nor a board text (64 cells of X, O or -, a space, and X or O for the side to move).</source>
        <translation>이 텍스트는 기보(f5d6c3 같은 수의 나열)도 아니고 판 텍스트(X, O, - 로 된 64칸, 빈칸 하나, 둘 차례를 나타내는 X 또는 O)도 아닙니다.</translation>
    </message>
    <message>
        <source>Move %1, &quot;%2&quot;, is not a cell: columns run from a to h and rows from 1 to 8.</source>
        <extracomment>%1 is the move&apos;s number, %2 what was written for it.</extracomment>
        <translation>%1번째 수 “%2”은(는) 칸이 아닙니다. 세로줄은 a부터 h까지, 가로줄은 1부터 8까지입니다.</translation>
    </message>
    <message>
        <source>Move %1, %2, is illegal for %3.</source>
        <extracomment>%1 is the move&apos;s number, %2 its cell, %3 &quot;dark (X)&quot; or &quot;light (O)&quot;.</extracomment>
        <translation>%1번째 수 %2은(는) %3이(가) 둘 수 없는 곳입니다.</translation>
    </message>
    <message>
        <source>Move %1, %2, comes after the end of the game: neither side can move.</source>
        <translation>%1번째 수 %2은(는) 대국이 끝난 뒤의 수입니다. 어느 쪽도 둘 수 없습니다.</translation>
    </message>
    <message>
        <source>dark (X)</source>
        <extracomment>The side to move, in &quot;Move %1, %2, is illegal for %3.&quot;</extracomment>
        <translation>흑(X)</translation>
    </message>
    <message>
        <source>light (O)</source>
        <translation>백(O)</translation>
    </message>
    <message>
        <source>The board text does not say whose move it is: add a space and X or O.</source>
        <translation>판 텍스트에 둘 차례가 없습니다. 빈칸 하나와 X 또는 O를 덧붙이십시오.</translation>
    </message>
    <message>
        <source>Cell %1 of the board text is &quot;%2&quot;: a cell is X, O or -.</source>
        <extracomment>%1 is a cell such as h8, %2 the character found there.</extracomment>
        <translation>판 텍스트의 %1 칸이 “%2”입니다. 칸은 X, O, - 중 하나입니다.</translation>
    </message>
    <message>
        <source>The board text ends in &quot;%1&quot;: the side to move is X or O.</source>
        <translation>판 텍스트가 “%1”(으)로 끝납니다. 둘 차례는 X 또는 O입니다.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <extracomment>%1 is a file&apos;s path or &quot;standard input&quot;, %2 the system&apos;s reason.</extracomment>
        <translation>%1을(를) 읽을 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>%1 is too long to hold a game.</source>
        <extracomment>%1 is a file&apos;s path, or &quot;standard input&quot;.</extracomment>
        <translation>%1은(는) 대국이라기에는 너무 깁니다.</translation>
    </message>
    <message>
        <source>Nothing came from %1 within a second, so no game was read.</source>
        <extracomment>%1 is a file&apos;s path, or &quot;standard input&quot;.</extracomment>
        <translation>1초 안에 %1에서 아무것도 오지 않아 대국을 읽지 않았습니다.</translation>
    </message>
    <message>
        <source>The text on the clipboard is too long for a game.</source>
        <translation>클립보드의 텍스트가 대국이라기에는 너무 깁니다.</translation>
    </message>
    <message>
        <source>A transcript of moves is needed, not a board text.</source>
        <translation>판 텍스트가 아니라 기보가 필요합니다.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>quorb wins </source>
        <extracomment>The result line; quorb is the computer. The blanks need not stay.</extracomment>
        <translation>quorb 승리</translation>
    </message>
    <message>
        <source>you win    </source>
        <translation>나의 승리</translation>
    </message>
    <message>
        <source>it&apos;s a draw</source>
        <translation>무승부</translation>
    </message>
    <message>
        <source>Copy the game</source>
        <translation>대국 복사</translation>
    </message>
    <message>
        <source>Paste a game</source>
        <translation>대국 붙여넣기</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>게임</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>단계</translation>
    </message>
    <message>
        <source>your light disc</source>
        <translation>내 백돌</translation>
    </message>
    <message>
        <source>your dark disc</source>
        <translation>내 흑돌</translation>
    </message>
    <message>
        <source>the computer&apos;s light disc</source>
        <translation>컴퓨터의 백돌</translation>
    </message>
    <message>
        <source>the computer&apos;s dark disc</source>
        <translation>컴퓨터의 흑돌</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>빈 칸</translation>
    </message>
    <message>
        <source>legal move</source>
        <translation>둘 수 있는 곳</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>힌트</translation>
    </message>
    <message>
        <source>The computer played %1.</source>
        <translation>컴퓨터가 %1에 두었습니다.</translation>
    </message>
    <message>
        <source>The computer passed.</source>
        <translation>컴퓨터가 패스했습니다.</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>판</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>명령줄 옵션 도움말을 표시합니다.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>버전 정보를 표시합니다.</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]</source>
        <extracomment>%1 is the program&apos;s name; &quot;[file]&quot; as in --help (a file may be named, translated as there); &quot;[options]&quot; as Qt&apos;s own --help says it.</extracomment>
        <translation>사용법: %1 [옵션] [파일]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>자세한 내용은 “%1 --help”를 실행하십시오.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>알 수 없는 옵션 “%1”입니다.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>알 수 없는 옵션입니다: %1.</translation>
    </message>
    <message>
        <source>Othello (Reversi) against the computer, at six levels.</source>
        <translation>컴퓨터와 두는 오델로(리버시), 여섯 단계.</translation>
    </message>
    <message>
        <source>A game to open: a transcript or a board text.</source>
        <translation>열 대국: 기보 또는 판 텍스트.</translation>
    </message>
    <message>
        <source>The computer played %1 and flipped %2.</source>
        <translation>컴퓨터가 %1에 두고 %2을(를) 뒤집었습니다.</translation>
    </message>
    <message>
        <source>You win %1 to %2.</source>
        <translation>%1 대 %2로 내가 이겼습니다.</translation>
    </message>
    <message>
        <source>The computer wins %1 to %2.</source>
        <translation>%1 대 %2로 컴퓨터가 이겼습니다.</translation>
    </message>
    <message>
        <source>A draw, %1 to %2.</source>
        <translation>%1 대 %2로 무승부입니다.</translation>
    </message>
    <message>
        <source>You have no legal move: press %1 to pass.</source>
        <translation>둘 수 있는 곳이 없습니다. %1 키를 눌러 패스하십시오.</translation>
    </message>
    <message>
        <source>Your move.</source>
        <translation>내 차례입니다.</translation>
    </message>
    <message>
        <source>The computer&apos;s move.</source>
        <translation>컴퓨터 차례입니다.</translation>
    </message>
    <message>
        <source>New game. You play dark.</source>
        <translation>새 게임입니다. 내가 흑을 둡니다.</translation>
    </message>
    <message>
        <source>This is the first position.</source>
        <translation>처음 국면입니다.</translation>
    </message>
    <message>
        <source>Back to move %1.</source>
        <translation>%1번째 수로 돌아왔습니다.</translation>
    </message>
    <message>
        <source>This is the last position.</source>
        <translation>마지막 국면입니다.</translation>
    </message>
    <message>
        <source>Forward to move %1.</source>
        <translation>%1번째 수로 나아갔습니다.</translation>
    </message>
    <message>
        <source>Hint: %1.</source>
        <translation>힌트: %1.</translation>
    </message>
    <message>
        <source>by the Quorb team</source>
        <translation>만든 이: Quorb 팀</translation>
    </message>
    <message>
        <source>version %1         06.2002</source>
        <extracomment>The About box&apos;s version line, %1 the version; the blanks set the date apart.</extracomment>
        <translation>버전 %1         06.2002</translation>
    </message>
    <message>
        <source>okay</source>
        <translation>확인</translation>
    </message>
    <message numerus="yes">
        <source>A board text has 64 cells and then the side to move; this one has %n cells before the side.</source>
        <extracomment>%n is how many cells the text has before the side to move.</extracomment>
        <translation>
            <numerusform>판 텍스트는 64칸 다음에 둘 차례가 옵니다. 이 텍스트는 둘 차례 앞에 %n칸이 있습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A board text has 64 cells and then the side to move; this one has %n cells and no side.</source>
        <extracomment>%n is how many cells the text has; the side to move is missing.</extracomment>
        <translation>
            <numerusform>판 텍스트는 64칸 다음에 둘 차례가 옵니다. 이 텍스트는 %n칸이고 둘 차례가 없습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>Stands for a file&apos;s path in the messages when the game is read from a pipe (&quot;quorb -&quot;): &quot;Cannot read standard input: ...&quot;.</extracomment>
        <translation>표준 입력</translation>
    </message>
    <message numerus="yes">
        <source>One file at most, not %n: %1.</source>
        <extracomment>%n is how many files were named (two or more), %1 their names.</extracomment>
        <translation>
            <numerusform>파일은 하나까지만 지정할 수 있습니다. 지정한 파일 %n개: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The name of the file argument in --help&apos;s list of arguments.</extracomment>
        <translation>파일</translation>
    </message>
    <message>
        <source>[file]</source>
        <extracomment>The file argument in --help&apos;s usage line; the brackets say it may be left out.</extracomment>
        <translation>[파일]</translation>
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
        <translation>마지막 수 표시</translation>
    </message>
    <message>
        <source>Animate moves</source>
        <translation>수 애니메이션</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>좌표</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>상태 표시줄</translation>
    </message>
    <message>
        <source>Move list</source>
        <translation>수 목록</translation>
    </message>
    <message>
        <source>Move %1 is a pass, but %2 has a legal move.</source>
        <extracomment>%1 is the move&apos;s number, %2 &quot;dark (X)&quot; or &quot;light (O)&quot;.</extracomment>
        <translation>%1번째 수는 패스이지만 %2에게는 둘 수 있는 곳이 있습니다.</translation>
    </message>
    <message>
        <source>The game record is not a game of Othello on 8 by 8 cells.</source>
        <translation>대국 기록이 8×8칸 오델로 대국이 아닙니다.</translation>
    </message>
    <message>
        <source>The game record breaks off or is not well formed near character %1.</source>
        <extracomment>%1 is a position in the text, counted in characters from 1.</extracomment>
        <translation>대국 기록이 %1번째 문자 근처에서 끊기거나 형식이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The game record&apos;s starting position names &quot;%1&quot; as a cell: cells run from a1 to h8.</source>
        <extracomment>%1 is what the record gives as a cell of its starting position.</extracomment>
        <translation>대국 기록의 처음 국면이 “%1”을(를) 칸으로 지정합니다. 칸은 a1부터 h8까지입니다.</translation>
    </message>
    <message>
        <source>The game record&apos;s board (BO) is not 8, 64 cells of -, * or O, and the side to move, * or O.</source>
        <translation>대국 기록의 판(BO)이 8, -, *, O로 된 64칸, 둘 차례를 나타내는 * 또는 O의 형식이 아닙니다.</translation>
    </message>
    <message>
        <source>Copy the game as SGF</source>
        <translation>대국을 SGF로 복사</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>The file name is empty.</source>
        <translation>파일 이름이 비어 있습니다.</translation>
    </message>
    <message>
        <source>quorb: no display could be opened. The game needs a graphical desktop: start it from one, or name a running display, as in DISPLAY=:0 quorb (X11) or WAYLAND_DISPLAY=wayland-0 quorb (Wayland).</source>
        <translation>quorb: 디스플레이를 열 수 없습니다. 이 게임에는 그래픽 데스크톱이 필요합니다. 데스크톱에서 실행하거나, DISPLAY=:0 quorb (X11) 또는 WAYLAND_DISPLAY=wayland-0 quorb (Wayland)처럼 실행 중인 디스플레이를 지정하십시오.</translation>
    </message>
    <message>
        <source>quorb: %1=%2 is no scale; the window takes the desktop&apos;s own scale.</source>
        <extracomment>%1 is the variable&apos;s name, %2 its value.</extracomment>
        <translation>quorb: %1=%2은(는) 올바른 배율이 아닙니다. 창은 데스크톱 자체의 배율을 따릅니다.</translation>
    </message>
    <message>
        <source>quorb: at a scale of %1 the window needs %2 x %3 pixels, far more than the screen has. Start it at a smaller scale, such as QT_SCALE_FACTOR=1.5 for 150 %.</source>
        <extracomment>%1 is the scale, %2 x %3 the window&apos;s size in pixels at that scale.</extracomment>
        <translation>quorb: 배율 %1에서는 창에 %2 x %3 픽셀이 필요하여 화면보다 훨씬 큽니다. QT_SCALE_FACTOR=1.5 (150%)처럼 더 작은 배율로 실행하십시오.</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>수 목록</translation>
    </message>
    <message>
        <source>The moves of the game; choose one to go to its position</source>
        <translation>이 대국의 수순입니다. 수를 고르면 그 국면으로 갑니다</translation>
    </message>
    <message>
        <source>you</source>
        <translation>나</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>컴퓨터</translation>
    </message>
    <message>
        <source>Move %1: %2</source>
        <translation>%1번째 수: %2</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>패스</translation>
    </message>
    <message>
        <source>current position</source>
        <translation>현재 국면</translation>
    </message>
    <message>
        <source>light</source>
        <translation>백</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>흑</translation>
    </message>
    <message>
        <source>Your move, %1.</source>
        <translation>내 차례입니다(%1).</translation>
    </message>
    <message>
        <source>The computer&apos;s move, %1.</source>
        <translation>컴퓨터 차례입니다(%1).</translation>
    </message>
    <message>
        <source>You play %1, the computer %2.</source>
        <translation>나는 %1, 컴퓨터는 %2입니다.</translation>
    </message>
    <message>
        <source>Black wins %1 to %2</source>
        <extracomment>The result line of a game without you or without the computer: the winner&apos;s discs, then the other side&apos;s.</extracomment>
        <translation>흑이 %1 대 %2로 이겼습니다</translation>
    </message>
    <message>
        <source>White wins %1 to %2</source>
        <translation>백이 %1 대 %2로 이겼습니다</translation>
    </message>
    <message>
        <source>Draw, %1 to %2</source>
        <extracomment>The result line of a drawn game without you or without the computer.</extracomment>
        <translation>%1 대 %2로 무승부</translation>
    </message>
    <message>
        <source>Against the computer</source>
        <translation>컴퓨터와 대국</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>2인 대국</translation>
    </message>
    <message>
        <source>Computer against computer...</source>
        <extracomment>Both sides played by the computer, as a demonstration.</extracomment>
        <translation>컴퓨터 대 컴퓨터...</translation>
    </message>
    <message>
        <source>a light disc</source>
        <translation>백돌</translation>
    </message>
    <message>
        <source>a dark disc</source>
        <translation>흑돌</translation>
    </message>
    <message>
        <source>&amp;Black:</source>
        <translation>흑(&amp;B):</translation>
    </message>
    <message>
        <source>&amp;White:</source>
        <translation>백(&amp;W):</translation>
    </message>
    <message>
        <source>Two players at one board.</source>
        <translation>한 판에서 두 사람이 둡니다.</translation>
    </message>
    <message>
        <source>The computer plays both sides: black at %1, white at %2.</source>
        <translation>컴퓨터가 양쪽을 둡니다. 흑은 %1, 백은 %2 수준입니다.</translation>
    </message>
    <message>
        <source>black</source>
        <translation>흑</translation>
    </message>
    <message>
        <source>white</source>
        <translation>백</translation>
    </message>
</context>
<context>
    <name>quorb</name>
    <message>
        <source>Black played %1.</source>
        <translation>흑이 %1에 두었습니다.</translation>
    </message>
    <message>
        <source>White played %1.</source>
        <translation>백이 %1에 두었습니다.</translation>
    </message>
    <message>
        <source>Black played %1 and flipped %2.</source>
        <translation>흑이 %1에 두고 %2을(를) 뒤집었습니다.</translation>
    </message>
    <message>
        <source>White played %1 and flipped %2.</source>
        <translation>백이 %1에 두고 %2을(를) 뒤집었습니다.</translation>
    </message>
    <message>
        <source>Black passed.</source>
        <translation>흑이 패스했습니다.</translation>
    </message>
    <message>
        <source>White passed.</source>
        <translation>백이 패스했습니다.</translation>
    </message>
</context>
<context>
    <name>quorb::Narrator</name>
    <message>
        <source>Black has no legal move: press %1 to pass.</source>
        <translation>흑은 둘 수 있는 곳이 없습니다. %1 키를 눌러 패스하십시오.</translation>
    </message>
    <message>
        <source>White has no legal move: press %1 to pass.</source>
        <translation>백은 둘 수 있는 곳이 없습니다. %1 키를 눌러 패스하십시오.</translation>
    </message>
    <message>
        <source>Black to move.</source>
        <translation>흑 차례입니다.</translation>
    </message>
    <message>
        <source>White to move.</source>
        <translation>백 차례입니다.</translation>
    </message>
</context>
</TS>

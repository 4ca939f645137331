<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <translation>quorb</translation>
    </message>
    <message>
        <source>Computer&apos;s discs: %1</source>
        <translation>电脑的棋子：%1</translation>
    </message>
    <message>
        <source>How many discs the computer has</source>
        <translation>电脑的棋子数</translation>
    </message>
    <message>
        <source>you:</source>
        <extracomment>Caption of the player&apos;s disc count; 32 pixels at most.</extracomment>
        <translation>你</translation>
    </message>
    <message>
        <source>Your discs: %1</source>
        <translation>你的棋子：%1</translation>
    </message>
    <message>
        <source>How many discs you have</source>
        <translation>你的棋子数</translation>
    </message>
    <message>
        <source>Computer thinking</source>
        <translation>电脑思考中</translation>
    </message>
    <message>
        <source>How far the computer&apos;s search has got</source>
        <translation>电脑计算的进度</translation>
    </message>
    <message>
        <source>PASS</source>
        <extracomment>The pass button, 57 x 41 pixels.</extracomment>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>You have no legal move: let the computer move again</source>
        <translation>你无子可下：让电脑再下一步</translation>
    </message>
    <message>
        <source>TakeBack</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Take back one move</source>
        <translation>悔一步棋</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Step forward one move</source>
        <translation>前进一步</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Mark the move the computer expects from you</source>
        <translation>标出电脑认为你该下的一步</translation>
    </message>
    <message>
        <source>White m</source>
        <extracomment>Setup mode: the computer takes white and moves; 49 x 25 pixels.</extracomment>
        <translation>电脑白</translation>
    </message>
    <message>
        <source>Computer takes white</source>
        <translation>电脑执白</translation>
    </message>
    <message>
        <source>Leave setup; the computer moves first with the light discs</source>
        <translation>结束摆棋，电脑执白先下</translation>
    </message>
    <message>
        <source>Black m</source>
        <extracomment>Setup mode: the computer takes black and moves; 49 x 25 pixels.</extracomment>
        <translation>电脑黑</translation>
    </message>
    <message>
        <source>Computer takes black</source>
        <translation>电脑执黑</translation>
    </message>
    <message>
        <source>Leave setup; the computer moves first with the dark discs</source>
        <translation>结束摆棋，电脑执黑先下</translation>
    </message>
    <message>
        <source>First position</source>
        <translation>初始局面</translation>
    </message>
    <message>
        <source>Go back to the first position of the game</source>
        <translation>回到本局的初始局面</translation>
    </message>
    <message>
        <source>Last position</source>
        <translation>最终局面</translation>
    </message>
    <message>
        <source>Go to the last position of the game</source>
        <translation>前往本局的最终局面</translation>
    </message>
    <message>
        <source>Light disc</source>
        <translation>白子</translation>
    </message>
    <message>
        <source>Setup: pressed cells get a light disc</source>
        <translation>摆棋：在所选的格子放白子</translation>
    </message>
    <message>
        <source>Dark disc</source>
        <translation>黑子</translation>
    </message>
    <message>
        <source>Setup: pressed cells get a dark disc</source>
        <translation>摆棋：在所选的格子放黑子</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>Setup: pressed cells are emptied</source>
        <translation>摆棋：清空所选的格子</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>Switch colors</source>
        <translation>交换颜色</translation>
    </message>
    <message>
        <source>Show moves</source>
        <translation>显示可下位置</translation>
    </message>
    <message>
        <source>Invert discs</source>
        <translation>对调开局棋子</translation>
    </message>
    <message>
        <source>Setup Board</source>
        <extracomment>Mode in which the user places discs freely.</extracomment>
        <translation>自由摆棋</translation>
    </message>
    <message>
        <source>Fun1 </source>
        <extracomment>A level, as are the five that follow. The blank need not stay.</extracomment>
        <translation>休闲 1</translation>
    </message>
    <message>
        <source>Fun2</source>
        <translation>休闲 2</translation>
    </message>
    <message>
        <source>Amateur</source>
        <translation>业余</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>专家</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>大师</translation>
    </message>
    <message>
        <source>Grand Master   </source>
        <translation>特级大师</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>The text is empty: there is no game in it.</source>
        <translation>文本为空：其中没有棋局。</translation>
    </message>
    <message>
        <source>The text is neither a transcript of moves (such as f5d6c3) nor a board text (64 cells of X, O or -, a space, and X or O for the side to move).</source>
        <translation>该文本既不是棋谱（如 f5d6c3），也不是局面文本（由 X、O 或 - 组成的 64 个格子，一个空格，再加上表示行棋方的 X 或 O）。</translation>
    </message>
    <message>
        <source>Move %1, &quot;%2&quot;, is not a cell: columns run from a to h and rows from 1 to 8.</source>
        <extracomment>%1 is the move&apos;s number, %2 what was written for it.</extracomment>
        <translation>第 %1 步“%2”不是格子：列从 a 到 h，行从 1 到 8。</translation>
    </message>
    <message>
        <source>Move %1, %2, is illegal for %3.</source>
        <extracomment>%1 is the move&apos;s number, %2 its cell, %3 &quot;dark (X)&quot; or &quot;light (O)&quot;.</extracomment>
        <translation>第 %1 步 %2 对%3来说不合规则。</translation>
    </message>
    <message>
        <source>Move %1, %2, comes after the end of the game: neither side can move.</source>
        <translation>第 %1 步 %2 在终局之后：双方都已无子可下。</translation>
    </message>
    <message>
        <source>dark (X)</source>
        <extracomment>The side to move, in &quot;Move %1, %2, is illegal for %3.&quot;</extracomment>
        <translation>黑方（X）</translation>
    </message>
    <message>
        <source>light (O)</source>
        <translation>白方（O）</translation>
    </message>
    <message>
        <source>The board text does not say whose move it is: add a space and X or O.</source>
        <translation>局面文本没有写明轮到哪方：请加上一个空格和 X 或 O。</translation>
    </message>
    <message>
        <source>Cell %1 of the board text is &quot;%2&quot;: a cell is X, O or -.</source>
        <extracomment>%1 is a cell such as h8, %2 the character found there.</extracomment>
        <translation>局面文本的格子 %1 是“%2”：格子只能是 X、O 或 -。</translation>
    </message>
    <message>
        <source>The board text ends in &quot;%1&quot;: the side to move is X or O.</source>
        <translation>局面文本以“%1”结尾：行棋方应为 X 或 O。</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <extracomment>%1 is a file&apos;s path or &quot;standard input&quot;, %2 the system&apos;s reason.</extracomment>
        <translation>无法读取 %1：%2。</translation>
    </message>
    <message>
        <source>%1 is too long to hold a game.</source>
        <extracomment>%1 is a file&apos;s path, or &quot;standard input&quot;.</extracomment>
        <translation>%1 太长，不可能是一局棋。</translation>
    </message>
    <message>
        <source>Nothing came from %1 within a second, so no game was read.</source>
        <extracomment>%1 is a file&apos;s path, or &quot;standard input&quot;.</extracomment>
        <translation>一秒内没有从 %1 收到任何内容，因此没有读取棋局。</translation>
    </message>
    <message>
        <source>The text on the clipboard is too long for a game.</source>
        <translation>剪贴板上的文本太长，不可能是一局棋。</translation>
    </message>
    <message>
        <source>A transcript of moves is needed, not a board text.</source>
        <translation>这里需要棋谱，而不是局面文本。</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>quorb wins </source>
        <extracomment>The result line; quorb is the computer. The blanks need not stay.</extracomment>
        <translation>quorb 获胜</translation>
    </message>
    <message>
        <source>you win    </source>
        <translation>你获胜</translation>
    </message>
    <message>
        <source>it&apos;s a draw</source>
        <translation>平局</translation>
    </message>
    <message>
        <source>Copy the game</source>
        <translation>复制棋局</translation>
    </message>
    <message>
        <source>Paste a game</source>
        <translation>粘贴棋局</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>级别</translation>
    </message>
    <message>
        <source>your light disc</source>
        <translation>你的白子</translation>
    </message>
    <message>
        <source>your dark disc</source>
        <translation>你的黑子</translation>
    </message>
    <message>
        <source>the computer&apos;s light disc</source>
        <translation>电脑的白子</translation>
    </message>
    <message>
        <source>the computer&apos;s dark disc</source>
        <translation>电脑的黑子</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>legal move</source>
        <translation>可下</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The computer played %1.</source>
        <translation>电脑下在 %1。</translation>
    </message>
    <message>
        <source>The computer passed.</source>
        <translation>电脑跳过了这一手。</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>棋盘</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>显示命令行选项的帮助。</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>显示版本信息。</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]</source>
        <extracomment>%1 is the program&apos;s name; &quot;[file]&quot; as in --help (a file may be named, translated as there); &quot;[options]&quot; as Qt&apos;s own --help says it.</extracomment>
        <translation>用法：%1 [选项] [文件]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>请尝试执行“%1 --help”以获取更多信息。</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>未知选项“%1”。</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>未知选项：%1。</translation>
    </message>
    <message>
        <source>Othello (Reversi) against the computer, at six levels.</source>
        <translation>与电脑对弈的黑白棋（奥赛罗），共六个级别。</translation>
    </message>
    <message>
        <source>A game to open: a transcript or a board text.</source>
        <translation>要打开的棋局：棋谱或局面文本。</translation>
    </message>
    <message>
        <source>The computer played %1 and flipped %2.</source>
        <translation>电脑下在 %1，翻转了 %2。</translation>
    </message>
    <message>
        <source>You win %1 to %2.</source>
        <translation>你以 %1 比 %2 获胜。</translation>
    </message>
    <message>
        <source>The computer wins %1 to %2.</source>
        <translation>电脑以 %1 比 %2 获胜。</translation>
    </message>
    <message>
        <source>A draw, %1 to %2.</source>
        <translation>平局，%1 比 %2。</translation>
    </message>
    <message>
        <source>You have no legal move: press %1 to pass.</source>
        <translation>你无子可下：请按 %1 跳过。</translation>
    </message>
    <message>
        <source>Your move.</source>
        <translation>轮到你了。</translation>
    </message>
    <message>
        <source>The computer&apos;s move.</source>
        <translation>轮到电脑了。</translation>
    </message>
    <message>
        <source>New game. You play dark.</source>
        <translation>新游戏。你执黑。</translation>
    </message>
    <message>
        <source>This is the first position.</source>
        <translation>这是初始局面。</translation>
    </message>
    <message>
        <source>Back to move %1.</source>
        <translation>退回到第 %1 步。</translation>
    </message>
    <message>
        <source>This is the last position.</source>
        <translation>这是最终局面。</translation>
    </message>
    <message>
        <source>Forward to move %1.</source>
        <translation>前进到第 %1 步。</translation>
    </message>
    <message>
        <source>Hint: %1.</source>
        <translation>提示：%1。</translation>
    </message>
    <message>
        <source>by the Quorb team</source>
        <translation>Quorb 团队出品</translation>
    </message>
    <message>
        <source>version %1         06.2002</source>
        <extracomment>The About box&apos;s version line, %1 the version; the blanks set the date apart.</extracomment>
        <translation>版本 %1         06.2002</translation>
    </message>
    <message>
        <source>okay</source>
        <translation>确定</translation>
    </message>
    <message numerus="yes">
        <source>A board text has 64 cells and then the side to move; this one has %n cells before the side.</source>
        <extracomment>%n is how many cells the text has before the side to move.</extracomment>
        <translation>
            <numerusform>局面文本应先有 64 个格子，再写行棋方；此文本在行棋方之前有 %n 个格子。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A board text has 64 cells and then the side to move; this one has %n cells and no side.</source>
        <extracomment>%n is how many cells the text has; the side to move is missing.</extracomment>
        <translation>
            <numerusform>局面文本应先有 64 个格子，再写行棋方；此文本有 %n 个格子，没有行棋方。</numerusform>
        </translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>Stands for a file&apos;s path in the messages when the game is read from a pipe (&quot;quorb -&quot;): &quot;Cannot read standard input: ...&quot;.</extracomment>
        <translation>标准输入</translation>
    </message>
    <message numerus="yes">
        <source>One file at most, not %n: %1.</source>
        <extracomment>%n is how many files were named (two or more), %1 their names.</extracomment>
        <translation>
            <numerusform>最多只能指定一个文件，而不是 %n 个：%1。</numerusform>
        </translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The name of the file argument in --help&apos;s list of arguments.</extracomment>
        <translation>文件</translation>
    </message>
    <message>
        <source>[file]</source>
        <extracomment>The file argument in --help&apos;s usage line; the brackets say it may be left out.</extracomment>
        <translation>[文件]</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins two items of a list, such as the cells a move flipped (&quot;d3, e4&quot;), or a cell and what is on it (&quot;empty, legal move&quot;).</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Joins two sentences said one after the other (&quot;Back to move 3. Your move.&quot;).</extracomment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>Show last move</source>
        <translation>显示最后一步</translation>
    </message>
    <message>
        <source>Animate moves</source>
        <translation>落子动画</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>坐标</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>状态栏</translation>
    </message>
    <message>
        <source>Move list</source>
        <translation>棋谱列表</translation>
    </message>
    <message>
        <source>Move %1 is a pass, but %2 has a legal move.</source>
        <extracomment>%1 is the move&apos;s number, %2 &quot;dark (X)&quot; or &quot;light (O)&quot;.</extracomment>
        <translation>第 %1 步是跳过，但%2有棋可下。</translation>
    </message>
    <message>
        <source>The game record is not a game of Othello on 8 by 8 cells.</source>
        <translation>该对局记录不是 8×8 格的黑白棋对局。</translation>
    </message>
    <message>
        <source>The game record breaks off or is not well formed near character %1.</source>
        <extracomment>%1 is a position in the text, counted in characters from 1.</extracomment>
        <translation>对局记录在第 %1 个字符附近中断或格式有误。</translation>
    </message>
    <message>
        <source>The game record&apos;s starting position names &quot;%1&quot; as a cell: cells run from a1 to h8.</source>
        <extracomment>%1 is what the record gives as a cell of its starting position.</extracomment>
        <translation>对局记录的初始局面把“%1”当作格子：格子从 a1 到 h8。</translation>
    </message>
    <message>
        <source>The game record&apos;s board (BO) is not 8, 64 cells of -, * or O, and the side to move, * or O.</source>
        <translation>对局记录的棋盘（BO）格式不对：应为 8、由 -、* 或 O 组成的 64 个格子，再加上表示行棋方的 * 或 O。</translation>
    </message>
    <message>
        <source>Copy the game as SGF</source>
        <translation>以 SGF 格式复制棋局</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>The file name is empty.</source>
        <translation>文件名为空。</translation>
    </message>
    <message>
        <source>quorb: no display could be opened. The game needs a graphical desktop: start it from one, or name a running display, as in DISPLAY=:0 quorb (X11) or WAYLAND_DISPLAY=wayland-0 quorb (Wayland).</source>
        <translation>quorb: 无法打开任何显示。本游戏需要图形桌面：请在图形桌面中启动它，或者指定一个正在运行的显示，例如 DISPLAY=:0 quorb（X11）或 WAYLAND_DISPLAY=wayland-0 quorb（Wayland）。</translation>
    </message>
    <message>
        <source>quorb: %1=%2 is no scale; the window takes the desktop&apos;s own scale.</source>
        <extracomment>%1 is the variable&apos;s name, %2 its value.</extracomment>
        <translation>quorb: %1=%2 不是有效的缩放比例；窗口将使用桌面自身的缩放比例。</translation>
    </message>
    <message>
        <source>quorb: at a scale of %1 the window needs %2 x %3 pixels, far more than the screen has. Start it at a smaller scale, such as QT_SCALE_FACTOR=1.5 for 150 %.</source>
        <extracomment>%1 is the scale, %2 x %3 the window&apos;s size in pixels at that scale.</extracomment>
        <translation>quorb: 在 %1 的缩放比例下，窗口需要 %2 x %3 像素，远超屏幕的大小。请以较小的缩放比例启动，例如用 QT_SCALE_FACTOR=1.5 表示 150%。</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>棋谱</translation>
    </message>
    <message>
        <source>The moves of the game; choose one to go to its position</source>
        <translation>本局的每一步；选择一步即可转到该步的局面</translation>
    </message>
    <message>
        <source>you</source>
        <translation>你</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>电脑</translation>
    </message>
    <message>
        <source>Move %1: %2</source>
        <translation>第 %1 步：%2</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>current position</source>
        <translation>当前局面</translation>
    </message>
    <message>
        <source>light</source>
        <translation>白</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>黑</translation>
    </message>
    <message>
        <source>Your move, %1.</source>
        <translation>轮到你了（执%1）。</translation>
    </message>
    <message>
        <source>The computer&apos;s move, %1.</source>
        <translation>轮到电脑了（执%1）。</translation>
    </message>
    <message>
        <source>You play %1, the computer %2.</source>
        <translation>你执%1，电脑执%2。</translation>
    </message>
    <message>
        <source>Black wins %1 to %2</source>
        <extracomment>The result line of a game without you or without the computer: the winner&apos;s discs, then the other side&apos;s.</extracomment>
        <translation>黑方以 %1 比 %2 获胜</translation>
    </message>
    <message>
        <source>White wins %1 to %2</source>
        <translation>白方以 %1 比 %2 获胜</translation>
    </message>
    <message>
        <source>Draw, %1 to %2</source>
        <extracomment>The result line of a drawn game without you or without the computer.</extracomment>
        <translation>平局，%1 比 %2</translation>
    </message>
    <message>
        <source>Against the computer</source>
        <translation>对战电脑</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>双人对战</translation>
    </message>
    <message>
        <source>Computer against computer...</source>
        <extracomment>Both sides played by the computer, as a demonstration.</extracomment>
        <translation>电脑对战电脑...</translation>
    </message>
    <message>
        <source>a light disc</source>
        <translation>一枚白子</translation>
    </message>
    <message>
        <source>a dark disc</source>
        <translation>一枚黑子</translation>
    </message>
    <message>
        <source>&amp;Black:</source>
        <translation>黑方(&amp;B)：</translation>
    </message>
    <message>
        <source>&amp;White:</source>
        <translation>白方(&amp;W)：</translation>
    </message>
    <message>
        <source>Two players at one board.</source>
        <translation>两人同盘对战。</translation>
    </message>
    <message>
        <source>The computer plays both sides: black at %1, white at %2.</source>
        <translation>电脑执双方：黑方为%1，白方为%2。</translation>
    </message>
    <message>
        <source>black</source>
        <translation>黑方</translation>
    </message>
    <message>
        <source>white</source>
        <translation>白方</translation>
    </message>
</context>
<context>
    <name>quorb</name>
    <message>
        <source>Black played %1.</source>
        <translation>黑方下在 %1。</translation>
    </message>
    <message>
        <source>White played %1.</source>
        <translation>白方下在 %1。</translation>
    </message>
    <message>
        <source>Black played %1 and flipped %2.</source>
        <translation>黑方下在 %1，翻转了 %2。</translation>
    </message>
    <message>
        <source>White played %1 and flipped %2.</source>
        <translation>白方下在 %1，翻转了 %2。</translation>
    </message>
    <message>
        <source>Black passed.</source>
        <translation>黑方跳过了这一手。</translation>
    </message>
    <message>
        <source>White passed.</source>
        <translation>白方跳过了这一手。</translation>
    </message>
</context>
<context>
    <name>quorb::Narrator</name>
    <message>
        <source>Black has no legal move: press %1 to pass.</source>
        <translation>黑方无子可下：请按 %1 跳过。</translation>
    </message>
    <message>
        <source>White has no legal move: press %1 to pass.</source>
        <translation>白方无子可下：请按 %1 跳过。</translation>
    </message>
    <message>
        <source>Black to move.</source>
        <translation>轮到黑方。</translation>
    </message>
    <message>
        <source>White to move.</source>
        <translation>轮到白方。</translation>
    </message>
</context>
</TS>

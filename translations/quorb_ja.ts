<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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
        <translation>コンピューターの石：%1</translation>
    </message>
    <message>
        <source>How many discs the computer has</source>
        <translation>コンピューターの石の数</translation>
    </message>
    <message>
        <source>you:</source>
        <extracomment>Caption of the player&apos;s disc count; 32 pixels at most.</extracomment>
        <translation>自分</translation>
    </message>
    <message>
        <source>Your discs: %1</source>
        <translation>あなたの石：%1</translation>
    </message>
    <message>
        <source>How many discs you have</source>
        <translation>あなたの石の数</translation>
    </message>
    <message>
        <source>Computer thinking</source>
        <translation>コンピューターが思考中</translation>
    </message>
    <message>
        <source>How far the computer&apos;s search has got</source>
        <translation>コンピューターの読みの進み具合</translation>
    </message>
    <message>
        <source>PASS</source>
        <extracomment>The pass button, 57 x 41 pixels.</extracomment>
        <translation>パス</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>You have no legal move: let the computer move again</source>
        <translation>打てる場所がありません。コンピューターにもう一度打たせます</translation>
    </message>
    <message>
        <source>TakeBack</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Take back one move</source>
        <translation>一手戻す</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>Step forward one move</source>
        <translation>一手進める</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Mark the move the computer expects from you</source>
        <translation>コンピューターが読んだあなたの最善手に印を付ける</translation>
    </message>
    <message>
        <source>White m</source>
        <extracomment>Setup mode: the computer takes white and moves; 49 x 25 pixels.</extracomment>
        <translation>CPU白</translation>
    </message>
    <message>
        <source>Computer takes white</source>
        <translation>コンピューターが白番</translation>
    </message>
    <message>
        <source>Leave setup; the computer moves first with the light discs</source>
        <translation>盤面の編集を終え、コンピューターが白で先に打つ</translation>
    </message>
    <message>
        <source>Black m</source>
        <extracomment>Setup mode: the computer takes black and moves; 49 x 25 pixels.</extracomment>
        <translation>CPU黒</translation>
    </message>
    <message>
        <source>Computer takes black</source>
        <translation>コンピューターが黒番</translation>
    </message>
    <message>
        <source>Leave setup; the computer moves first with the dark discs</source>
        <translation>盤面の編集を終え、コンピューターが黒で先に打つ</translation>
    </message>
    <message>
        <source>First position</source>
        <translation>初期局面</translation>
    </message>
    <message>
        <source>Go back to the first position of the game</source>
        <translation>対局の初期局面に戻る</translation>
    </message>
    <message>
        <source>Last position</source>
        <translation>最終局面</translation>
    </message>
    <message>
        <source>Go to the last position of the game</source>
        <translation>対局の最終局面に進む</translation>
    </message>
    <message>
        <source>Light disc</source>
        <translation>白石</translation>
    </message>
    <message>
        <source>Setup: pressed cells get a light disc</source>
        <translation>盤面の編集：選んだマスに白石を置く</translation>
    </message>
    <message>
        <source>Dark disc</source>
        <translation>黒石</translation>
    </message>
    <message>
        <source>Setup: pressed cells get a dark disc</source>
        <translation>盤面の編集：選んだマスに黒石を置く</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>空きマス</translation>
    </message>
    <message>
        <source>Setup: pressed cells are emptied</source>
        <translation>盤面の編集：選んだマスを空ける</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>新しいゲーム</translation>
    </message>
    <message>
        <source>Switch colors</source>
        <translation>石の色を交代</translation>
    </message>
    <message>
        <source>Show moves</source>
        <translation>打てる場所を表示</translation>
    </message>
    <message>
        <source>Invert discs</source>
        <translation>初期配置を反転</translation>
    </message>
    <message>
        <source>Setup Board</source>
        <extracomment>Mode in which the user places discs freely.</extracomment>
        <translation>盤面を編集</translation>
    </message>
    <message>
        <source>Fun1 </source>
        <extracomment>A level, as are the five that follow. The blank need not stay.</extracomment>
        <translation>お遊び1</translation>
    </message>
    <message>
        <source>Fun2</source>
        <translation>お遊び2</translation>
    </message>
    <message>
        <source>Amateur</source>
        <translation>アマチュア</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>エキスパート</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>マスター</translation>
    </message>
    <message>
        <source>Grand Master   </source>
        <translation>グランドマスター</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Quorb について</translation>
    </message>
    <message>
        <source>The text is empty: there is no game in it.</source>
        <translation>テキストが空です。対局が含まれていません。</translation>
    </message>
    <message>
        <source>The text is neither a transcript of moves (such as f5d6c3) nor a board text (64 cells of X, O or -, a space, and X or O for the side to move).</source>
        <translation>テキストが棋譜（f5d6c3 のような手の並び）でも盤面テキスト（X、O、- による 64 マス、空白 1 つ、手番を表す X か O）でもありません。</translation>
    </message>
    <message>
        <source>Move %1, &quot;%2&quot;, is not a cell: columns run from a to h and rows from 1 to 8.</source>
        <extracomment>%1 is the move&apos;s number, %2 what was written for it.</extracomment>
        <translation>%1 手目の「%2」はマスではありません。列は a から h、行は 1 から 8 です。</translation>
    </message>
    <message>
        <source>Move %1, %2, is illegal for %3.</source>
        <extracomment>%1 is the move&apos;s number, %2 its cell, %3 &quot;dark (X)&quot; or &quot;light (O)&quot;.</extracomment>
        <translation>%1 手目の %2 は%3の打てない場所です。</translation>
    </message>
    <message>
        <source>Move %1, %2, comes after the end of the game: neither side can move.</source>
        <translation>%1 手目の %2 は終局後の手です。どちらも打てる場所がありません。</translation>
    </message>
    <message>
        <source>dark (X)</source>
        <extracomment>The side to move, in &quot;Move %1, %2, is illegal for %3.&quot;</extracomment>
        <translation>黒（X）</translation>
    </message>
    <message>
        <source>light (O)</source>
        <translation>白（O）</translation>
    </message>
    <message>
        <source>The board text does not say whose move it is: add a space and X or O.</source>
        <translation>盤面テキストに手番がありません。空白と X か O を書き加えてください。</translation>
    </message>
    <message>
        <source>Cell %1 of the board text is &quot;%2&quot;: a cell is X, O or -.</source>
        <extracomment>%1 is a cell such as h8, %2 the character found there.</extracomment>
        <translation>盤面テキストのマス %1 が「%2」です。マスは X、O、- のいずれかです。</translation>
    </message>
    <message>
        <source>The board text ends in &quot;%1&quot;: the side to move is X or O.</source>
        <translation>盤面テキストの末尾が「%1」です。手番は X か O です。</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <extracomment>%1 is a file&apos;s path or &quot;standard input&quot;, %2 the system&apos;s reason.</extracomment>
        <translation>%1 を読み込めません（%2）。</translation>
    </message>
    <message>
        <source>%1 is too long to hold a game.</source>
        <extracomment>%1 is a file&apos;s path, or &quot;standard input&quot;.</extracomment>
        <translation>%1 は対局としては長すぎます。</translation>
    </message>
    <message>
        <source>Nothing came from %1 within a second, so no game was read.</source>
        <extracomment>%1 is a file&apos;s path, or &quot;standard input&quot;.</extracomment>
        <translation>%1 から 1 秒以内に何も届かなかったため、対局を読み込みませんでした。</translation>
    </message>
    <message>
        <source>The text on the clipboard is too long for a game.</source>
        <translation>クリップボードのテキストは対局としては長すぎます。</translation>
    </message>
    <message>
        <source>A transcript of moves is needed, not a board text.</source>
        <translation>盤面テキストではなく、棋譜が必要です。</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <source>quorb wins </source>
        <extracomment>The result line; quorb is the computer. The blanks need not stay.</extracomment>
        <translation>quorb の勝ち</translation>
    </message>
    <message>
        <source>you win    </source>
        <translation>あなたの勝ち</translation>
    </message>
    <message>
        <source>it&apos;s a draw</source>
        <translation>引き分け</translation>
    </message>
    <message>
        <source>Copy the game</source>
        <translation>棋譜をコピー</translation>
    </message>
    <message>
        <source>Paste a game</source>
        <translation>棋譜を貼り付け</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>your light disc</source>
        <translation>あなたの白石</translation>
    </message>
    <message>
        <source>your dark disc</source>
        <translation>あなたの黒石</translation>
    </message>
    <message>
        <source>the computer&apos;s light disc</source>
        <translation>コンピューターの白石</translation>
    </message>
    <message>
        <source>the computer&apos;s dark disc</source>
        <translation>コンピューターの黒石</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>legal move</source>
        <translation>打てる場所</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>The computer played %1.</source>
        <translation>コンピューターは %1 に打ちました。</translation>
    </message>
    <message>
        <source>The computer passed.</source>
        <translation>コンピューターはパスしました。</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>盤面</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>コマンドラインオプションのヘルプを表示します。</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>バージョン情報を表示します。</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]</source>
        <extracomment>%1 is the program&apos;s name; &quot;[file]&quot; as in --help (a file may be named, translated as there); &quot;[options]&quot; as Qt&apos;s own --help says it.</extracomment>
        <translation>使い方: %1 [オプション] [ファイル]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>詳しくは「%1 --help」を実行してください。</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>不明なオプション「%1」です。</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>不明なオプションです：%1。</translation>
    </message>
    <message>
        <source>Othello (Reversi) against the computer, at six levels.</source>
        <translation>コンピューターと対戦するオセロ（リバーシ）。レベルは 6 段階です。</translation>
    </message>
    <message>
        <source>A game to open: a transcript or a board text.</source>
        <translation>開く対局：棋譜または盤面テキスト。</translation>
    </message>
    <message>
        <source>The computer played %1 and flipped %2.</source>
        <translation>コンピューターは %1 に打ち、%2 を返しました。</translation>
    </message>
    <message>
        <source>You win %1 to %2.</source>
        <translation>%1 対 %2 であなたの勝ちです。</translation>
    </message>
    <message>
        <source>The computer wins %1 to %2.</source>
        <translation>%1 対 %2 でコンピューターの勝ちです。</translation>
    </message>
    <message>
        <source>A draw, %1 to %2.</source>
        <translation>%1 対 %2 で引き分けです。</translation>
    </message>
    <message>
        <source>You have no legal move: press %1 to pass.</source>
        <translation>打てる場所がありません。%1 を押してパスしてください。</translation>
    </message>
    <message>
        <source>Your move.</source>
        <translation>あなたの番です。</translation>
    </message>
    <message>
        <source>The computer&apos;s move.</source>
        <translation>コンピューターの番です。</translation>
    </message>
    <message>
        <source>New game. You play dark.</source>
        <translation>新しいゲームです。あなたは黒番です。</translation>
    </message>
    <message>
        <source>This is the first position.</source>
        <translation>初期局面です。</translation>
    </message>
    <message>
        <source>Back to move %1.</source>
        <translation>%1 手目に戻りました。</translation>
    </message>
    <message>
        <source>This is the last position.</source>
        <translation>最終局面です。</translation>
    </message>
    <message>
        <source>Forward to move %1.</source>
        <translation>%1 手目に進みました。</translation>
    </message>
    <message>
        <source>Hint: %1.</source>
        <translation>ヒント：%1。</translation>
    </message>
    <message>
        <source>by the Quorb team</source>
        <translation>制作：Quorb チーム</translation>
    </message>
    <message>
        <source>version %1         06.2002</source>
        <extracomment>The About box&apos;s version line, %1 the version; the blanks set the date apart.</extracomment>
        <translation>バージョン %1         06.2002</translation>
    </message>
    <message>
        <source>okay</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>A board text has 64 cells and then the side to move; this one has %n cells before the side.</source>
        <extracomment>%n is how many cells the text has before the side to move.</extracomment>
        <translation>
            <numerusform>盤面テキストは 64 マスの後に手番が続きます。このテキストは手番の前に %n マスあります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A board text has 64 cells and then the side to move; this one has %n cells and no side.</source>
        <extracomment>%n is how many cells the text has; the side to move is missing.</extracomment>
        <translation>
            <numerusform>盤面テキストは 64 マスの後に手番が続きます。このテキストは %n マスで、手番がありません。</numerusform>
        </translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>Stands for a file&apos;s path in the messages when the game is read from a pipe (&quot;quorb -&quot;): &quot;Cannot read standard input: ...&quot;.</extracomment>
        <translation>標準入力</translation>
    </message>
    <message numerus="yes">
        <source>One file at most, not %n: %1.</source>
        <extracomment>%n is how many files were named (two or more), %1 their names.</extracomment>
        <translation>
            <numerusform>指定できるファイルは 1 つまでです（%n 個指定：%1）。</numerusform>
        </translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The name of the file argument in --help&apos;s list of arguments.</extracomment>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>[file]</source>
        <extracomment>The file argument in --help&apos;s usage line; the brackets say it may be left out.</extracomment>
        <translation>[ファイル]</translation>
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
        <translation>最後の手を表示</translation>
    </message>
    <message>
        <source>Animate moves</source>
        <translation>手をアニメーション表示</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>座標</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>ステータス行</translation>
    </message>
    <message>
        <source>Move list</source>
        <translation>手順一覧</translation>
    </message>
    <message>
        <source>Move %1 is a pass, but %2 has a legal move.</source>
        <extracomment>%1 is the move&apos;s number, %2 &quot;dark (X)&quot; or &quot;light (O)&quot;.</extracomment>
        <translation>%1 手目はパスですが、%2には打てる場所があります。</translation>
    </message>
    <message>
        <source>The game record is not a game of Othello on 8 by 8 cells.</source>
        <translation>対局記録が 8×8 マスのオセロの対局ではありません。</translation>
    </message>
    <message>
        <source>The game record breaks off or is not well formed near character %1.</source>
        <extracomment>%1 is a position in the text, counted in characters from 1.</extracomment>
        <translation>対局記録が %1 文字目付近で途切れているか、形式が正しくありません。</translation>
    </message>
    <message>
        <source>The game record&apos;s starting position names &quot;%1&quot; as a cell: cells run from a1 to h8.</source>
        <extracomment>%1 is what the record gives as a cell of its starting position.</extracomment>
        <translation>対局記録の初期局面が「%1」をマスとしています。マスは a1 から h8 までです。</translation>
    </message>
    <message>
        <source>The game record&apos;s board (BO) is not 8, 64 cells of -, * or O, and the side to move, * or O.</source>
        <translation>対局記録の盤面（BO）が、8、-、*、O による 64 マス、手番を表す * か O の形になっていません。</translation>
    </message>
    <message>
        <source>Copy the game as SGF</source>
        <translation>棋譜を SGF でコピー</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>The file name is empty.</source>
        <translation>ファイル名が空です。</translation>
    </message>
    <message>
        <source>quorb: no display could be opened. The game needs a graphical desktop: start it from one, or name a running display, as in DISPLAY=:0 quorb (X11) or WAYLAND_DISPLAY=wayland-0 quorb (Wayland).</source>
        <translation>quorb: ディスプレイを開けませんでした。このゲームにはグラフィカルなデスクトップが必要です。デスクトップから起動するか、DISPLAY=:0 quorb（X11）や WAYLAND_DISPLAY=wayland-0 quorb（Wayland）のように、動作中のディスプレイを指定してください。</translation>
    </message>
    <message>
        <source>quorb: %1=%2 is no scale; the window takes the desktop&apos;s own scale.</source>
        <extracomment>%1 is the variable&apos;s name, %2 its value.</extracomment>
        <translation>quorb: %1=%2 は有効な拡大率ではありません。ウィンドウはデスクトップ自身の拡大率を使います。</translation>
    </message>
    <message>
        <source>quorb: at a scale of %1 the window needs %2 x %3 pixels, far more than the screen has. Start it at a smaller scale, such as QT_SCALE_FACTOR=1.5 for 150 %.</source>
        <extracomment>%1 is the scale, %2 x %3 the window&apos;s size in pixels at that scale.</extracomment>
        <translation>quorb: 拡大率 %1 ではウィンドウに %2 x %3 ピクセルが必要で、画面の大きさをはるかに超えます。QT_SCALE_FACTOR=1.5（150%）のように、より小さい拡大率で起動してください。</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>手順</translation>
    </message>
    <message>
        <source>The moves of the game; choose one to go to its position</source>
        <translation>対局の手順。手を選ぶとその局面に移動します</translation>
    </message>
    <message>
        <source>you</source>
        <translation>あなた</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>コンピューター</translation>
    </message>
    <message>
        <source>Move %1: %2</source>
        <translation>%1 手目：%2</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>current position</source>
        <translation>現在の局面</translation>
    </message>
    <message>
        <source>light</source>
        <translation>白</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>Your move, %1.</source>
        <translation>あなたの番です（%1）。</translation>
    </message>
    <message>
        <source>The computer&apos;s move, %1.</source>
        <translation>コンピューターの番です（%1）。</translation>
    </message>
    <message>
        <source>You play %1, the computer %2.</source>
        <translation>あなたは%1番、コンピューターは%2番です。</translation>
    </message>
    <message>
        <source>Black wins %1 to %2</source>
        <extracomment>The result line of a game without you or without the computer: the winner&apos;s discs, then the other side&apos;s.</extracomment>
        <translation>%1 対 %2 で黒の勝ちです</translation>
    </message>
    <message>
        <source>White wins %1 to %2</source>
        <translation>%1 対 %2 で白の勝ちです</translation>
    </message>
    <message>
        <source>Draw, %1 to %2</source>
        <extracomment>The result line of a drawn game without you or without the computer.</extracomment>
        <translation>%1 対 %2 で引き分けです</translation>
    </message>
    <message>
        <source>Against the computer</source>
        <translation>コンピューターと対戦</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>2 人で対戦</translation>
    </message>
    <message>
        <source>Computer against computer...</source>
        <extracomment>Both sides played by the computer, as a demonstration.</extracomment>
        <translation>コンピューター同士...</translation>
    </message>
    <message>
        <source>a light disc</source>
        <translation>白石</translation>
    </message>
    <message>
        <source>a dark disc</source>
        <translation>黒石</translation>
    </message>
    <message>
        <source>&amp;Black:</source>
        <translation>黒(&amp;B):</translation>
    </message>
    <message>
        <source>&amp;White:</source>
        <translation>白(&amp;W):</translation>
    </message>
    <message>
        <source>Two players at one board.</source>
        <translation>1 つの盤で 2 人が対戦します。</translation>
    </message>
    <message>
        <source>The computer plays both sides: black at %1, white at %2.</source>
        <translation>コンピューターが両方を打ちます。黒は %1、白は %2 です。</translation>
    </message>
    <message>
        <source>black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>white</source>
        <translation>白</translation>
    </message>
</context>
<context>
    <name>quorb</name>
    <message>
        <source>Black played %1.</source>
        <translation>黒は %1 に打ちました。</translation>
    </message>
    <message>
        <source>White played %1.</source>
        <translation>白は %1 に打ちました。</translation>
    </message>
    <message>
        <source>Black played %1 and flipped %2.</source>
        <translation>黒は %1 に打ち、%2 を返しました。</translation>
    </message>
    <message>
        <source>White played %1 and flipped %2.</source>
        <translation>白は %1 に打ち、%2 を返しました。</translation>
    </message>
    <message>
        <source>Black passed.</source>
        <translation>黒はパスしました。</translation>
    </message>
    <message>
        <source>White passed.</source>
        <translation>白はパスしました。</translation>
    </message>
</context>
<context>
    <name>quorb::Narrator</name>
    <message>
        <source>Black has no legal move: press %1 to pass.</source>
        <translation>黒は打てる場所がありません。%1 を押してパスしてください。</translation>
    </message>
    <message>
        <source>White has no legal move: press %1 to pass.</source>
        <translation>白は打てる場所がありません。%1 を押してパスしてください。</translation>
    </message>
    <message>
        <source>Black to move.</source>
        <translation>黒の番です。</translation>
    </message>
    <message>
        <source>White to move.</source>
        <translation>白の番です。</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>Peças do computador: %1</translation>
    </message>
    <message>
        <source>How many discs the computer has</source>
        <translation>Quantas peças o computador tem</translation>
    </message>
    <message>
        <source>you:</source>
        <extracomment>Caption of the player&apos;s disc count; 32 pixels at most.</extracomment>
        <translation>você:</translation>
    </message>
    <message>
        <source>Your discs: %1</source>
        <translation>Suas peças: %1</translation>
    </message>
    <message>
        <source>How many discs you have</source>
        <translation>Quantas peças você tem</translation>
    </message>
    <message>
        <source>Computer thinking</source>
        <translation>O computador está pensando</translation>
    </message>
    <message>
        <source>How far the computer&apos;s search has got</source>
        <translation>Quanto a busca do computador já avançou</translation>
    </message>
    <message>
        <source>PASS</source>
        <extracomment>The pass button, 57 x 41 pixels.</extracomment>
        <translation>PASSO</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Passar a vez</translation>
    </message>
    <message>
        <source>You have no legal move: let the computer move again</source>
        <translation>Você não tem jogada válida: deixe o computador jogar de novo</translation>
    </message>
    <message>
        <source>TakeBack</source>
        <translation>Desfazer jogada</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>Desfazer jogada</translation>
    </message>
    <message>
        <source>Take back one move</source>
        <translation>Desfazer uma jogada</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Refazer jogada</translation>
    </message>
    <message>
        <source>Step forward one move</source>
        <translation>Avançar uma jogada</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>Mark the move the computer expects from you</source>
        <translation>Marcar a jogada que o computador espera de você</translation>
    </message>
    <message>
        <source>White m</source>
        <extracomment>Setup mode: the computer takes white and moves; 49 x 25 pixels.</extracomment>
        <translation>B. joga</translation>
    </message>
    <message>
        <source>Computer takes white</source>
        <translation>O computador fica com as brancas</translation>
    </message>
    <message>
        <source>Leave setup; the computer moves first with the light discs</source>
        <translation>Sair da montagem; o computador começa com as brancas</translation>
    </message>
    <message>
        <source>Black m</source>
        <extracomment>Setup mode: the computer takes black and moves; 49 x 25 pixels.</extracomment>
        <translation>P. joga</translation>
    </message>
    <message>
        <source>Computer takes black</source>
        <translation>O computador fica com as pretas</translation>
    </message>
    <message>
        <source>Leave setup; the computer moves first with the dark discs</source>
        <translation>Sair da montagem; o computador começa com as pretas</translation>
    </message>
    <message>
        <source>First position</source>
        <translation>Posição inicial</translation>
    </message>
    <message>
        <source>Go back to the first position of the game</source>
        <translation>Voltar à posição inicial da partida</translation>
    </message>
    <message>
        <source>Last position</source>
        <translation>Última posição</translation>
    </message>
    <message>
        <source>Go to the last position of the game</source>
        <translation>Ir para a última posição da partida</translation>
    </message>
    <message>
        <source>Light disc</source>
        <translation>Peça branca</translation>
    </message>
    <message>
        <source>Setup: pressed cells get a light disc</source>
        <translation>Montagem: as casas escolhidas recebem uma peça branca</translation>
    </message>
    <message>
        <source>Dark disc</source>
        <translation>Peça preta</translation>
    </message>
    <message>
        <source>Setup: pressed cells get a dark disc</source>
        <translation>Montagem: as casas escolhidas recebem uma peça preta</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>Casa vazia</translation>
    </message>
    <message>
        <source>Setup: pressed cells are emptied</source>
        <translation>Montagem: as casas escolhidas são esvaziadas</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Switch colors</source>
        <translation>Trocar cores</translation>
    </message>
    <message>
        <source>Show moves</source>
        <translation>Mostrar jogadas</translation>
    </message>
    <message>
        <source>Invert discs</source>
        <translation>Inverter peças iniciais</translation>
    </message>
    <message>
        <source>Setup Board</source>
        <extracomment>Mode in which the user places discs freely.</extracomment>
        <translation>Montar posição</translation>
    </message>
    <message>
        <source>Fun1 </source>
        <extracomment>A level, as are the five that follow. The blank need not stay.</extracomment>
        <translation>Diversão 1</translation>
    </message>
    <message>
        <source>Fun2</source>
        <translation>Diversão 2</translation>
    </message>
    <message>
        <source>Amateur</source>
        <translation>Amador</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Especialista</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Mestre</translation>
    </message>
    <message>
        <source>Grand Master   </source>
        <translation>Grande Mestre</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>The text is empty: there is no game in it.</source>
        <translation>O texto está vazio: não há nenhuma partida nele.</translation>
    </message>
    <message>
        <source>The text is neither a transcript of moves (such as f5d6c3) nor a board text (64 cells of X, O or -, a space, and X or O for the side to move).</source>
        <translation>O texto não é nem uma sequência de jogadas (como f5d6c3) nem um texto de posição (64 casas de X, O ou -, um espaço e X ou O para a cor que joga).</translation>
    </message>
    <message>
        <source>Move %1, &quot;%2&quot;, is not a cell: columns run from a to h and rows from 1 to 8.</source>
        <extracomment>%1 is the move&apos;s number, %2 what was written for it.</extracomment>
        <translation>A jogada %1, “%2”, não é uma casa: as colunas vão de a até h e as linhas de 1 até 8.</translation>
    </message>
    <message>
        <source>Move %1, %2, is illegal for %3.</source>
        <extracomment>%1 is the move&apos;s number, %2 its cell, %3 &quot;dark (X)&quot; or &quot;light (O)&quot;.</extracomment>
        <translation>A jogada %1, %2, é inválida para as %3.</translation>
    </message>
    <message>
        <source>Move %1, %2, comes after the end of the game: neither side can move.</source>
        <translation>A jogada %1, %2, vem depois do fim da partida: nenhum dos lados pode jogar.</translation>
    </message>
    <message>
        <source>dark (X)</source>
        <extracomment>The side to move, in &quot;Move %1, %2, is illegal for %3.&quot;</extracomment>
        <translation>pretas (X)</translation>
    </message>
    <message>
        <source>light (O)</source>
        <translation>brancas (O)</translation>
    </message>
    <message>
        <source>The board text does not say whose move it is: add a space and X or O.</source>
        <translation>O texto de posição não diz de quem é a vez: adicione um espaço e X ou O.</translation>
    </message>
    <message>
        <source>Cell %1 of the board text is &quot;%2&quot;: a cell is X, O or -.</source>
        <extracomment>%1 is a cell such as h8, %2 the character found there.</extracomment>
        <translation>A casa %1 do texto de posição é “%2”: uma casa é X, O ou -.</translation>
    </message>
    <message>
        <source>The board text ends in &quot;%1&quot;: the side to move is X or O.</source>
        <translation>O texto de posição termina em “%1”: a cor que joga é X ou O.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <extracomment>%1 is a file&apos;s path or &quot;standard input&quot;, %2 the system&apos;s reason.</extracomment>
        <translation>Não foi possível ler %1: %2.</translation>
    </message>
    <message>
        <source>%1 is too long to hold a game.</source>
        <extracomment>%1 is a file&apos;s path, or &quot;standard input&quot;.</extracomment>
        <translation>%1 é grande demais para conter uma partida.</translation>
    </message>
    <message>
        <source>Nothing came from %1 within a second, so no game was read.</source>
        <extracomment>%1 is a file&apos;s path, or &quot;standard input&quot;.</extracomment>
        <translation>%1 não enviou nada em um segundo, então nenhuma partida foi lida.</translation>
    </message>
    <message>
        <source>The text on the clipboard is too long for a game.</source>
        <translation>O texto na área de transferência é longo demais para uma partida.</translation>
    </message>
    <message>
        <source>A transcript of moves is needed, not a board text.</source>
        <translation>É preciso uma sequência de jogadas, não um texto de posição.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Não foi possível gravar em %1</translation>
    </message>
    <message>
        <source>quorb wins </source>
        <extracomment>The result line; quorb is the computer. The blanks need not stay.</extracomment>
        <translation>quorb venceu</translation>
    </message>
    <message>
        <source>you win    </source>
        <translation>você venceu</translation>
    </message>
    <message>
        <source>it&apos;s a draw</source>
        <translation>empate</translation>
    </message>
    <message>
        <source>Copy the game</source>
        <translation>Copiar a partida</translation>
    </message>
    <message>
        <source>Paste a game</source>
        <translation>Colar uma partida</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jogo</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>your light disc</source>
        <translation>sua peça branca</translation>
    </message>
    <message>
        <source>your dark disc</source>
        <translation>sua peça preta</translation>
    </message>
    <message>
        <source>the computer&apos;s light disc</source>
        <translation>peça branca do computador</translation>
    </message>
    <message>
        <source>the computer&apos;s dark disc</source>
        <translation>peça preta do computador</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source>legal move</source>
        <translation>jogada válida</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>dica</translation>
    </message>
    <message>
        <source>The computer played %1.</source>
        <translation>O computador jogou em %1.</translation>
    </message>
    <message>
        <source>The computer passed.</source>
        <translation>O computador passou a vez.</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Exibe ajuda sobre as opções de linha de comando.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Exibe informações sobre a versão.</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]</source>
        <extracomment>%1 is the program&apos;s name; &quot;[file]&quot; as in --help (a file may be named, translated as there); &quot;[options]&quot; as Qt&apos;s own --help says it.</extracomment>
        <translation>Uso: %1 [opções] [arquivo]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Tente “%1 --help” para mais informações.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opção desconhecida “%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opções desconhecidas: %1.</translation>
    </message>
    <message>
        <source>Othello (Reversi) against the computer, at six levels.</source>
        <translation>Othello (Reversi) contra o computador, em seis níveis.</translation>
    </message>
    <message>
        <source>A game to open: a transcript or a board text.</source>
        <translation>Uma partida para abrir: uma sequência de jogadas ou um texto de posição.</translation>
    </message>
    <message>
        <source>The computer played %1 and flipped %2.</source>
        <translation>O computador jogou em %1 e virou %2.</translation>
    </message>
    <message>
        <source>You win %1 to %2.</source>
        <translation>Você venceu por %1 a %2.</translation>
    </message>
    <message>
        <source>The computer wins %1 to %2.</source>
        <translation>O computador venceu por %1 a %2.</translation>
    </message>
    <message>
        <source>A draw, %1 to %2.</source>
        <translation>Empate, %1 a %2.</translation>
    </message>
    <message>
        <source>You have no legal move: press %1 to pass.</source>
        <translation>Você não tem jogada válida: pressione %1 para passar a vez.</translation>
    </message>
    <message>
        <source>Your move.</source>
        <translation>Sua vez.</translation>
    </message>
    <message>
        <source>The computer&apos;s move.</source>
        <translation>Vez do computador.</translation>
    </message>
    <message>
        <source>New game. You play dark.</source>
        <translation>Novo jogo. Você joga com as pretas.</translation>
    </message>
    <message>
        <source>This is the first position.</source>
        <translation>Esta é a posição inicial.</translation>
    </message>
    <message>
        <source>Back to move %1.</source>
        <translation>Voltou à jogada %1.</translation>
    </message>
    <message>
        <source>This is the last position.</source>
        <translation>Esta é a última posição.</translation>
    </message>
    <message>
        <source>Forward to move %1.</source>
        <translation>Avançou até a jogada %1.</translation>
    </message>
    <message>
        <source>Hint: %1.</source>
        <translation>Dica: %1.</translation>
    </message>
    <message>
        <source>by the Quorb team</source>
        <translation>pela equipe Quorb</translation>
    </message>
    <message>
        <source>version %1         06.2002</source>
        <extracomment>The About box&apos;s version line, %1 the version; the blanks set the date apart.</extracomment>
        <translation>versão %1         06.2002</translation>
    </message>
    <message>
        <source>okay</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>A board text has 64 cells and then the side to move; this one has %n cells before the side.</source>
        <extracomment>%n is how many cells the text has before the side to move.</extracomment>
        <translation>
            <numerusform>Um texto de posição tem 64 casas e depois a cor que joga; este tem %n casa antes da cor.</numerusform>
            <numerusform>Um texto de posição tem 64 casas e depois a cor que joga; este tem %n casas antes da cor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A board text has 64 cells and then the side to move; this one has %n cells and no side.</source>
        <extracomment>%n is how many cells the text has; the side to move is missing.</extracomment>
        <translation>
            <numerusform>Um texto de posição tem 64 casas e depois a cor que joga; este tem %n casa e nenhuma cor.</numerusform>
            <numerusform>Um texto de posição tem 64 casas e depois a cor que joga; este tem %n casas e nenhuma cor.</numerusform>
        </translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>Stands for a file&apos;s path in the messages when the game is read from a pipe (&quot;quorb -&quot;): &quot;Cannot read standard input: ...&quot;.</extracomment>
        <translation>a entrada padrão</translation>
    </message>
    <message numerus="yes">
        <source>One file at most, not %n: %1.</source>
        <extracomment>%n is how many files were named (two or more), %1 their names.</extracomment>
        <translation>
            <numerusform>No máximo um arquivo, não %n: %1.</numerusform>
            <numerusform>No máximo um arquivo, não %n: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The name of the file argument in --help&apos;s list of arguments.</extracomment>
        <translation>arquivo</translation>
    </message>
    <message>
        <source>[file]</source>
        <extracomment>The file argument in --help&apos;s usage line; the brackets say it may be left out.</extracomment>
        <translation>[arquivo]</translation>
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
        <translation>Mostrar última jogada</translation>
    </message>
    <message>
        <source>Animate moves</source>
        <translation>Animar jogadas</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Coordenadas</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Linha de status</translation>
    </message>
    <message>
        <source>Move list</source>
        <translation>Lista de jogadas</translation>
    </message>
    <message>
        <source>Move %1 is a pass, but %2 has a legal move.</source>
        <extracomment>%1 is the move&apos;s number, %2 &quot;dark (X)&quot; or &quot;light (O)&quot;.</extracomment>
        <translation>A jogada %1 é passar a vez, mas as %2 têm uma jogada válida.</translation>
    </message>
    <message>
        <source>The game record is not a game of Othello on 8 by 8 cells.</source>
        <translation>O registro da partida não é uma partida de Othello em 8 por 8 casas.</translation>
    </message>
    <message>
        <source>The game record breaks off or is not well formed near character %1.</source>
        <extracomment>%1 is a position in the text, counted in characters from 1.</extracomment>
        <translation>O registro da partida está interrompido ou malformado perto do caractere %1.</translation>
    </message>
    <message>
        <source>The game record&apos;s starting position names &quot;%1&quot; as a cell: cells run from a1 to h8.</source>
        <extracomment>%1 is what the record gives as a cell of its starting position.</extracomment>
        <translation>A posição inicial do registro da partida indica “%1” como casa: as casas vão de a1 até h8.</translation>
    </message>
    <message>
        <source>The game record&apos;s board (BO) is not 8, 64 cells of -, * or O, and the side to move, * or O.</source>
        <translation>O tabuleiro do registro da partida (BO) não é 8, 64 casas de -, * ou O e a cor que joga, * ou O.</translation>
    </message>
    <message>
        <source>Copy the game as SGF</source>
        <translation>Copiar a partida como SGF</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>The file name is empty.</source>
        <translation>O nome do arquivo está vazio.</translation>
    </message>
    <message>
        <source>quorb: no display could be opened. The game needs a graphical desktop: start it from one, or name a running display, as in DISPLAY=:0 quorb (X11) or WAYLAND_DISPLAY=wayland-0 quorb (Wayland).</source>
        <translation>quorb: não foi possível abrir nenhuma tela. O jogo precisa de uma área de trabalho gráfica: inicie-o a partir de uma ou indique uma tela em execução, como em DISPLAY=:0 quorb (X11) ou WAYLAND_DISPLAY=wayland-0 quorb (Wayland).</translation>
    </message>
    <message>
        <source>quorb: %1=%2 is no scale; the window takes the desktop&apos;s own scale.</source>
        <extracomment>%1 is the variable&apos;s name, %2 its value.</extracomment>
        <translation>quorb: %1=%2 não é uma escala; a janela usa a escala da própria área de trabalho.</translation>
    </message>
    <message>
        <source>quorb: at a scale of %1 the window needs %2 x %3 pixels, far more than the screen has. Start it at a smaller scale, such as QT_SCALE_FACTOR=1.5 for 150 %.</source>
        <extracomment>%1 is the scale, %2 x %3 the window&apos;s size in pixels at that scale.</extracomment>
        <translation>quorb: na escala %1 a janela precisa de %2 x %3 pixels, muito mais do que a tela tem. Inicie o jogo em uma escala menor, como QT_SCALE_FACTOR=1.5 para 150%.</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Jogadas</translation>
    </message>
    <message>
        <source>The moves of the game; choose one to go to its position</source>
        <translation>As jogadas da partida; escolha uma para ir à sua posição</translation>
    </message>
    <message>
        <source>you</source>
        <translation>você</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>computador</translation>
    </message>
    <message>
        <source>Move %1: %2</source>
        <translation>Jogada %1: %2</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>passo</translation>
    </message>
    <message>
        <source>current position</source>
        <translation>posição atual</translation>
    </message>
    <message>
        <source>light</source>
        <translation>brancas</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>pretas</translation>
    </message>
    <message>
        <source>Your move, %1.</source>
        <translation>Sua vez (%1).</translation>
    </message>
    <message>
        <source>The computer&apos;s move, %1.</source>
        <translation>Vez do computador (%1).</translation>
    </message>
    <message>
        <source>You play %1, the computer %2.</source>
        <translation>Você joga com as %1, o computador com as %2.</translation>
    </message>
    <message>
        <source>Black wins %1 to %2</source>
        <extracomment>The result line of a game without you or without the computer: the winner&apos;s discs, then the other side&apos;s.</extracomment>
        <translation>As pretas vencem por %1 a %2</translation>
    </message>
    <message>
        <source>White wins %1 to %2</source>
        <translation>As brancas vencem por %1 a %2</translation>
    </message>
    <message>
        <source>Draw, %1 to %2</source>
        <extracomment>The result line of a drawn game without you or without the computer.</extracomment>
        <translation>Empate, %1 a %2</translation>
    </message>
    <message>
        <source>Against the computer</source>
        <translation>Contra o computador</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Dois jogadores</translation>
    </message>
    <message>
        <source>Computer against computer...</source>
        <extracomment>Both sides played by the computer, as a demonstration.</extracomment>
        <translation>Computador contra computador...</translation>
    </message>
    <message>
        <source>a light disc</source>
        <translation>uma peça branca</translation>
    </message>
    <message>
        <source>a dark disc</source>
        <translation>uma peça preta</translation>
    </message>
    <message>
        <source>&amp;Black:</source>
        <translation>&amp;Pretas:</translation>
    </message>
    <message>
        <source>&amp;White:</source>
        <translation>&amp;Brancas:</translation>
    </message>
    <message>
        <source>Two players at one board.</source>
        <translation>Dois jogadores no mesmo tabuleiro.</translation>
    </message>
    <message>
        <source>The computer plays both sides: black at %1, white at %2.</source>
        <translation>O computador joga pelos dois lados: pretas no nível %1, brancas no nível %2.</translation>
    </message>
    <message>
        <source>black</source>
        <translation>pretas</translation>
    </message>
    <message>
        <source>white</source>
        <translation>brancas</translation>
    </message>
</context>
<context>
    <name>quorb</name>
    <message>
        <source>Black played %1.</source>
        <translation>As pretas jogaram em %1.</translation>
    </message>
    <message>
        <source>White played %1.</source>
        <translation>As brancas jogaram em %1.</translation>
    </message>
    <message>
        <source>Black played %1 and flipped %2.</source>
        <translation>As pretas jogaram em %1 e viraram %2.</translation>
    </message>
    <message>
        <source>White played %1 and flipped %2.</source>
        <translation>As brancas jogaram em %1 e viraram %2.</translation>
    </message>
    <message>
        <source>Black passed.</source>
        <translation>As pretas passaram a vez.</translation>
    </message>
    <message>
        <source>White passed.</source>
        <translation>As brancas passaram a vez.</translation>
    </message>
</context>
<context>
    <name>quorb::Narrator</name>
    <message>
        <source>Black has no legal move: press %1 to pass.</source>
        <translation>As pretas não têm jogada válida: pressione %1 para passar a vez.</translation>
    </message>
    <message>
        <source>White has no legal move: press %1 to pass.</source>
        <translation>As brancas não têm jogada válida: pressione %1 para passar a vez.</translation>
    </message>
    <message>
        <source>Black to move.</source>
        <translation>Vez das pretas.</translation>
    </message>
    <message>
        <source>White to move.</source>
        <translation>Vez das brancas.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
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
        <translation>Фишки компьютера: %1</translation>
    </message>
    <message>
        <source>How many discs the computer has</source>
        <translation>Сколько фишек у компьютера</translation>
    </message>
    <message>
        <source>you:</source>
        <extracomment>Caption of the player&apos;s disc count; 32 pixels at most.</extracomment>
        <translation>вы:</translation>
    </message>
    <message>
        <source>Your discs: %1</source>
        <translation>Ваши фишки: %1</translation>
    </message>
    <message>
        <source>How many discs you have</source>
        <translation>Сколько фишек у вас</translation>
    </message>
    <message>
        <source>Computer thinking</source>
        <translation>Компьютер думает</translation>
    </message>
    <message>
        <source>How far the computer&apos;s search has got</source>
        <translation>Насколько продвинулся поиск компьютера</translation>
    </message>
    <message>
        <source>PASS</source>
        <extracomment>The pass button, 57 x 41 pixels.</extracomment>
        <translation>ПАС</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Пас</translation>
    </message>
    <message>
        <source>You have no legal move: let the computer move again</source>
        <translation>У вас нет допустимого хода: пусть компьютер сходит ещё раз</translation>
    </message>
    <message>
        <source>TakeBack</source>
        <translation>Отменить ход</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>Отменить ход</translation>
    </message>
    <message>
        <source>Take back one move</source>
        <translation>Отменить один ход</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Повторить ход</translation>
    </message>
    <message>
        <source>Step forward one move</source>
        <translation>На один ход вперёд</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Mark the move the computer expects from you</source>
        <translation>Отметить ход, которого компьютер ждёт от вас</translation>
    </message>
    <message>
        <source>White m</source>
        <extracomment>Setup mode: the computer takes white and moves; 49 x 25 pixels.</extracomment>
        <translation>Б. ходят</translation>
    </message>
    <message>
        <source>Computer takes white</source>
        <translation>Компьютер играет белыми</translation>
    </message>
    <message>
        <source>Leave setup; the computer moves first with the light discs</source>
        <translation>Закончить расстановку; компьютер ходит первым белыми</translation>
    </message>
    <message>
        <source>Black m</source>
        <extracomment>Setup mode: the computer takes black and moves; 49 x 25 pixels.</extracomment>
        <translation>Ч. ходят</translation>
    </message>
    <message>
        <source>Computer takes black</source>
        <translation>Компьютер играет чёрными</translation>
    </message>
    <message>
        <source>Leave setup; the computer moves first with the dark discs</source>
        <translation>Закончить расстановку; компьютер ходит первым чёрными</translation>
    </message>
    <message>
        <source>First position</source>
        <translation>Начальная позиция</translation>
    </message>
    <message>
        <source>Go back to the first position of the game</source>
        <translation>Вернуться к начальной позиции партии</translation>
    </message>
    <message>
        <source>Last position</source>
        <translation>Последняя позиция</translation>
    </message>
    <message>
        <source>Go to the last position of the game</source>
        <translation>Перейти к последней позиции партии</translation>
    </message>
    <message>
        <source>Light disc</source>
        <translation>Белая фишка</translation>
    </message>
    <message>
        <source>Setup: pressed cells get a light disc</source>
        <translation>Расстановка: выбранные клетки получают белую фишку</translation>
    </message>
    <message>
        <source>Dark disc</source>
        <translation>Чёрная фишка</translation>
    </message>
    <message>
        <source>Setup: pressed cells get a dark disc</source>
        <translation>Расстановка: выбранные клетки получают чёрную фишку</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>Пустая клетка</translation>
    </message>
    <message>
        <source>Setup: pressed cells are emptied</source>
        <translation>Расстановка: выбранные клетки очищаются</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Switch colors</source>
        <translation>Поменять цвета</translation>
    </message>
    <message>
        <source>Show moves</source>
        <translation>Показывать ходы</translation>
    </message>
    <message>
        <source>Invert discs</source>
        <translation>Поменять начальные фишки</translation>
    </message>
    <message>
        <source>Setup Board</source>
        <extracomment>Mode in which the user places discs freely.</extracomment>
        <translation>Расставить позицию</translation>
    </message>
    <message>
        <source>Fun1 </source>
        <extracomment>A level, as are the five that follow. The blank need not stay.</extracomment>
        <translation>Забава 1</translation>
    </message>
    <message>
        <source>Fun2</source>
        <translation>Забава 2</translation>
    </message>
    <message>
        <source>Amateur</source>
        <translation>Любитель</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Эксперт</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Мастер</translation>
    </message>
    <message>
        <source>Grand Master   </source>
        <translation>Гроссмейстер</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>The text is empty: there is no game in it.</source>
        <translation>Текст пуст: в нём нет партии.</translation>
    </message>
    <message>
        <source>The text is neither a transcript of moves (such as f5d6c3) nor a board text (64 cells of X, O or -, a space, and X or O for the side to move).</source>
        <translation>Текст не является ни записью ходов (например, f5d6c3), ни записью позиции (64 клетки из X, O или -, пробел и X или O для стороны, чей ход).</translation>
    </message>
    <message>
        <source>Move %1, &quot;%2&quot;, is not a cell: columns run from a to h and rows from 1 to 8.</source>
        <extracomment>%1 is the move&apos;s number, %2 what was written for it.</extracomment>
        <translation>Ход %1, «%2», — не клетка: столбцы идут от a до h, а ряды от 1 до 8.</translation>
    </message>
    <message>
        <source>Move %1, %2, is illegal for %3.</source>
        <extracomment>%1 is the move&apos;s number, %2 its cell, %3 &quot;dark (X)&quot; or &quot;light (O)&quot;.</extracomment>
        <translation>Ход %1, %2, недопустим для %3.</translation>
    </message>
    <message>
        <source>Move %1, %2, comes after the end of the game: neither side can move.</source>
        <translation>Ход %1, %2, идёт после конца партии: ни одна сторона не может ходить.</translation>
    </message>
    <message>
        <source>dark (X)</source>
        <extracomment>The side to move, in &quot;Move %1, %2, is illegal for %3.&quot;</extracomment>
        <translation>чёрных (X)</translation>
    </message>
    <message>
        <source>light (O)</source>
        <translation>белых (O)</translation>
    </message>
    <message>
        <source>The board text does not say whose move it is: add a space and X or O.</source>
        <translation>В записи позиции не сказано, чей ход: добавьте пробел и X или O.</translation>
    </message>
    <message>
        <source>Cell %1 of the board text is &quot;%2&quot;: a cell is X, O or -.</source>
        <extracomment>%1 is a cell such as h8, %2 the character found there.</extracomment>
        <translation>Клетка %1 в записи позиции — «%2»: клетка может быть X, O или -.</translation>
    </message>
    <message>
        <source>The board text ends in &quot;%1&quot;: the side to move is X or O.</source>
        <translation>Запись позиции заканчивается на «%1»: сторона, чей ход, — X или O.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <extracomment>%1 is a file&apos;s path or &quot;standard input&quot;, %2 the system&apos;s reason.</extracomment>
        <translation>Не удаётся прочитать %1: %2.</translation>
    </message>
    <message>
        <source>%1 is too long to hold a game.</source>
        <extracomment>%1 is a file&apos;s path, or &quot;standard input&quot;.</extracomment>
        <translation>%1 слишком велик для партии.</translation>
    </message>
    <message>
        <source>Nothing came from %1 within a second, so no game was read.</source>
        <extracomment>%1 is a file&apos;s path, or &quot;standard input&quot;.</extracomment>
        <translation>%1: за секунду ничего не пришло, поэтому партия не прочитана.</translation>
    </message>
    <message>
        <source>The text on the clipboard is too long for a game.</source>
        <translation>Текст в буфере обмена слишком длинный для партии.</translation>
    </message>
    <message>
        <source>A transcript of moves is needed, not a board text.</source>
        <translation>Нужна запись ходов, а не запись позиции.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не удаётся записать в %1</translation>
    </message>
    <message>
        <source>quorb wins </source>
        <extracomment>The result line; quorb is the computer. The blanks need not stay.</extracomment>
        <translation>quorb победил</translation>
    </message>
    <message>
        <source>you win    </source>
        <translation>вы победили</translation>
    </message>
    <message>
        <source>it&apos;s a draw</source>
        <translation>ничья</translation>
    </message>
    <message>
        <source>Copy the game</source>
        <translation>Копировать партию</translation>
    </message>
    <message>
        <source>Paste a game</source>
        <translation>Вставить партию</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Игра</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>your light disc</source>
        <translation>ваша белая фишка</translation>
    </message>
    <message>
        <source>your dark disc</source>
        <translation>ваша чёрная фишка</translation>
    </message>
    <message>
        <source>the computer&apos;s light disc</source>
        <translation>белая фишка компьютера</translation>
    </message>
    <message>
        <source>the computer&apos;s dark disc</source>
        <translation>чёрная фишка компьютера</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>legal move</source>
        <translation>допустимый ход</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>подсказка</translation>
    </message>
    <message>
        <source>The computer played %1.</source>
        <translation>Компьютер сделал ход %1.</translation>
    </message>
    <message>
        <source>The computer passed.</source>
        <translation>Компьютер спасовал.</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Доска</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Показать справку по параметрам командной строки.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Показать сведения о версии.</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]</source>
        <extracomment>%1 is the program&apos;s name; &quot;[file]&quot; as in --help (a file may be named, translated as there); &quot;[options]&quot; as Qt&apos;s own --help says it.</extracomment>
        <translation>Использование: %1 [параметры] [файл]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Попробуйте «%1 --help» для получения подробной информации.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Неизвестный параметр «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Неизвестные параметры: %1.</translation>
    </message>
    <message>
        <source>Othello (Reversi) against the computer, at six levels.</source>
        <translation>Отелло (Реверси) против компьютера, шесть уровней сложности.</translation>
    </message>
    <message>
        <source>A game to open: a transcript or a board text.</source>
        <translation>Партия для открытия: запись ходов или запись позиции.</translation>
    </message>
    <message>
        <source>The computer played %1 and flipped %2.</source>
        <translation>Компьютер сделал ход %1 и перевернул %2.</translation>
    </message>
    <message>
        <source>You win %1 to %2.</source>
        <translation>Вы победили со счётом %1:%2.</translation>
    </message>
    <message>
        <source>The computer wins %1 to %2.</source>
        <translation>Компьютер победил со счётом %1:%2.</translation>
    </message>
    <message>
        <source>A draw, %1 to %2.</source>
        <translation>Ничья, %1:%2.</translation>
    </message>
    <message>
        <source>You have no legal move: press %1 to pass.</source>
        <translation>У вас нет допустимого хода: нажмите %1, чтобы спасовать.</translation>
    </message>
    <message>
        <source>Your move.</source>
        <translation>Ваш ход.</translation>
    </message>
    <message>
        <source>The computer&apos;s move.</source>
        <translation>Ход компьютера.</translation>
    </message>
    <message>
        <source>New game. You play dark.</source>
        <translation>Новая игра. Вы играете чёрными.</translation>
    </message>
    <message>
        <source>This is the first position.</source>
        <translation>Это начальная позиция.</translation>
    </message>
    <message>
        <source>Back to move %1.</source>
        <translation>Возврат к ходу %1.</translation>
    </message>
    <message>
        <source>This is the last position.</source>
        <translation>Это последняя позиция.</translation>
    </message>
    <message>
        <source>Forward to move %1.</source>
        <translation>Переход к ходу %1.</translation>
    </message>
    <message>
        <source>Hint: %1.</source>
        <translation>Подсказка: %1.</translation>
    </message>
    <message>
        <source>by the Quorb team</source>
        <translation>команда Quorb</translation>
    </message>
    <message>
        <source>version %1         06.2002</source>
        <extracomment>The About box&apos;s version line, %1 the version; the blanks set the date apart.</extracomment>
        <translation>версия %1         06.2002</translation>
    </message>
    <message>
        <source>okay</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>A board text has 64 cells and then the side to move; this one has %n cells before the side.</source>
        <extracomment>%n is how many cells the text has before the side to move.</extracomment>
        <translation>
            <numerusform>Запись позиции — это 64 клетки и затем сторона, чей ход; здесь перед стороной %n клетка.</numerusform>
            <numerusform>Запись позиции — это 64 клетки и затем сторона, чей ход; здесь перед стороной %n клетки.</numerusform>
            <numerusform>Запись позиции — это 64 клетки и затем сторона, чей ход; здесь перед стороной %n клеток.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A board text has 64 cells and then the side to move; this one has %n cells and no side.</source>
        <extracomment>%n is how many cells the text has; the side to move is missing.</extracomment>
        <translation>
            <numerusform>Запись позиции — это 64 клетки и затем сторона, чей ход; здесь %n клетка и нет стороны.</numerusform>
            <numerusform>Запись позиции — это 64 клетки и затем сторона, чей ход; здесь %n клетки и нет стороны.</numerusform>
            <numerusform>Запись позиции — это 64 клетки и затем сторона, чей ход; здесь %n клеток и нет стороны.</numerusform>
        </translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>Stands for a file&apos;s path in the messages when the game is read from a pipe (&quot;quorb -&quot;): &quot;Cannot read standard input: ...&quot;.</extracomment>
        <translation>стандартный ввод</translation>
    </message>
    <message numerus="yes">
        <source>One file at most, not %n: %1.</source>
        <extracomment>%n is how many files were named (two or more), %1 their names.</extracomment>
        <translation>
            <numerusform>Не больше одного файла, а не %n: %1.</numerusform>
            <numerusform>Не больше одного файла, а не %n: %1.</numerusform>
            <numerusform>Не больше одного файла, а не %n: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The name of the file argument in --help&apos;s list of arguments.</extracomment>
        <translation>файл</translation>
    </message>
    <message>
        <source>[file]</source>
        <extracomment>The file argument in --help&apos;s usage line; the brackets say it may be left out.</extracomment>
        <translation>[файл]</translation>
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
        <translation>Показывать последний ход</translation>
    </message>
    <message>
        <source>Animate moves</source>
        <translation>Анимировать ходы</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Координаты</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Строка состояния</translation>
    </message>
    <message>
        <source>Move list</source>
        <translation>Список ходов</translation>
    </message>
    <message>
        <source>Move %1 is a pass, but %2 has a legal move.</source>
        <extracomment>%1 is the move&apos;s number, %2 &quot;dark (X)&quot; or &quot;light (O)&quot;.</extracomment>
        <translation>Ход %1 — пас, но у %2 есть допустимый ход.</translation>
    </message>
    <message>
        <source>The game record is not a game of Othello on 8 by 8 cells.</source>
        <translation>Запись партии — не партия в Отелло на доске 8 на 8 клеток.</translation>
    </message>
    <message>
        <source>The game record breaks off or is not well formed near character %1.</source>
        <extracomment>%1 is a position in the text, counted in characters from 1.</extracomment>
        <translation>Запись партии обрывается или составлена неверно около символа %1.</translation>
    </message>
    <message>
        <source>The game record&apos;s starting position names &quot;%1&quot; as a cell: cells run from a1 to h8.</source>
        <extracomment>%1 is what the record gives as a cell of its starting position.</extracomment>
        <translation>В начальной позиции записи партии клеткой названо «%1»: клетки идут от a1 до h8.</translation>
    </message>
    <message>
        <source>The game record&apos;s board (BO) is not 8, 64 cells of -, * or O, and the side to move, * or O.</source>
        <translation>Доска в записи партии (BO) — не 8, 64 клетки из -, * или O и сторона, чей ход, * или O.</translation>
    </message>
    <message>
        <source>Copy the game as SGF</source>
        <translation>Копировать партию как SGF</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>The file name is empty.</source>
        <translation>Имя файла пустое.</translation>
    </message>
    <message>
        <source>quorb: no display could be opened. The game needs a graphical desktop: start it from one, or name a running display, as in DISPLAY=:0 quorb (X11) or WAYLAND_DISPLAY=wayland-0 quorb (Wayland).</source>
        <translation>quorb: не удалось открыть ни один дисплей. Игре нужен графический рабочий стол: запустите её из него или укажите работающий дисплей, например DISPLAY=:0 quorb (X11) или WAYLAND_DISPLAY=wayland-0 quorb (Wayland).</translation>
    </message>
    <message>
        <source>quorb: %1=%2 is no scale; the window takes the desktop&apos;s own scale.</source>
        <extracomment>%1 is the variable&apos;s name, %2 its value.</extracomment>
        <translation>quorb: %1=%2 — не масштаб; окно берёт собственный масштаб рабочего стола.</translation>
    </message>
    <message>
        <source>quorb: at a scale of %1 the window needs %2 x %3 pixels, far more than the screen has. Start it at a smaller scale, such as QT_SCALE_FACTOR=1.5 for 150 %.</source>
        <extracomment>%1 is the scale, %2 x %3 the window&apos;s size in pixels at that scale.</extracomment>
        <translation>quorb: при масштабе %1 окну нужно %2 x %3 пикселей, намного больше, чем есть на экране. Запустите игру с меньшим масштабом, например QT_SCALE_FACTOR=1.5 для 150 %.</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Ходы</translation>
    </message>
    <message>
        <source>The moves of the game; choose one to go to its position</source>
        <translation>Ходы партии; выберите ход, чтобы перейти к его позиции</translation>
    </message>
    <message>
        <source>you</source>
        <translation>вы</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>компьютер</translation>
    </message>
    <message>
        <source>Move %1: %2</source>
        <translation>Ход %1: %2</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>пас</translation>
    </message>
    <message>
        <source>current position</source>
        <translation>текущая позиция</translation>
    </message>
    <message>
        <source>light</source>
        <translation>белыми</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>чёрными</translation>
    </message>
    <message>
        <source>Your move, %1.</source>
        <translation>Ваш ход, вы играете %1.</translation>
    </message>
    <message>
        <source>The computer&apos;s move, %1.</source>
        <translation>Ход компьютера, он играет %1.</translation>
    </message>
    <message>
        <source>You play %1, the computer %2.</source>
        <translation>Вы играете %1, компьютер %2.</translation>
    </message>
    <message>
        <source>Black wins %1 to %2</source>
        <extracomment>The result line of a game without you or without the computer: the winner&apos;s discs, then the other side&apos;s.</extracomment>
        <translation>Чёрные выигрывают %1:%2</translation>
    </message>
    <message>
        <source>White wins %1 to %2</source>
        <translation>Белые выигрывают %1:%2</translation>
    </message>
    <message>
        <source>Draw, %1 to %2</source>
        <extracomment>The result line of a drawn game without you or without the computer.</extracomment>
        <translation>Ничья, %1:%2</translation>
    </message>
    <message>
        <source>Against the computer</source>
        <translation>Против компьютера</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Два игрока</translation>
    </message>
    <message>
        <source>Computer against computer...</source>
        <extracomment>Both sides played by the computer, as a demonstration.</extracomment>
        <translation>Компьютер против компьютера...</translation>
    </message>
    <message>
        <source>a light disc</source>
        <translation>белая фишка</translation>
    </message>
    <message>
        <source>a dark disc</source>
        <translation>чёрная фишка</translation>
    </message>
    <message>
        <source>&amp;Black:</source>
        <translation>&amp;Чёрные:</translation>
    </message>
    <message>
        <source>&amp;White:</source>
        <translation>&amp;Белые:</translation>
    </message>
    <message>
        <source>Two players at one board.</source>
        <translation>Два игрока за одной доской.</translation>
    </message>
    <message>
        <source>The computer plays both sides: black at %1, white at %2.</source>
        <translation>Компьютер играет за обе стороны: чёрными на уровне %1, белыми на уровне %2.</translation>
    </message>
    <message>
        <source>black</source>
        <translation>чёрные</translation>
    </message>
    <message>
        <source>white</source>
        <translation>белые</translation>
    </message>
</context>
<context>
    <name>quorb</name>
    <message>
        <source>Black played %1.</source>
        <translation>Чёрные сделали ход %1.</translation>
    </message>
    <message>
        <source>White played %1.</source>
        <translation>Белые сделали ход %1.</translation>
    </message>
    <message>
        <source>Black played %1 and flipped %2.</source>
        <translation>Чёрные сделали ход %1 и перевернули %2.</translation>
    </message>
    <message>
        <source>White played %1 and flipped %2.</source>
        <translation>Белые сделали ход %1 и перевернули %2.</translation>
    </message>
    <message>
        <source>Black passed.</source>
        <translation>Чёрные спасовали.</translation>
    </message>
    <message>
        <source>White passed.</source>
        <translation>Белые спасовали.</translation>
    </message>
</context>
<context>
    <name>quorb::Narrator</name>
    <message>
        <source>Black has no legal move: press %1 to pass.</source>
        <translation>У чёрных нет допустимого хода: нажмите %1, чтобы спасовать.</translation>
    </message>
    <message>
        <source>White has no legal move: press %1 to pass.</source>
        <translation>У белых нет допустимого хода: нажмите %1, чтобы спасовать.</translation>
    </message>
    <message>
        <source>Black to move.</source>
        <translation>Ход чёрных.</translation>
    </message>
    <message>
        <source>White to move.</source>
        <translation>Ход белых.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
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
        <translation>Фішки комп’ютера: %1</translation>
    </message>
    <message>
        <source>How many discs the computer has</source>
        <translation>Скільки фішок у комп’ютера</translation>
    </message>
    <message>
        <source>you:</source>
        <extracomment>Caption of the player&apos;s disc count; 32 pixels at most.</extracomment>
        <translation>ви:</translation>
    </message>
    <message>
        <source>Your discs: %1</source>
        <translation>Ваші фішки: %1</translation>
    </message>
    <message>
        <source>How many discs you have</source>
        <translation>Скільки фішок у вас</translation>
    </message>
    <message>
        <source>Computer thinking</source>
        <translation>Комп’ютер думає</translation>
    </message>
    <message>
        <source>How far the computer&apos;s search has got</source>
        <translation>Наскільки просунувся пошук комп’ютера</translation>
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
        <translation>У вас немає допустимого ходу: нехай комп’ютер походить ще раз</translation>
    </message>
    <message>
        <source>TakeBack</source>
        <translation>Скасувати хід</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>Скасувати хід</translation>
    </message>
    <message>
        <source>Take back one move</source>
        <translation>Скасувати один хід</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Повторити хід</translation>
    </message>
    <message>
        <source>Step forward one move</source>
        <translation>На один хід уперед</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Підказка</translation>
    </message>
    <message>
        <source>Mark the move the computer expects from you</source>
        <translation>Позначити хід, якого комп’ютер чекає від вас</translation>
    </message>
    <message>
        <source>White m</source>
        <extracomment>Setup mode: the computer takes white and moves; 49 x 25 pixels.</extracomment>
        <translation>Б. хід</translation>
    </message>
    <message>
        <source>Computer takes white</source>
        <translation>Комп’ютер грає білими</translation>
    </message>
    <message>
        <source>Leave setup; the computer moves first with the light discs</source>
        <translation>Завершити розставлення; комп’ютер ходить першим білими</translation>
    </message>
    <message>
        <source>Black m</source>
        <extracomment>Setup mode: the computer takes black and moves; 49 x 25 pixels.</extracomment>
        <translation>Ч. хід</translation>
    </message>
    <message>
        <source>Computer takes black</source>
        <translation>Комп’ютер грає чорними</translation>
    </message>
    <message>
        <source>Leave setup; the computer moves first with the dark discs</source>
        <translation>Завершити розставлення; комп’ютер ходить першим чорними</translation>
    </message>
    <message>
        <source>First position</source>
        <translation>Початкова позиція</translation>
    </message>
    <message>
        <source>Go back to the first position of the game</source>
        <translation>Повернутися до початкової позиції партії</translation>
    </message>
    <message>
        <source>Last position</source>
        <translation>Остання позиція</translation>
    </message>
    <message>
        <source>Go to the last position of the game</source>
        <translation>Перейти до останньої позиції партії</translation>
    </message>
    <message>
        <source>Light disc</source>
        <translation>Біла фішка</translation>
    </message>
    <message>
        <source>Setup: pressed cells get a light disc</source>
        <translation>Розставлення: вибрані клітинки отримують білу фішку</translation>
    </message>
    <message>
        <source>Dark disc</source>
        <translation>Чорна фішка</translation>
    </message>
    <message>
        <source>Setup: pressed cells get a dark disc</source>
        <translation>Розставлення: вибрані клітинки отримують чорну фішку</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>Порожня клітинка</translation>
    </message>
    <message>
        <source>Setup: pressed cells are emptied</source>
        <translation>Розставлення: вибрані клітинки стають порожніми</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Нова гра</translation>
    </message>
    <message>
        <source>Switch colors</source>
        <translation>Поміняти кольори</translation>
    </message>
    <message>
        <source>Show moves</source>
        <translation>Показувати ходи</translation>
    </message>
    <message>
        <source>Invert discs</source>
        <translation>Поміняти початкові фішки</translation>
    </message>
    <message>
        <source>Setup Board</source>
        <extracomment>Mode in which the user places discs freely.</extracomment>
        <translation>Розставити позицію</translation>
    </message>
    <message>
        <source>Fun1 </source>
        <extracomment>A level, as are the five that follow. The blank need not stay.</extracomment>
        <translation>Розвага 1</translation>
    </message>
    <message>
        <source>Fun2</source>
        <translation>Розвага 2</translation>
    </message>
    <message>
        <source>Amateur</source>
        <translation>Аматор</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Експерт</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Майстер</translation>
    </message>
    <message>
        <source>Grand Master   </source>
        <translation>Гросмейстер</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>The text is empty: there is no game in it.</source>
        <translation>Текст порожній: у ньому немає партії.</translation>
    </message>
    <message>
        <source>The text is neither a transcript of moves (such as f5d6c3) nor a board text (64 cells of X, O or -, a space, and X or O for the side to move).</source>
        <translation>Текст не є ні записом ходів (наприклад, f5d6c3), ні записом позиції (64 клітинки з X, O або -, пробіл і X або O для сторони, чий хід).</translation>
    </message>
    <message>
        <source>Move %1, &quot;%2&quot;, is not a cell: columns run from a to h and rows from 1 to 8.</source>
        <extracomment>%1 is the move&apos;s number, %2 what was written for it.</extracomment>
        <translation>Хід %1, «%2», — не клітинка: стовпці йдуть від a до h, а рядки від 1 до 8.</translation>
    </message>
    <message>
        <source>Move %1, %2, is illegal for %3.</source>
        <extracomment>%1 is the move&apos;s number, %2 its cell, %3 &quot;dark (X)&quot; or &quot;light (O)&quot;.</extracomment>
        <translation>Хід %1, %2, недопустимий для %3.</translation>
    </message>
    <message>
        <source>Move %1, %2, comes after the end of the game: neither side can move.</source>
        <translation>Хід %1, %2, іде після кінця партії: жодна сторона не може ходити.</translation>
    </message>
    <message>
        <source>dark (X)</source>
        <extracomment>The side to move, in &quot;Move %1, %2, is illegal for %3.&quot;</extracomment>
        <translation>чорних (X)</translation>
    </message>
    <message>
        <source>light (O)</source>
        <translation>білих (O)</translation>
    </message>
    <message>
        <source>The board text does not say whose move it is: add a space and X or O.</source>
        <translation>У записі позиції не вказано, чий хід: додайте пробіл і X або O.</translation>
    </message>
    <message>
        <source>Cell %1 of the board text is &quot;%2&quot;: a cell is X, O or -.</source>
        <extracomment>%1 is a cell such as h8, %2 the character found there.</extracomment>
        <translation>Клітинка %1 у записі позиції — «%2»: клітинка може бути X, O або -.</translation>
    </message>
    <message>
        <source>The board text ends in &quot;%1&quot;: the side to move is X or O.</source>
        <translation>Запис позиції закінчується на «%1»: сторона, чий хід, — X або O.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <extracomment>%1 is a file&apos;s path or &quot;standard input&quot;, %2 the system&apos;s reason.</extracomment>
        <translation>Не вдається прочитати %1: %2.</translation>
    </message>
    <message>
        <source>%1 is too long to hold a game.</source>
        <extracomment>%1 is a file&apos;s path, or &quot;standard input&quot;.</extracomment>
        <translation>%1 завеликий для партії.</translation>
    </message>
    <message>
        <source>Nothing came from %1 within a second, so no game was read.</source>
        <extracomment>%1 is a file&apos;s path, or &quot;standard input&quot;.</extracomment>
        <translation>%1: за секунду нічого не надійшло, тому партію не прочитано.</translation>
    </message>
    <message>
        <source>The text on the clipboard is too long for a game.</source>
        <translation>Текст у буфері обміну задовгий для партії.</translation>
    </message>
    <message>
        <source>A transcript of moves is needed, not a board text.</source>
        <translation>Потрібен запис ходів, а не запис позиції.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не вдається записати до %1</translation>
    </message>
    <message>
        <source>quorb wins </source>
        <extracomment>The result line; quorb is the computer. The blanks need not stay.</extracomment>
        <translation>quorb переміг</translation>
    </message>
    <message>
        <source>you win    </source>
        <translation>ви перемогли</translation>
    </message>
    <message>
        <source>it&apos;s a draw</source>
        <translation>нічия</translation>
    </message>
    <message>
        <source>Copy the game</source>
        <translation>Копіювати партію</translation>
    </message>
    <message>
        <source>Paste a game</source>
        <translation>Вставити партію</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Гра</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Рівень</translation>
    </message>
    <message>
        <source>your light disc</source>
        <translation>ваша біла фішка</translation>
    </message>
    <message>
        <source>your dark disc</source>
        <translation>ваша чорна фішка</translation>
    </message>
    <message>
        <source>the computer&apos;s light disc</source>
        <translation>біла фішка комп’ютера</translation>
    </message>
    <message>
        <source>the computer&apos;s dark disc</source>
        <translation>чорна фішка комп’ютера</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>порожньо</translation>
    </message>
    <message>
        <source>legal move</source>
        <translation>допустимий хід</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>підказка</translation>
    </message>
    <message>
        <source>The computer played %1.</source>
        <translation>Комп’ютер зробив хід %1.</translation>
    </message>
    <message>
        <source>The computer passed.</source>
        <translation>Комп’ютер спасував.</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Дошка</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Показати довідку щодо параметрів командного рядка.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Показати відомості щодо версії.</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]</source>
        <extracomment>%1 is the program&apos;s name; &quot;[file]&quot; as in --help (a file may be named, translated as there); &quot;[options]&quot; as Qt&apos;s own --help says it.</extracomment>
        <translation>Застосування: %1 [опції] [файл]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Спробуйте «%1 --help», щоб дізнатися більше.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Невідома опція «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Невідомі опції: %1.</translation>
    </message>
    <message>
        <source>Othello (Reversi) against the computer, at six levels.</source>
        <translation>Отелло (Реверсі) проти комп’ютера, шість рівнів складності.</translation>
    </message>
    <message>
        <source>A game to open: a transcript or a board text.</source>
        <translation>Партія для відкриття: запис ходів або запис позиції.</translation>
    </message>
    <message>
        <source>The computer played %1 and flipped %2.</source>
        <translation>Комп’ютер зробив хід %1 і перевернув %2.</translation>
    </message>
    <message>
        <source>You win %1 to %2.</source>
        <translation>Ви перемогли з рахунком %1:%2.</translation>
    </message>
    <message>
        <source>The computer wins %1 to %2.</source>
        <translation>Комп’ютер переміг з рахунком %1:%2.</translation>
    </message>
    <message>
        <source>A draw, %1 to %2.</source>
        <translation>Нічия, %1:%2.</translation>
    </message>
    <message>
        <source>You have no legal move: press %1 to pass.</source>
        <translation>У вас немає допустимого ходу: натисніть %1, щоб спасувати.</translation>
    </message>
    <message>
        <source>Your move.</source>
        <translation>Ваш хід.</translation>
    </message>
    <message>
        <source>The computer&apos;s move.</source>
        <translation>Хід комп’ютера.</translation>
    </message>
    <message>
        <source>New game. You play dark.</source>
        <translation>Нова гра. Ви граєте чорними.</translation>
    </message>
    <message>
        <source>This is the first position.</source>
        <translation>Це початкова позиція.</translation>
    </message>
    <message>
        <source>Back to move %1.</source>
        <translation>Повернення до ходу %1.</translation>
    </message>
    <message>
        <source>This is the last position.</source>
        <translation>Це остання позиція.</translation>
    </message>
    <message>
        <source>Forward to move %1.</source>
        <translation>Перехід до ходу %1.</translation>
    </message>
    <message>
        <source>Hint: %1.</source>
        <translation>Підказка: %1.</translation>
    </message>
    <message>
        <source>by the Quorb team</source>
        <translation>команда Quorb</translation>
    </message>
    <message>
        <source>version %1         06.2002</source>
        <extracomment>The About box&apos;s version line, %1 the version; the blanks set the date apart.</extracomment>
        <translation>версія %1         06.2002</translation>
    </message>
    <message>
        <source>okay</source>
        <translation>Гаразд</translation>
    </message>
    <message numerus="yes">
        <source>A board text has 64 cells and then the side to move; this one has %n cells before the side.</source>
        <extracomment>%n is how many cells the text has before the side to move.</extracomment>
        <translation>
            <numerusform>Запис позиції — це 64 клітинки, а потім сторона, чий хід; тут перед стороною %n клітинка.</numerusform>
            <numerusform>Запис позиції — це 64 клітинки, а потім сторона, чий хід; тут перед стороною %n клітинки.</numerusform>
            <numerusform>Запис позиції — це 64 клітинки, а потім сторона, чий хід; тут перед стороною %n клітинок.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A board text has 64 cells and then the side to move; this one has %n cells and no side.</source>
        <extracomment>%n is how many cells the text has; the side to move is missing.</extracomment>
        <translation>
            <numerusform>Запис позиції — це 64 клітинки, а потім сторона, чий хід; тут %n клітинка і немає сторони.</numerusform>
            <numerusform>Запис позиції — це 64 клітинки, а потім сторона, чий хід; тут %n клітинки і немає сторони.</numerusform>
            <numerusform>Запис позиції — це 64 клітинки, а потім сторона, чий хід; тут %n клітинок і немає сторони.</numerusform>
        </translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>Stands for a file&apos;s path in the messages when the game is read from a pipe (&quot;quorb -&quot;): &quot;Cannot read standard input: ...&quot;.</extracomment>
        <translation>стандартний ввід</translation>
    </message>
    <message numerus="yes">
        <source>One file at most, not %n: %1.</source>
        <extracomment>%n is how many files were named (two or more), %1 their names.</extracomment>
        <translation>
            <numerusform>Не більше одного файла, а не %n: %1.</numerusform>
            <numerusform>Не більше одного файла, а не %n: %1.</numerusform>
            <numerusform>Не більше одного файла, а не %n: %1.</numerusform>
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
        <translation>Показувати останній хід</translation>
    </message>
    <message>
        <source>Animate moves</source>
        <translation>Анімувати ходи</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Координати</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Рядок стану</translation>
    </message>
    <message>
        <source>Move list</source>
        <translation>Список ходів</translation>
    </message>
    <message>
        <source>Move %1 is a pass, but %2 has a legal move.</source>
        <extracomment>%1 is the move&apos;s number, %2 &quot;dark (X)&quot; or &quot;light (O)&quot;.</extracomment>
        <translation>Хід %1 — пас, але у %2 є допустимий хід.</translation>
    </message>
    <message>
        <source>The game record is not a game of Othello on 8 by 8 cells.</source>
        <translation>Запис партії — не партія в Отелло на дошці 8 на 8 клітинок.</translation>
    </message>
    <message>
        <source>The game record breaks off or is not well formed near character %1.</source>
        <extracomment>%1 is a position in the text, counted in characters from 1.</extracomment>
        <translation>Запис партії обривається або складений неправильно біля символу %1.</translation>
    </message>
    <message>
        <source>The game record&apos;s starting position names &quot;%1&quot; as a cell: cells run from a1 to h8.</source>
        <extracomment>%1 is what the record gives as a cell of its starting position.</extracomment>
        <translation>У початковій позиції запису партії клітинкою названо «%1»: клітинки йдуть від a1 до h8.</translation>
    </message>
    <message>
        <source>The game record&apos;s board (BO) is not 8, 64 cells of -, * or O, and the side to move, * or O.</source>
        <translation>Дошка в записі партії (BO) — не 8, 64 клітинки з -, * або O і сторона, чий хід, * або O.</translation>
    </message>
    <message>
        <source>Copy the game as SGF</source>
        <translation>Копіювати партію як SGF</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>The file name is empty.</source>
        <translation>Ім’я файла порожнє.</translation>
    </message>
    <message>
        <source>quorb: no display could be opened. The game needs a graphical desktop: start it from one, or name a running display, as in DISPLAY=:0 quorb (X11) or WAYLAND_DISPLAY=wayland-0 quorb (Wayland).</source>
        <translation>quorb: не вдалося відкрити жодного дисплея. Грі потрібна графічна стільниця: запустіть її звідти або вкажіть робочий дисплей, наприклад DISPLAY=:0 quorb (X11) або WAYLAND_DISPLAY=wayland-0 quorb (Wayland).</translation>
    </message>
    <message>
        <source>quorb: %1=%2 is no scale; the window takes the desktop&apos;s own scale.</source>
        <extracomment>%1 is the variable&apos;s name, %2 its value.</extracomment>
        <translation>quorb: %1=%2 — не масштаб; вікно бере власний масштаб стільниці.</translation>
    </message>
    <message>
        <source>quorb: at a scale of %1 the window needs %2 x %3 pixels, far more than the screen has. Start it at a smaller scale, such as QT_SCALE_FACTOR=1.5 for 150 %.</source>
        <extracomment>%1 is the scale, %2 x %3 the window&apos;s size in pixels at that scale.</extracomment>
        <translation>quorb: за масштабу %1 вікну потрібно %2 x %3 пікселів, набагато більше, ніж має екран. Запустіть гру з меншим масштабом, наприклад QT_SCALE_FACTOR=1.5 для 150 %.</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Ходи</translation>
    </message>
    <message>
        <source>The moves of the game; choose one to go to its position</source>
        <translation>Ходи партії; виберіть хід, щоб перейти до його позиції</translation>
    </message>
    <message>
        <source>you</source>
        <translation>ви</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>комп’ютер</translation>
    </message>
    <message>
        <source>Move %1: %2</source>
        <translation>Хід %1: %2</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>пас</translation>
    </message>
    <message>
        <source>current position</source>
        <translation>поточна позиція</translation>
    </message>
    <message>
        <source>light</source>
        <translation>білими</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>чорними</translation>
    </message>
    <message>
        <source>Your move, %1.</source>
        <translation>Ваш хід, ви граєте %1.</translation>
    </message>
    <message>
        <source>The computer&apos;s move, %1.</source>
        <translation>Хід комп’ютера, він грає %1.</translation>
    </message>
    <message>
        <source>You play %1, the computer %2.</source>
        <translation>Ви граєте %1, комп’ютер — %2.</translation>
    </message>
    <message>
        <source>Black wins %1 to %2</source>
        <extracomment>The result line of a game without you or without the computer: the winner&apos;s discs, then the other side&apos;s.</extracomment>
        <translation>Чорні виграють %1:%2</translation>
    </message>
    <message>
        <source>White wins %1 to %2</source>
        <translation>Білі виграють %1:%2</translation>
    </message>
    <message>
        <source>Draw, %1 to %2</source>
        <extracomment>The result line of a drawn game without you or without the computer.</extracomment>
        <translation>Нічия, %1:%2</translation>
    </message>
    <message>
        <source>Against the computer</source>
        <translation>Проти комп’ютера</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Два гравці</translation>
    </message>
    <message>
        <source>Computer against computer...</source>
        <extracomment>Both sides played by the computer, as a demonstration.</extracomment>
        <translation>Комп’ютер проти комп’ютера...</translation>
    </message>
    <message>
        <source>a light disc</source>
        <translation>біла фішка</translation>
    </message>
    <message>
        <source>a dark disc</source>
        <translation>чорна фішка</translation>
    </message>
    <message>
        <source>&amp;Black:</source>
        <translation>&amp;Чорні:</translation>
    </message>
    <message>
        <source>&amp;White:</source>
        <translation>&amp;Білі:</translation>
    </message>
    <message>
        <source>Two players at one board.</source>
        <translation>Два гравці за однією дошкою.</translation>
    </message>
    <message>
        <source>The computer plays both sides: black at %1, white at %2.</source>
        <translation>Комп’ютер грає за обидві сторони: чорними на рівні %1, білими на рівні %2.</translation>
    </message>
    <message>
        <source>black</source>
        <translation>чорні</translation>
    </message>
    <message>
        <source>white</source>
        <translation>білі</translation>
    </message>
</context>
<context>
    <name>quorb</name>
    <message>
        <source>Black played %1.</source>
        <translation>Чорні зробили хід %1.</translation>
    </message>
    <message>
        <source>White played %1.</source>
        <translation>Білі зробили хід %1.</translation>
    </message>
    <message>
        <source>Black played %1 and flipped %2.</source>
        <translation>Чорні зробили хід %1 і перевернули %2.</translation>
    </message>
    <message>
        <source>White played %1 and flipped %2.</source>
        <translation>Білі зробили хід %1 і перевернули %2.</translation>
    </message>
    <message>
        <source>Black passed.</source>
        <translation>Чорні спасували.</translation>
    </message>
    <message>
        <source>White passed.</source>
        <translation>Білі спасували.</translation>
    </message>
</context>
<context>
    <name>quorb::Narrator</name>
    <message>
        <source>Black has no legal move: press %1 to pass.</source>
        <translation>У чорних немає допустимого ходу: натисніть %1, щоб спасувати.</translation>
    </message>
    <message>
        <source>White has no legal move: press %1 to pass.</source>
        <translation>У білих немає допустимого ходу: натисніть %1, щоб спасувати.</translation>
    </message>
    <message>
        <source>Black to move.</source>
        <translation>Хід чорних.</translation>
    </message>
    <message>
        <source>White to move.</source>
        <translation>Хід білих.</translation>
    </message>
</context>
</TS>

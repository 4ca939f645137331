<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written from right to left, &quot;LTR&quot; otherwise.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>Quorb</name>
    <message>
        <source>quorb:</source>
        <extracomment>Caption of the computer&apos;s disc count, quorb being the computer; 40 pixels at most.</extracomment>
        <translation>‏quorb:</translation>
    </message>
    <message>
        <source>Computer&apos;s discs: %1</source>
        <translation>مهره‌های رایانه: %1</translation>
    </message>
    <message>
        <source>How many discs the computer has</source>
        <translation>تعداد مهره‌های رایانه</translation>
    </message>
    <message>
        <source>you:</source>
        <extracomment>Caption of the player&apos;s disc count; 32 pixels at most.</extracomment>
        <translation>شما:</translation>
    </message>
    <message>
        <source>Your discs: %1</source>
        <translation>مهره‌های شما: %1</translation>
    </message>
    <message>
        <source>How many discs you have</source>
        <translation>تعداد مهره‌های شما</translation>
    </message>
    <message>
        <source>Computer thinking</source>
        <translation>رایانه در حال فکر کردن</translation>
    </message>
    <message>
        <source>How far the computer&apos;s search has got</source>
        <translation>میزان پیشرفت جست‌وجوی رایانه</translation>
    </message>
    <message>
        <source>PASS</source>
        <extracomment>The pass button, 57 x 41 pixels.</extracomment>
        <translation>پاس</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>پاس</translation>
    </message>
    <message>
        <source>You have no legal move: let the computer move again</source>
        <translation>حرکت مجازی ندارید: رایانه دوباره حرکت کند</translation>
    </message>
    <message>
        <source>TakeBack</source>
        <translation>برگرداندن حرکت</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>برگرداندن حرکت</translation>
    </message>
    <message>
        <source>Take back one move</source>
        <translation>برگرداندن یک حرکت</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>جلو</translation>
    </message>
    <message>
        <source>Step forward one move</source>
        <translation>یک حرکت به جلو</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>راهنمایی</translation>
    </message>
    <message>
        <source>Mark the move the computer expects from you</source>
        <translation>علامت زدن حرکتی که رایانه از شما انتظار دارد</translation>
    </message>
    <message>
        <source>White m</source>
        <extracomment>Setup mode: the computer takes white and moves; 49 x 25 pixels.</extracomment>
        <translation>با سفید</translation>
    </message>
    <message>
        <source>Computer takes white</source>
        <translation>رایانه با سفید</translation>
    </message>
    <message>
        <source>Leave setup; the computer moves first with the light discs</source>
        <translation>خروج از چیدن؛ رایانه با مهره‌های سفید اول حرکت می‌کند</translation>
    </message>
    <message>
        <source>Black m</source>
        <extracomment>Setup mode: the computer takes black and moves; 49 x 25 pixels.</extracomment>
        <translation>با سیاه</translation>
    </message>
    <message>
        <source>Computer takes black</source>
        <translation>رایانه با سیاه</translation>
    </message>
    <message>
        <source>Leave setup; the computer moves first with the dark discs</source>
        <translation>خروج از چیدن؛ رایانه با مهره‌های سیاه اول حرکت می‌کند</translation>
    </message>
    <message>
        <source>First position</source>
        <translation>وضعیت آغازین</translation>
    </message>
    <message>
        <source>Go back to the first position of the game</source>
        <translation>بازگشت به وضعیت آغازین بازی</translation>
    </message>
    <message>
        <source>Last position</source>
        <translation>آخرین وضعیت</translation>
    </message>
    <message>
        <source>Go to the last position of the game</source>
        <translation>رفتن به آخرین وضعیت بازی</translation>
    </message>
    <message>
        <source>Light disc</source>
        <translation>مهرهٔ سفید</translation>
    </message>
    <message>
        <source>Setup: pressed cells get a light disc</source>
        <translation>چیدن: در خانه‌های انتخاب‌شده مهرهٔ سفید گذاشته می‌شود</translation>
    </message>
    <message>
        <source>Dark disc</source>
        <translation>مهرهٔ سیاه</translation>
    </message>
    <message>
        <source>Setup: pressed cells get a dark disc</source>
        <translation>چیدن: در خانه‌های انتخاب‌شده مهرهٔ سیاه گذاشته می‌شود</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>خانهٔ خالی</translation>
    </message>
    <message>
        <source>Setup: pressed cells are emptied</source>
        <translation>چیدن: خانه‌های انتخاب‌شده خالی می‌شوند</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>بازی جدید</translation>
    </message>
    <message>
        <source>Switch colors</source>
        <translation>جابه‌جایی رنگ‌ها</translation>
    </message>
    <message>
        <source>Show moves</source>
        <translation>نمایش حرکت‌ها</translation>
    </message>
    <message>
        <source>Invert discs</source>
        <translation>وارونه کردن مهره‌های آغازین</translation>
    </message>
    <message>
        <source>Setup Board</source>
        <extracomment>Mode in which the user places discs freely.</extracomment>
        <translation>چیدن صفحه</translation>
    </message>
    <message>
        <source>Fun1 </source>
        <extracomment>A level, as are the five that follow. The blank need not stay.</extracomment>
        <translation>تفریحی ۱</translation>
    </message>
    <message>
        <source>Fun2</source>
        <translation>تفریحی ۲</translation>
    </message>
    <message>
        <source>Amateur</source>
        <translation>آماتور</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>خبره</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>استاد</translation>
    </message>
    <message>
        <source>Grand Master   </source>
        <translation>استاد بزرگ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>درباره</translation>
    </message>
    <message>
        <source>The text is empty: there is no game in it.</source>
        <translation>متن خالی است: هیچ بازی‌ای در آن نیست.</translation>
    </message>
    <message>
        <source>The text is neither a transcript of moves (such as f5d6c3) nor a board text (64 cells of X, O or -, a space, and X or O for the side to move).</source>
        <translation>این متن نه فهرست حرکت‌هاست (مانند f5d6c3) و نه متن صفحه (64 خانه از X، O یا -، یک فاصله، و X یا O برای طرفی که نوبت اوست).</translation>
    </message>
    <message>
        <source>Move %1, &quot;%2&quot;, is not a cell: columns run from a to h and rows from 1 to 8.</source>
        <extracomment>%1 is the move&apos;s number, %2 what was written for it.</extracomment>
        <translation>حرکت %1، «%2»، خانه نیست: ستون‌ها از a تا h و ردیف‌ها از 1 تا 8 هستند.</translation>
    </message>
    <message>
        <source>Move %1, %2, is illegal for %3.</source>
        <extracomment>%1 is the move&apos;s number, %2 its cell, %3 &quot;dark (X)&quot; or &quot;light (O)&quot;.</extracomment>
        <translation>حرکت %1، %2، برای %3 مجاز نیست.</translation>
    </message>
    <message>
        <source>Move %1, %2, comes after the end of the game: neither side can move.</source>
        <translation>حرکت %1، %2، پس از پایان بازی آمده است: هیچ‌یک از دو طرف نمی‌تواند حرکت کند.</translation>
    </message>
    <message>
        <source>dark (X)</source>
        <extracomment>The side to move, in &quot;Move %1, %2, is illegal for %3.&quot;</extracomment>
        <translation>سیاه (X)</translation>
    </message>
    <message>
        <source>light (O)</source>
        <translation>سفید (O)</translation>
    </message>
    <message>
        <source>The board text does not say whose move it is: add a space and X or O.</source>
        <translation>متن صفحه نمی‌گوید نوبت کیست: یک فاصله و X یا O بیفزایید.</translation>
    </message>
    <message>
        <source>Cell %1 of the board text is &quot;%2&quot;: a cell is X, O or -.</source>
        <extracomment>%1 is a cell such as h8, %2 the character found there.</extracomment>
        <translation>خانهٔ %1 در متن صفحه «%2» است: هر خانه X، O یا - است.</translation>
    </message>
    <message>
        <source>The board text ends in &quot;%1&quot;: the side to move is X or O.</source>
        <translation>متن صفحه به «%1» ختم می‌شود: طرفی که نوبت اوست X یا O است.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <extracomment>%1 is a file&apos;s path or &quot;standard input&quot;, %2 the system&apos;s reason.</extracomment>
        <translation>نمی‌توان %1 را خواند: %2.</translation>
    </message>
    <message>
        <source>%1 is too long to hold a game.</source>
        <extracomment>%1 is a file&apos;s path, or &quot;standard input&quot;.</extracomment>
        <translation>‏%1 برای یک بازی بیش از حد طولانی است.</translation>
    </message>
    <message>
        <source>Nothing came from %1 within a second, so no game was read.</source>
        <extracomment>%1 is a file&apos;s path, or &quot;standard input&quot;.</extracomment>
        <translation>ظرف یک ثانیه چیزی از %1 نرسید، پس هیچ بازی‌ای خوانده نشد.</translation>
    </message>
    <message>
        <source>The text on the clipboard is too long for a game.</source>
        <translation>متن روی تخته‌گیره برای یک بازی بیش از حد طولانی است.</translation>
    </message>
    <message>
        <source>A transcript of moves is needed, not a board text.</source>
        <translation>فهرست حرکت‌ها لازم است، نه متن صفحه.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>نوشتن در %1 ممکن نیست</translation>
    </message>
    <message>
        <source>quorb wins </source>
        <extracomment>The result line; quorb is the computer. The blanks need not stay.</extracomment>
        <translation>‏quorb برد</translation>
    </message>
    <message>
        <source>you win    </source>
        <translation>شما بردید</translation>
    </message>
    <message>
        <source>it&apos;s a draw</source>
        <translation>مساوی</translation>
    </message>
    <message>
        <source>Copy the game</source>
        <translation>رونوشت از بازی</translation>
    </message>
    <message>
        <source>Paste a game</source>
        <translation>چسباندن بازی</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>بازی</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>سطح</translation>
    </message>
    <message>
        <source>your light disc</source>
        <translation>مهرهٔ سفید شما</translation>
    </message>
    <message>
        <source>your dark disc</source>
        <translation>مهرهٔ سیاه شما</translation>
    </message>
    <message>
        <source>the computer&apos;s light disc</source>
        <translation>مهرهٔ سفید رایانه</translation>
    </message>
    <message>
        <source>the computer&apos;s dark disc</source>
        <translation>مهرهٔ سیاه رایانه</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>خالی</translation>
    </message>
    <message>
        <source>legal move</source>
        <translation>حرکت مجاز</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>راهنمایی</translation>
    </message>
    <message>
        <source>The computer played %1.</source>
        <translation>رایانه در %1 مهره گذاشت.</translation>
    </message>
    <message>
        <source>The computer passed.</source>
        <translation>رایانه پاس داد.</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>صفحه</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>راهنمای گزینه‌های خط فرمان را نشان می‌دهد.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>اطلاعات نسخه را نشان می‌دهد.</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]</source>
        <extracomment>%1 is the program&apos;s name; &quot;[file]&quot; as in --help (a file may be named, translated as there); &quot;[options]&quot; as Qt&apos;s own --help says it.</extracomment>
        <translation>طرز استفاده: %1 [گزینه‌ها] [پرونده]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>برای اطلاعات بیشتر «%1 --help» را امتحان کنید.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>گزینهٔ ناشناخته «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>گزینه‌های ناشناخته: %1.</translation>
    </message>
    <message>
        <source>Othello (Reversi) against the computer, at six levels.</source>
        <translation>اتللو (ریورسی) در برابر رایانه، در شش سطح.</translation>
    </message>
    <message>
        <source>A game to open: a transcript or a board text.</source>
        <translation>بازی‌ای برای باز کردن: فهرست حرکت‌ها یا متن صفحه.</translation>
    </message>
    <message>
        <source>The computer played %1 and flipped %2.</source>
        <translation>رایانه در %1 مهره گذاشت و %2 را برگرداند.</translation>
    </message>
    <message>
        <source>You win %1 to %2.</source>
        <translation>شما %1 بر %2 بردید.</translation>
    </message>
    <message>
        <source>The computer wins %1 to %2.</source>
        <translation>رایانه %1 بر %2 برد.</translation>
    </message>
    <message>
        <source>A draw, %1 to %2.</source>
        <translation>مساوی، %1 بر %2.</translation>
    </message>
    <message>
        <source>You have no legal move: press %1 to pass.</source>
        <translation>حرکت مجازی ندارید: برای پاس دادن %1 را بزنید.</translation>
    </message>
    <message>
        <source>Your move.</source>
        <translation>نوبت شماست.</translation>
    </message>
    <message>
        <source>The computer&apos;s move.</source>
        <translation>نوبت رایانه است.</translation>
    </message>
    <message>
        <source>New game. You play dark.</source>
        <translation>بازی جدید. شما با سیاه بازی می‌کنید.</translation>
    </message>
    <message>
        <source>This is the first position.</source>
        <translation>این وضعیت آغازین است.</translation>
    </message>
    <message>
        <source>Back to move %1.</source>
        <translation>بازگشت به حرکت %1.</translation>
    </message>
    <message>
        <source>This is the last position.</source>
        <translation>این آخرین وضعیت است.</translation>
    </message>
    <message>
        <source>Forward to move %1.</source>
        <translation>رفتن به حرکت %1.</translation>
    </message>
    <message>
        <source>Hint: %1.</source>
        <translation>راهنمایی: %1.</translation>
    </message>
    <message>
        <source>by the Quorb team</source>
        <translation>از گروه Quorb</translation>
    </message>
    <message>
        <source>version %1         06.2002</source>
        <extracomment>The About box&apos;s version line, %1 the version; the blanks set the date apart.</extracomment>
        <translation>نسخهٔ %1         06.2002</translation>
    </message>
    <message>
        <source>okay</source>
        <translation>تأیید</translation>
    </message>
    <message numerus="yes">
        <source>A board text has 64 cells and then the side to move; this one has %n cells before the side.</source>
        <extracomment>%n is how many cells the text has before the side to move.</extracomment>
        <translation>
            <numerusform>متن صفحه 64 خانه دارد و سپس طرفی که نوبت اوست؛ این متن پیش از طرف %n خانه دارد.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A board text has 64 cells and then the side to move; this one has %n cells and no side.</source>
        <extracomment>%n is how many cells the text has; the side to move is missing.</extracomment>
        <translation>
            <numerusform>متن صفحه 64 خانه دارد و سپس طرفی که نوبت اوست؛ این متن %n خانه دارد و طرفی ندارد.</numerusform>
        </translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>Stands for a file&apos;s path in the messages when the game is read from a pipe (&quot;quorb -&quot;): &quot;Cannot read standard input: ...&quot;.</extracomment>
        <translation>ورودی استاندارد</translation>
    </message>
    <message numerus="yes">
        <source>One file at most, not %n: %1.</source>
        <extracomment>%n is how many files were named (two or more), %1 their names.</extracomment>
        <translation>
            <numerusform>حداکثر یک پرونده، نه %n: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The name of the file argument in --help&apos;s list of arguments.</extracomment>
        <translation>پرونده</translation>
    </message>
    <message>
        <source>[file]</source>
        <extracomment>The file argument in --help&apos;s usage line; the brackets say it may be left out.</extracomment>
        <translation>[پرونده]</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins two items of a list, such as the cells a move flipped (&quot;d3, e4&quot;), or a cell and what is on it (&quot;empty, legal move&quot;).</extracomment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Joins two sentences said one after the other (&quot;Back to move 3. Your move.&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Show last move</source>
        <translation>نمایش آخرین حرکت</translation>
    </message>
    <message>
        <source>Animate moves</source>
        <translation>پویانمایی حرکت‌ها</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>مختصات</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>نوار وضعیت</translation>
    </message>
    <message>
        <source>Move list</source>
        <translation>فهرست حرکت‌ها</translation>
    </message>
    <message>
        <source>Move %1 is a pass, but %2 has a legal move.</source>
        <extracomment>%1 is the move&apos;s number, %2 &quot;dark (X)&quot; or &quot;light (O)&quot;.</extracomment>
        <translation>حرکت %1 پاس است، اما %2 حرکت مجاز دارد.</translation>
    </message>
    <message>
        <source>The game record is not a game of Othello on 8 by 8 cells.</source>
        <translation>رکورد بازی، بازی اتللو روی صفحهٔ 8 در 8 خانه نیست.</translation>
    </message>
    <message>
        <source>The game record breaks off or is not well formed near character %1.</source>
        <extracomment>%1 is a position in the text, counted in characters from 1.</extracomment>
        <translation>رکورد بازی نزدیک نویسهٔ %1 قطع می‌شود یا درست شکل نگرفته است.</translation>
    </message>
    <message>
        <source>The game record&apos;s starting position names &quot;%1&quot; as a cell: cells run from a1 to h8.</source>
        <extracomment>%1 is what the record gives as a cell of its starting position.</extracomment>
        <translation>وضعیت آغازین رکورد بازی «%1» را خانه می‌نامد: خانه‌ها از a1 تا h8 هستند.</translation>
    </message>
    <message>
        <source>The game record&apos;s board (BO) is not 8, 64 cells of -, * or O, and the side to move, * or O.</source>
        <translation>صفحهٔ رکورد بازی (BO) به شکل 8، 64 خانه از -، * یا O، و طرفی که نوبت اوست، * یا O، نیست.</translation>
    </message>
    <message>
        <source>Copy the game as SGF</source>
        <translation>رونوشت از بازی با قالب SGF</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>The file name is empty.</source>
        <translation>نام پرونده خالی است.</translation>
    </message>
    <message>
        <source>quorb: no display could be opened. The game needs a graphical desktop: start it from one, or name a running display, as in DISPLAY=:0 quorb (X11) or WAYLAND_DISPLAY=wayland-0 quorb (Wayland).</source>
        <translation>quorb: هیچ نمایشگری باز نشد. بازی به یک میزکار گرافیکی نیاز دارد: آن را از درون یک میزکار اجرا کنید، یا نمایشگری در حال اجرا را نام ببرید، مانند DISPLAY=:0 quorb (X11) یا WAYLAND_DISPLAY=wayland-0 quorb (Wayland).</translation>
    </message>
    <message>
        <source>quorb: %1=%2 is no scale; the window takes the desktop&apos;s own scale.</source>
        <extracomment>%1 is the variable&apos;s name, %2 its value.</extracomment>
        <translation>quorb: %1=%2 مقیاس معتبری نیست؛ پنجره مقیاس خود میزکار را می‌گیرد.</translation>
    </message>
    <message>
        <source>quorb: at a scale of %1 the window needs %2 x %3 pixels, far more than the screen has. Start it at a smaller scale, such as QT_SCALE_FACTOR=1.5 for 150 %.</source>
        <extracomment>%1 is the scale, %2 x %3 the window&apos;s size in pixels at that scale.</extracomment>
        <translation>quorb: در مقیاس %1 پنجره به %2 x %3 پیکسل نیاز دارد، بسیار بیشتر از آنچه صفحه‌نمایش دارد. آن را با مقیاسی کوچک‌تر اجرا کنید، مانند QT_SCALE_FACTOR=1.5 برای 150%.</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>حرکت‌ها</translation>
    </message>
    <message>
        <source>The moves of the game; choose one to go to its position</source>
        <translation>حرکت‌های بازی؛ یکی را برای رفتن به وضعیت آن انتخاب کنید</translation>
    </message>
    <message>
        <source>you</source>
        <translation>شما</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>رایانه</translation>
    </message>
    <message>
        <source>Move %1: %2</source>
        <translation>حرکت %1: %2</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>پاس</translation>
    </message>
    <message>
        <source>current position</source>
        <translation>وضعیت کنونی</translation>
    </message>
    <message>
        <source>light</source>
        <translation>سفید</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>سیاه</translation>
    </message>
    <message>
        <source>Your move, %1.</source>
        <translation>نوبت شماست (%1).</translation>
    </message>
    <message>
        <source>The computer&apos;s move, %1.</source>
        <translation>نوبت رایانه است (%1).</translation>
    </message>
    <message>
        <source>You play %1, the computer %2.</source>
        <translation>شما با %1 بازی می‌کنید، رایانه با %2.</translation>
    </message>
    <message>
        <source>Black wins %1 to %2</source>
        <extracomment>The result line of a game without you or without the computer: the winner&apos;s discs, then the other side&apos;s.</extracomment>
        <translation>سیاه %1 بر %2 برد</translation>
    </message>
    <message>
        <source>White wins %1 to %2</source>
        <translation>سفید %1 بر %2 برد</translation>
    </message>
    <message>
        <source>Draw, %1 to %2</source>
        <extracomment>The result line of a drawn game without you or without the computer.</extracomment>
        <translation>مساوی، %1 بر %2</translation>
    </message>
    <message>
        <source>Against the computer</source>
        <translation>در برابر رایانه</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>دو بازیکن</translation>
    </message>
    <message>
        <source>Computer against computer...</source>
        <extracomment>Both sides played by the computer, as a demonstration.</extracomment>
        <translation>رایانه در برابر رایانه...</translation>
    </message>
    <message>
        <source>a light disc</source>
        <translation>یک مهرهٔ سفید</translation>
    </message>
    <message>
        <source>a dark disc</source>
        <translation>یک مهرهٔ سیاه</translation>
    </message>
    <message>
        <source>&amp;Black:</source>
        <translation>&amp;سیاه:</translation>
    </message>
    <message>
        <source>&amp;White:</source>
        <translation>س&amp;فید:</translation>
    </message>
    <message>
        <source>Two players at one board.</source>
        <translation>دو بازیکن پای یک صفحه.</translation>
    </message>
    <message>
        <source>The computer plays both sides: black at %1, white at %2.</source>
        <translation>رایانه هر دو طرف را بازی می‌کند: سیاه در سطح %1، سفید در سطح %2.</translation>
    </message>
    <message>
        <source>black</source>
        <translation>سیاه</translation>
    </message>
    <message>
        <source>white</source>
        <translation>سفید</translation>
    </message>
</context>
<context>
    <name>quorb</name>
    <message>
        <source>Black played %1.</source>
        <translation>سیاه در %1 مهره گذاشت.</translation>
    </message>
    <message>
        <source>White played %1.</source>
        <translation>سفید در %1 مهره گذاشت.</translation>
    </message>
    <message>
        <source>Black played %1 and flipped %2.</source>
        <translation>سیاه در %1 مهره گذاشت و %2 را برگرداند.</translation>
    </message>
    <message>
        <source>White played %1 and flipped %2.</source>
        <translation>سفید در %1 مهره گذاشت و %2 را برگرداند.</translation>
    </message>
    <message>
        <source>Black passed.</source>
        <translation>سیاه پاس داد.</translation>
    </message>
    <message>
        <source>White passed.</source>
        <translation>سفید پاس داد.</translation>
    </message>
</context>
<context>
    <name>quorb::Narrator</name>
    <message>
        <source>Black has no legal move: press %1 to pass.</source>
        <translation>سیاه حرکت مجازی ندارد: برای پاس دادن %1 را بزنید.</translation>
    </message>
    <message>
        <source>White has no legal move: press %1 to pass.</source>
        <translation>سفید حرکت مجازی ندارد: برای پاس دادن %1 را بزنید.</translation>
    </message>
    <message>
        <source>Black to move.</source>
        <translation>نوبت سیاه است.</translation>
    </message>
    <message>
        <source>White to move.</source>
        <translation>نوبت سفید است.</translation>
    </message>
</context>
</TS>

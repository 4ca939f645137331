<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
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
        <translation>أقراص الحاسوب: %1</translation>
    </message>
    <message>
        <source>How many discs the computer has</source>
        <translation>عدد أقراص الحاسوب</translation>
    </message>
    <message>
        <source>you:</source>
        <extracomment>Caption of the player&apos;s disc count; 32 pixels at most.</extracomment>
        <translation>أنت:</translation>
    </message>
    <message>
        <source>Your discs: %1</source>
        <translation>أقراصك: %1</translation>
    </message>
    <message>
        <source>How many discs you have</source>
        <translation>عدد أقراصك</translation>
    </message>
    <message>
        <source>Computer thinking</source>
        <translation>الحاسوب يفكّر</translation>
    </message>
    <message>
        <source>How far the computer&apos;s search has got</source>
        <translation>مدى تقدّم بحث الحاسوب</translation>
    </message>
    <message>
        <source>PASS</source>
        <extracomment>The pass button, 57 x 41 pixels.</extracomment>
        <translation>تمرير</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>تمرير</translation>
    </message>
    <message>
        <source>You have no legal move: let the computer move again</source>
        <translation>ليست لديك نقلة مسموحة: دع الحاسوب يلعب مرة أخرى</translation>
    </message>
    <message>
        <source>TakeBack</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Take back one move</source>
        <translation>التراجع نقلة واحدة</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>تقدّم</translation>
    </message>
    <message>
        <source>Step forward one move</source>
        <translation>التقدّم نقلة واحدة</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>تلميح</translation>
    </message>
    <message>
        <source>Mark the move the computer expects from you</source>
        <translation>تعليم النقلة التي يتوقعها الحاسوب منك</translation>
    </message>
    <message>
        <source>White m</source>
        <extracomment>Setup mode: the computer takes white and moves; 49 x 25 pixels.</extracomment>
        <translation>بالأبيض</translation>
    </message>
    <message>
        <source>Computer takes white</source>
        <translation>الحاسوب يأخذ الأبيض</translation>
    </message>
    <message>
        <source>Leave setup; the computer moves first with the light discs</source>
        <translation>إنهاء الترتيب؛ يبدأ الحاسوب اللعب بالأقراص البيضاء</translation>
    </message>
    <message>
        <source>Black m</source>
        <extracomment>Setup mode: the computer takes black and moves; 49 x 25 pixels.</extracomment>
        <translation>بالأسود</translation>
    </message>
    <message>
        <source>Computer takes black</source>
        <translation>الحاسوب يأخذ الأسود</translation>
    </message>
    <message>
        <source>Leave setup; the computer moves first with the dark discs</source>
        <translation>إنهاء الترتيب؛ يبدأ الحاسوب اللعب بالأقراص السوداء</translation>
    </message>
    <message>
        <source>First position</source>
        <translation>وضعية البداية</translation>
    </message>
    <message>
        <source>Go back to the first position of the game</source>
        <translation>العودة إلى وضعية بداية المباراة</translation>
    </message>
    <message>
        <source>Last position</source>
        <translation>الوضعية الأخيرة</translation>
    </message>
    <message>
        <source>Go to the last position of the game</source>
        <translation>الانتقال إلى الوضعية الأخيرة من المباراة</translation>
    </message>
    <message>
        <source>Light disc</source>
        <translation>قرص أبيض</translation>
    </message>
    <message>
        <source>Setup: pressed cells get a light disc</source>
        <translation>الترتيب: يوضع قرص أبيض في الخانات المختارة</translation>
    </message>
    <message>
        <source>Dark disc</source>
        <translation>قرص أسود</translation>
    </message>
    <message>
        <source>Setup: pressed cells get a dark disc</source>
        <translation>الترتيب: يوضع قرص أسود في الخانات المختارة</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>خانة فارغة</translation>
    </message>
    <message>
        <source>Setup: pressed cells are emptied</source>
        <translation>الترتيب: تُفرَّغ الخانات المختارة</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>لعبة جديدة</translation>
    </message>
    <message>
        <source>Switch colors</source>
        <translation>تبديل الألوان</translation>
    </message>
    <message>
        <source>Show moves</source>
        <translation>إظهار النقلات</translation>
    </message>
    <message>
        <source>Invert discs</source>
        <translation>عكس أقراص البداية</translation>
    </message>
    <message>
        <source>Setup Board</source>
        <extracomment>Mode in which the user places discs freely.</extracomment>
        <translation>ترتيب الرقعة</translation>
    </message>
    <message>
        <source>Fun1 </source>
        <extracomment>A level, as are the five that follow. The blank need not stay.</extracomment>
        <translation>تسلية 1</translation>
    </message>
    <message>
        <source>Fun2</source>
        <translation>تسلية 2</translation>
    </message>
    <message>
        <source>Amateur</source>
        <translation>هاوٍ</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>خبير</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>أستاذ</translation>
    </message>
    <message>
        <source>Grand Master   </source>
        <translation>أستاذ كبير</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>The text is empty: there is no game in it.</source>
        <translation>النص فارغ: لا مباراة فيه.</translation>
    </message>
    <message>
        <source>The text is neither a transcript of moves (such as f5d6c3) nor a board text (64 cells of X, O or -, a space, and X or O for the side to move).</source>
        <translation>النص ليس سجل نقلات (مثل f5d6c3) ولا نص رقعة (64 خانة من X أو O أو -، ثم مسافة، ثم X أو O للطرف الذي عليه الدور).</translation>
    </message>
    <message>
        <source>Move %1, &quot;%2&quot;, is not a cell: columns run from a to h and rows from 1 to 8.</source>
        <extracomment>%1 is the move&apos;s number, %2 what was written for it.</extracomment>
        <translation>النقلة %1، «%2»، ليست خانة: الأعمدة من a إلى h والصفوف من 1 إلى 8.</translation>
    </message>
    <message>
        <source>Move %1, %2, is illegal for %3.</source>
        <extracomment>%1 is the move&apos;s number, %2 its cell, %3 &quot;dark (X)&quot; or &quot;light (O)&quot;.</extracomment>
        <translation>النقلة %1، %2، غير مسموحة بالنسبة إلى %3.</translation>
    </message>
    <message>
        <source>Move %1, %2, comes after the end of the game: neither side can move.</source>
        <translation>النقلة %1، %2، تأتي بعد نهاية المباراة: لا يستطيع أيّ من الطرفين اللعب.</translation>
    </message>
    <message>
        <source>dark (X)</source>
        <extracomment>The side to move, in &quot;Move %1, %2, is illegal for %3.&quot;</extracomment>
        <translation>الأسود (X)</translation>
    </message>
    <message>
        <source>light (O)</source>
        <translation>الأبيض (O)</translation>
    </message>
    <message>
        <source>The board text does not say whose move it is: add a space and X or O.</source>
        <translation>لا يذكر نص الرقعة على مَن الدور: أضف مسافة ثم X أو O.</translation>
    </message>
    <message>
        <source>Cell %1 of the board text is &quot;%2&quot;: a cell is X, O or -.</source>
        <extracomment>%1 is a cell such as h8, %2 the character found there.</extracomment>
        <translation>الخانة %1 في نص الرقعة هي «%2»: الخانة إما X أو O أو -.</translation>
    </message>
    <message>
        <source>The board text ends in &quot;%1&quot;: the side to move is X or O.</source>
        <translation>ينتهي نص الرقعة بـ«%1»: الطرف الذي عليه الدور هو X أو O.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <extracomment>%1 is a file&apos;s path or &quot;standard input&quot;, %2 the system&apos;s reason.</extracomment>
        <translation>تعذّرت قراءة %1: %2.</translation>
    </message>
    <message>
        <source>%1 is too long to hold a game.</source>
        <extracomment>%1 is a file&apos;s path, or &quot;standard input&quot;.</extracomment>
        <translation>‏%1 أطول من أن يحوي مباراة.</translation>
    </message>
    <message>
        <source>Nothing came from %1 within a second, so no game was read.</source>
        <extracomment>%1 is a file&apos;s path, or &quot;standard input&quot;.</extracomment>
        <translation>لم يصل شيء من %1 خلال ثانية، لذا لم تُقرأ أي مباراة.</translation>
    </message>
    <message>
        <source>The text on the clipboard is too long for a game.</source>
        <translation>النص في الحافظة أطول من أن يكون مباراة.</translation>
    </message>
    <message>
        <source>A transcript of moves is needed, not a board text.</source>
        <translation>المطلوب سجل نقلات، لا نص رقعة.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>تعذّرت الكتابة إلى %1</translation>
    </message>
    <message>
        <source>quorb wins </source>
        <extracomment>The result line; quorb is the computer. The blanks need not stay.</extracomment>
        <translation>فاز quorb</translation>
    </message>
    <message>
        <source>you win    </source>
        <translation>فزتَ</translation>
    </message>
    <message>
        <source>it&apos;s a draw</source>
        <translation>تعادل</translation>
    </message>
    <message>
        <source>Copy the game</source>
        <translation>نسخ المباراة</translation>
    </message>
    <message>
        <source>Paste a game</source>
        <translation>لصق مباراة</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>اللعبة</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>المستوى</translation>
    </message>
    <message>
        <source>your light disc</source>
        <translation>قرصك الأبيض</translation>
    </message>
    <message>
        <source>your dark disc</source>
        <translation>قرصك الأسود</translation>
    </message>
    <message>
        <source>the computer&apos;s light disc</source>
        <translation>قرص الحاسوب الأبيض</translation>
    </message>
    <message>
        <source>the computer&apos;s dark disc</source>
        <translation>قرص الحاسوب الأسود</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>فارغة</translation>
    </message>
    <message>
        <source>legal move</source>
        <translation>نقلة مسموحة</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>تلميح</translation>
    </message>
    <message>
        <source>The computer played %1.</source>
        <translation>لعب الحاسوب %1.</translation>
    </message>
    <message>
        <source>The computer passed.</source>
        <translation>مرّر الحاسوب دوره.</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>الرقعة</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>يعرض المساعدة حول خيارات سطر الأوامر.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>يعرض معلومات الإصدار.</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]</source>
        <extracomment>%1 is the program&apos;s name; &quot;[file]&quot; as in --help (a file may be named, translated as there); &quot;[options]&quot; as Qt&apos;s own --help says it.</extracomment>
        <translation>الاستخدام: %1 [خيارات] [ملف]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>جرّب «%1 --help» لمزيد من المعلومات.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>خيار غير معروف «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>خيارات غير معروفة: %1.</translation>
    </message>
    <message>
        <source>Othello (Reversi) against the computer, at six levels.</source>
        <translation>أوثيللو (ريفرسي) ضد الحاسوب، بستة مستويات.</translation>
    </message>
    <message>
        <source>A game to open: a transcript or a board text.</source>
        <translation>مباراة لفتحها: سجل نقلات أو نص رقعة.</translation>
    </message>
    <message>
        <source>The computer played %1 and flipped %2.</source>
        <translation>لعب الحاسوب %1 وقلب %2.</translation>
    </message>
    <message>
        <source>You win %1 to %2.</source>
        <translation>فزتَ %1 مقابل %2.</translation>
    </message>
    <message>
        <source>The computer wins %1 to %2.</source>
        <translation>فاز الحاسوب %1 مقابل %2.</translation>
    </message>
    <message>
        <source>A draw, %1 to %2.</source>
        <translation>تعادل، %1 مقابل %2.</translation>
    </message>
    <message>
        <source>You have no legal move: press %1 to pass.</source>
        <translation>ليست لديك نقلة مسموحة: اضغط %1 لتمرير الدور.</translation>
    </message>
    <message>
        <source>Your move.</source>
        <translation>دورك.</translation>
    </message>
    <message>
        <source>The computer&apos;s move.</source>
        <translation>دور الحاسوب.</translation>
    </message>
    <message>
        <source>New game. You play dark.</source>
        <translation>لعبة جديدة. أنت تلعب بالأسود.</translation>
    </message>
    <message>
        <source>This is the first position.</source>
        <translation>هذه وضعية البداية.</translation>
    </message>
    <message>
        <source>Back to move %1.</source>
        <translation>عودة إلى النقلة %1.</translation>
    </message>
    <message>
        <source>This is the last position.</source>
        <translation>هذه الوضعية الأخيرة.</translation>
    </message>
    <message>
        <source>Forward to move %1.</source>
        <translation>تقدّم إلى النقلة %1.</translation>
    </message>
    <message>
        <source>Hint: %1.</source>
        <translation>تلميح: %1.</translation>
    </message>
    <message>
        <source>by the Quorb team</source>
        <translation>من فريق Quorb</translation>
    </message>
    <message>
        <source>version %1         06.2002</source>
        <extracomment>The About box&apos;s version line, %1 the version; the blanks set the date apart.</extracomment>
        <translation>الإصدار %1         06.2002</translation>
    </message>
    <message>
        <source>okay</source>
        <translation>حسنًا</translation>
    </message>
    <message numerus="yes">
        <source>A board text has 64 cells and then the side to move; this one has %n cells before the side.</source>
        <extracomment>%n is how many cells the text has before the side to move.</extracomment>
        <translation>
            <numerusform>يتكوّن نص الرقعة من 64 خانة يليها الطرف الذي عليه الدور؛ وفي هذا النص %n خانة قبل الطرف.</numerusform>
            <numerusform>يتكوّن نص الرقعة من 64 خانة يليها الطرف الذي عليه الدور؛ وفي هذا النص %n خانة قبل الطرف.</numerusform>
            <numerusform>يتكوّن نص الرقعة من 64 خانة يليها الطرف الذي عليه الدور؛ وفي هذا النص %n خانتان قبل الطرف.</numerusform>
            <numerusform>يتكوّن نص الرقعة من 64 خانة يليها الطرف الذي عليه الدور؛ وفي هذا النص %n خانات قبل الطرف.</numerusform>
            <numerusform>يتكوّن نص الرقعة من 64 خانة يليها الطرف الذي عليه الدور؛ وفي هذا النص %n خانة قبل الطرف.</numerusform>
            <numerusform>يتكوّن نص الرقعة من 64 خانة يليها الطرف الذي عليه الدور؛ وفي هذا النص %n خانة قبل الطرف.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A board text has 64 cells and then the side to move; this one has %n cells and no side.</source>
        <extracomment>%n is how many cells the text has; the side to move is missing.</extracomment>
        <translation>
            <numerusform>يتكوّن نص الرقعة من 64 خانة يليها الطرف الذي عليه الدور؛ وفي هذا النص %n خانة بلا طرف.</numerusform>
            <numerusform>يتكوّن نص الرقعة من 64 خانة يليها الطرف الذي عليه الدور؛ وفي هذا النص %n خانة بلا طرف.</numerusform>
            <numerusform>يتكوّن نص الرقعة من 64 خانة يليها الطرف الذي عليه الدور؛ وفي هذا النص %n خانتان بلا طرف.</numerusform>
            <numerusform>يتكوّن نص الرقعة من 64 خانة يليها الطرف الذي عليه الدور؛ وفي هذا النص %n خانات بلا طرف.</numerusform>
            <numerusform>يتكوّن نص الرقعة من 64 خانة يليها الطرف الذي عليه الدور؛ وفي هذا النص %n خانة بلا طرف.</numerusform>
            <numerusform>يتكوّن نص الرقعة من 64 خانة يليها الطرف الذي عليه الدور؛ وفي هذا النص %n خانة بلا طرف.</numerusform>
        </translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>Stands for a file&apos;s path in the messages when the game is read from a pipe (&quot;quorb -&quot;): &quot;Cannot read standard input: ...&quot;.</extracomment>
        <translation>الدخل القياسي</translation>
    </message>
    <message numerus="yes">
        <source>One file at most, not %n: %1.</source>
        <extracomment>%n is how many files were named (two or more), %1 their names.</extracomment>
        <translation>
            <numerusform>ملف واحد على الأكثر، لا %n: %1.</numerusform>
            <numerusform>ملف واحد على الأكثر، لا %n: %1.</numerusform>
            <numerusform>ملف واحد على الأكثر، لا %n: %1.</numerusform>
            <numerusform>ملف واحد على الأكثر، لا %n: %1.</numerusform>
            <numerusform>ملف واحد على الأكثر، لا %n: %1.</numerusform>
            <numerusform>ملف واحد على الأكثر، لا %n: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The name of the file argument in --help&apos;s list of arguments.</extracomment>
        <translation>ملف</translation>
    </message>
    <message>
        <source>[file]</source>
        <extracomment>The file argument in --help&apos;s usage line; the brackets say it may be left out.</extracomment>
        <translation>[ملف]</translation>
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
        <translation>إظهار آخر نقلة</translation>
    </message>
    <message>
        <source>Animate moves</source>
        <translation>تحريك النقلات</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>الإحداثيات</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>شريط الحالة</translation>
    </message>
    <message>
        <source>Move list</source>
        <translation>قائمة النقلات</translation>
    </message>
    <message>
        <source>Move %1 is a pass, but %2 has a legal move.</source>
        <extracomment>%1 is the move&apos;s number, %2 &quot;dark (X)&quot; or &quot;light (O)&quot;.</extracomment>
        <translation>النقلة %1 تمرير، لكن لدى %2 نقلة مسموحة.</translation>
    </message>
    <message>
        <source>The game record is not a game of Othello on 8 by 8 cells.</source>
        <translation>سجل المباراة ليس مباراة أوثيللو على رقعة من 8 في 8 خانات.</translation>
    </message>
    <message>
        <source>The game record breaks off or is not well formed near character %1.</source>
        <extracomment>%1 is a position in the text, counted in characters from 1.</extracomment>
        <translation>ينقطع سجل المباراة أو لا تصحّ صيغته قرب المحرف %1.</translation>
    </message>
    <message>
        <source>The game record&apos;s starting position names &quot;%1&quot; as a cell: cells run from a1 to h8.</source>
        <extracomment>%1 is what the record gives as a cell of its starting position.</extracomment>
        <translation>تذكر الوضعية الابتدائية في سجل المباراة «%1» على أنها خانة: الخانات من a1 إلى h8.</translation>
    </message>
    <message>
        <source>The game record&apos;s board (BO) is not 8, 64 cells of -, * or O, and the side to move, * or O.</source>
        <translation>رقعة سجل المباراة (BO) ليست 8، ثم 64 خانة من - أو * أو O، ثم الطرف الذي عليه الدور، * أو O.</translation>
    </message>
    <message>
        <source>Copy the game as SGF</source>
        <translation>نسخ المباراة بصيغة SGF</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>The file name is empty.</source>
        <translation>اسم الملف فارغ.</translation>
    </message>
    <message>
        <source>quorb: no display could be opened. The game needs a graphical desktop: start it from one, or name a running display, as in DISPLAY=:0 quorb (X11) or WAYLAND_DISPLAY=wayland-0 quorb (Wayland).</source>
        <translation>quorb: تعذّر فتح أي شاشة عرض. تحتاج اللعبة إلى سطح مكتب رسومي: شغّلها من داخله، أو سمِّ شاشة عرض تعمل، مثل DISPLAY=:0 quorb (X11) أو WAYLAND_DISPLAY=wayland-0 quorb (Wayland).</translation>
    </message>
    <message>
        <source>quorb: %1=%2 is no scale; the window takes the desktop&apos;s own scale.</source>
        <extracomment>%1 is the variable&apos;s name, %2 its value.</extracomment>
        <translation>quorb: %1=%2 ليس مقياسًا صالحًا؛ تأخذ النافذة مقياس سطح المكتب نفسه.</translation>
    </message>
    <message>
        <source>quorb: at a scale of %1 the window needs %2 x %3 pixels, far more than the screen has. Start it at a smaller scale, such as QT_SCALE_FACTOR=1.5 for 150 %.</source>
        <extracomment>%1 is the scale, %2 x %3 the window&apos;s size in pixels at that scale.</extracomment>
        <translation>quorb: عند المقياس %1 تحتاج النافذة إلى %2 x %3 بكسل، أي أكثر بكثير مما في الشاشة. شغّلها بمقياس أصغر، مثل QT_SCALE_FACTOR=1.5 لمقياس 150%.</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>النقلات</translation>
    </message>
    <message>
        <source>The moves of the game; choose one to go to its position</source>
        <translation>نقلات المباراة؛ اختر نقلة للانتقال إلى وضعيتها</translation>
    </message>
    <message>
        <source>you</source>
        <translation>أنت</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>الحاسوب</translation>
    </message>
    <message>
        <source>Move %1: %2</source>
        <translation>النقلة %1: %2</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>تمرير</translation>
    </message>
    <message>
        <source>current position</source>
        <translation>الوضعية الحالية</translation>
    </message>
    <message>
        <source>light</source>
        <translation>الأبيض</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>الأسود</translation>
    </message>
    <message>
        <source>Your move, %1.</source>
        <translation>دورك (%1).</translation>
    </message>
    <message>
        <source>The computer&apos;s move, %1.</source>
        <translation>دور الحاسوب (%1).</translation>
    </message>
    <message>
        <source>You play %1, the computer %2.</source>
        <translation>أنت تلعب ب%1، والحاسوب ب%2.</translation>
    </message>
    <message>
        <source>Black wins %1 to %2</source>
        <extracomment>The result line of a game without you or without the computer: the winner&apos;s discs, then the other side&apos;s.</extracomment>
        <translation>فاز الأسود %1 مقابل %2</translation>
    </message>
    <message>
        <source>White wins %1 to %2</source>
        <translation>فاز الأبيض %1 مقابل %2</translation>
    </message>
    <message>
        <source>Draw, %1 to %2</source>
        <extracomment>The result line of a drawn game without you or without the computer.</extracomment>
        <translation>تعادل، %1 مقابل %2</translation>
    </message>
    <message>
        <source>Against the computer</source>
        <translation>ضد الحاسوب</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>لاعبان</translation>
    </message>
    <message>
        <source>Computer against computer...</source>
        <extracomment>Both sides played by the computer, as a demonstration.</extracomment>
        <translation>الحاسوب ضد الحاسوب...</translation>
    </message>
    <message>
        <source>a light disc</source>
        <translation>قرص أبيض</translation>
    </message>
    <message>
        <source>a dark disc</source>
        <translation>قرص أسود</translation>
    </message>
    <message>
        <source>&amp;Black:</source>
        <translation>الأ&amp;سود:</translation>
    </message>
    <message>
        <source>&amp;White:</source>
        <translation>الأ&amp;بيض:</translation>
    </message>
    <message>
        <source>Two players at one board.</source>
        <translation>لاعبان أمام لوحة واحدة.</translation>
    </message>
    <message>
        <source>The computer plays both sides: black at %1, white at %2.</source>
        <translation>يلعب الحاسوب الجانبين: الأسود بمستوى %1، والأبيض بمستوى %2.</translation>
    </message>
    <message>
        <source>black</source>
        <translation>الأسود</translation>
    </message>
    <message>
        <source>white</source>
        <translation>الأبيض</translation>
    </message>
</context>
<context>
    <name>quorb</name>
    <message>
        <source>Black played %1.</source>
        <translation>لعب الأسود %1.</translation>
    </message>
    <message>
        <source>White played %1.</source>
        <translation>لعب الأبيض %1.</translation>
    </message>
    <message>
        <source>Black played %1 and flipped %2.</source>
        <translation>لعب الأسود %1 وقلب %2.</translation>
    </message>
    <message>
        <source>White played %1 and flipped %2.</source>
        <translation>لعب الأبيض %1 وقلب %2.</translation>
    </message>
    <message>
        <source>Black passed.</source>
        <translation>مرّر الأسود دوره.</translation>
    </message>
    <message>
        <source>White passed.</source>
        <translation>مرّر الأبيض دوره.</translation>
    </message>
</context>
<context>
    <name>quorb::Narrator</name>
    <message>
        <source>Black has no legal move: press %1 to pass.</source>
        <translation>ليست لدى الأسود نقلة مسموحة: اضغط %1 لتمرير الدور.</translation>
    </message>
    <message>
        <source>White has no legal move: press %1 to pass.</source>
        <translation>ليست لدى الأبيض نقلة مسموحة: اضغط %1 لتمرير الدور.</translation>
    </message>
    <message>
        <source>Black to move.</source>
        <translation>دور الأسود.</translation>
    </message>
    <message>
        <source>White to move.</source>
        <translation>دور الأبيض.</translation>
    </message>
</context>
</TS>

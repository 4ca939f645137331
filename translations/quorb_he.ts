<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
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
        <translation>אבני המחשב: %1</translation>
    </message>
    <message>
        <source>How many discs the computer has</source>
        <translation>כמה אבנים יש למחשב</translation>
    </message>
    <message>
        <source>you:</source>
        <extracomment>Caption of the player&apos;s disc count; 32 pixels at most.</extracomment>
        <translation>שלך:</translation>
    </message>
    <message>
        <source>Your discs: %1</source>
        <translation>האבנים שלך: %1</translation>
    </message>
    <message>
        <source>How many discs you have</source>
        <translation>כמה אבנים יש לך</translation>
    </message>
    <message>
        <source>Computer thinking</source>
        <translation>המחשב חושב</translation>
    </message>
    <message>
        <source>How far the computer&apos;s search has got</source>
        <translation>עד כמה התקדם החיפוש של המחשב</translation>
    </message>
    <message>
        <source>PASS</source>
        <extracomment>The pass button, 57 x 41 pixels.</extracomment>
        <translation>דילוג</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>דילוג</translation>
    </message>
    <message>
        <source>You have no legal move: let the computer move again</source>
        <translation>אין לך מהלך חוקי: המחשב ישחק שוב</translation>
    </message>
    <message>
        <source>TakeBack</source>
        <translation>ביטול מהלך</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>ביטול מהלך</translation>
    </message>
    <message>
        <source>Take back one move</source>
        <translation>ביטול מהלך אחד</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>קדימה</translation>
    </message>
    <message>
        <source>Step forward one move</source>
        <translation>התקדמות במהלך אחד</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>רמז</translation>
    </message>
    <message>
        <source>Mark the move the computer expects from you</source>
        <translation>סימון המהלך שהמחשב מצפה ממך לשחק</translation>
    </message>
    <message>
        <source>White m</source>
        <extracomment>Setup mode: the computer takes white and moves; 49 x 25 pixels.</extracomment>
        <translation>בלבן</translation>
    </message>
    <message>
        <source>Computer takes white</source>
        <translation>המחשב משחק בלבן</translation>
    </message>
    <message>
        <source>Leave setup; the computer moves first with the light discs</source>
        <translation>יציאה מהסידור; המחשב פותח באבנים הלבנות</translation>
    </message>
    <message>
        <source>Black m</source>
        <extracomment>Setup mode: the computer takes black and moves; 49 x 25 pixels.</extracomment>
        <translation>בשחור</translation>
    </message>
    <message>
        <source>Computer takes black</source>
        <translation>המחשב משחק בשחור</translation>
    </message>
    <message>
        <source>Leave setup; the computer moves first with the dark discs</source>
        <translation>יציאה מהסידור; המחשב פותח באבנים השחורות</translation>
    </message>
    <message>
        <source>First position</source>
        <translation>עמדת הפתיחה</translation>
    </message>
    <message>
        <source>Go back to the first position of the game</source>
        <translation>חזרה לעמדת הפתיחה של המשחק</translation>
    </message>
    <message>
        <source>Last position</source>
        <translation>העמדה האחרונה</translation>
    </message>
    <message>
        <source>Go to the last position of the game</source>
        <translation>מעבר לעמדה האחרונה של המשחק</translation>
    </message>
    <message>
        <source>Light disc</source>
        <translation>אבן לבנה</translation>
    </message>
    <message>
        <source>Setup: pressed cells get a light disc</source>
        <translation>סידור: המשבצות שנבחרו מקבלות אבן לבנה</translation>
    </message>
    <message>
        <source>Dark disc</source>
        <translation>אבן שחורה</translation>
    </message>
    <message>
        <source>Setup: pressed cells get a dark disc</source>
        <translation>סידור: המשבצות שנבחרו מקבלות אבן שחורה</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>משבצת ריקה</translation>
    </message>
    <message>
        <source>Setup: pressed cells are emptied</source>
        <translation>סידור: המשבצות שנבחרו מתרוקנות</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>משחק חדש</translation>
    </message>
    <message>
        <source>Switch colors</source>
        <translation>החלפת צבעים</translation>
    </message>
    <message>
        <source>Show moves</source>
        <translation>הצגת מהלכים</translation>
    </message>
    <message>
        <source>Invert discs</source>
        <translation>היפוך אבני הפתיחה</translation>
    </message>
    <message>
        <source>Setup Board</source>
        <extracomment>Mode in which the user places discs freely.</extracomment>
        <translation>סידור הלוח</translation>
    </message>
    <message>
        <source>Fun1 </source>
        <extracomment>A level, as are the five that follow. The blank need not stay.</extracomment>
        <translation>כיף 1</translation>
    </message>
    <message>
        <source>Fun2</source>
        <translation>כיף 2</translation>
    </message>
    <message>
        <source>Amateur</source>
        <translation>חובב</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>מומחה</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>אמן</translation>
    </message>
    <message>
        <source>Grand Master   </source>
        <translation>רב־אמן</translation>
    </message>
    <message>
        <source>About</source>
        <translation>על אודות</translation>
    </message>
    <message>
        <source>The text is empty: there is no game in it.</source>
        <translation>הטקסט ריק: אין בו משחק.</translation>
    </message>
    <message>
        <source>The text is neither a transcript of moves (such as f5d6c3) nor a board text (64 cells of X, O or -, a space, and X or O for the side to move).</source>
        <translation>הטקסט אינו רישום מהלכים (כמו f5d6c3) ואינו טקסט לוח (64 משבצות של X, O או -, רווח, ואז X או O לצד שתורו).</translation>
    </message>
    <message>
        <source>Move %1, &quot;%2&quot;, is not a cell: columns run from a to h and rows from 1 to 8.</source>
        <extracomment>%1 is the move&apos;s number, %2 what was written for it.</extracomment>
        <translation>מהלך %1, “%2”, אינו משבצת: העמודות הן מ־a עד h והשורות מ־1 עד 8.</translation>
    </message>
    <message>
        <source>Move %1, %2, is illegal for %3.</source>
        <extracomment>%1 is the move&apos;s number, %2 its cell, %3 &quot;dark (X)&quot; or &quot;light (O)&quot;.</extracomment>
        <translation>מהלך %1, %2, אינו חוקי עבור %3.</translation>
    </message>
    <message>
        <source>Move %1, %2, comes after the end of the game: neither side can move.</source>
        <translation>מהלך %1, %2, בא אחרי סוף המשחק: אף צד אינו יכול לשחק.</translation>
    </message>
    <message>
        <source>dark (X)</source>
        <extracomment>The side to move, in &quot;Move %1, %2, is illegal for %3.&quot;</extracomment>
        <translation>שחור (X)</translation>
    </message>
    <message>
        <source>light (O)</source>
        <translation>לבן (O)</translation>
    </message>
    <message>
        <source>The board text does not say whose move it is: add a space and X or O.</source>
        <translation>טקסט הלוח אינו מציין של מי התור: יש להוסיף רווח ו־X או O.</translation>
    </message>
    <message>
        <source>Cell %1 of the board text is &quot;%2&quot;: a cell is X, O or -.</source>
        <extracomment>%1 is a cell such as h8, %2 the character found there.</extracomment>
        <translation>המשבצת %1 בטקסט הלוח היא “%2”: משבצת היא X, O או -.</translation>
    </message>
    <message>
        <source>The board text ends in &quot;%1&quot;: the side to move is X or O.</source>
        <translation>טקסט הלוח מסתיים ב־“%1”: הצד שתורו הוא X או O.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <extracomment>%1 is a file&apos;s path or &quot;standard input&quot;, %2 the system&apos;s reason.</extracomment>
        <translation>לא ניתן לקרוא את %1: %2.</translation>
    </message>
    <message>
        <source>%1 is too long to hold a game.</source>
        <extracomment>%1 is a file&apos;s path, or &quot;standard input&quot;.</extracomment>
        <translation>‏%1 ארוך מכדי להכיל משחק.</translation>
    </message>
    <message>
        <source>Nothing came from %1 within a second, so no game was read.</source>
        <extracomment>%1 is a file&apos;s path, or &quot;standard input&quot;.</extracomment>
        <translation>במשך שנייה לא הגיע דבר מתוך %1, ולכן לא נקרא משחק.</translation>
    </message>
    <message>
        <source>The text on the clipboard is too long for a game.</source>
        <translation>הטקסט בלוח הגזירים ארוך מדי בשביל משחק.</translation>
    </message>
    <message>
        <source>A transcript of moves is needed, not a board text.</source>
        <translation>נדרש רישום מהלכים, לא טקסט לוח.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>לא ניתן לכתוב אל %1</translation>
    </message>
    <message>
        <source>quorb wins </source>
        <extracomment>The result line; quorb is the computer. The blanks need not stay.</extracomment>
        <translation>‏quorb ניצח</translation>
    </message>
    <message>
        <source>you win    </source>
        <translation>ניצחת</translation>
    </message>
    <message>
        <source>it&apos;s a draw</source>
        <translation>תיקו</translation>
    </message>
    <message>
        <source>Copy the game</source>
        <translation>העתקת המשחק</translation>
    </message>
    <message>
        <source>Paste a game</source>
        <translation>הדבקת משחק</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>משחק</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>רמה</translation>
    </message>
    <message>
        <source>your light disc</source>
        <translation>האבן הלבנה שלך</translation>
    </message>
    <message>
        <source>your dark disc</source>
        <translation>האבן השחורה שלך</translation>
    </message>
    <message>
        <source>the computer&apos;s light disc</source>
        <translation>האבן הלבנה של המחשב</translation>
    </message>
    <message>
        <source>the computer&apos;s dark disc</source>
        <translation>האבן השחורה של המחשב</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>ריקה</translation>
    </message>
    <message>
        <source>legal move</source>
        <translation>מהלך חוקי</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>רמז</translation>
    </message>
    <message>
        <source>The computer played %1.</source>
        <translation>המחשב שיחק %1.</translation>
    </message>
    <message>
        <source>The computer passed.</source>
        <translation>המחשב דילג על תורו.</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>לוח</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>הצגת עזרה על אפשרויות שורת הפקודה.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>הצגת פרטי הגרסה.</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]</source>
        <extracomment>%1 is the program&apos;s name; &quot;[file]&quot; as in --help (a file may be named, translated as there); &quot;[options]&quot; as Qt&apos;s own --help says it.</extracomment>
        <translation>שימוש: %1 [אפשרויות] [קובץ]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>ניתן להריץ “%1 --help” לקבלת מידע נוסף.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>אפשרות לא מוכרת “%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>אפשרויות לא מוכרות: %1.</translation>
    </message>
    <message>
        <source>Othello (Reversi) against the computer, at six levels.</source>
        <translation>אותלו (רברסי) נגד המחשב, בשש רמות.</translation>
    </message>
    <message>
        <source>A game to open: a transcript or a board text.</source>
        <translation>משחק לפתיחה: רישום מהלכים או טקסט לוח.</translation>
    </message>
    <message>
        <source>The computer played %1 and flipped %2.</source>
        <translation>המחשב שיחק %1 והפך את %2.</translation>
    </message>
    <message>
        <source>You win %1 to %2.</source>
        <translation>ניצחת %1 ל־%2.</translation>
    </message>
    <message>
        <source>The computer wins %1 to %2.</source>
        <translation>המחשב ניצח %1 ל־%2.</translation>
    </message>
    <message>
        <source>A draw, %1 to %2.</source>
        <translation>תיקו, %1 ל־%2.</translation>
    </message>
    <message>
        <source>You have no legal move: press %1 to pass.</source>
        <translation>אין לך מהלך חוקי: יש ללחוץ %1 כדי לדלג.</translation>
    </message>
    <message>
        <source>Your move.</source>
        <translation>תורך.</translation>
    </message>
    <message>
        <source>The computer&apos;s move.</source>
        <translation>תור המחשב.</translation>
    </message>
    <message>
        <source>New game. You play dark.</source>
        <translation>משחק חדש. האבנים השחורות שלך.</translation>
    </message>
    <message>
        <source>This is the first position.</source>
        <translation>זו עמדת הפתיחה.</translation>
    </message>
    <message>
        <source>Back to move %1.</source>
        <translation>חזרה למהלך %1.</translation>
    </message>
    <message>
        <source>This is the last position.</source>
        <translation>זו העמדה האחרונה.</translation>
    </message>
    <message>
        <source>Forward to move %1.</source>
        <translation>התקדמות למהלך %1.</translation>
    </message>
    <message>
        <source>Hint: %1.</source>
        <translation>רמז: %1.</translation>
    </message>
    <message>
        <source>by the Quorb team</source>
        <translation>מאת צוות Quorb</translation>
    </message>
    <message>
        <source>version %1         06.2002</source>
        <extracomment>The About box&apos;s version line, %1 the version; the blanks set the date apart.</extracomment>
        <translation>גרסה %1         06.2002</translation>
    </message>
    <message>
        <source>okay</source>
        <translation>אישור</translation>
    </message>
    <message numerus="yes">
        <source>A board text has 64 cells and then the side to move; this one has %n cells before the side.</source>
        <extracomment>%n is how many cells the text has before the side to move.</extracomment>
        <translation>
            <numerusform>טקסט לוח כולל 64 משבצות ואחריהן את הצד שתורו; בטקסט זה יש %n משבצת לפני הצד.</numerusform>
            <numerusform>טקסט לוח כולל 64 משבצות ואחריהן את הצד שתורו; בטקסט זה יש %n משבצות לפני הצד.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A board text has 64 cells and then the side to move; this one has %n cells and no side.</source>
        <extracomment>%n is how many cells the text has; the side to move is missing.</extracomment>
        <translation>
            <numerusform>טקסט לוח כולל 64 משבצות ואחריהן את הצד שתורו; בטקסט זה יש %n משבצת ואין צד.</numerusform>
            <numerusform>טקסט לוח כולל 64 משבצות ואחריהן את הצד שתורו; בטקסט זה יש %n משבצות ואין צד.</numerusform>
        </translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>Stands for a file&apos;s path in the messages when the game is read from a pipe (&quot;quorb -&quot;): &quot;Cannot read standard input: ...&quot;.</extracomment>
        <translation>הקלט התקני</translation>
    </message>
    <message numerus="yes">
        <source>One file at most, not %n: %1.</source>
        <extracomment>%n is how many files were named (two or more), %1 their names.</extracomment>
        <translation>
            <numerusform>קובץ אחד לכל היותר, לא %n: %1.</numerusform>
            <numerusform>קובץ אחד לכל היותר, לא %n: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The name of the file argument in --help&apos;s list of arguments.</extracomment>
        <translation>קובץ</translation>
    </message>
    <message>
        <source>[file]</source>
        <extracomment>The file argument in --help&apos;s usage line; the brackets say it may be left out.</extracomment>
        <translation>[קובץ]</translation>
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
        <translation>הצגת המהלך האחרון</translation>
    </message>
    <message>
        <source>Animate moves</source>
        <translation>הנפשת מהלכים</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>קואורדינטות</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>שורת מצב</translation>
    </message>
    <message>
        <source>Move list</source>
        <translation>רשימת מהלכים</translation>
    </message>
    <message>
        <source>Move %1 is a pass, but %2 has a legal move.</source>
        <extracomment>%1 is the move&apos;s number, %2 &quot;dark (X)&quot; or &quot;light (O)&quot;.</extracomment>
        <translation>מהלך %1 הוא דילוג, אף שיש מהלך חוקי עבור %2.</translation>
    </message>
    <message>
        <source>The game record is not a game of Othello on 8 by 8 cells.</source>
        <translation>רשומת המשחק אינה משחק אותלו על לוח של 8 על 8 משבצות.</translation>
    </message>
    <message>
        <source>The game record breaks off or is not well formed near character %1.</source>
        <extracomment>%1 is a position in the text, counted in characters from 1.</extracomment>
        <translation>רשומת המשחק נקטעת או אינה בנויה כראוי סמוך לתו %1.</translation>
    </message>
    <message>
        <source>The game record&apos;s starting position names &quot;%1&quot; as a cell: cells run from a1 to h8.</source>
        <extracomment>%1 is what the record gives as a cell of its starting position.</extracomment>
        <translation>עמדת הפתיחה ברשומת המשחק מציינת את “%1” כמשבצת: המשבצות הן מ־a1 עד h8.</translation>
    </message>
    <message>
        <source>The game record&apos;s board (BO) is not 8, 64 cells of -, * or O, and the side to move, * or O.</source>
        <translation>הלוח ברשומת המשחק (BO) אינו 8, 64 משבצות של -, * או O, ואז הצד שתורו, * או O.</translation>
    </message>
    <message>
        <source>Copy the game as SGF</source>
        <translation>העתקת המשחק כ־SGF</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>יציאה</translation>
    </message>
    <message>
        <source>The file name is empty.</source>
        <translation>שם הקובץ ריק.</translation>
    </message>
    <message>
        <source>quorb: no display could be opened. The game needs a graphical desktop: start it from one, or name a running display, as in DISPLAY=:0 quorb (X11) or WAYLAND_DISPLAY=wayland-0 quorb (Wayland).</source>
        <translation>quorb: לא ניתן לפתוח תצוגה. המשחק זקוק לשולחן עבודה גרפי: יש להפעיל אותו מתוך שולחן עבודה, או לציין תצוגה פעילה, כמו DISPLAY=:0 quorb (X11) או WAYLAND_DISPLAY=wayland-0 quorb (Wayland).</translation>
    </message>
    <message>
        <source>quorb: %1=%2 is no scale; the window takes the desktop&apos;s own scale.</source>
        <extracomment>%1 is the variable&apos;s name, %2 its value.</extracomment>
        <translation>quorb: %1=%2 אינו קנה מידה תקין; החלון מקבל את קנה המידה של שולחן העבודה עצמו.</translation>
    </message>
    <message>
        <source>quorb: at a scale of %1 the window needs %2 x %3 pixels, far more than the screen has. Start it at a smaller scale, such as QT_SCALE_FACTOR=1.5 for 150 %.</source>
        <extracomment>%1 is the scale, %2 x %3 the window&apos;s size in pixels at that scale.</extracomment>
        <translation>quorb: בקנה מידה %1 החלון צריך %2 x %3 פיקסלים, הרבה יותר ממה שיש במסך. יש להפעיל אותו בקנה מידה קטן יותר, כמו QT_SCALE_FACTOR=1.5 עבור 150%.</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>מהלכים</translation>
    </message>
    <message>
        <source>The moves of the game; choose one to go to its position</source>
        <translation>מהלכי המשחק; יש לבחור מהלך כדי לעבור לעמדה שלו</translation>
    </message>
    <message>
        <source>you</source>
        <translation>שלך</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>של המחשב</translation>
    </message>
    <message>
        <source>Move %1: %2</source>
        <translation>מהלך %1: %2</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>דילוג</translation>
    </message>
    <message>
        <source>current position</source>
        <translation>העמדה הנוכחית</translation>
    </message>
    <message>
        <source>light</source>
        <translation>לבן</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>שחור</translation>
    </message>
    <message>
        <source>Your move, %1.</source>
        <translation>תורך (%1).</translation>
    </message>
    <message>
        <source>The computer&apos;s move, %1.</source>
        <translation>תור המחשב (%1).</translation>
    </message>
    <message>
        <source>You play %1, the computer %2.</source>
        <translation>הצבע שלך: %1, של המחשב: %2.</translation>
    </message>
    <message>
        <source>Black wins %1 to %2</source>
        <extracomment>The result line of a game without you or without the computer: the winner&apos;s discs, then the other side&apos;s.</extracomment>
        <translation>השחור מנצח %1 ל־%2</translation>
    </message>
    <message>
        <source>White wins %1 to %2</source>
        <translation>הלבן מנצח %1 ל־%2</translation>
    </message>
    <message>
        <source>Draw, %1 to %2</source>
        <extracomment>The result line of a drawn game without you or without the computer.</extracomment>
        <translation>תיקו, %1 ל־%2</translation>
    </message>
    <message>
        <source>Against the computer</source>
        <translation>נגד המחשב</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>שני שחקנים</translation>
    </message>
    <message>
        <source>Computer against computer...</source>
        <extracomment>Both sides played by the computer, as a demonstration.</extracomment>
        <translation>מחשב נגד מחשב...</translation>
    </message>
    <message>
        <source>a light disc</source>
        <translation>אבן לבנה</translation>
    </message>
    <message>
        <source>a dark disc</source>
        <translation>אבן שחורה</translation>
    </message>
    <message>
        <source>&amp;Black:</source>
        <translation>&amp;שחור:</translation>
    </message>
    <message>
        <source>&amp;White:</source>
        <translation>&amp;לבן:</translation>
    </message>
    <message>
        <source>Two players at one board.</source>
        <translation>שני שחקנים ליד לוח אחד.</translation>
    </message>
    <message>
        <source>The computer plays both sides: black at %1, white at %2.</source>
        <translation>המחשב משחק בשני הצדדים: השחור ברמה %1, הלבן ברמה %2.</translation>
    </message>
    <message>
        <source>black</source>
        <translation>שחור</translation>
    </message>
    <message>
        <source>white</source>
        <translation>לבן</translation>
    </message>
</context>
<context>
    <name>quorb</name>
    <message>
        <source>Black played %1.</source>
        <translation>השחור שיחק %1.</translation>
    </message>
    <message>
        <source>White played %1.</source>
        <translation>הלבן שיחק %1.</translation>
    </message>
    <message>
        <source>Black played %1 and flipped %2.</source>
        <translation>השחור שיחק %1 והפך את %2.</translation>
    </message>
    <message>
        <source>White played %1 and flipped %2.</source>
        <translation>הלבן שיחק %1 והפך את %2.</translation>
    </message>
    <message>
        <source>Black passed.</source>
        <translation>השחור דילג על תורו.</translation>
    </message>
    <message>
        <source>White passed.</source>
        <translation>הלבן דילג על תורו.</translation>
    </message>
</context>
<context>
    <name>quorb::Narrator</name>
    <message>
        <source>Black has no legal move: press %1 to pass.</source>
        <translation>אין לשחור מהלך חוקי: יש ללחוץ %1 כדי לדלג.</translation>
    </message>
    <message>
        <source>White has no legal move: press %1 to pass.</source>
        <translation>אין ללבן מהלך חוקי: יש ללחוץ %1 כדי לדלג.</translation>
    </message>
    <message>
        <source>Black to move.</source>
        <translation>תור השחור.</translation>
    </message>
    <message>
        <source>White to move.</source>
        <translation>תור הלבן.</translation>
    </message>
</context>
</TS>

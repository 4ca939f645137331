<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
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
        <translation>कंप्यूटर की गोटियाँ: %1</translation>
    </message>
    <message>
        <source>How many discs the computer has</source>
        <translation>कंप्यूटर के पास कितनी गोटियाँ हैं</translation>
    </message>
    <message>
        <source>you:</source>
        <extracomment>Caption of the player&apos;s disc count; 32 pixels at most.</extracomment>
        <translation>आप:</translation>
    </message>
    <message>
        <source>Your discs: %1</source>
        <translation>आपकी गोटियाँ: %1</translation>
    </message>
    <message>
        <source>How many discs you have</source>
        <translation>आपके पास कितनी गोटियाँ हैं</translation>
    </message>
    <message>
        <source>Computer thinking</source>
        <translation>कंप्यूटर सोच रहा है</translation>
    </message>
    <message>
        <source>How far the computer&apos;s search has got</source>
        <translation>कंप्यूटर की खोज कहाँ तक पहुँची है</translation>
    </message>
    <message>
        <source>PASS</source>
        <extracomment>The pass button, 57 x 41 pixels.</extracomment>
        <translation>पास</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>पास</translation>
    </message>
    <message>
        <source>You have no legal move: let the computer move again</source>
        <translation>आपके पास कोई वैध चाल नहीं है: कंप्यूटर को फिर से चाल चलने दें</translation>
    </message>
    <message>
        <source>TakeBack</source>
        <translation>पूर्ववत करें</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>पूर्ववत करें</translation>
    </message>
    <message>
        <source>Take back one move</source>
        <translation>एक चाल वापस लें</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>आगे बढ़ें</translation>
    </message>
    <message>
        <source>Step forward one move</source>
        <translation>एक चाल आगे बढ़ें</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>संकेत</translation>
    </message>
    <message>
        <source>Mark the move the computer expects from you</source>
        <translation>वह चाल दिखाएँ जिसकी कंप्यूटर आपसे अपेक्षा करता है</translation>
    </message>
    <message>
        <source>White m</source>
        <extracomment>Setup mode: the computer takes white and moves; 49 x 25 pixels.</extracomment>
        <translation>सफ़ेद से</translation>
    </message>
    <message>
        <source>Computer takes white</source>
        <translation>कंप्यूटर सफ़ेद लेता है</translation>
    </message>
    <message>
        <source>Leave setup; the computer moves first with the light discs</source>
        <translation>जमावट से बाहर निकलें; कंप्यूटर सफ़ेद गोटियों से पहली चाल चलेगा</translation>
    </message>
    <message>
        <source>Black m</source>
        <extracomment>Setup mode: the computer takes black and moves; 49 x 25 pixels.</extracomment>
        <translation>काले से</translation>
    </message>
    <message>
        <source>Computer takes black</source>
        <translation>कंप्यूटर काला लेता है</translation>
    </message>
    <message>
        <source>Leave setup; the computer moves first with the dark discs</source>
        <translation>जमावट से बाहर निकलें; कंप्यूटर काली गोटियों से पहली चाल चलेगा</translation>
    </message>
    <message>
        <source>First position</source>
        <translation>आरंभिक स्थिति</translation>
    </message>
    <message>
        <source>Go back to the first position of the game</source>
        <translation>खेल की आरंभिक स्थिति पर वापस जाएँ</translation>
    </message>
    <message>
        <source>Last position</source>
        <translation>अंतिम स्थिति</translation>
    </message>
    <message>
        <source>Go to the last position of the game</source>
        <translation>खेल की अंतिम स्थिति पर जाएँ</translation>
    </message>
    <message>
        <source>Light disc</source>
        <translation>सफ़ेद गोटी</translation>
    </message>
    <message>
        <source>Setup: pressed cells get a light disc</source>
        <translation>जमावट: चुने गए खानों में सफ़ेद गोटी रखी जाती है</translation>
    </message>
    <message>
        <source>Dark disc</source>
        <translation>काली गोटी</translation>
    </message>
    <message>
        <source>Setup: pressed cells get a dark disc</source>
        <translation>जमावट: चुने गए खानों में काली गोटी रखी जाती है</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>खाली खाना</translation>
    </message>
    <message>
        <source>Setup: pressed cells are emptied</source>
        <translation>जमावट: चुने गए खाने खाली किए जाते हैं</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>नया खेल</translation>
    </message>
    <message>
        <source>Switch colors</source>
        <translation>रंग बदलें</translation>
    </message>
    <message>
        <source>Show moves</source>
        <translation>चालें दिखाएँ</translation>
    </message>
    <message>
        <source>Invert discs</source>
        <translation>आरंभिक गोटियाँ उलटें</translation>
    </message>
    <message>
        <source>Setup Board</source>
        <extracomment>Mode in which the user places discs freely.</extracomment>
        <translation>बोर्ड जमाएँ</translation>
    </message>
    <message>
        <source>Fun1 </source>
        <extracomment>A level, as are the five that follow. The blank need not stay.</extracomment>
        <translation>मनोरंजन 1</translation>
    </message>
    <message>
        <source>Fun2</source>
        <translation>मनोरंजन 2</translation>
    </message>
    <message>
        <source>Amateur</source>
        <translation>शौकिया</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>विशेषज्ञ</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>मास्टर</translation>
    </message>
    <message>
        <source>Grand Master   </source>
        <translation>ग्रैंडमास्टर</translation>
    </message>
    <message>
        <source>About</source>
        <translation>परिचय</translation>
    </message>
    <message>
        <source>The text is empty: there is no game in it.</source>
        <translation>पाठ खाली है: इसमें कोई खेल नहीं है।</translation>
    </message>
    <message>
        <source>The text is neither a transcript of moves (such as f5d6c3) nor a board text (64 cells of X, O or -, a space, and X or O for the side to move).</source>
        <translation>यह पाठ न तो चालों का अभिलेख है (जैसे f5d6c3) और न ही बोर्ड पाठ (X, O या - के 64 खाने, एक रिक्त स्थान, और चाल वाले पक्ष के लिए X या O)।</translation>
    </message>
    <message>
        <source>Move %1, &quot;%2&quot;, is not a cell: columns run from a to h and rows from 1 to 8.</source>
        <extracomment>%1 is the move&apos;s number, %2 what was written for it.</extracomment>
        <translation>चाल %1, “%2”, कोई खाना नहीं है: स्तंभ a से h तक और पंक्तियाँ 1 से 8 तक होती हैं।</translation>
    </message>
    <message>
        <source>Move %1, %2, is illegal for %3.</source>
        <extracomment>%1 is the move&apos;s number, %2 its cell, %3 &quot;dark (X)&quot; or &quot;light (O)&quot;.</extracomment>
        <translation>चाल %1, %2, %3 के लिए अवैध है।</translation>
    </message>
    <message>
        <source>Move %1, %2, comes after the end of the game: neither side can move.</source>
        <translation>चाल %1, %2, खेल समाप्त होने के बाद आती है: कोई भी पक्ष चाल नहीं चल सकता।</translation>
    </message>
    <message>
        <source>dark (X)</source>
        <extracomment>The side to move, in &quot;Move %1, %2, is illegal for %3.&quot;</extracomment>
        <translation>काला (X)</translation>
    </message>
    <message>
        <source>light (O)</source>
        <translation>सफ़ेद (O)</translation>
    </message>
    <message>
        <source>The board text does not say whose move it is: add a space and X or O.</source>
        <translation>बोर्ड पाठ यह नहीं बताता कि चाल किसकी है: एक रिक्त स्थान और X या O जोड़ें।</translation>
    </message>
    <message>
        <source>Cell %1 of the board text is &quot;%2&quot;: a cell is X, O or -.</source>
        <extracomment>%1 is a cell such as h8, %2 the character found there.</extracomment>
        <translation>बोर्ड पाठ का खाना %1 “%2” है: खाना X, O या - होता है।</translation>
    </message>
    <message>
        <source>The board text ends in &quot;%1&quot;: the side to move is X or O.</source>
        <translation>बोर्ड पाठ “%1” पर समाप्त होता है: चाल वाला पक्ष X या O होता है।</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <extracomment>%1 is a file&apos;s path or &quot;standard input&quot;, %2 the system&apos;s reason.</extracomment>
        <translation>%1 को पढ़ा नहीं जा सका: %2।</translation>
    </message>
    <message>
        <source>%1 is too long to hold a game.</source>
        <extracomment>%1 is a file&apos;s path, or &quot;standard input&quot;.</extracomment>
        <translation>%1 किसी खेल के लिए बहुत लंबा है।</translation>
    </message>
    <message>
        <source>Nothing came from %1 within a second, so no game was read.</source>
        <extracomment>%1 is a file&apos;s path, or &quot;standard input&quot;.</extracomment>
        <translation>एक सेकंड के भीतर %1 से कुछ नहीं आया, इसलिए कोई खेल नहीं पढ़ा गया।</translation>
    </message>
    <message>
        <source>The text on the clipboard is too long for a game.</source>
        <translation>क्लिपबोर्ड पर पाठ किसी खेल के लिए बहुत लंबा है।</translation>
    </message>
    <message>
        <source>A transcript of moves is needed, not a board text.</source>
        <translation>चालों का अभिलेख चाहिए, बोर्ड पाठ नहीं।</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 में लिखा नहीं जा सका</translation>
    </message>
    <message>
        <source>quorb wins </source>
        <extracomment>The result line; quorb is the computer. The blanks need not stay.</extracomment>
        <translation>quorb जीता</translation>
    </message>
    <message>
        <source>you win    </source>
        <translation>आप जीते</translation>
    </message>
    <message>
        <source>it&apos;s a draw</source>
        <translation>बराबरी</translation>
    </message>
    <message>
        <source>Copy the game</source>
        <translation>खेल कॉपी करें</translation>
    </message>
    <message>
        <source>Paste a game</source>
        <translation>खेल चिपकाएँ</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>खेल</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>स्तर</translation>
    </message>
    <message>
        <source>your light disc</source>
        <translation>आपकी सफ़ेद गोटी</translation>
    </message>
    <message>
        <source>your dark disc</source>
        <translation>आपकी काली गोटी</translation>
    </message>
    <message>
        <source>the computer&apos;s light disc</source>
        <translation>कंप्यूटर की सफ़ेद गोटी</translation>
    </message>
    <message>
        <source>the computer&apos;s dark disc</source>
        <translation>कंप्यूटर की काली गोटी</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>खाली</translation>
    </message>
    <message>
        <source>legal move</source>
        <translation>वैध चाल</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>संकेत</translation>
    </message>
    <message>
        <source>The computer played %1.</source>
        <translation>कंप्यूटर ने %1 पर चाल चली।</translation>
    </message>
    <message>
        <source>The computer passed.</source>
        <translation>कंप्यूटर ने पास किया।</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>बोर्ड</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>कमांड लाइन विकल्पों की सहायता दिखाता है।</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>संस्करण की जानकारी दिखाता है।</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]</source>
        <extracomment>%1 is the program&apos;s name; &quot;[file]&quot; as in --help (a file may be named, translated as there); &quot;[options]&quot; as Qt&apos;s own --help says it.</extracomment>
        <translation>उपयोग: %1 [विकल्प] [फ़ाइल]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>अधिक जानकारी के लिए “%1 --help” आज़माएँ।</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>अज्ञात विकल्प “%1”।</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>अज्ञात विकल्प: %1।</translation>
    </message>
    <message>
        <source>Othello (Reversi) against the computer, at six levels.</source>
        <translation>कंप्यूटर के विरुद्ध ओथेलो (रिवर्सी), छह स्तरों पर।</translation>
    </message>
    <message>
        <source>A game to open: a transcript or a board text.</source>
        <translation>खोलने के लिए खेल: चालों का अभिलेख या बोर्ड पाठ।</translation>
    </message>
    <message>
        <source>The computer played %1 and flipped %2.</source>
        <translation>कंप्यूटर ने %1 पर चाल चली और %2 को पलट दिया।</translation>
    </message>
    <message>
        <source>You win %1 to %2.</source>
        <translation>आप %1 बनाम %2 से जीते।</translation>
    </message>
    <message>
        <source>The computer wins %1 to %2.</source>
        <translation>कंप्यूटर %1 बनाम %2 से जीता।</translation>
    </message>
    <message>
        <source>A draw, %1 to %2.</source>
        <translation>बराबरी, %1 बनाम %2।</translation>
    </message>
    <message>
        <source>You have no legal move: press %1 to pass.</source>
        <translation>आपके पास कोई वैध चाल नहीं है: पास करने के लिए %1 दबाएँ।</translation>
    </message>
    <message>
        <source>Your move.</source>
        <translation>आपकी चाल।</translation>
    </message>
    <message>
        <source>The computer&apos;s move.</source>
        <translation>कंप्यूटर की चाल।</translation>
    </message>
    <message>
        <source>New game. You play dark.</source>
        <translation>नया खेल। आप काली गोटियों से खेल रहे हैं।</translation>
    </message>
    <message>
        <source>This is the first position.</source>
        <translation>यह आरंभिक स्थिति है।</translation>
    </message>
    <message>
        <source>Back to move %1.</source>
        <translation>चाल %1 पर वापस।</translation>
    </message>
    <message>
        <source>This is the last position.</source>
        <translation>यह अंतिम स्थिति है।</translation>
    </message>
    <message>
        <source>Forward to move %1.</source>
        <translation>चाल %1 पर आगे।</translation>
    </message>
    <message>
        <source>Hint: %1.</source>
        <translation>संकेत: %1।</translation>
    </message>
    <message>
        <source>by the Quorb team</source>
        <translation>Quorb टीम द्वारा</translation>
    </message>
    <message>
        <source>version %1         06.2002</source>
        <extracomment>The About box&apos;s version line, %1 the version; the blanks set the date apart.</extracomment>
        <translation>संस्करण %1         06.2002</translation>
    </message>
    <message>
        <source>okay</source>
        <translation>ठीक है</translation>
    </message>
    <message numerus="yes">
        <source>A board text has 64 cells and then the side to move; this one has %n cells before the side.</source>
        <extracomment>%n is how many cells the text has before the side to move.</extracomment>
        <translation>
            <numerusform>बोर्ड पाठ में 64 खाने और फिर चाल वाला पक्ष होता है; इसमें पक्ष से पहले %n खाना है।</numerusform>
            <numerusform>बोर्ड पाठ में 64 खाने और फिर चाल वाला पक्ष होता है; इसमें पक्ष से पहले %n खाने हैं।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A board text has 64 cells and then the side to move; this one has %n cells and no side.</source>
        <extracomment>%n is how many cells the text has; the side to move is missing.</extracomment>
        <translation>
            <numerusform>बोर्ड पाठ में 64 खाने और फिर चाल वाला पक्ष होता है; इसमें %n खाना है और कोई पक्ष नहीं है।</numerusform>
            <numerusform>बोर्ड पाठ में 64 खाने और फिर चाल वाला पक्ष होता है; इसमें %n खाने हैं और कोई पक्ष नहीं है।</numerusform>
        </translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>Stands for a file&apos;s path in the messages when the game is read from a pipe (&quot;quorb -&quot;): &quot;Cannot read standard input: ...&quot;.</extracomment>
        <translation>मानक इनपुट</translation>
    </message>
    <message numerus="yes">
        <source>One file at most, not %n: %1.</source>
        <extracomment>%n is how many files were named (two or more), %1 their names.</extracomment>
        <translation>
            <numerusform>अधिकतम एक फ़ाइल, %n नहीं: %1।</numerusform>
            <numerusform>अधिकतम एक फ़ाइल, %n नहीं: %1।</numerusform>
        </translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The name of the file argument in --help&apos;s list of arguments.</extracomment>
        <translation>फ़ाइल</translation>
    </message>
    <message>
        <source>[file]</source>
        <extracomment>The file argument in --help&apos;s usage line; the brackets say it may be left out.</extracomment>
        <translation>[फ़ाइल]</translation>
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
        <translation>अंतिम चाल दिखाएँ</translation>
    </message>
    <message>
        <source>Animate moves</source>
        <translation>चालें एनिमेट करें</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>निर्देशांक</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>स्थिति पंक्ति</translation>
    </message>
    <message>
        <source>Move list</source>
        <translation>चाल सूची</translation>
    </message>
    <message>
        <source>Move %1 is a pass, but %2 has a legal move.</source>
        <extracomment>%1 is the move&apos;s number, %2 &quot;dark (X)&quot; or &quot;light (O)&quot;.</extracomment>
        <translation>चाल %1 पास है, लेकिन %2 के पास वैध चाल है।</translation>
    </message>
    <message>
        <source>The game record is not a game of Othello on 8 by 8 cells.</source>
        <translation>खेल का रिकॉर्ड 8 गुणा 8 खानों पर ओथेलो का खेल नहीं है।</translation>
    </message>
    <message>
        <source>The game record breaks off or is not well formed near character %1.</source>
        <extracomment>%1 is a position in the text, counted in characters from 1.</extracomment>
        <translation>खेल का रिकॉर्ड अक्षर %1 के पास टूट जाता है या सही रूप में नहीं है।</translation>
    </message>
    <message>
        <source>The game record&apos;s starting position names &quot;%1&quot; as a cell: cells run from a1 to h8.</source>
        <extracomment>%1 is what the record gives as a cell of its starting position.</extracomment>
        <translation>खेल के रिकॉर्ड की आरंभिक स्थिति “%1” को खाना बताती है: खाने a1 से h8 तक होते हैं।</translation>
    </message>
    <message>
        <source>The game record&apos;s board (BO) is not 8, 64 cells of -, * or O, and the side to move, * or O.</source>
        <translation>खेल के रिकॉर्ड का बोर्ड (BO) 8, -, * या O के 64 खाने, और चाल वाला पक्ष, * या O, नहीं है।</translation>
    </message>
    <message>
        <source>Copy the game as SGF</source>
        <translation>खेल को SGF के रूप में कॉपी करें</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>बाहर निकलें</translation>
    </message>
    <message>
        <source>The file name is empty.</source>
        <translation>फ़ाइल का नाम खाली है।</translation>
    </message>
    <message>
        <source>quorb: no display could be opened. The game needs a graphical desktop: start it from one, or name a running display, as in DISPLAY=:0 quorb (X11) or WAYLAND_DISPLAY=wayland-0 quorb (Wayland).</source>
        <translation>quorb: कोई डिस्प्ले नहीं खोला जा सका। इस खेल को ग्राफ़िकल डेस्कटॉप चाहिए: इसे डेस्कटॉप से शुरू करें, या किसी चल रहे डिस्प्ले का नाम दें, जैसे DISPLAY=:0 quorb (X11) या WAYLAND_DISPLAY=wayland-0 quorb (Wayland)।</translation>
    </message>
    <message>
        <source>quorb: %1=%2 is no scale; the window takes the desktop&apos;s own scale.</source>
        <extracomment>%1 is the variable&apos;s name, %2 its value.</extracomment>
        <translation>quorb: %1=%2 कोई स्केल नहीं है; विंडो डेस्कटॉप का अपना स्केल लेती है।</translation>
    </message>
    <message>
        <source>quorb: at a scale of %1 the window needs %2 x %3 pixels, far more than the screen has. Start it at a smaller scale, such as QT_SCALE_FACTOR=1.5 for 150 %.</source>
        <extracomment>%1 is the scale, %2 x %3 the window&apos;s size in pixels at that scale.</extracomment>
        <translation>quorb: %1 के स्केल पर विंडो को %2 x %3 पिक्सेल चाहिए, जो स्क्रीन से बहुत अधिक है। इसे छोटे स्केल पर शुरू करें, जैसे 150% के लिए QT_SCALE_FACTOR=1.5।</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>चालें</translation>
    </message>
    <message>
        <source>The moves of the game; choose one to go to its position</source>
        <translation>खेल की चालें; किसी चाल की स्थिति पर जाने के लिए उसे चुनें</translation>
    </message>
    <message>
        <source>you</source>
        <translation>आप</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>कंप्यूटर</translation>
    </message>
    <message>
        <source>Move %1: %2</source>
        <translation>चाल %1: %2</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>पास</translation>
    </message>
    <message>
        <source>current position</source>
        <translation>वर्तमान स्थिति</translation>
    </message>
    <message>
        <source>light</source>
        <translation>सफ़ेद</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>काला</translation>
    </message>
    <message>
        <source>Your move, %1.</source>
        <translation>आपकी चाल (%1)।</translation>
    </message>
    <message>
        <source>The computer&apos;s move, %1.</source>
        <translation>कंप्यूटर की चाल (%1)।</translation>
    </message>
    <message>
        <source>You play %1, the computer %2.</source>
        <translation>आपका रंग %1, कंप्यूटर का %2।</translation>
    </message>
    <message>
        <source>Black wins %1 to %2</source>
        <extracomment>The result line of a game without you or without the computer: the winner&apos;s discs, then the other side&apos;s.</extracomment>
        <translation>काला %1 बनाम %2 से जीता</translation>
    </message>
    <message>
        <source>White wins %1 to %2</source>
        <translation>सफ़ेद %1 बनाम %2 से जीता</translation>
    </message>
    <message>
        <source>Draw, %1 to %2</source>
        <extracomment>The result line of a drawn game without you or without the computer.</extracomment>
        <translation>बराबरी, %1 बनाम %2</translation>
    </message>
    <message>
        <source>Against the computer</source>
        <translation>कंप्यूटर के विरुद्ध</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>दो खिलाड़ी</translation>
    </message>
    <message>
        <source>Computer against computer...</source>
        <extracomment>Both sides played by the computer, as a demonstration.</extracomment>
        <translation>कंप्यूटर बनाम कंप्यूटर...</translation>
    </message>
    <message>
        <source>a light disc</source>
        <translation>एक सफ़ेद गोटी</translation>
    </message>
    <message>
        <source>a dark disc</source>
        <translation>एक काली गोटी</translation>
    </message>
    <message>
        <source>&amp;Black:</source>
        <translation>काला (&amp;B):</translation>
    </message>
    <message>
        <source>&amp;White:</source>
        <translation>सफ़ेद (&amp;W):</translation>
    </message>
    <message>
        <source>Two players at one board.</source>
        <translation>एक ही बोर्ड पर दो खिलाड़ी।</translation>
    </message>
    <message>
        <source>The computer plays both sides: black at %1, white at %2.</source>
        <translation>कंप्यूटर दोनों ओर से खेलता है: काला %1 स्तर पर, सफ़ेद %2 स्तर पर।</translation>
    </message>
    <message>
        <source>black</source>
        <translation>काला</translation>
    </message>
    <message>
        <source>white</source>
        <translation>सफ़ेद</translation>
    </message>
</context>
<context>
    <name>quorb</name>
    <message>
        <source>Black played %1.</source>
        <translation>काले ने %1 पर चाल चली।</translation>
    </message>
    <message>
        <source>White played %1.</source>
        <translation>सफ़ेद ने %1 पर चाल चली।</translation>
    </message>
    <message>
        <source>Black played %1 and flipped %2.</source>
        <translation>काले ने %1 पर चाल चली और %2 को पलट दिया।</translation>
    </message>
    <message>
        <source>White played %1 and flipped %2.</source>
        <translation>सफ़ेद ने %1 पर चाल चली और %2 को पलट दिया।</translation>
    </message>
    <message>
        <source>Black passed.</source>
        <translation>काले ने पास किया।</translation>
    </message>
    <message>
        <source>White passed.</source>
        <translation>सफ़ेद ने पास किया।</translation>
    </message>
</context>
<context>
    <name>quorb::Narrator</name>
    <message>
        <source>Black has no legal move: press %1 to pass.</source>
        <translation>काले के पास कोई वैध चाल नहीं है: पास करने के लिए %1 दबाएँ।</translation>
    </message>
    <message>
        <source>White has no legal move: press %1 to pass.</source>
        <translation>सफ़ेद के पास कोई वैध चाल नहीं है: पास करने के लिए %1 दबाएँ।</translation>
    </message>
    <message>
        <source>Black to move.</source>
        <translation>काले की चाल।</translation>
    </message>
    <message>
        <source>White to move.</source>
        <translation>सफ़ेद की चाल।</translation>
    </message>
</context>
</TS>

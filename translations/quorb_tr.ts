<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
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
        <translation>Bilgisayarın taşları: %1</translation>
    </message>
    <message>
        <source>How many discs the computer has</source>
        <translation>Bilgisayarın kaç taşı olduğu</translation>
    </message>
    <message>
        <source>you:</source>
        <extracomment>Caption of the player&apos;s disc count; 32 pixels at most.</extracomment>
        <translation>siz:</translation>
    </message>
    <message>
        <source>Your discs: %1</source>
        <translation>Taşlarınız: %1</translation>
    </message>
    <message>
        <source>How many discs you have</source>
        <translation>Kaç taşınız olduğu</translation>
    </message>
    <message>
        <source>Computer thinking</source>
        <translation>Bilgisayar düşünüyor</translation>
    </message>
    <message>
        <source>How far the computer&apos;s search has got</source>
        <translation>Bilgisayarın aramasının ne kadar ilerlediği</translation>
    </message>
    <message>
        <source>PASS</source>
        <extracomment>The pass button, 57 x 41 pixels.</extracomment>
        <translation>PAS</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Pas geç</translation>
    </message>
    <message>
        <source>You have no legal move: let the computer move again</source>
        <translation>Geçerli hamleniz yok: bilgisayar yeniden oynasın</translation>
    </message>
    <message>
        <source>TakeBack</source>
        <translation>Hamleyi geri al</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>Hamleyi geri al</translation>
    </message>
    <message>
        <source>Take back one move</source>
        <translation>Bir hamle geri al</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Hamleyi yinele</translation>
    </message>
    <message>
        <source>Step forward one move</source>
        <translation>Bir hamle ileri git</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>İpucu</translation>
    </message>
    <message>
        <source>Mark the move the computer expects from you</source>
        <translation>Bilgisayarın sizden beklediği hamleyi işaretle</translation>
    </message>
    <message>
        <source>White m</source>
        <extracomment>Setup mode: the computer takes white and moves; 49 x 25 pixels.</extracomment>
        <translation>B. oynar</translation>
    </message>
    <message>
        <source>Computer takes white</source>
        <translation>Bilgisayar beyazla oynar</translation>
    </message>
    <message>
        <source>Leave setup; the computer moves first with the light discs</source>
        <translation>Düzenlemeden çık; bilgisayar beyazla ilk hamleyi yapar</translation>
    </message>
    <message>
        <source>Black m</source>
        <extracomment>Setup mode: the computer takes black and moves; 49 x 25 pixels.</extracomment>
        <translation>S. oynar</translation>
    </message>
    <message>
        <source>Computer takes black</source>
        <translation>Bilgisayar siyahla oynar</translation>
    </message>
    <message>
        <source>Leave setup; the computer moves first with the dark discs</source>
        <translation>Düzenlemeden çık; bilgisayar siyahla ilk hamleyi yapar</translation>
    </message>
    <message>
        <source>First position</source>
        <translation>Başlangıç konumu</translation>
    </message>
    <message>
        <source>Go back to the first position of the game</source>
        <translation>Oyunun başlangıç konumuna dön</translation>
    </message>
    <message>
        <source>Last position</source>
        <translation>Son konum</translation>
    </message>
    <message>
        <source>Go to the last position of the game</source>
        <translation>Oyunun son konumuna git</translation>
    </message>
    <message>
        <source>Light disc</source>
        <translation>Beyaz taş</translation>
    </message>
    <message>
        <source>Setup: pressed cells get a light disc</source>
        <translation>Düzenleme: seçilen karelere beyaz taş konur</translation>
    </message>
    <message>
        <source>Dark disc</source>
        <translation>Siyah taş</translation>
    </message>
    <message>
        <source>Setup: pressed cells get a dark disc</source>
        <translation>Düzenleme: seçilen karelere siyah taş konur</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>Boş kare</translation>
    </message>
    <message>
        <source>Setup: pressed cells are emptied</source>
        <translation>Düzenleme: seçilen kareler boşaltılır</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Yeni oyun</translation>
    </message>
    <message>
        <source>Switch colors</source>
        <translation>Renkleri değiştir</translation>
    </message>
    <message>
        <source>Show moves</source>
        <translation>Hamleleri göster</translation>
    </message>
    <message>
        <source>Invert discs</source>
        <translation>Başlangıç taşlarını ters çevir</translation>
    </message>
    <message>
        <source>Setup Board</source>
        <extracomment>Mode in which the user places discs freely.</extracomment>
        <translation>Tahtayı düzenle</translation>
    </message>
    <message>
        <source>Fun1 </source>
        <extracomment>A level, as are the five that follow. The blank need not stay.</extracomment>
        <translation>Eğlence 1</translation>
    </message>
    <message>
        <source>Fun2</source>
        <translation>Eğlence 2</translation>
    </message>
    <message>
        <source>Amateur</source>
        <translation>Amatör</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Uzman</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Usta</translation>
    </message>
    <message>
        <source>Grand Master   </source>
        <translation>Büyükusta</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>The text is empty: there is no game in it.</source>
        <translation>Metin boş: içinde oyun yok.</translation>
    </message>
    <message>
        <source>The text is neither a transcript of moves (such as f5d6c3) nor a board text (64 cells of X, O or -, a space, and X or O for the side to move).</source>
        <translation>Metin ne bir hamle kaydı (f5d6c3 gibi) ne de bir konum metni (X, O veya - olan 64 kare, bir boşluk ve sırası gelen taraf için X veya O).</translation>
    </message>
    <message>
        <source>Move %1, &quot;%2&quot;, is not a cell: columns run from a to h and rows from 1 to 8.</source>
        <extracomment>%1 is the move&apos;s number, %2 what was written for it.</extracomment>
        <translation>%1. hamle, “%2”, bir kare değil: sütunlar a’dan h’ye, satırlar 1’den 8’e kadardır.</translation>
    </message>
    <message>
        <source>Move %1, %2, is illegal for %3.</source>
        <extracomment>%1 is the move&apos;s number, %2 its cell, %3 &quot;dark (X)&quot; or &quot;light (O)&quot;.</extracomment>
        <translation>%1. hamle, %2, %3 için geçersiz.</translation>
    </message>
    <message>
        <source>Move %1, %2, comes after the end of the game: neither side can move.</source>
        <translation>%1. hamle, %2, oyun bittikten sonra geliyor: iki taraf da hamle yapamaz.</translation>
    </message>
    <message>
        <source>dark (X)</source>
        <extracomment>The side to move, in &quot;Move %1, %2, is illegal for %3.&quot;</extracomment>
        <translation>siyah (X)</translation>
    </message>
    <message>
        <source>light (O)</source>
        <translation>beyaz (O)</translation>
    </message>
    <message>
        <source>The board text does not say whose move it is: add a space and X or O.</source>
        <translation>Konum metni sıranın kimde olduğunu söylemiyor: bir boşluk ve X veya O ekleyin.</translation>
    </message>
    <message>
        <source>Cell %1 of the board text is &quot;%2&quot;: a cell is X, O or -.</source>
        <extracomment>%1 is a cell such as h8, %2 the character found there.</extracomment>
        <translation>Konum metninin %1 karesi “%2”: bir kare X, O veya - olur.</translation>
    </message>
    <message>
        <source>The board text ends in &quot;%1&quot;: the side to move is X or O.</source>
        <translation>Konum metni “%1” ile bitiyor: sırası gelen taraf X veya O olur.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <extracomment>%1 is a file&apos;s path or &quot;standard input&quot;, %2 the system&apos;s reason.</extracomment>
        <translation>%1 okunamıyor: %2.</translation>
    </message>
    <message>
        <source>%1 is too long to hold a game.</source>
        <extracomment>%1 is a file&apos;s path, or &quot;standard input&quot;.</extracomment>
        <translation>%1 bir oyun içeremeyecek kadar büyük.</translation>
    </message>
    <message>
        <source>Nothing came from %1 within a second, so no game was read.</source>
        <extracomment>%1 is a file&apos;s path, or &quot;standard input&quot;.</extracomment>
        <translation>%1 kaynağından bir saniye içinde hiçbir şey gelmedi, bu yüzden oyun okunmadı.</translation>
    </message>
    <message>
        <source>The text on the clipboard is too long for a game.</source>
        <translation>Panodaki metin bir oyun için çok uzun.</translation>
    </message>
    <message>
        <source>A transcript of moves is needed, not a board text.</source>
        <translation>Konum metni değil, hamle kaydı gerekiyor.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 dosyasına yazılamıyor</translation>
    </message>
    <message>
        <source>quorb wins </source>
        <extracomment>The result line; quorb is the computer. The blanks need not stay.</extracomment>
        <translation>quorb kazandı</translation>
    </message>
    <message>
        <source>you win    </source>
        <translation>siz kazandınız</translation>
    </message>
    <message>
        <source>it&apos;s a draw</source>
        <translation>berabere</translation>
    </message>
    <message>
        <source>Copy the game</source>
        <translation>Oyunu kopyala</translation>
    </message>
    <message>
        <source>Paste a game</source>
        <translation>Oyun yapıştır</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Oyun</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Seviye</translation>
    </message>
    <message>
        <source>your light disc</source>
        <translation>beyaz taşınız</translation>
    </message>
    <message>
        <source>your dark disc</source>
        <translation>siyah taşınız</translation>
    </message>
    <message>
        <source>the computer&apos;s light disc</source>
        <translation>bilgisayarın beyaz taşı</translation>
    </message>
    <message>
        <source>the computer&apos;s dark disc</source>
        <translation>bilgisayarın siyah taşı</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>boş</translation>
    </message>
    <message>
        <source>legal move</source>
        <translation>geçerli hamle</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>ipucu</translation>
    </message>
    <message>
        <source>The computer played %1.</source>
        <translation>Bilgisayar %1 karesine oynadı.</translation>
    </message>
    <message>
        <source>The computer passed.</source>
        <translation>Bilgisayar pas geçti.</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tahta</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Komut satırı seçenekleri hakkında yardımı görüntüler.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Sürüm bilgisini görüntüler.</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]</source>
        <extracomment>%1 is the program&apos;s name; &quot;[file]&quot; as in --help (a file may be named, translated as there); &quot;[options]&quot; as Qt&apos;s own --help says it.</extracomment>
        <translation>Kullanım: %1 [seçenekler] [dosya]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Daha fazla bilgi için “%1 --help” komutunu deneyin.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Bilinmeyen seçenek “%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Bilinmeyen seçenekler: %1.</translation>
    </message>
    <message>
        <source>Othello (Reversi) against the computer, at six levels.</source>
        <translation>Bilgisayara karşı Othello (Reversi), altı seviyede.</translation>
    </message>
    <message>
        <source>A game to open: a transcript or a board text.</source>
        <translation>Açılacak bir oyun: bir hamle kaydı veya bir konum metni.</translation>
    </message>
    <message>
        <source>The computer played %1 and flipped %2.</source>
        <translation>Bilgisayar %1 karesine oynadı ve %2 taşlarını çevirdi.</translation>
    </message>
    <message>
        <source>You win %1 to %2.</source>
        <translation>%1-%2 kazandınız.</translation>
    </message>
    <message>
        <source>The computer wins %1 to %2.</source>
        <translation>Bilgisayar %1-%2 kazandı.</translation>
    </message>
    <message>
        <source>A draw, %1 to %2.</source>
        <translation>Berabere, %1-%2.</translation>
    </message>
    <message>
        <source>You have no legal move: press %1 to pass.</source>
        <translation>Geçerli hamleniz yok: pas geçmek için %1 tuşuna basın.</translation>
    </message>
    <message>
        <source>Your move.</source>
        <translation>Sıra sizde.</translation>
    </message>
    <message>
        <source>The computer&apos;s move.</source>
        <translation>Sıra bilgisayarda.</translation>
    </message>
    <message>
        <source>New game. You play dark.</source>
        <translation>Yeni oyun. Siyahla oynuyorsunuz.</translation>
    </message>
    <message>
        <source>This is the first position.</source>
        <translation>Bu, başlangıç konumu.</translation>
    </message>
    <message>
        <source>Back to move %1.</source>
        <translation>%1. hamleye geri dönüldü.</translation>
    </message>
    <message>
        <source>This is the last position.</source>
        <translation>Bu, son konum.</translation>
    </message>
    <message>
        <source>Forward to move %1.</source>
        <translation>%1. hamleye ilerlendi.</translation>
    </message>
    <message>
        <source>Hint: %1.</source>
        <translation>İpucu: %1.</translation>
    </message>
    <message>
        <source>by the Quorb team</source>
        <translation>Quorb ekibi</translation>
    </message>
    <message>
        <source>version %1         06.2002</source>
        <extracomment>The About box&apos;s version line, %1 the version; the blanks set the date apart.</extracomment>
        <translation>sürüm %1         06.2002</translation>
    </message>
    <message>
        <source>okay</source>
        <translation>Tamam</translation>
    </message>
    <message numerus="yes">
        <source>A board text has 64 cells and then the side to move; this one has %n cells before the side.</source>
        <extracomment>%n is how many cells the text has before the side to move.</extracomment>
        <translation>
            <numerusform>Bir konum metninde 64 kare ve ardından sırası gelen taraf bulunur; bu metinde taraftan önce %n kare var.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A board text has 64 cells and then the side to move; this one has %n cells and no side.</source>
        <extracomment>%n is how many cells the text has; the side to move is missing.</extracomment>
        <translation>
            <numerusform>Bir konum metninde 64 kare ve ardından sırası gelen taraf bulunur; bu metinde %n kare var ve taraf yok.</numerusform>
        </translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>Stands for a file&apos;s path in the messages when the game is read from a pipe (&quot;quorb -&quot;): &quot;Cannot read standard input: ...&quot;.</extracomment>
        <translation>standart girdi</translation>
    </message>
    <message numerus="yes">
        <source>One file at most, not %n: %1.</source>
        <extracomment>%n is how many files were named (two or more), %1 their names.</extracomment>
        <translation>
            <numerusform>En fazla bir dosya, %n değil: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The name of the file argument in --help&apos;s list of arguments.</extracomment>
        <translation>dosya</translation>
    </message>
    <message>
        <source>[file]</source>
        <extracomment>The file argument in --help&apos;s usage line; the brackets say it may be left out.</extracomment>
        <translation>[dosya]</translation>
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
        <translation>Son hamleyi göster</translation>
    </message>
    <message>
        <source>Animate moves</source>
        <translation>Hamleleri canlandır</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Koordinatlar</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Durum satırı</translation>
    </message>
    <message>
        <source>Move list</source>
        <translation>Hamle listesi</translation>
    </message>
    <message>
        <source>Move %1 is a pass, but %2 has a legal move.</source>
        <extracomment>%1 is the move&apos;s number, %2 &quot;dark (X)&quot; or &quot;light (O)&quot;.</extracomment>
        <translation>%1. hamle pas, ama %2 için geçerli bir hamle var.</translation>
    </message>
    <message>
        <source>The game record is not a game of Othello on 8 by 8 cells.</source>
        <translation>Oyun kaydı 8’e 8 karelik bir Othello oyunu değil.</translation>
    </message>
    <message>
        <source>The game record breaks off or is not well formed near character %1.</source>
        <extracomment>%1 is a position in the text, counted in characters from 1.</extracomment>
        <translation>Oyun kaydı %1. karakter civarında kesiliyor ya da düzgün biçimlendirilmemiş.</translation>
    </message>
    <message>
        <source>The game record&apos;s starting position names &quot;%1&quot; as a cell: cells run from a1 to h8.</source>
        <extracomment>%1 is what the record gives as a cell of its starting position.</extracomment>
        <translation>Oyun kaydının başlangıç konumu kare olarak “%1” veriyor: kareler a1’den h8’e kadardır.</translation>
    </message>
    <message>
        <source>The game record&apos;s board (BO) is not 8, 64 cells of -, * or O, and the side to move, * or O.</source>
        <translation>Oyun kaydının tahtası (BO) şu biçimde değil: 8, -, * veya O olan 64 kare ve sırası gelen taraf için * veya O.</translation>
    </message>
    <message>
        <source>Copy the game as SGF</source>
        <translation>Oyunu SGF olarak kopyala</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>The file name is empty.</source>
        <translation>Dosya adı boş.</translation>
    </message>
    <message>
        <source>quorb: no display could be opened. The game needs a graphical desktop: start it from one, or name a running display, as in DISPLAY=:0 quorb (X11) or WAYLAND_DISPLAY=wayland-0 quorb (Wayland).</source>
        <translation>quorb: hiçbir ekran açılamadı. Oyunun grafik bir masaüstüne ihtiyacı var: onu bir masaüstünden başlatın ya da çalışan bir ekranı belirtin, örneğin DISPLAY=:0 quorb (X11) veya WAYLAND_DISPLAY=wayland-0 quorb (Wayland).</translation>
    </message>
    <message>
        <source>quorb: %1=%2 is no scale; the window takes the desktop&apos;s own scale.</source>
        <extracomment>%1 is the variable&apos;s name, %2 its value.</extracomment>
        <translation>quorb: %1=%2 bir ölçek değil; pencere masaüstünün kendi ölçeğini kullanır.</translation>
    </message>
    <message>
        <source>quorb: at a scale of %1 the window needs %2 x %3 pixels, far more than the screen has. Start it at a smaller scale, such as QT_SCALE_FACTOR=1.5 for 150 %.</source>
        <extracomment>%1 is the scale, %2 x %3 the window&apos;s size in pixels at that scale.</extracomment>
        <translation>quorb: %1 ölçeğinde pencerenin %2 x %3 piksele ihtiyacı var, ekranda olandan çok daha fazla. Oyunu daha küçük bir ölçekle başlatın, örneğin yüzde 150 için QT_SCALE_FACTOR=1.5.</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Hamleler</translation>
    </message>
    <message>
        <source>The moves of the game; choose one to go to its position</source>
        <translation>Oyunun hamleleri; konumuna gitmek için birini seçin</translation>
    </message>
    <message>
        <source>you</source>
        <translation>siz</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>bilgisayar</translation>
    </message>
    <message>
        <source>Move %1: %2</source>
        <translation>%1. hamle: %2</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>pas</translation>
    </message>
    <message>
        <source>current position</source>
        <translation>şu anki konum</translation>
    </message>
    <message>
        <source>light</source>
        <translation>beyaz</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>siyah</translation>
    </message>
    <message>
        <source>Your move, %1.</source>
        <translation>Sıra sizde (%1).</translation>
    </message>
    <message>
        <source>The computer&apos;s move, %1.</source>
        <translation>Sıra bilgisayarda (%1).</translation>
    </message>
    <message>
        <source>You play %1, the computer %2.</source>
        <translation>Renginiz %1, bilgisayarınki %2.</translation>
    </message>
    <message>
        <source>Black wins %1 to %2</source>
        <extracomment>The result line of a game without you or without the computer: the winner&apos;s discs, then the other side&apos;s.</extracomment>
        <translation>Siyah %1-%2 kazandı</translation>
    </message>
    <message>
        <source>White wins %1 to %2</source>
        <translation>Beyaz %1-%2 kazandı</translation>
    </message>
    <message>
        <source>Draw, %1 to %2</source>
        <extracomment>The result line of a drawn game without you or without the computer.</extracomment>
        <translation>Berabere, %1-%2</translation>
    </message>
    <message>
        <source>Against the computer</source>
        <translation>Bilgisayara karşı</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>İki oyuncu</translation>
    </message>
    <message>
        <source>Computer against computer...</source>
        <extracomment>Both sides played by the computer, as a demonstration.</extracomment>
        <translation>Bilgisayara karşı bilgisayar...</translation>
    </message>
    <message>
        <source>a light disc</source>
        <translation>bir beyaz taş</translation>
    </message>
    <message>
        <source>a dark disc</source>
        <translation>bir siyah taş</translation>
    </message>
    <message>
        <source>&amp;Black:</source>
        <translation>&amp;Siyah:</translation>
    </message>
    <message>
        <source>&amp;White:</source>
        <translation>&amp;Beyaz:</translation>
    </message>
    <message>
        <source>Two players at one board.</source>
        <translation>Tek tahtada iki oyuncu.</translation>
    </message>
    <message>
        <source>The computer plays both sides: black at %1, white at %2.</source>
        <translation>Bilgisayar iki tarafı da oynuyor: siyah %1, beyaz %2 düzeyinde.</translation>
    </message>
    <message>
        <source>black</source>
        <translation>siyah</translation>
    </message>
    <message>
        <source>white</source>
        <translation>beyaz</translation>
    </message>
</context>
<context>
    <name>quorb</name>
    <message>
        <source>Black played %1.</source>
        <translation>Siyah %1 karesine oynadı.</translation>
    </message>
    <message>
        <source>White played %1.</source>
        <translation>Beyaz %1 karesine oynadı.</translation>
    </message>
    <message>
        <source>Black played %1 and flipped %2.</source>
        <translation>Siyah %1 karesine oynadı ve %2 taşlarını çevirdi.</translation>
    </message>
    <message>
        <source>White played %1 and flipped %2.</source>
        <translation>Beyaz %1 karesine oynadı ve %2 taşlarını çevirdi.</translation>
    </message>
    <message>
        <source>Black passed.</source>
        <translation>Siyah pas geçti.</translation>
    </message>
    <message>
        <source>White passed.</source>
        <translation>Beyaz pas geçti.</translation>
    </message>
</context>
<context>
    <name>quorb::Narrator</name>
    <message>
        <source>Black has no legal move: press %1 to pass.</source>
        <translation>Siyahın geçerli hamlesi yok: pas geçmek için %1 tuşuna basın.</translation>
    </message>
    <message>
        <source>White has no legal move: press %1 to pass.</source>
        <translation>Beyazın geçerli hamlesi yok: pas geçmek için %1 tuşuna basın.</translation>
    </message>
    <message>
        <source>Black to move.</source>
        <translation>Sıra siyahta.</translation>
    </message>
    <message>
        <source>White to move.</source>
        <translation>Sıra beyazda.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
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
        <translation>Keping komputer: %1</translation>
    </message>
    <message>
        <source>How many discs the computer has</source>
        <translation>Jumlah keping milik komputer</translation>
    </message>
    <message>
        <source>you:</source>
        <extracomment>Caption of the player&apos;s disc count; 32 pixels at most.</extracomment>
        <translation>Anda:</translation>
    </message>
    <message>
        <source>Your discs: %1</source>
        <translation>Keping Anda: %1</translation>
    </message>
    <message>
        <source>How many discs you have</source>
        <translation>Jumlah keping milik Anda</translation>
    </message>
    <message>
        <source>Computer thinking</source>
        <translation>Komputer sedang berpikir</translation>
    </message>
    <message>
        <source>How far the computer&apos;s search has got</source>
        <translation>Sejauh mana pencarian komputer berjalan</translation>
    </message>
    <message>
        <source>PASS</source>
        <extracomment>The pass button, 57 x 41 pixels.</extracomment>
        <translation>LEWAT</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Lewat</translation>
    </message>
    <message>
        <source>You have no legal move: let the computer move again</source>
        <translation>Anda tidak punya langkah yang sah: biarkan komputer melangkah lagi</translation>
    </message>
    <message>
        <source>TakeBack</source>
        <translation>Urungkan</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>Urungkan</translation>
    </message>
    <message>
        <source>Take back one move</source>
        <translation>Batalkan satu langkah</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Ulangi</translation>
    </message>
    <message>
        <source>Step forward one move</source>
        <translation>Maju satu langkah</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Petunjuk</translation>
    </message>
    <message>
        <source>Mark the move the computer expects from you</source>
        <translation>Tandai langkah yang diharapkan komputer dari Anda</translation>
    </message>
    <message>
        <source>White m</source>
        <extracomment>Setup mode: the computer takes white and moves; 49 x 25 pixels.</extracomment>
        <translation>Putih</translation>
    </message>
    <message>
        <source>Computer takes white</source>
        <translation>Komputer memegang putih</translation>
    </message>
    <message>
        <source>Leave setup; the computer moves first with the light discs</source>
        <translation>Keluar dari penyusunan; komputer melangkah lebih dulu dengan keping putih</translation>
    </message>
    <message>
        <source>Black m</source>
        <extracomment>Setup mode: the computer takes black and moves; 49 x 25 pixels.</extracomment>
        <translation>Hitam</translation>
    </message>
    <message>
        <source>Computer takes black</source>
        <translation>Komputer memegang hitam</translation>
    </message>
    <message>
        <source>Leave setup; the computer moves first with the dark discs</source>
        <translation>Keluar dari penyusunan; komputer melangkah lebih dulu dengan keping hitam</translation>
    </message>
    <message>
        <source>First position</source>
        <translation>Posisi awal</translation>
    </message>
    <message>
        <source>Go back to the first position of the game</source>
        <translation>Kembali ke posisi awal permainan</translation>
    </message>
    <message>
        <source>Last position</source>
        <translation>Posisi terakhir</translation>
    </message>
    <message>
        <source>Go to the last position of the game</source>
        <translation>Menuju posisi terakhir permainan</translation>
    </message>
    <message>
        <source>Light disc</source>
        <translation>Keping putih</translation>
    </message>
    <message>
        <source>Setup: pressed cells get a light disc</source>
        <translation>Penyusunan: petak yang dipilih diberi keping putih</translation>
    </message>
    <message>
        <source>Dark disc</source>
        <translation>Keping hitam</translation>
    </message>
    <message>
        <source>Setup: pressed cells get a dark disc</source>
        <translation>Penyusunan: petak yang dipilih diberi keping hitam</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>Petak kosong</translation>
    </message>
    <message>
        <source>Setup: pressed cells are emptied</source>
        <translation>Penyusunan: petak yang dipilih dikosongkan</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Permainan baru</translation>
    </message>
    <message>
        <source>Switch colors</source>
        <translation>Tukar warna</translation>
    </message>
    <message>
        <source>Show moves</source>
        <translation>Tampilkan langkah</translation>
    </message>
    <message>
        <source>Invert discs</source>
        <translation>Balik keping awal</translation>
    </message>
    <message>
        <source>Setup Board</source>
        <extracomment>Mode in which the user places discs freely.</extracomment>
        <translation>Susun papan</translation>
    </message>
    <message>
        <source>Fun1 </source>
        <extracomment>A level, as are the five that follow. The blank need not stay.</extracomment>
        <translation>Santai 1</translation>
    </message>
    <message>
        <source>Fun2</source>
        <translation>Santai 2</translation>
    </message>
    <message>
        <source>Amateur</source>
        <translation>Amatir</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Ahli</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Grand Master   </source>
        <translation>Grandmaster</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tentang</translation>
    </message>
    <message>
        <source>The text is empty: there is no game in it.</source>
        <translation>Teks kosong: tidak ada permainan di dalamnya.</translation>
    </message>
    <message>
        <source>The text is neither a transcript of moves (such as f5d6c3) nor a board text (64 cells of X, O or -, a space, and X or O for the side to move).</source>
        <translation>Teks ini bukan catatan langkah (seperti f5d6c3) dan bukan pula teks papan (64 petak berupa X, O, atau -, sebuah spasi, lalu X atau O untuk pihak yang melangkah).</translation>
    </message>
    <message>
        <source>Move %1, &quot;%2&quot;, is not a cell: columns run from a to h and rows from 1 to 8.</source>
        <extracomment>%1 is the move&apos;s number, %2 what was written for it.</extracomment>
        <translation>Langkah %1, “%2”, bukan petak: kolom dari a sampai h dan baris dari 1 sampai 8.</translation>
    </message>
    <message>
        <source>Move %1, %2, is illegal for %3.</source>
        <extracomment>%1 is the move&apos;s number, %2 its cell, %3 &quot;dark (X)&quot; or &quot;light (O)&quot;.</extracomment>
        <translation>Langkah %1, %2, tidak sah bagi %3.</translation>
    </message>
    <message>
        <source>Move %1, %2, comes after the end of the game: neither side can move.</source>
        <translation>Langkah %1, %2, datang setelah permainan berakhir: tidak ada pihak yang bisa melangkah.</translation>
    </message>
    <message>
        <source>dark (X)</source>
        <extracomment>The side to move, in &quot;Move %1, %2, is illegal for %3.&quot;</extracomment>
        <translation>hitam (X)</translation>
    </message>
    <message>
        <source>light (O)</source>
        <translation>putih (O)</translation>
    </message>
    <message>
        <source>The board text does not say whose move it is: add a space and X or O.</source>
        <translation>Teks papan tidak menyebutkan giliran siapa: tambahkan spasi dan X atau O.</translation>
    </message>
    <message>
        <source>Cell %1 of the board text is &quot;%2&quot;: a cell is X, O or -.</source>
        <extracomment>%1 is a cell such as h8, %2 the character found there.</extracomment>
        <translation>Petak %1 pada teks papan berisi “%2”: petak berisi X, O, atau -.</translation>
    </message>
    <message>
        <source>The board text ends in &quot;%1&quot;: the side to move is X or O.</source>
        <translation>Teks papan diakhiri dengan “%1”: pihak yang melangkah adalah X atau O.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <extracomment>%1 is a file&apos;s path or &quot;standard input&quot;, %2 the system&apos;s reason.</extracomment>
        <translation>Tidak dapat membaca %1: %2.</translation>
    </message>
    <message>
        <source>%1 is too long to hold a game.</source>
        <extracomment>%1 is a file&apos;s path, or &quot;standard input&quot;.</extracomment>
        <translation>%1 terlalu panjang untuk berisi permainan.</translation>
    </message>
    <message>
        <source>Nothing came from %1 within a second, so no game was read.</source>
        <extracomment>%1 is a file&apos;s path, or &quot;standard input&quot;.</extracomment>
        <translation>Tidak ada yang datang dari %1 dalam satu detik, jadi tidak ada permainan yang dibaca.</translation>
    </message>
    <message>
        <source>The text on the clipboard is too long for a game.</source>
        <translation>Teks pada papan klip terlalu panjang untuk sebuah permainan.</translation>
    </message>
    <message>
        <source>A transcript of moves is needed, not a board text.</source>
        <translation>Yang diperlukan catatan langkah, bukan teks papan.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Tidak dapat menulis ke %1</translation>
    </message>
    <message>
        <source>quorb wins </source>
        <extracomment>The result line; quorb is the computer. The blanks need not stay.</extracomment>
        <translation>quorb menang</translation>
    </message>
    <message>
        <source>you win    </source>
        <translation>Anda menang</translation>
    </message>
    <message>
        <source>it&apos;s a draw</source>
        <translation>seri</translation>
    </message>
    <message>
        <source>Copy the game</source>
        <translation>Salin permainan</translation>
    </message>
    <message>
        <source>Paste a game</source>
        <translation>Tempel permainan</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Permainan</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Tingkat</translation>
    </message>
    <message>
        <source>your light disc</source>
        <translation>keping putih Anda</translation>
    </message>
    <message>
        <source>your dark disc</source>
        <translation>keping hitam Anda</translation>
    </message>
    <message>
        <source>the computer&apos;s light disc</source>
        <translation>keping putih komputer</translation>
    </message>
    <message>
        <source>the computer&apos;s dark disc</source>
        <translation>keping hitam komputer</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>kosong</translation>
    </message>
    <message>
        <source>legal move</source>
        <translation>langkah sah</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>petunjuk</translation>
    </message>
    <message>
        <source>The computer played %1.</source>
        <translation>Komputer melangkah ke %1.</translation>
    </message>
    <message>
        <source>The computer passed.</source>
        <translation>Komputer lewat.</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Papan</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Menampilkan bantuan tentang opsi baris perintah.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Menampilkan informasi versi.</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]</source>
        <extracomment>%1 is the program&apos;s name; &quot;[file]&quot; as in --help (a file may be named, translated as there); &quot;[options]&quot; as Qt&apos;s own --help says it.</extracomment>
        <translation>Penggunaan: %1 [opsi] [berkas]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Coba “%1 --help” untuk informasi lebih lanjut.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opsi tidak dikenal “%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opsi tidak dikenal: %1.</translation>
    </message>
    <message>
        <source>Othello (Reversi) against the computer, at six levels.</source>
        <translation>Othello (Reversi) melawan komputer, dengan enam tingkat.</translation>
    </message>
    <message>
        <source>A game to open: a transcript or a board text.</source>
        <translation>Permainan yang akan dibuka: catatan langkah atau teks papan.</translation>
    </message>
    <message>
        <source>The computer played %1 and flipped %2.</source>
        <translation>Komputer melangkah ke %1 dan membalik %2.</translation>
    </message>
    <message>
        <source>You win %1 to %2.</source>
        <translation>Anda menang %1 lawan %2.</translation>
    </message>
    <message>
        <source>The computer wins %1 to %2.</source>
        <translation>Komputer menang %1 lawan %2.</translation>
    </message>
    <message>
        <source>A draw, %1 to %2.</source>
        <translation>Seri, %1 lawan %2.</translation>
    </message>
    <message>
        <source>You have no legal move: press %1 to pass.</source>
        <translation>Anda tidak punya langkah yang sah: tekan %1 untuk lewat.</translation>
    </message>
    <message>
        <source>Your move.</source>
        <translation>Giliran Anda.</translation>
    </message>
    <message>
        <source>The computer&apos;s move.</source>
        <translation>Giliran komputer.</translation>
    </message>
    <message>
        <source>New game. You play dark.</source>
        <translation>Permainan baru. Anda bermain hitam.</translation>
    </message>
    <message>
        <source>This is the first position.</source>
        <translation>Ini posisi awal.</translation>
    </message>
    <message>
        <source>Back to move %1.</source>
        <translation>Mundur ke langkah %1.</translation>
    </message>
    <message>
        <source>This is the last position.</source>
        <translation>Ini posisi terakhir.</translation>
    </message>
    <message>
        <source>Forward to move %1.</source>
        <translation>Maju ke langkah %1.</translation>
    </message>
    <message>
        <source>Hint: %1.</source>
        <translation>Petunjuk: %1.</translation>
    </message>
    <message>
        <source>by the Quorb team</source>
        <translation>oleh tim Quorb</translation>
    </message>
    <message>
        <source>version %1         06.2002</source>
        <extracomment>The About box&apos;s version line, %1 the version; the blanks set the date apart.</extracomment>
        <translation>versi %1         06.2002</translation>
    </message>
    <message>
        <source>okay</source>
        <translation>Oke</translation>
    </message>
    <message numerus="yes">
        <source>A board text has 64 cells and then the side to move; this one has %n cells before the side.</source>
        <extracomment>%n is how many cells the text has before the side to move.</extracomment>
        <translation>
            <numerusform>Teks papan berisi 64 petak lalu pihak yang melangkah; teks ini berisi %n petak sebelum pihak tersebut.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A board text has 64 cells and then the side to move; this one has %n cells and no side.</source>
        <extracomment>%n is how many cells the text has; the side to move is missing.</extracomment>
        <translation>
            <numerusform>Teks papan berisi 64 petak lalu pihak yang melangkah; teks ini berisi %n petak tanpa pihak.</numerusform>
        </translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>Stands for a file&apos;s path in the messages when the game is read from a pipe (&quot;quorb -&quot;): &quot;Cannot read standard input: ...&quot;.</extracomment>
        <translation>masukan standar</translation>
    </message>
    <message numerus="yes">
        <source>One file at most, not %n: %1.</source>
        <extracomment>%n is how many files were named (two or more), %1 their names.</extracomment>
        <translation>
            <numerusform>Paling banyak satu berkas, bukan %n: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The name of the file argument in --help&apos;s list of arguments.</extracomment>
        <translation>berkas</translation>
    </message>
    <message>
        <source>[file]</source>
        <extracomment>The file argument in --help&apos;s usage line; the brackets say it may be left out.</extracomment>
        <translation>[berkas]</translation>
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
        <translation>Tampilkan langkah terakhir</translation>
    </message>
    <message>
        <source>Animate moves</source>
        <translation>Animasikan langkah</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Koordinat</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Baris status</translation>
    </message>
    <message>
        <source>Move list</source>
        <translation>Daftar langkah</translation>
    </message>
    <message>
        <source>Move %1 is a pass, but %2 has a legal move.</source>
        <extracomment>%1 is the move&apos;s number, %2 &quot;dark (X)&quot; or &quot;light (O)&quot;.</extracomment>
        <translation>Langkah %1 adalah lewat, padahal %2 punya langkah sah.</translation>
    </message>
    <message>
        <source>The game record is not a game of Othello on 8 by 8 cells.</source>
        <translation>Rekaman permainan ini bukan permainan Othello pada papan 8 × 8 petak.</translation>
    </message>
    <message>
        <source>The game record breaks off or is not well formed near character %1.</source>
        <extracomment>%1 is a position in the text, counted in characters from 1.</extracomment>
        <translation>Rekaman permainan terputus atau tidak tersusun dengan benar di dekat karakter ke-%1.</translation>
    </message>
    <message>
        <source>The game record&apos;s starting position names &quot;%1&quot; as a cell: cells run from a1 to h8.</source>
        <extracomment>%1 is what the record gives as a cell of its starting position.</extracomment>
        <translation>Posisi awal rekaman permainan menyebut “%1” sebagai petak: petak dari a1 sampai h8.</translation>
    </message>
    <message>
        <source>The game record&apos;s board (BO) is not 8, 64 cells of -, * or O, and the side to move, * or O.</source>
        <translation>Papan rekaman permainan (BO) bukan 8, 64 petak berupa -, *, atau O, lalu pihak yang melangkah, * atau O.</translation>
    </message>
    <message>
        <source>Copy the game as SGF</source>
        <translation>Salin permainan sebagai SGF</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>The file name is empty.</source>
        <translation>Nama berkas kosong.</translation>
    </message>
    <message>
        <source>quorb: no display could be opened. The game needs a graphical desktop: start it from one, or name a running display, as in DISPLAY=:0 quorb (X11) or WAYLAND_DISPLAY=wayland-0 quorb (Wayland).</source>
        <translation>quorb: tidak ada layar yang dapat dibuka. Permainan ini memerlukan desktop grafis: jalankan dari desktop, atau sebutkan layar yang sedang berjalan, seperti DISPLAY=:0 quorb (X11) atau WAYLAND_DISPLAY=wayland-0 quorb (Wayland).</translation>
    </message>
    <message>
        <source>quorb: %1=%2 is no scale; the window takes the desktop&apos;s own scale.</source>
        <extracomment>%1 is the variable&apos;s name, %2 its value.</extracomment>
        <translation>quorb: %1=%2 bukan skala yang sah; jendela memakai skala desktop sendiri.</translation>
    </message>
    <message>
        <source>quorb: at a scale of %1 the window needs %2 x %3 pixels, far more than the screen has. Start it at a smaller scale, such as QT_SCALE_FACTOR=1.5 for 150 %.</source>
        <extracomment>%1 is the scale, %2 x %3 the window&apos;s size in pixels at that scale.</extracomment>
        <translation>quorb: pada skala %1 jendela memerlukan %2 x %3 piksel, jauh lebih banyak daripada ukuran layar. Jalankan dengan skala yang lebih kecil, misalnya QT_SCALE_FACTOR=1.5 untuk 150%.</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Langkah</translation>
    </message>
    <message>
        <source>The moves of the game; choose one to go to its position</source>
        <translation>Langkah-langkah permainan; pilih satu untuk menuju posisinya</translation>
    </message>
    <message>
        <source>you</source>
        <translation>Anda</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>komputer</translation>
    </message>
    <message>
        <source>Move %1: %2</source>
        <translation>Langkah %1: %2</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>lewat</translation>
    </message>
    <message>
        <source>current position</source>
        <translation>posisi saat ini</translation>
    </message>
    <message>
        <source>light</source>
        <translation>putih</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>hitam</translation>
    </message>
    <message>
        <source>Your move, %1.</source>
        <translation>Giliran Anda (%1).</translation>
    </message>
    <message>
        <source>The computer&apos;s move, %1.</source>
        <translation>Giliran komputer (%1).</translation>
    </message>
    <message>
        <source>You play %1, the computer %2.</source>
        <translation>Anda bermain %1, komputer %2.</translation>
    </message>
    <message>
        <source>Black wins %1 to %2</source>
        <extracomment>The result line of a game without you or without the computer: the winner&apos;s discs, then the other side&apos;s.</extracomment>
        <translation>Hitam menang %1 lawan %2</translation>
    </message>
    <message>
        <source>White wins %1 to %2</source>
        <translation>Putih menang %1 lawan %2</translation>
    </message>
    <message>
        <source>Draw, %1 to %2</source>
        <extracomment>The result line of a drawn game without you or without the computer.</extracomment>
        <translation>Seri, %1 lawan %2</translation>
    </message>
    <message>
        <source>Against the computer</source>
        <translation>Melawan komputer</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Dua pemain</translation>
    </message>
    <message>
        <source>Computer against computer...</source>
        <extracomment>Both sides played by the computer, as a demonstration.</extracomment>
        <translation>Komputer melawan komputer...</translation>
    </message>
    <message>
        <source>a light disc</source>
        <translation>sebuah keping putih</translation>
    </message>
    <message>
        <source>a dark disc</source>
        <translation>sebuah keping hitam</translation>
    </message>
    <message>
        <source>&amp;Black:</source>
        <translation>&amp;Hitam:</translation>
    </message>
    <message>
        <source>&amp;White:</source>
        <translation>&amp;Putih:</translation>
    </message>
    <message>
        <source>Two players at one board.</source>
        <translation>Dua pemain di satu papan.</translation>
    </message>
    <message>
        <source>The computer plays both sides: black at %1, white at %2.</source>
        <translation>Komputer memainkan kedua pihak: hitam di tingkat %1, putih di tingkat %2.</translation>
    </message>
    <message>
        <source>black</source>
        <translation>hitam</translation>
    </message>
    <message>
        <source>white</source>
        <translation>putih</translation>
    </message>
</context>
<context>
    <name>quorb</name>
    <message>
        <source>Black played %1.</source>
        <translation>Hitam melangkah ke %1.</translation>
    </message>
    <message>
        <source>White played %1.</source>
        <translation>Putih melangkah ke %1.</translation>
    </message>
    <message>
        <source>Black played %1 and flipped %2.</source>
        <translation>Hitam melangkah ke %1 dan membalik %2.</translation>
    </message>
    <message>
        <source>White played %1 and flipped %2.</source>
        <translation>Putih melangkah ke %1 dan membalik %2.</translation>
    </message>
    <message>
        <source>Black passed.</source>
        <translation>Hitam lewat.</translation>
    </message>
    <message>
        <source>White passed.</source>
        <translation>Putih lewat.</translation>
    </message>
</context>
<context>
    <name>quorb::Narrator</name>
    <message>
        <source>Black has no legal move: press %1 to pass.</source>
        <translation>Hitam tidak punya langkah yang sah: tekan %1 untuk lewat.</translation>
    </message>
    <message>
        <source>White has no legal move: press %1 to pass.</source>
        <translation>Putih tidak punya langkah yang sah: tekan %1 untuk lewat.</translation>
    </message>
    <message>
        <source>Black to move.</source>
        <translation>Giliran hitam.</translation>
    </message>
    <message>
        <source>White to move.</source>
        <translation>Giliran putih.</translation>
    </message>
</context>
</TS>

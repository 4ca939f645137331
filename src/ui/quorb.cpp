#include "ui/quorb.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "engine/eval.h"
#include "engine/schedule.h"

namespace quorb {

namespace {

constexpr Control kSetupControls[] = {Control::putwhite, Control::putblack, Control::putnothing,
                                      Control::white, Control::black};

// Menu item of each level 4..9.
constexpr Control kLevelItems[] = {Control::Candidatemaster1, Control::Master1, Control::Gmaster1,
                                   Control::Quorb1,           Control::Fun11,   Control::Fun21};

// The four-cell swap of "Switch colors" and "Invert discs".
void swapcentre(GameState& s) {
    constexpr int kCentre[] = {cellIndex(4, 4), cellIndex(5, 5), cellIndex(5, 4), cellIndex(4, 5)};
    // In the opening this only trades owners; in a position built in setup
    // mode the four cells may gain discs, and the counts follow the board.
    for (int c : kCentre) {
        s.hdiscs -= s.board[c] == kComputer;
        s.pdiscs -= s.board[c] == kPlayer;
    }
    initdiscs(s, s.board[cellIndex(5, 5)] == kComputer);
    for (int c : kCentre) {
        s.hdiscs += s.board[c] == kComputer;
        s.pdiscs += s.board[c] == kPlayer;
    }
}

} // namespace

bool playerpasses(GameState& s) {
    if (s.ppass != 1) return false;
    lateweights(s);
    s.movecell = 0;
    return true;
}

bool switchcolors(Game& game) {
    GameState& s = game.st;
    if (s.movenum >= 1) return false;
    swapcentre(s);
    s.hcolor = 2;
    s.pcolor = 1;
    game.drawboard();
    return true;
}

Quorb::Quorb(Window& window, LevelStore& levels) : game(window), computer(game), store(levels) {}

bool Quorb::writesettings() {
    if (store.writeLevel(st().level)) return true;
    game.win.showError("Unable to write to " + store.path());
    return false;
}

bool Quorb::construct() {
    GameState& s = st();
    Window& win = game.win;
    s.showlegal = 1;
    win.setChecked(Control::Showmoves1, true);
    win.setEnabled(Control::Hint1, false);
    win.setEnabled(Control::Hintb, false);
    s.hintoff = 1;
    s.setupmode = 0;
    win.setChecked(Control::Setupboard, false);
    showsetupcontrols(false);

    s.level = store.readLevel();
    if (!writesettings()) return false;
    if (loadlevel(s, s.level)) {
        win.setChecked(kLevelItems[s.level - 4], true);
    } else {
        // A number without a schedule stays the level (and is written back
        // as it is), but the search must not run unbounded on all zeros.
        loadfallbackschedule(s);
    }

    resetstate(s, false);
    game.drawboard();
    game.showcounts();
    game.drawlegal();
    return true;
}

void Quorb::showsetupcontrols(bool visible) {
    for (Control c : kSetupControls) game.win.setVisible(c, visible);
}

void Quorb::leavesetup() {
    st().setupmode = 0;
    game.win.setChecked(Control::Setupboard, false);
    showsetupcontrols(false);
}

void Quorb::passmove() {
    if (playerpasses(st())) computer.computermove();
}

void Quorb::chmove() {
    if (switchcolors(game)) computer.computermove();
}

void Quorb::newgame() {
    GameState& s = st();
    Window& win = game.win;
    leavesetup();
    win.setEnabled(Control::Hint1, false);
    s.hintoff = 1;
    win.setEnabled(Control::Hintb, false);
    if (!writesettings()) return;
    win.setEnabled(Control::Invertdiscs1, true);
    win.setEnabled(Control::Change_side, true);
    win.setText(Control::lblover, "           ");
    win.setVisible(Control::btnpass, false);
    resetstate(s, win.isChecked(Control::Invertdiscs1));
    game.drawboard();
    game.showcounts();
    game.drawlegal();
}

void Quorb::forward() {
    game.forward();
}

void Quorb::takeback() {
    game.takeback();
}
void Quorb::startpositionClick() {
    game.startpositionClick();
}
void Quorb::endpositionClick() {
    game.endpositionClick();
}
void Quorb::about() {
    game.win.showAbout();
}

void Quorb::selectlevel(int level, Control item) {
    loadlevel(st(), level);
    game.win.setChecked(item, true);
}

void Quorb::candid() {
    selectlevel(4, Control::Candidatemaster1);
}
void Quorb::master() {
    selectlevel(5, Control::Master1);
}
void Quorb::Gmaster() {
    selectlevel(6, Control::Gmaster1);
}
void Quorb::Quorb1Click() {
    selectlevel(7, Control::Quorb1);
}
void Quorb::Fun11Click() {
    selectlevel(8, Control::Fun11);
}
void Quorb::Fun21Click() {
    selectlevel(9, Control::Fun21);
}

void Quorb::showmoves() {
    GameState& s = st();
    if (s.showlegal == 0) {
        s.showlegal = 1;
        game.win.setChecked(Control::Showmoves1, true);
        game.drawlegal();
    } else {
        s.showlegal = 0;
        game.win.setChecked(Control::Showmoves1, false);
        game.drawboard();
    }
}

void Quorb::invert() {
    GameState& s = st();
    if (s.movenum != 0) return;
    swapcentre(s);
    game.win.setChecked(Control::Invertdiscs1, s.board[cellIndex(5, 5)] == kPlayer);
    game.drawboard();
    game.drawlegal();
}

void Quorb::Bupdate() {
    game.Bupdate();
}
void Quorb::hinton() {
    game.hinton();
}

void Quorb::mouseclick(int X, int Y) {
    GameState& s = st();
    // Wide arithmetic: a pixel near the integer limit must not overflow.
    s.clickx = static_cast<int>((static_cast<long long>(X) + 43) / 48);
    s.clicky = static_cast<int>((static_cast<long long>(Y) + 32) / 48);
    if (s.setupmode == 1) {
        setuppress();
        return;
    }
    game.playermove();
    if (s.pmoved == 1) computer.computermove();
}

void Quorb::setuppress() {
    GameState& s = st();
    const int x = s.clickx, y = s.clicky;
    if (!isPlayingCell(x, y)) return;
    int& cell = s.board[cellIndex(x, y)];
    const int p = s.setuppiece;
    // movenum follows the number of discs; recolouring is no move.
    if (p != cell) {
        if (cell == kEmpty) s.movenum += 1;
        if (p == kEmpty) s.movenum -= 1;
        s.hdiscs += (p == kComputer) - (cell == kComputer);
        s.pdiscs += (p == kPlayer) - (cell == kPlayer);
    }
    cell = p;
    game.win.drawImage(p, cellLeft(x), cellTop(y));
    game.showcounts();
}

void Quorb::putwhiteClick() {
    st().setuppiece = kComputer;
}
void Quorb::putblackClick() {
    st().setuppiece = kPlayer;
}
void Quorb::putnothingClick() {
    st().setuppiece = kEmpty;
}

void Quorb::handover(int computercolor) {
    GameState& s = st();
    if (s.hcolor != computercolor) {
        s.hcolor = computercolor;
        s.pcolor = 3 - computercolor;
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) {
                int& c = s.board[cellIndex(x, y)];
                if (c == kComputer || c == kPlayer) c = kComputer + kPlayer - c;
            }
        }
        std::swap(s.hdiscs, s.pdiscs);
        game.showcounts();
    }
    leavesetup();
    initweights(s);
    lateweights(s);
    // The snapshot goes to movenum + 1 and every empty cell can still take a
    // disc with its own snapshot, so movenum + 1 + empties must stay inside
    // the record. With fewer than three discs even -1 is too high; the turn
    // guards then stop play before the record runs out.
    const int empties = 64 - s.hdiscs - s.pdiscs;
    s.movenum = std::max(-1, std::min(s.movenum, kLastEntry - 1 - empties));
    // Pass flags of the position before the edit say nothing about this one.
    s.hpass = 0;
    s.ppass = 0;
    assert(inRecord(s.movenum + 1));
    game.recordmove();
    computer.computermove();
}

void Quorb::whiteClick() {
    handover(1);
}
void Quorb::blackClick() {
    handover(2);
}

void Quorb::SetupboardClick() {
    const bool on = !game.win.isChecked(Control::Setupboard);
    st().setupmode = on ? 1 : 0;
    game.win.setChecked(Control::Setupboard, on);
    showsetupcontrols(on);
}

} // namespace quorb

#include "game/game.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/rules.h"

namespace quorb {

Turn scannedturn(const GameState& s, int side) {
    Turn t;
    t.side = side;
    t.cell = s.scancell;
    t.flipcount = std::clamp(s.flipnext - 1, 0, static_cast<int>(t.flips.size()));
    for (int i = 0; i < t.flipcount; ++i) t.flips[i] = s.fliplist[i + 1];
    // The scan finds them by direction; readers want them as the board reads.
    std::sort(t.flips.begin(), t.flips.begin() + t.flipcount);
    return t;
}

Result resultof(const GameState& s) {
    return s.hdiscs > s.pdiscs   ? Result::quorbWins
           : s.pdiscs > s.hdiscs ? Result::youWin
                                 : Result::draw;
}

messages::Message colourresultof(const GameState& s) {
    using messages::MessageId;
    // Picture 2 is the dark disc.
    const int dark = s.hcolor == 2 ? s.hdiscs : s.pdiscs;
    const int light = s.hcolor == 2 ? s.pdiscs : s.hdiscs;
    const auto counts = [](int a, int b) {
        return std::vector<messages::MessageArg>{std::to_string(a), std::to_string(b)};
    };
    if (dark > light) return {MessageId::kBlackWins, counts(dark, light)};
    if (light > dark) return {MessageId::kWhiteWins, counts(light, dark)};
    return {MessageId::kDrawn, counts(dark, light)};
}

void Game::noteturn(const Turn& t) {
    latest = t;
    ++made;
    recent[made % recent.size()] = t;
    if (t.side == kComputer) {
        computerlatest = t;
        ++computermade;
    }
    recordturn(t);
}

void Game::recordturn(const Turn& t) {
    if (!inRecord(st.movenum)) return;
    PositionTurns& at = turns[st.movenum];
    if (t.cell != 0) {
        at = {t, {}};
    } else if (!(t.ended && at.last().ended)) {
        // A turn that finds the game already over there adds nothing.
        at.after = t;
    }
}

void Game::clearturns(int m) {
    if (inRecord(m)) turns[m] = {};
}

const PositionTurns& Game::turnsat(int m) const {
    static const PositionTurns none{};
    return inRecord(m) ? turns[m] : none;
}

void Game::showcounts() {
    win.showCount(Control::lblhdisc, st.hdiscs);
    win.showCount(Control::lblpdisc, st.pdiscs);
}

void Game::drawboard() {
    hintcell = 0;
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            const int v = st.board[cellIndex(x, y)];
            const int image = v == kEmpty      ? 0
                              : v == kComputer ? st.hcolor
                              : v == kPlayer   ? st.pcolor
                                               : -1;
            if (image >= 0) win.drawImage(image, cellLeft(x), cellTop(y));
        }
    }
    showcounts();
}

void Game::drawlegal() {
    rebuildlegalmap(st);
    if (st.showlegal != 1) return;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            if (st.legalmap[x][y] == 1) win.drawImage(3, cellLeft(x), cellTop(y));
}

void Game::hinton() {
    if (st.movenum < 2) return;
    if (st.hintoff != 0) return;
    // A pass leaves the hint at (1, -1): drawn above the board, off the
    // client area, and never used to index anything.
    win.drawImage(4, cellLeft(st.hintx), cellTop(st.hinty));
    hintcell = isPlayingCell(st.hintx, st.hinty) ? cellIndex(st.hintx, st.hinty) : 0;
}

bool Game::legalshown(int x, int y) const {
    if (!isPlayingCell(x, y) || st.showlegal != 1 || st.setupmode == 1) return false;
    // The same turn test as playermove: a marker the player cannot play is no move.
    if (st.movenum > 0 && (!inRecord(st.movenum) || st.ptomove[st.movenum] == 0)) return false;
    return st.legalmap[x][y] == 1 && st.board[cellIndex(x, y)] == kEmpty;
}

bool Game::hintshown(int x, int y) const {
    return isPlayingCell(x, y) && hintcell == cellIndex(x, y);
}

void Game::sethint(bool available) {
    st.hintoff = available ? 0 : 1;
    win.setEnabled(Control::Hint1, available);
    win.setEnabled(Control::Hintb, available);
}

void Game::showprogress(int position) {
    win.setProgress(position);
}

void Game::setcolorcommands(bool enabled) {
    win.setEnabled(Control::Invertdiscs1, enabled);
    win.setEnabled(Control::Change_side, enabled);
}

void Game::showpass(bool shown) {
    win.setVisible(Control::btnpass, shown);
}

void Game::showresult() {
    showcounts();
    win.showResult(resultof(st));
}

void Game::recordmove() {
    // Callers make sure the new entry lies inside the record.
    st.movenum += 1;
    st.histlen = st.movenum;
    const int m = st.movenum;
    st.histdiscs[m][0] = st.hdiscs;
    st.histdiscs[m][1] = st.pdiscs;
    st.histboard[m] = st.board;
    st.histweights[m] = st.weights;
}

void Game::restore(int m) {
    st.hdiscs = st.histdiscs[m][0];
    st.pdiscs = st.histdiscs[m][1];
    st.board = st.histboard[m];
    st.weights = st.histweights[m];
    drawboard();
    if (st.showlegal != 0 && st.ptomove[m] == 1) drawlegal();
    checkppass(st);
    showpass(st.ppass == 1);
    showcounts();
}

void Game::takeback() {
    // Setup mode can leave movenum above the record; nothing to step back to.
    if (st.movenum < 3 || st.movenum - 1 > kLastEntry) return;
    win.showResult(Result::stepBack);
    st.movenum -= 1;
    sethint(false);
    restore(st.movenum);
}

void Game::forward() {
    // Setup mode can leave movenum below the record; nothing to step onto.
    if (st.movenum >= st.histlen || !inRecord(st.movenum + 1)) return;
    st.movenum += 1;
    restore(st.movenum);
}

void Game::startpositionClick() {
    if (st.movenum < 3) return;
    win.showResult(Result::stepBack);
    st.movenum = 1;
    sethint(false);
    restore(st.movenum);
}

void Game::endpositionClick() {
    if (st.histlen <= st.movenum) return;
    st.movenum = st.histlen;
    restore(st.movenum);
}

void Game::playermove() {
    st.pmoved = 0;
    // The snapshot of this move must fit in the record (setup mode can move
    // movenum outside it); otherwise the press is ignored like an illegal one.
    if (st.movenum < -1 || st.movenum >= kLastEntry) return;
    if (st.movenum > 0 && st.ptomove[st.movenum] == 0) return;
    st.movecell = cellIndex(st.clickx, st.clicky);
    if (!isPlayingCell(st.clickx, st.clicky) || st.board[st.movecell] != kEmpty) return;
    st.scancell = st.movecell;
    pscan(st);
    if (st.flipnext == 1) return;
    const Turn turn = scannedturn(st, kPlayer);
    st.pmoved = 1;
    placescanned(st, kPlayer);
    drawboard();
    recordmove();
    noteturn(turn);
    st.ppass = 0;
    st.movecell = 0;
}

} // namespace quorb

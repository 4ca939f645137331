#include "ui/quorb.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

#include "engine/schedule.h"
#include "engine/turn.h"
#include "game/handover.h"
#include "game/messages.h"
#include "game/records.h"
#include "game/rules.h"
#include "game/weights.h"
#include "ui/commands.h"
#include "ui/readfile.h"

namespace quorb {

namespace {

constexpr Control kSetupControls[] = {Control::putwhite, Control::putblack, Control::putnothing,
                                      Control::white, Control::black};

// How long a pipe or a terminal named as the game file may keep the window
// waiting for the end of its text.
constexpr int kGameFileWaitMs = 1000;

// The file's bytes into `text`; the message when it cannot be read. "-" is
// standard input. Any kind of file may be named: a pipe without a writer, a
// terminal or a device neither blocks nor fills memory.
std::optional<messages::Message> readgamefile(const std::string& path, std::string& text) {
    using messages::Message;
    using messages::MessageId;
    const bool standardinput = path == "-";
    // In the window's language, as any other text of the game.
    const messages::MessageArg name =
        standardinput ? messages::MessageArg(MessageId::kStandardInput) : path;
    struct stat info {};
    // Standard input is shared with whoever started us: read as it is.
    const int fd = standardinput ? STDIN_FILENO : openNonBlocking(path.c_str(), info);
    if (fd < 0) return Message{MessageId::kCannotRead, {name, std::strerror(errno)}};
    const ReadResult result = readBounded(fd, kMaxGameText, text, kGameFileWaitMs);
    const int error = errno;
    if (!standardinput) ::close(fd);
    switch (result) {
    case ReadResult::Ok:
        return std::nullopt;
    case ReadResult::TooBig:
        text.clear();
        return Message{MessageId::kTooLong, {name}};
    case ReadResult::TimedOut:
        text.clear();
        return Message{MessageId::kNothingCame, {name}};
    default:
        text.clear();
        return Message{MessageId::kCannotRead, {name, std::strerror(error)}};
    }
}

} // namespace

bool Quorb::writesettings() {
    if (store.writeLevel(st().level)) return true;
    game.win.showError({messages::MessageId::kUnableToWrite, {store.path()}});
    return false;
}

bool Quorb::construct() {
    GameState& s = st();
    Window& win = game.win;
    s.showlegal = 1;
    win.setChecked(Control::Showmoves1, true);
    game.sethint(false);
    s.setupmode = 0;
    win.setChecked(Control::Setupboard, false);
    showsetupcontrols(false);

    s.level = store.readLevel();
    if (!writesettings()) return false;
    if (loadlevel(s, s.level)) {
        win.setChecked(levelOf(s.level)->item, true);
    } else {
        // A number without a schedule stays the level (and is written back
        // as it is), but the search must not run unbounded on all zeros.
        loadfallbackschedule(s);
    }

    readoptions();
    readmode();

    resetstate(s, false);
    game.drawboard();
    game.showcounts();
    game.drawlegal();
    // A demo left running goes on in the next run.
    if (playmode == Mode::demo) startdemo();
    return true;
}

void Quorb::readoptions() {
    for (const Command& c : quorb::options()) {
        // Anything but a stored 1 is off, as at the first start.
        const int value = store.readOption(c.option) == 1 ? 1 : 0;
        options[static_cast<int>(c.control)] = value;
        // Every item starts unchecked: with all off the start is as it always was.
        if (value == 1) game.win.setChecked(c.control, true);
    }
}

int Quorb::option(Control c) const {
    const int i = static_cast<int>(c);
    return i >= 0 && i < static_cast<int>(options.size()) ? options[i] : 0;
}

void Quorb::toggleoption(Control c) {
    const Command& row = commandOf(c);
    if (!row.option) return;
    int& value = options[static_cast<int>(c)];
    value = value == 1 ? 0 : 1;
    game.win.setChecked(c, value == 1);
    // Kept for this run even when the file cannot be written; the level's
    // own write tells the user about such a file.
    store.writeOption(row.option, value);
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
    // In the demo the computer passes for you; a key that stops it is no pass.
    if (playmode == Mode::demo && !demoon) return;
    if (!playerpasses(st())) return;
    game.noteturn({.side = kPlayer});
    if (playmode == Mode::twoplayers) {
        // The pass is made: side 1 is to move, by a press of its own.
        st().ppass = 0;
        game.showpass(false);
    }
    computerturn();
}

void Quorb::computerturn() {
    if (playmode == Mode::twoplayers)
        secondup();
    else
        computer.computermove();
    colourresult();
}

Quorb::TurnNote Quorb::lastturn() const {
    const Turn& t = game.latestcomputerturn();
    return {game.computerturns(), t.cell, t.passed()};
}

void Quorb::chmove() {
    if (!switchcolors(game)) return;
    secondfirst = playmode == Mode::twoplayers;
    computerturn();
}

void Quorb::newgame() {
    GameState& s = st();
    Window& win = game.win;
    leavesetup();
    game.sethint(false);
    if (!writesettings()) return;
    game.setcolorcommands(true);
    win.showResult(Result::newGame);
    game.showpass(false);
    resetstate(s, win.isChecked(Control::Invertdiscs1));
    game.clearturns(s.movenum);
    game.drawboard();
    game.showcounts();
    game.drawlegal();
    secondfirst = false;
    if (playmode == Mode::demo) startdemo();
}

void Quorb::forward() {
    game.forward();
    afterstep();
}

void Quorb::takeback() {
    game.takeback();
    afterstep();
}
void Quorb::startpositionClick() {
    game.startpositionClick();
    afterstep();
}
void Quorb::endpositionClick() {
    game.endpositionClick();
    afterstep();
}

void Quorb::afterstep() {
    if (playmode != Mode::twoplayers) return;
    // Side 1's moves are marked for its person as the player's are.
    if (sideup() == kComputer) marksecond();
    colourresult();
}
void Quorb::about() {
    game.win.showAbout();
}

void Quorb::selectlevel(int level) {
    if (loadlevel(st(), level)) game.win.setChecked(levelOf(level)->item, true);
}

void Quorb::showmoves() {
    GameState& s = st();
    if (s.showlegal == 0) {
        s.showlegal = 1;
        game.win.setChecked(Control::Showmoves1, true);
        if (playmode == Mode::twoplayers && sideup() == kComputer) {
            // The moves of the person who is to move, not the other's.
            rebuildlegalmap(s);
            marksecond();
            return;
        }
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
    GameState& s = st();
    if (playmode == Mode::twoplayers) {
        // The computer's move for whoever is to move, where the designed
        // hint would be shown.
        const int up = sideup();
        if (up == 0 || s.movenum < 2 || s.hintoff != 0) return;
        const int cell = suggestion(up);
        if (cell == 0) return;
        s.hintx = cell / 10;
        s.hinty = cell % 10;
    }
    game.hinton();
}

void Quorb::mouseclick(int X, int Y) {
    GameState& s = st();
    s.clickx = cellColumn(X);
    s.clicky = cellRow(Y);
    if (s.setupmode == 1) {
        setuppress();
        return;
    }
    // The demo plays both sides.
    if (playmode == Mode::demo) return;
    if (playmode == Mode::twoplayers && sideup() == kComputer) {
        secondpress();
        return;
    }
    game.playermove();
    if (s.pmoved != 1) return;
    secondfirst = false;
    computerturn();
}

void Quorb::secondpress() {
    GameState& s = st();
    if (!isPlayingCell(s.clickx, s.clicky) || s.board[cellIndex(s.clickx, s.clicky)] != kEmpty)
        return;
    s.scancell = cellIndex(s.clickx, s.clicky);
    hscan(s);
    // An illegal press is ignored, as the player's is.
    if (s.flipnext == 1) return;
    secondturn(s.scancell);
    colourresult();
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
    recordsetup();
    computerturn();
}

void Quorb::recordsetup() {
    GameState& s = st();
    initweights(s);
    lateweights(s);
    // The snapshot goes to movenum + 1 and every empty cell can still take a
    // disc with its own snapshot, so movenum + 1 + empties must stay inside
    // the record. With fewer than three discs even -1 is too high; the turn
    // guards then stop play before the record runs out. Either way the
    // snapshot's own entry, 0 to kLastEntry, is inside.
    const int empties = 64 - s.hdiscs - s.pdiscs;
    s.movenum = std::max(-1, std::min(s.movenum, highestmovenum(empties) - 1));
    // Pass flags of the position before the edit say nothing about this one.
    s.hpass = 0;
    s.ppass = 0;
    game.recordmove();
    game.clearturns(s.movenum);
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

int Quorb::darkside() const {
    return game.st.hcolor == 2 ? kComputer : kPlayer;
}

std::string Quorb::copygame() {
    const GameState& s = st();
    const int m = s.movenum;
    bool recorded = m >= 1 && m <= kLastEntry;
    for (int x = 1; recorded && x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            recorded = recorded && s.board[cellIndex(x, y)] == s.histboard[m][cellIndex(x, y)];
    // Entries 1..m that follow each other by legal moves from the standard
    // opening are a game played from it: a setup hand-over adds a move number
    // without a disc, so any line through one fails here.
    if (recorded) {
        if (auto cells = transcriptof(&s.histboard[1], m, darkside()))
            return writetranscript(*cells);
    }
    return writeboardtext(s.board, sidetomove(s), darkside());
}

bool Quorb::pastegame(const std::string& text) {
    GameState& s = st();
    Window& win = game.win;
    const int dark = darkside();
    const GameText t = readgametext(text, dark);
    if (t.error) {
        win.showError(*t.error);
        return false;
    }
    // A new game in all but the settings file, and you keep your colour.
    const int hcolor = s.hcolor;
    secondfirst = false;
    leavesetup();
    game.sethint(false);
    game.setcolorcommands(false);
    win.showResult(Result::newGame);
    game.showpass(false);
    resetstate(s, dark == kComputer);
    game.clearturns(s.movenum);
    s.hcolor = hcolor;
    s.pcolor = kComputer + kPlayer - hcolor;
    if (t.kind == GameText::Kind::transcript)
        replay(t.moves);
    else
        setposition(t.board, t.tomove);
    return true;
}

void Quorb::replay(const std::vector<TextMove>& moves) {
    GameState& s = st();
    int last = 0;
    for (const TextMove& move : moves) {
        const int m = s.movenum;
        if (move.side == kComputer) {
            // The computer's turn leaves its weights in the snapshot.
            prepareturn(s);
            s.ptomove[m] = 0;
        } else if (last == kPlayer) {
            // The computer's turn between two moves of yours was a pass.
            prepareturn(s);
            s.ptomove[m] = 1;
            s.hpass = 1;
            game.recordturn({.side = kComputer});
        }
        if (move.side == kComputer && last == kComputer) game.recordturn({.side = kPlayer});
        s.scancell = move.cell;
        move.side == kPlayer ? pscan(s) : hscan(s);
        Turn turn = scannedturn(s, move.side);
        placescanned(s, move.side);
        game.recordmove();
        if (move.side == kComputer && gameended(s)) {
            turn.ended = true;
            turn.result = resultof(s);
        }
        game.recordturn(turn);
        if (move.side == kPlayer) {
            s.ppass = 0;
        } else if (gameended(s)) {
            // Nobody moves from here: no turn flag, where play would leave
            // an old one in place.
            s.ptomove[m + 1] = 0;
        } else {
            checkppass(s);
            s.ptomove[m + 1] = s.ppass == 1 ? 0 : 1;
        }
        last = move.side;
    }
    game.drawboard();
    const bool settled = gameended(s);
    // As after the computer's move: PASS when you cannot move; on a settled
    // board it stays as your pass before that move left it.
    if (last == kComputer) game.showpass(s.ppass == 1);
    // After your move the computer answers; where nobody can move, its turn
    // writes the result.
    if (last == kPlayer || settled || sideafter(s, kComputer) == 0) {
        computerturn();
        return;
    }
    game.drawlegal();
}

void Quorb::setposition(const Board& board, int tomove) {
    GameState& s = st();
    s.hdiscs = 0;
    s.pdiscs = 0;
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            const int v = board[cellIndex(x, y)];
            s.board[cellIndex(x, y)] = v;
            s.hdiscs += v == kComputer;
            s.pdiscs += v == kPlayer;
        }
    }
    // As if set up in a new game: one move number for each disc beyond the
    // opening four.
    s.movenum = s.hdiscs + s.pdiscs - 4;
    recordsetup();
    game.drawboard();
    const int next = sideafter(s, kComputer);
    // Where nobody can move, the computer's turn writes the result.
    if (tomove == kComputer || next == 0) {
        computerturn();
        return;
    }
    // You are to move, or to pass when only the computer can move.
    s.ppass = next == kPlayer ? 0 : 1;
    s.ptomove[s.movenum] = next == kPlayer ? 1 : 0;
    game.showpass(s.ppass == 1);
    game.drawlegal();
}

void Quorb::copy() {
    game.win.setClipboardText(copygame());
}

std::string Quorb::copygamesgf() {
    const int dark = darkside();
    const GameRecord r = recordofgametext(readgametext(copygame(), dark), dark);
    RecordInfo info;
    (dark == kComputer ? info.black : info.white) = "Quorb";
    info.application = "Quorb";
    return writesgf(r, dark, info);
}

void Quorb::copysgf() {
    game.win.setClipboardText(copygamesgf());
}

void Quorb::quit() {
    game.win.closeWindow();
}

void Quorb::paste() {
    const std::string text = game.win.clipboardText(kMaxGameText);
    // Refused as a game file that long is: nothing changes.
    if (text.size() > kMaxGameText) {
        game.win.showError({messages::MessageId::kPasteTooLong, {}});
        return;
    }
    pastegame(text);
}

bool Quorb::openfile(const std::string& path) {
    std::string text;
    if (const auto problem = readgamefile(path, text)) {
        game.win.showError(*problem);
        return false;
    }
    return pastegame(text);
}

} // namespace quorb

/*
 * Keeps a protocol game in two forms: a history of board snapshots, and one scratch GameState on
 * which the rules' scans run. Playing a move changes the scratch board first and then copies it
 * into a new snapshot; undo goes the other way and refills the scratch from the snapshot before.
 * The two must therefore agree between calls. For the computer's choice the current snapshot is
 * rewritten as a position with the asked colour as the computer, and nothing flows back into the
 * game.
 */
#include "tools/protocol_game.h"

#include <memory>

#include "engine/schedule.h"
#include "game/rules.h"

namespace quorb::tools {

namespace {

// Lower case without blanks, hyphens or underscores: "Grand Master" is
// "grandmaster".
std::string squeezed(std::string_view t) {
    std::string out;
    for (char c : t) {
        if (c == ' ' || c == '-' || c == '_') continue;
        out += textchars::lower(c);
    }
    return out;
}

void fill(GameState& s, const Board& b) {
    fillboard(s, [&](int x, int y) { return b[cellIndex(x, y)]; });
}

} // namespace

const char* colourword(Colour c) {
    return c == Colour::black ? "black" : "white";
}

std::optional<int> parselevel(std::string_view text) {
    for (const Level& l : levels()) {
        // Both names are squeezed before comparing, so "GRAND-MASTER" finds "Grand Master"; a
        // number has to match exactly.
        if (text == std::to_string(l.number) || squeezed(text) == squeezed(l.name)) return l.number;
    }
    return std::nullopt;
}

std::string levelname(int level) {
    const Level* l = levelOf(level);
    if (!l) return std::to_string(level);
    std::string name = l->name;
    // For a name of blanks alone find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // whole name is erased.
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

int parsevertex(std::string_view v) {
    if (v.size() != 2) return 0;
    const char column = textchars::lower(v[0]);
    if (column < 'a' || column > 'h' || v[1] < '1' || v[1] > '8') return 0;
    return cellIndex(column - 'a' + 1, v[1] - '0');
}

std::string vertexname(int cell) {
    // A cell is ten times the column plus the row: 65 gives column 6, "F", and row 5.
    return {static_cast<char>('A' + cell / 10 - 1), static_cast<char>('0' + cell % 10)};
}

struct ProtocolGame::Scratch {
    GameState s;
};

ProtocolGame::ProtocolGame() : scratch(std::make_unique<Scratch>()) {
    clear();
}

// Defaulted here, below Scratch, because unique_ptr needs the complete type to delete it.
ProtocolGame::~ProtocolGame() = default;

void ProtocolGame::clear() {
    GameRecord r;
    r.start.fill(kEmpty);
    r.start[cellIndex(4, 4)] = r.start[cellIndex(5, 5)] = kWhite;
    r.start[cellIndex(5, 4)] = r.start[cellIndex(4, 5)] = kBlack;
    r.starttomove = kBlack;
    load(r);
}

// The first snapshot must be in place before any move is played, since tomove() and play() read
// the last one and dereference its `last`.
void ProtocolGame::load(const GameRecord& r) {
    startboard = r.start;
    startcolour = r.starttomove == kBlack ? Colour::black : Colour::white;
    history.clear();
    moves.clear();
    Snapshot first;
    first.board = r.start;
    // As if the other side had just moved.
    first.last = othercolour(startcolour);
    history.push_back(first);
    fill(scratch->s, first.board);
    for (const TextMove& m : r.moves)
        play(m.side == kBlack ? Colour::black : Colour::white, m.cell);
}

bool ProtocolGame::haslegalmove(Colour c) const {
    return canmove(scratch->s, sideof(c));
}

bool ProtocolGame::islegal(Colour c, int cell) const {
    // The scan writes to the scratch state even though this method is const. Its result stays
    // there for play() to use.
    GameState& s = scratch->s;
    if (cell == 0 || s.board[cell] != kEmpty) return false;
    s.scancell = cell;
    sideof(c) == kPlayer ? pscan(s) : hscan(s);
    return s.flipnext > 1;
}

std::optional<Colour> ProtocolGame::tomove() const {
    // sideafter starts from whoever played or passed last, so a side without a move is skipped and
    // 0 means the game is over.
    const int side = sideafter(scratch->s, sideof(*current().last));
    if (side == 0) return std::nullopt;
    return side == kBlack ? Colour::black : Colour::white;
}

bool ProtocolGame::play(Colour c, int cell) {
    const std::optional<Colour> turn = tomove();
    if (!turn) return false;
    if (cell == 0) {
        if (haslegalmove(c)) return false;
    } else {
        // Out of turn only where the side to move has to pass.
        if (*turn != c || !islegal(c, cell)) return false;
        // This places what islegal() has just scanned, so no other scan may come between the two.
        placescanned(scratch->s, sideof(c));
    }
    Snapshot next;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            next.board[cellIndex(x, y)] = scratch->s.board[cellIndex(x, y)];
    next.last = c;
    history.push_back(next);
    // A pass is stored as well, with an unchanged board, which keeps history exactly one longer
    // than moves.
    moves.push_back({cell, sideof(c)});
    return true;
}

bool ProtocolGame::undo() {
    // Testing moves rather than history protects the starting snapshot, which must never be
    // popped.
    if (moves.empty()) return false;
    moves.pop_back();
    history.pop_back();
    fill(scratch->s, current().board);
    return true;
}

int ProtocolGame::discs(Colour c) const {
    return sideof(c) == kPlayer ? scratch->s.pdiscs : scratch->s.hdiscs;
}

std::string ProtocolGame::score() const {
    const int black = discs(Colour::black), white = discs(Colour::white);
    const int empties = 64 - black - white;
    // With 40 black, 20 white and 4 empty cells this gives 20 + 4, "B+24".
    if (black > white) return "B+" + std::to_string(black - white + empties);
    if (white > black) return "W+" + std::to_string(white - black + empties);
    return "0";
}

Position ProtocolGame::positionfor(Colour c) const {
    Position p;
    p.level = level;
    int empties = 0;
    for (int y = 1; y <= 8; ++y) {
        for (int x = 1; x <= 8; ++x) {
            const int v = current().board[cellIndex(x, y)];
            empties += v == kEmpty;
            // The colour asked for holds the computer's discs.
            p.rows[y - 1] += v == kEmpty ? '0' : v == sideof(c) ? '1' : '2';
        }
    }
    // 50 empty cells give 10, unless highestmovenum sets a lower limit. A loaded board with 62
    // empty cells would give -2, hence the floor at 0.
    p.movenum = std::min(std::max(0, 60 - empties), highestmovenum(empties));
    return p;
}

TurnReport ProtocolGame::choose(Colour c) {
    return answer(positionfor(c), search, cap);
}

GameRecord ProtocolGame::record() const {
    GameRecord r;
    r.start = startboard;
    r.starttomove = sideof(startcolour);
    r.moves = moves;
    return r;
}

} // namespace quorb::tools

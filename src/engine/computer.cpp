/*
 * Carries out one computer turn on the game's state: it checks that the record has room, ends the
 * game, passes, or searches and plays a move, then notes the turn and refreshes the display. The
 * search sits behind an interface, so the same turn runs with the built-in search, one installed
 * at construction, or one passed for a single call. The search hands its choice back through
 * movecell in the shared state, and the turn then scans and places that move itself.
 */
#include "engine/computer.h"

#include "engine/fastsearch.h"
#include "engine/turn.h"
#include "game/rules.h"

namespace quorb {

// The game's own search behind the interface the turn uses.
struct Computer::Impl : Searcher {
    FastSearch fast;
    // Not owned: a search installed by the second constructor must outlive this object.
    Searcher* search = this;
    std::int32_t value = 0;
    std::uint64_t nodes = 0;

    std::int32_t searchroot(GameState& s, Progress* progress) override {
        return fast.searchroot(s, progress);
    }
    std::uint64_t nodecount() const override { return fast.nodes; }
    void capnodes(std::uint64_t cap) override { fast.nodes.cap = cap; }
};

Computer::Computer(Game& game) : g(game), impl(std::make_unique<Impl>()) {}

Computer::Computer(Game& game, Searcher& search) : Computer(game) {
    impl->search = &search;
}

// Out of line, where Impl is complete.
Computer::~Computer() = default;

void Computer::capnodes(std::uint64_t cap) {
    impl->search->capnodes(cap);
}

void Computer::usethreads(int n) {
    // Reaches only the built-in search, even when another one is installed.
    impl->fast.threads = n;
}

std::int32_t Computer::lastvalue() const {
    return impl->value;
}

std::uint64_t Computer::lastnodes() const {
    return impl->nodes;
}

namespace {

bool hasemptycell(const GameState& s) {
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            if (s.board[cellIndex(x, y)] == kEmpty) return true;
    return false;
}

// The search's progress, shown on the game's bar.
class GameProgress : public Progress {
  public:
    explicit GameProgress(Game& game) : g(game) {}
    void show(int position) override { g.showprogress(position); }

  private:
    Game& g;
};

} // namespace

void Computer::computermove() {
    computermove(*impl->search);
}

void Computer::computermove(Searcher& search) {
    GameState& s = g.st;
    // Every record entry the turn could write must exist.
    if (s.movenum < 0 || s.movenum > kLastEntry) return;
    // At the last entry the turn goes on only with a full board, where no disc can be placed.
    if (s.movenum == kLastEntry && hasemptycell(s)) return;

    // Cleared before searching, so a turn that ends without a search, or whose search throws,
    // reports 0 and not older figures.
    impl->value = 0;
    impl->nodes = 0;

    setevalmode(s);
    if (s.movenum == 0 || s.movenum == 1) g.setcolorcommands(false);

    // What this turn does, noted beside the record once it is done.
    Turn turn;
    turn.side = kComputer;
    bool over = (s.ppass == 1 && s.hpass == 1) || gameended(s);
    if (!over) {
        prepareturn(s);
        GameProgress bar(g);
        impl->value = search.searchroot(s, &bar);
        impl->nodes = search.nodecount();
        g.showprogress(0);

        // No move found: if the player cannot move either, the game is over; otherwise the
        // computer passes.
        if (s.movecell == 0) {
            checkppass(s);
            if (s.ppass == 1) {
                over = true;
            } else {
                s.ptomove[s.movenum] = 1;
                s.hpass = 1;
            }
        } else {
            // Scanned afresh: a search need not leave its chosen move's scan.
            s.scancell = s.movecell;
            hscan(s);
            // Replaces the whole turn, side included, so the ending is filled in only further
            // down.
            turn = scannedturn(s, kComputer);
            placescanned(s, kComputer);
            s.ptomove[s.movenum] = 0;
            g.recordmove();
            g.drawboard();
            if (gameended(s)) {
                over = true;
            } else {
                checkppass(s);
                // With the player forced to pass, 0 leaves the move with the computer.
                s.ptomove[s.movenum] = s.ppass == 1 ? 0 : 1;
                g.showpass(s.ppass == 1);
                g.sethint(true);
            }
        }
    }

    if (over) {
        turn.ended = true;
        turn.result = resultof(s);
    }
    g.noteturn(turn);
    if (over) g.showresult();
    g.drawlegal();
}

} // namespace quorb

/*
 * Sets up a position, plays one computer turn and reports it. A changed move number marks a move;
 * text in the window's result marks the end.
 */
#include "tools/turn_runner.h"

#include <chrono>

namespace quorb::tools {

TurnReport runturn(Game& g, Computer& computer, HeadlessWindow& win) {
    GameState& s = g.st;
    const int movenum = s.movenum;
    // Text left from an earlier turn would make this one read as over.
    win.result.clear();
    const auto start = std::chrono::steady_clock::now();
    computer.computermove();
    const auto stop = std::chrono::steady_clock::now();

    TurnReport r;
    const bool moved = s.movenum != movenum;
    if (moved) {
        r.move = s.movecell;
        r.flips = s.chosencount;
        r.value = computer.lastvalue();
    }
    r.hintx = s.hintx;
    r.hinty = s.hinty;
    r.notedx = s.notedx;
    r.notedy = s.notedy;
    r.progress = s.progress;
    // A move that ends the game gives "over", with its cell still in r.move.
    r.outcome = !win.result.empty() ? "over" : moved ? "moved" : "pass";
    r.result = win.result;
    r.ppass = s.ppass;
    r.nodes = computer.lastnodes();
    r.ms = std::chrono::duration<double, std::milli>(stop - start).count();
    return r;
}

// Members are built in declared order, so g exists before the computer takes it.
PositionTurn::PositionTurn(const Position& p, std::uint64_t cap, Searcher* search)
    : computer(search ? std::make_unique<Computer>(g, *search) : std::make_unique<Computer>(g)) {
    setposition(g.st, p);
    computer->capnodes(cap);
}

TurnReport answer(const Position& p, Searcher& search, std::uint64_t cap) {
    // The game state is large: on the heap, not the stack.
    return std::make_unique<PositionTurn>(p, cap, &search)->run();
}

} // namespace quorb::tools

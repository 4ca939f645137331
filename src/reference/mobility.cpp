#include "reference/mobility.h"

#include "game/rules.h"

namespace quorb {

namespace {

// Each corner with its two C-cells, in the order the term visits them.
constexpr int kCornerTerm[4][3] = {{11, 12, 21}, {18, 17, 28}, {81, 82, 71}, {88, 87, 78}};

template <int opp> int cornerterm(const GameState& s, int amount) {
    int score = 0;
    for (const auto& t : kCornerTerm) {
        if (s.board[t[0]] == kEmpty) continue;
        if (s.board[t[1]] == opp) score -= amount;
        if (s.board[t[2]] == opp) score -= amount;
    }
    return score;
}

// Legality only: stops at the first direction that closes a run, collects
// nothing and leaves the scan results alone.
template <int own, int opp> bool haslegalmove(const GameState& s, int cell) {
    for (int d : kDirections) {
        int k = cell + d;
        if (s.board[k] != opp) continue;
        do k += d;
        while (s.board[k] == opp);
        if (s.board[k] == own) return true;
    }
    return false;
}

template <int own, int opp> void mobility(GameState& s) {
    int score = 0;
    if (s.evalmode == 3) {
        for (int i = 1; i <= s.candcount; ++i) {
            const int k = s.candlist[i];
            s.scancell = k;
            if (s.board[k] != kEmpty) continue;
            // The weight test drops the X-cells while the opening weights hold.
            if (haslegalmove<own, opp>(s, k) && s.weights[k] >= -2) ++score;
        }
        if (s.movenum <= s.schedule[9]) score += cornerterm<opp>(s, 8);
    }
    if (s.evalmode == 2) {
        for (int j = 1; j <= s.candcount; ++j) {
            const int k = s.candlist[j];
            s.scancell = k;
            if (s.board[k] != kEmpty) continue;
            int n = 0;
            for (int d : kDirections) n += s.board[k + d] == opp;
            if (n >= 1) score += n + 1;
        }
        score += cornerterm<opp>(s, 30);
    }
    s.mobscore = score;
}

} // namespace

void pmobility(GameState& s) {
    mobility<kPlayer, kComputer>(s);
}
void hmobility(GameState& s) {
    mobility<kComputer, kPlayer>(s);
}

} // namespace quorb

// `quorb-engine match`: whole games between `quorb-engine gtp` and another
// GTP program (gtp-rhino by default), refereed by the game's rules, and the
// table of results per pairing of levels.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace quorb::tools {

struct MatchOptions {
    std::string quorb;                                        // this program's path
    std::vector<int> levels;                                  // Quorb's levels, rows of the table
    std::string opponent = "/usr/games/gtp-rhino -b 0 -l %l"; // %l: the column's level
    std::vector<std::string> opponentlevels = {"1", "2", "3", "4", "5"};
    int games = 20;         // per pairing, colours alternated; even
    int plies = 4;          // random opening plies, the same for both colours
    std::uint64_t seed = 1; // of the openings
    int jobs = 1;           // pairings' games side by side
    int movetimeout = 600;  // seconds a program may think before it forfeits
    bool timing = false;    // the genmove overhead of Quorb's answers
    int keep = 0;           // >0: all games of a job in one pair of processes
};

// Reads the match's options (all but the command and this program's path)
// into `o`; the problem, or "" when there is none.
std::string readmatchoptions(const std::vector<std::string>& args, MatchOptions& o);

// Plays the match and writes the table; the problems (an illegal move, a
// program that died or disagreed on the score) go to `err`. Returns the
// exit status: 0 when every game was played to its end and scored alike.
int runmatch(const MatchOptions& options, std::ostream& out, std::ostream& err);

} // namespace quorb::tools

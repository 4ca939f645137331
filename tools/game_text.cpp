#include "tools/game_text.h"

#include <algorithm>
#include <iostream>
#include <memory>

#include "engine/position_reader.h"
#include "game/messages.h"
#include "game/notation.h"
#include "game/rules.h"

namespace quorb::tools {

int writegamepositions(std::istream& in, std::ostream& out, std::ostream& err, int level) {
    // No more than a game can take: /dev/zero or a stray pipe must not grow
    // the text without end.
    std::string text(kMaxGameText + 1, '\0');
    // The buffer itself, so that a read that fails is told as such and not
    // taken for the end of an empty text.
    std::streamsize got = 0;
    try {
        if (std::streambuf* buf = in.rdbuf())
            got = buf->sgetn(text.data(), static_cast<std::streamsize>(text.size()));
    } catch (const std::exception& e) {
        err << "quorb-engine: cannot read standard input: " << readfailure(e) << '\n';
        return 2;
    }
    text.resize(static_cast<std::size_t>(std::max<std::streamsize>(got, 0)));
    if (text.size() > kMaxGameText) {
        err << "quorb-engine: " << messages::fillmessage(messages::kTooLong, {"Standard input"})
            << '\n';
        return 2;
    }
    // Dark is the computer's only for naming; each position names its side.
    const int dark = kComputer;
    const GameText t = readgametext(text, dark);
    std::string problem = errortext(t);
    if (problem.empty() && t.kind != GameText::Kind::transcript) problem = messages::kNotTranscript;
    if (!problem.empty()) {
        err << "quorb-engine: " << problem << '\n';
        return 2;
    }
    auto s = std::make_unique<GameState>();
    resetstate(*s, dark == kComputer);
    auto position = [&](const std::string& comment, int tomove, int movenum) {
        if (movenum > 0) out << '\n';
        out << "# " << comment << '\n';
        out << "level " << level << '\n';
        out << "movenum " << movenum << '\n';
        out << "board " << writeboardtext(s->board, tomove, dark) << '\n';
    };
    auto letter = [&](int side) { return side == dark ? "X" : "O"; };
    int number = 0;
    for (const TextMove& m : t.moves) {
        position("move " + std::to_string(number + 1) + ": " + letter(m.side) + " plays " +
                     cellname(m.cell),
                 m.side, number);
        playcell(*s, m.side, m.cell);
        ++number;
    }
    if (const int next = sideafter(*s, t.moves.back().side); next != 0)
        position("after move " + std::to_string(number) + ": " + letter(next) + " to move", next,
                 number);
    return 0;
}

} // namespace quorb::tools

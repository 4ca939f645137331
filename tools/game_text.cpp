#include "tools/game_text.h"

#include <algorithm>
#include <iostream>
#include <memory>

#include "engine/position_reader.h"
#include "game/messages.h"
#include "game/notation.h"
#include "game/records.h"
#include "game/rules.h"
#include "quorb_version.h"

namespace quorb::tools {

namespace {

// The text on `in`, no more than a game can take: /dev/zero or a stray pipe
// must not grow it without end. False, said on `err`, when there is more or
// when the read fails.
bool readgameinput(std::istream& in, std::ostream& err, std::string& text) {
    text.assign(kMaxGameText + 1, '\0');
    // The buffer itself, so that a read that fails is told as such and not
    // taken for the end of an empty text.
    std::streamsize got = 0;
    try {
        if (std::streambuf* buf = in.rdbuf())
            got = buf->sgetn(text.data(), static_cast<std::streamsize>(text.size()));
    } catch (const std::exception& e) {
        err << "quorb-engine: cannot read standard input: " << readfailure(e) << '\n';
        return false;
    }
    text.resize(static_cast<std::size_t>(std::max<std::streamsize>(got, 0)));
    if (text.size() <= kMaxGameText) return true;
    err << "quorb-engine: " << messages::fillmessage(messages::kTooLong, {"Standard input"})
        << '\n';
    return false;
}

} // namespace

int writeconverted(std::istream& in, std::ostream& out, std::ostream& err,
                   const std::string& format) {
    std::string text;
    if (!readgameinput(in, err, text)) return 2;
    // Dark is black, as the records have it.
    const int dark = kPlayer;
    const GameRecord r = isrecordtext(text) ? readrecord(text, dark)
                                            : recordofgametext(readgametext(text, dark), dark);
    if (r.error) {
        err << "quorb-engine: " << messages::english(*r.error) << '\n';
        return 2;
    }
    RecordInfo info;
    info.application = std::string("Quorb:") + QUORB_VERSION;
    if (format == "sgf") {
        out << writesgf(r, dark, info);
    } else if (format == "ggf") {
        out << writeggf(r, dark, info);
    } else if (!r.standardstart(dark)) {
        err << "quorb-engine: a game from a set-up position has no transcript; convert it to "
               "sgf or ggf\n";
        return 2;
    } else {
        std::vector<int> cells;
        for (const TextMove& m : r.moves)
            if (m.cell != 0) cells.push_back(m.cell);
        out << writetranscript(cells) << '\n';
    }
    return 0;
}

int writegamepositions(std::istream& in, std::ostream& out, std::ostream& err, int level) {
    std::string text;
    if (!readgameinput(in, err, text)) return 2;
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

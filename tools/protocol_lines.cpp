/*
 * Turns raw protocol input into bounded lines, lines into words, and text to be quoted back into a
 * short form. next() carries `skipping` from call to call, so the rest of a refused line is
 * dropped by the call after the refusal. The words are views into the line they came from and
 * become invalid once next() refills it.
 */
#include "tools/protocol_lines.h"

#include "engine/position_reader.h"
#include "game/notation.h"

namespace quorb::tools {

LineRead LineReader::next(std::string& line) {
    line.clear();
    std::streambuf* buf = in.rdbuf();
    if (buf == nullptr) return LineRead::end;
    bool any = false;
    for (;;) {
        int c;
        // libstdc++'s file buffer throws when read() fails.
        try {
            c = buf->sbumpc();
        } catch (const std::exception& e) {
            failure = readfailure(e);
            return LineRead::failed;
        }
        if (c == std::char_traits<char>::eof()) {
            // Reading the buffer directly leaves the stream's state alone, so the end is marked by
            // hand.
            in.setstate(std::ios::eofbit);
            if (!any || skipping) return LineRead::end;
            break;
        }
        if (c == '\n') {
            if (skipping) {
                skipping = false;
                continue;
            }
            break;
        }
        if (skipping) continue;
        any = true;
        // A line of exactly 65536 bytes, a CR included, still passes; one more byte refuses it.
        if (line.size() == kLongestProtocolLine) {
            line.clear();
            skipping = true;
            return LineRead::toolong;
        }
        line += static_cast<char>(c);
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return LineRead::line;
}

std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && textchars::isblank(line[i])) ++i;
        const std::size_t start = i;
        while (i < line.size() && !textchars::isblank(line[i])) ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

std::string echoed(std::string_view text) {
    std::string out = textchars::quoted(text.substr(0, 40));
    if (text.size() > 40) out += "...";
    return out;
}

} // namespace quorb::tools

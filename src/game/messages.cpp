/*
 * Looks up the English text of messages and results in tables expanded from the header's lists.
 * english() first turns the arguments into strings, replacing an id by its own text, then picks
 * the singular or general template and has fill() put the arguments in. No state is kept between
 * calls.
 */
#include "game/messages.h"

#include <cstdlib>
#include <span>

namespace quorb {

namespace messages {

const char* text(MessageId id) {
    // The enum expands from the same list, so an id's value is its index here.
    static constexpr const char* kTexts[] = {QUORB_MESSAGES(QUORB_ROW_TEXT)};
    return kTexts[static_cast<int>(id)];
}

bool counted(MessageId id) {
#define QUORB_COUNTED_ID(id, text) MessageId::id,
    static constexpr MessageId kCounted[] = {QUORB_COUNTED(QUORB_COUNTED_ID)};
#undef QUORB_COUNTED_ID
    for (MessageId c : kCounted) {
        if (c == id) return true;
    }
    return false;
}

const char* text(MessageId id, long count) {
    // An uncounted id matches no row below and falls through to its general template.
    if (count == 1) {
#define QUORB_SINGULAR(name, singular)                                                             \
    if (id == MessageId::name) return singular;
        QUORB_COUNTED(QUORB_SINGULAR)
#undef QUORB_SINGULAR
    }
    return text(id);
}

namespace {

// %1 to %9 are the arguments in order; %n is the first, the count.
std::string fill(const char* message, std::span<const std::string> args) {
    std::string out;
    for (const char* p = message; *p != '\0'; ++p) {
        // Only one digit is read: "%12" gives the first argument, then a 2.
        const int n = p[0] == '%' && p[1] >= '1' && p[1] <= '9' ? p[1] - '1'
                      : p[0] == '%' && p[1] == 'n'              ? 0
                                                                : -1;
        // A placeholder without a matching argument is copied as written.
        if (n >= 0 && n < static_cast<int>(args.size())) {
            out += args[n];
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

} // namespace

std::string fillmessage(const char* message, std::initializer_list<std::string> args) {
    return fill(message, std::span(args.begin(), args.size()));
}

std::string english(const Message& m) {
    std::vector<std::string> args;
    for (const MessageArg& a : m.args) {
        const auto* named = std::get_if<MessageId>(&a);
        args.push_back(named ? text(*named) : std::get<std::string>(a));
    }
    // The count is parsed back from the first argument: "1" picks the singular, "63" the general
    // template.
    const long count =
        counted(m.id) && !args.empty() ? std::strtol(args[0].c_str(), nullptr, 10) : 0;
    return fill(counted(m.id) ? text(m.id, count) : text(m.id), args);
}

} // namespace messages

const char* resulttext(Result r) {
    static constexpr const char* kTexts[] = {QUORB_RESULTS(QUORB_ROW_TEXT)};
    return kTexts[static_cast<int>(r)];
}

} // namespace quorb

/*
 * Builds the table of levels at compile time and moves thresholds between it, a Thresholds array
 * and the game state. The state keeps them at schedule[1] to schedule[11], the arrays at 0 to 10,
 * so each copy shifts the index by one. searchdepth then turns the loaded schedule and the move
 * number into a depth.
 */
#include "engine/schedule.h"

#include <algorithm>
#include <initializer_list>

namespace quorb {

namespace {

// A row with fewer than eleven thresholds is padded with zeros, so written counts the values
// really listed and keeps loadlevel from copying the padding.
constexpr Level kLevels[] = {
#define QUORB_LEVEL_ENTRY(X, id, number, text, shortcut, ...)                                      \
    {number,                                                                                       \
     Control::id,                                                                                  \
     text,                                                                                         \
     {__VA_ARGS__},                                                                                \
     static_cast<int>(std::initializer_list<std::int32_t>{__VA_ARGS__}.size())},
    QUORB_LEVELS(QUORB_LEVEL_ENTRY, _)
#undef QUORB_LEVEL_ENTRY
};
constexpr int kLevelCount = static_cast<int>(std::size(kLevels));

constexpr std::array<int, kLevelCount> sortedNumbers() {
    std::array<int, kLevelCount> n{};
    for (int i = 0; i < kLevelCount; ++i) n[i] = kLevels[i].number;
    std::sort(n.begin(), n.end());
    return n;
}
constexpr std::array<int, kLevelCount> kNumbers = sortedNumbers();

constexpr bool rowsAreSound() {
    for (int i = 0; i < kLevelCount; ++i) {
        if (kLevels[i].written < 1 || kLevels[i].written > 11) return false;
        // The numbers are sorted, so equal ones would be neighbours.
        if (i > 0 && kNumbers[i] == kNumbers[i - 1]) return false;
    }
    return true;
}
static_assert(rowsAreSound(), "every level has its own number and one to eleven thresholds");
static_assert(std::ranges::find(kNumbers, kDefaultLevel) != kNumbers.end());

} // namespace

std::span<const Level> levels() {
    return kLevels;
}

const Level* levelOf(int number) {
    for (const Level& l : kLevels) {
        if (l.number == number) return &l;
    }
    return nullptr;
}

std::span<const int> levelNumbers() {
    return kNumbers;
}

std::string levelRange() {
    // Distinct sorted numbers are consecutive exactly when their span is the count less one: 4 to
    // 9 gives 9 - 4 = 5 = 6 - 1.
    const bool run = kNumbers.back() - kNumbers.front() == kLevelCount - 1;
    if (run) return std::to_string(kNumbers.front()) + " to " + std::to_string(kNumbers.back());
    std::string out;
    for (int n : kNumbers) out += (out.empty() ? "" : ", ") + std::to_string(n);
    return out;
}

Thresholds thresholds(const GameState& s) {
    Thresholds t{};
    for (int i = 1; i <= 11; ++i) t[i - 1] = s.schedule[i];
    return t;
}

void setthresholds(GameState& s, const Thresholds& t) {
    for (int i = 1; i <= 11; ++i) s.schedule[i] = t[i - 1];
}

bool loadlevel(GameState& s, int level) {
    const Level* l = levelOf(level);
    if (!l) return false;
    for (int i = 1; i <= l->written; ++i) s.schedule[i] = l->thresholds[i - 1];
    s.level = level;
    return true;
}

void loadfallbackschedule(GameState& s) {
    // levelOf cannot return nullptr here, as a static_assert above finds kDefaultLevel among the
    // numbers.
    setthresholds(s, levelOf(kDefaultLevel)->thresholds);
}

int searchdepth(const GameState& s) {
    int depth = 5;
    // Stops at the first threshold not passed: with movenum 30 and thresholds 10, 20, 40, two are
    // passed and the depth is 7.
    for (int i = 1; i <= 11 && s.movenum > s.schedule[i]; ++i) ++depth;
    return depth;
}

} // namespace quorb

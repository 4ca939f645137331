// The six levels of play, one row each: everything the program knows about
// a level is here. A new level is one more row; the Level menu, its key,
// the thresholds the search runs on and the level numbers the tools and
// the position format accept all follow from these rows.
#pragma once

#include "game/messages.h"

// The rows: R(X, item, number, caption, key, thresholds...), in menu order.
// `item` is the menu item's name (a Control), `number` the level as the
// settings file stores it, `key` its portable key text ("" for none), and
// the thresholds are schedule[1] onwards; a row with fewer than eleven
// keeps the rest as the level before left them (level 8). `X` is handed on
// to R untouched, so that the controls' table can expand the rows as its own.
// clang-format off
#define QUORB_LEVELS(R, X)                                                                         \
    R(X, Fun11, 8,                                                                                 \
      /*: A level, as are the five that follow. The blank need not stay. */                        \
      QUORB_TR("Quorb", "Fun1 "), "", 70)                                                          \
    R(X, Fun21, 9, QUORB_TR("Quorb", "Fun2"), "", 47, 47, 47, 47, 47, 47, 47, 47, 47, 47, 47)      \
    R(X, Candidatemaster1, 4, QUORB_TR("Quorb", "Amateur"), "F1",                                  \
      0, 29, 39, 43, 45, 46, 46, 46, 46, 70, 70)                                                   \
    R(X, Master1, 5, QUORB_TR("Quorb", "Expert"), "F2", 0, 1, 32, 39, 44, 45, 45, 45, 45, 45, 70)  \
    R(X, Gmaster1, 6, QUORB_TR("Quorb", "Master"), "F3", 0, 1, 1, 35, 43, 45, 45, 45, 45, 45, 70)  \
    R(X, Quorb1, 7, QUORB_TR("Quorb", "Grand Master   "), "F4",                                    \
      0, 1, 1, 1, 35, 44, 44, 44, 44, 44, 44)
// clang-format on

namespace quorb {

// The level of a first start, and of a settings file without a usable one.
inline constexpr int kDefaultLevel = 4;

} // namespace quorb

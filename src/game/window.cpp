#include "game/window.h"

namespace quorb {

const char* controlName(Control c) {
    static const char* const names[] = {
        "btnpass",    "lblhdisc",   "lblpdisc",     "lblover",          "Back",        "mforw",
        "Hintb",      "white",      "black",        "startposition",    "endposition", "putwhite",
        "putblack",   "putnothing", "moveprogress", "New_game",         "Change_side", "N1",
        "tback",      "forw",       "Showmoves1",   "Invertdiscs1",     "Hint1",       "N2",
        "Setupboard", "Fun11",      "Fun21",        "Candidatemaster1", "Master1",     "Gmaster1",
        "Quorb1",     "About1"};
    static_assert(sizeof(names) / sizeof(names[0]) == static_cast<int>(Control::Count));
    const int i = static_cast<int>(c);
    return i >= 0 && i < static_cast<int>(Control::Count) ? names[i] : "";
}

} // namespace quorb

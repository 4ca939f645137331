/*
 * Looks up the name and the mark of a control in two tables expanded from the same QUORB_CONTROLS
 * list, so one enumerator index fits both.
 */
#include "game/window.h"

namespace quorb {

const char* controlName(Control c) {
    static const char* const names[] = {
#define QUORB_CONTROL_NAME(name, place, mark, ...) #name,
        QUORB_CONTROLS(QUORB_CONTROL_NAME)
#undef QUORB_CONTROL_NAME
    };
    static_assert(sizeof(names) / sizeof(names[0]) == static_cast<int>(Control::Count));
    const int i = static_cast<int>(c);
    // Control::Count and values out of range give an empty string, never a null pointer.
    return i >= 0 && i < static_cast<int>(Control::Count) ? names[i] : "";
}

Mark markOf(Control c) {
    static constexpr Mark marks[] = {
#define QUORB_CONTROL_MARK(name, place, mark, ...) mark,
        QUORB_CONTROLS(QUORB_CONTROL_MARK)
#undef QUORB_CONTROL_MARK
    };
    const int i = static_cast<int>(c);
    return i >= 0 && i < static_cast<int>(Control::Count) ? marks[i] : Mark::none;
}

} // namespace quorb

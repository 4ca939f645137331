#include "game/window.h"

namespace quorb {

const char* controlName(Control c) {
    static const char* const names[] = {
#define QUORB_CONTROL_NAME(name) #name,
        QUORB_CONTROLS(QUORB_CONTROL_NAME)
#undef QUORB_CONTROL_NAME
    };
    static_assert(sizeof(names) / sizeof(names[0]) == static_cast<int>(Control::Count));
    const int i = static_cast<int>(c);
    return i >= 0 && i < static_cast<int>(Control::Count) ? names[i] : "";
}

} // namespace quorb

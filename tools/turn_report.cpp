/*
 * Prints one turn's report as text lines in a fixed order.
 */
#include "tools/turn_report.h"

#include <cstdio>
#include <ostream>

namespace quorb::tools {

void writereport(std::ostream& out, const TurnReport& r) {
    // Cell 34 prints as "move 3 4"; 0 means no move.
    if (r.move == 0)
        out << "move none\n";
    else
        out << "move " << r.move / 10 << ' ' << r.move % 10 << '\n';
    out << "flips " << r.flips << '\n';
    // Tests presence, not the number, so a value of 0 still prints.
    if (r.value)
        out << "value " << *r.value << '\n';
    else
        out << "value none\n";
    out << "hint " << r.hintx << ' ' << r.hinty << '\n';
    out << "noted " << r.notedx << ' ' << r.notedy << '\n';
    out << "progress " << r.progress << '\n';
    out << "outcome " << r.outcome << '\n';
    if (r.outcome == "over") out << "result \"" << r.result << "\"\n";
    out << "ppass " << r.ppass << '\n';
    out << "nodes " << r.nodes << '\n';
    // Formatted apart so that out keeps its own precision settings.
    char ms[32];
    std::snprintf(ms, sizeof ms, "%.1f", r.ms);
    out << "ms " << ms << '\n';
}

} // namespace quorb::tools

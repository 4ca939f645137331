/*
 * Times the same bench work with one search thread and with two, and prints both side by side. A
 * run flattens the figures of whichever bench was asked for into common rows and takes the wall
 * time around the whole of it. The rows of the two runs are then paired by position to give times,
 * ratios and a checksum verdict for each level or group.
 */
#include "tools/bench_threads.h"

#include <chrono>
#include <cstdio>
#include <ostream>
#include <string>

#include "tools/bench_hard.h"
#include "tools/bench_suite.h"

namespace quorb::tools {

namespace {

// One line of a side-by-side table: a level or a group.
struct Row {
    std::string name;
    double medianms, p99ms, worstms;
    std::uint64_t checksum; // 0 where there is none
};

struct Run {
    std::vector<Row> rows;
    double seconds = 0;
};

Run timedrun(const BenchOptions& options, bool hard, std::ostream& progress) {
    Run r;
    const auto start = std::chrono::steady_clock::now();
    if (hard) {
        for (const HardFigures& f : runhardset(options, progress))
            r.rows.push_back({f.group, f.medianms, f.p99ms, f.worstms, 0});
    } else {
        for (const LevelFigures& f : runbench(options, progress))
            r.rows.push_back({std::to_string(f.level), f.medianms, f.p99ms, f.worstms, f.checksum});
    }
    const auto stop = std::chrono::steady_clock::now();
    r.seconds = std::chrono::duration<double>(stop - start).count();
    return r;
}

double ratio(double two, double one) {
    return one > 0 ? two / one : 0.0;
}

} // namespace

void writethreads(std::ostream& out, BenchOptions options, bool hard, std::ostream& progress) {
    for (int round = 1; round <= 2; ++round) {
        options.threads = 1;
        const Run one = timedrun(options, hard, progress);
        options.threads = 2;
        const Run two = timedrun(options, hard, progress);
        out << (round > 1 ? "\n" : "") << "round " << round
            << ": one thread against two (ratio two/one)\n"
            << (hard ? "group:" : "level")
            << " median_ms(1 2 ratio) p99_ms(1 2 ratio) worst_ms(1 2 ratio) checksums\n";
        // Both runs differ in the thread count alone, so equal positions name the same level or
        // group.
        for (std::size_t i = 0; i < one.rows.size() && i < two.rows.size(); ++i) {
            const Row& a = one.rows[i];
            const Row& b = two.rows[i];
            char line[360];
            // Hard rows carry checksum 0, which would compare as "same" without having checked a
            // move, so they print a dash.
            std::snprintf(line, sizeof line,
                          "%s%s %.3f %.3f %.2f %.3f %.3f %.2f %.3f %.3f %.2f %s\n", a.name.c_str(),
                          hard ? ":" : "", a.medianms, b.medianms, ratio(b.medianms, a.medianms),
                          a.p99ms, b.p99ms, ratio(b.p99ms, a.p99ms), a.worstms, b.worstms,
                          ratio(b.worstms, a.worstms),
                          hard                       ? "-"
                          : a.checksum == b.checksum ? "same"
                                                     : "DIFFERENT");
            out << line;
        }
        char line[160];
        std::snprintf(line, sizeof line, "whole run s: %.3f %.3f %.2f\n", one.seconds, two.seconds,
                      ratio(two.seconds, one.seconds));
        out << line << std::flush;
    }
}

} // namespace quorb::tools

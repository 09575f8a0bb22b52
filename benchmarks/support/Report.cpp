/*
 * Runs the registered benchmarks and prints their figures on the output the process was started
 * with, while stdout and stderr go to a log. main must divert the output before any benchmark
 * runs, because report writes to a stream that is null until then. A missed goal shows only in its
 * line; an exception changes the exit status.
 */
#include "benchmarks/support/Report.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "libKelSDK/core/KelString.h"
#include "tests/support/Paths.h"

namespace bench {
namespace {

std::FILE* g_report = nullptr;

// About three significant digits.
std::string numberText(double value) {
    // So 3.14159 gives 3.14, 42.42 gives 42.4, 250.7 gives 251, and a whole 5 stays 5.
    const int decimals = value == std::round(value) || value >= 100 ? 0 : value >= 10 ? 1 : 2;
    return FormatStr("%.*f", decimals, value);
}

std::string goalText(Goal goal) {
    if (std::isinf(goal.most)) return FormatStr("at least %g", goal.least);
    if (std::isinf(goal.least)) return FormatStr("at most %g", goal.most);
    return FormatStr("%g to %g", goal.least, goal.most);
}

bool divertOutput(const std::filesystem::path& log) {
    // The duplicate has to be made first, since freopen closes the descriptor it copies.
    g_report = fdopen(dup(STDOUT_FILENO), "w");
    return g_report && std::freopen(log.c_str(), "w", stdout) && dup2(STDOUT_FILENO, STDERR_FILENO) >= 0;
}

}  // namespace

Goal atMost(double most) {
    return {Goal().least, most};
}

Goal atLeast(double least) {
    return {least, Goal().most};
}

void report(const std::string& what, double value, const std::string& unit, Goal goal) {
    std::string line = FormatStr("  %-64s %7s %-5s", what.c_str(), numberText(value).c_str(), unit.c_str());
    if (std::isfinite(goal.least) || std::isfinite(goal.most)) {
        // A value that is not a number fails both comparisons and counts as missed.
        const bool met = value >= goal.least && value <= goal.most;
        line += FormatStr(" %-15s %s", goalText(goal).c_str(), met ? "met" : "MISSED");
    }
    // An empty unit without a goal leaves padding at the end of the line.
    line.erase(line.find_last_not_of(' ') + 1);
    std::fprintf(g_report, "%s\n", line.c_str());
    // Flushed at once, so a figure survives a crash in a later benchmark.
    std::fflush(g_report);
}

}  // namespace bench

// A benchmark that cannot be carried out throws.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const std::filesystem::path log = test::buildDir() / std::filesystem::path(argv[0]).filename().concat(".log");
    if (!bench::divertOutput(log)) return EXIT_FAILURE;
    setenv("TMPDIR", test::buildDir().c_str(), 1);  // A real disk; the usual temporary folder may be in memory.
    try {
        benchmark::RunSpecifiedBenchmarks();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(bench::g_report, "  failed: %s\n", error.what());
        return EXIT_FAILURE;
    }
}

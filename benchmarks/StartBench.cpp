// From starting the real program until its lobby has been presented, against the same window without the game.

#include <algorithm>

#include <benchmark/benchmark.h>

#include "benchmarks/support/Program.h"
#include "benchmarks/support/Report.h"
#include "benchmarks/support/Stopwatch.h"
#include "tests/support/Paths.h"

namespace {

using namespace bench;

double startBareWindow() {
    const Stopwatch watch;
    Program window({"bare-window"});
    window.awaitFrame();
    return watch.milliseconds();
}

// The lobby takes touches from its first frame on.
double startGame(const test::TempDir& dataFolder) {
    const Stopwatch watch;
    Program game({"solitaire", "--data-dir", dataFolder.path()});
    game.awaitLine("end read WorldLayer0.ccbi");
    game.awaitFrame();
    return watch.milliseconds();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The three take turns, so that a machine whose speed drifts slows all alike.
void Start(benchmark::State& state) {
    std::vector<double> bare, first, later;
    for (auto _ : state) {
        const test::TempDir dataFolder;
        bare.push_back(startBareWindow());
        first.push_back(startGame(dataFolder));
        later.push_back(startGame(dataFolder));
    }
    report("a bare window with its JVM, to its first frame", median(bare), "ms");
    report("a new player, to the lobby", median(first), "ms");
    report("  against the bare window", median(first) / median(bare), "times", atMost(2));
    report("a returning player, to the lobby", median(later), "ms");
    report("  against the bare window", median(later) / median(bare), "times", atMost(2));
}
BENCHMARK(Start)->Iterations(11);

}  // namespace

// The speed of a trial deal, seventy of which must hide inside one frame.

#include <atomic>
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

#include "Classes/BrushCore/Rules/VQPokerDataPro.h"
#include "Classes/BrushCore/Rules/VQSolver.h"
#include "benchmarks/support/Report.h"
#include "benchmarks/support/Stopwatch.h"

namespace {

using namespace bench;

// The replaced operator new below raises this for the whole process, so each benchmark subtracts a
// reading taken before its loop. It is atomic because other threads may allocate too.
std::atomic<std::size_t> allocations = 0;

void Trial(benchmark::State& state, int recycles, double leastASecond) {
    VQDeskLogic desk;
    VQDeal deal;
    // One deal is laid before the count begins, so whatever the desk and deal allocate on first
    // use stays out of a figure whose goal is zero.
    LayShuffledDeal(desk, false, deal);
    const std::size_t before = allocations;
    const Stopwatch watch;
    for (auto _ : state) {
        LayShuffledDeal(desk, false, deal);
        // Without DoNotOptimize the compiler could drop a solution that nobody reads.
        benchmark::DoNotOptimize(SolveDesk(desk, recycles));
    }
    const auto allocated = static_cast<double>(allocations - before);
    const auto trials = static_cast<double>(state.iterations());
    // Trials per millisecond times 1000: 50000 trials in 1250 ms make 40000 a second, just enough
    // for NoRecycles.
    report("trial deals with " + std::to_string(recycles) + " recycles", 1000 * trials / watch.milliseconds(), "/s",
           atLeast(leastASecond));
    report("  allocations in all of them", allocated, "", atMost(0));
}
BENCHMARK_CAPTURE(Trial, NoRecycles, 0, 40000)->Iterations(50000);
BENCHMARK_CAPTURE(Trial, FifteenRecycles, kMoreRecycles, 25000)->Iterations(50000);

// One allocation is the row and one its cards; a copy of the table would take over 500.
void PreparedDealLookUp(benchmark::State& state) {
    const auto lookUp = [] { benchmark::DoNotOptimize(VQPokerDataPro::getInstance()->getPokerData(true, 37)); };
    // This look-up goes uncounted, since the first one may also set up the instance.
    lookUp();
    const std::size_t before = allocations;
    for (auto _ : state) lookUp();
    const double each = static_cast<double>(allocations - before) / static_cast<double>(state.iterations());
    report("allocations in looking up a prepared deal", each, "", atMost(2));
}
BENCHMARK(PreparedDealLookUp)->Iterations(1000);

}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, which would pass for exhausted memory, so an empty request takes
    // one byte.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

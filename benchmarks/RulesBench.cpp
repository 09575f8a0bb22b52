// The speed of a trial deal, seventy of which must hide inside one frame.

#include <atomic>
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

#include "Classes/BrushCore/Rules/VQPokerDataPro.h"
#include "Classes/BrushCore/Rules/VQSolver.h"
#include "libKelSDK/core/KelLog.h"

namespace {

std::atomic<std::size_t> allocations = 0;

benchmark::Counter allocationsSince(std::size_t before) {
    return {static_cast<double>(allocations - before), benchmark::Counter::kAvgIterations};
}

void Trial(benchmark::State& state, int recycles, const char* goal) {
    VQDeskLogic desk;
    VQDeal deal;
    LayShuffledDeal(desk, false, deal);
    const std::size_t before = allocations;
    for (auto _ : state) {
        LayShuffledDeal(desk, false, deal);
        benchmark::DoNotOptimize(SolveDesk(desk, recycles));
    }
    const auto allocated = allocationsSince(before);
    state.counters["allocations"] = allocated;
    state.counters["trials"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
    state.SetLabel(goal);
}
BENCHMARK_CAPTURE(Trial, NoRecycles, 0, "goal: 40k trials/s, no allocations");
BENCHMARK_CAPTURE(Trial, FifteenRecycles, kMoreRecycles, "goal: 25k trials/s, no allocations");

void PreparedDealLookUp(benchmark::State& state) {
    KelRedirectLog([](int, const char*) {});
    const std::size_t before = allocations;
    for (auto _ : state) benchmark::DoNotOptimize(VQPokerDataPro::getInstance()->getPokerData(true, 37));
    const auto allocated = allocationsSince(before);
    state.counters["allocations"] = allocated;
    state.SetLabel("goal: copies one row (a table is over 500 allocations)");
}
BENCHMARK(PreparedDealLookUp);

}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

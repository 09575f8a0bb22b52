// What the page cipher adds to the write that the game makes after every move.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>

#include <benchmark/benchmark.h>

#include "Classes/BrushCore/Storage/VQDBHandler.h"
#include "libKelSDK/core/KelLog.h"
#include "tests/support/Sandbox.h"

namespace {

constexpr size_t kRowSize = 25 * 1024;

// A database in a folder of its own.
struct TimedDatabase {
    explicit TimedDatabase(const char* passphrase) : sound(handler.Init(passphrase)) {}

    void Write(const std::string& row) {
        const auto start = std::chrono::steady_clock::now();
        sound = handler.UpdateData(VQ_DBDATA_LAST_LEVEL, row) && sound;
        spent += std::chrono::steady_clock::now() - start;
    }

    test::Sandbox folder;
    VQDBHandler handler;
    bool sound;
    std::chrono::duration<double, std::micro> spent{};
};

// The two take turns, so that a disk whose speed drifts slows both alike.
void EncipheredRowWrite(benchmark::State& state) {
    KelRedirectLog([](int, const char*) {});
    setenv("TMPDIR", test::buildDir().c_str(), 1);  // A real disk; the usual temporary folder may be in memory.
    TimedDatabase plain("");
    TimedDatabase enciphered("passphrase");
    std::minstd_rand random;  // No page comes twice, which the cipher would remember.
    std::string row(kRowSize, ' ');
    int turn = 0;
    for (auto _ : state) {
        std::generate(row.begin(), row.end(), [&] { return static_cast<char>('a' + random() % 26); });
        ++turn;
        plain.Write(row);
        enciphered.Write(row);
    }
    if (!plain.sound || !enciphered.sound) return state.SkipWithError("a write failed");
    state.counters["plain_us"] = plain.spent.count() / turn;
    state.counters["enciphered_us"] = enciphered.spent.count() / turn;
    state.counters["ratio"] = enciphered.spent / plain.spent;
    state.SetLabel("25 KB row; goal: ratio at most 1.5");
}
BENCHMARK(EncipheredRowWrite)->Iterations(200)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

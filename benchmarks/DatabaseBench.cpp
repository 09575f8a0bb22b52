// What the page cipher adds to the write that the game makes after every move, on the disk's thread.

#include <algorithm>
#include <random>
#include <stdexcept>

#include <benchmark/benchmark.h>

#include "Classes/BrushCore/Storage/VQDBHandler.h"
#include "benchmarks/support/Report.h"
#include "benchmarks/support/Stopwatch.h"
#include "tests/support/Sandbox.h"

namespace {

using namespace bench;

constexpr size_t kRowSize = 25 * 1024;

// A database in a folder of its own.
struct TimedDatabase {
    explicit TimedDatabase(const char* passphrase) : sound(handler.Init(passphrase)) {}

    void Write(const std::string& row) {
        const Stopwatch watch;
        sound = handler.UpdateData(VQ_DBDATA_LAST_LEVEL, row) && handler.Flush() && sound;
        milliseconds += watch.milliseconds();
    }

    test::Sandbox folder;
    VQDBHandler handler;
    bool sound;
    double milliseconds = 0;
};

// The two take turns, so that a disk whose speed drifts slows both alike.
void EncipheredRowWrite(benchmark::State& state) {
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
    if (!plain.sound || !enciphered.sound) throw std::runtime_error("a write failed");
    report("writing a plain 25 KB row", plain.milliseconds / turn, "ms");
    report("an enciphered one, against that", enciphered.milliseconds / plain.milliseconds, "times", atMost(1.5));
}
BENCHMARK(EncipheredRowWrite)->Iterations(200);

}  // namespace

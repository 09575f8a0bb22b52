#include "Classes/BrushCore/Rules/VQRandom.h"

#include <cstdlib>
#include <optional>

namespace {

std::optional<std::uint32_t> nextFixedSeed;

}  // namespace

int random(int low, int high) {
    return static_cast<int>(low + lrand48() % (static_cast<long long>(high) - low + 1));
}

std::uint32_t RandomSeed() {
    if (nextFixedSeed) return (*nextFixedSeed)++;
    // Named, since the library's default may be an instruction that takes longer than a whole trial deal. Opening
    // the file costs more than the rest of a trial, so it stays open.
    thread_local std::random_device device("/dev/urandom");
    return device();
}

void FixRandomSeeds(std::uint32_t first) {
    nextFixedSeed = first;
}

// Random numbers: draws from the process-wide sequence, and shuffles that leave that sequence alone.
#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

// A number from `low` to `high`, both included, that takes one value of the lrand48 sequence. Needs low <= high.
int random(int low, int high);

// A new value from the system's random device.
std::uint32_t RandomSeed();

// From now on RandomSeed() counts up from `first`, so that a run can be repeated deal for deal.
void FixRandomSeeds(std::uint32_t first);

// Shuffles in place. The uniform draw is spelt out so that a seed means the same order with any standard library.
template <class T>
void SortRandomly(std::vector<T>& items, std::uint32_t seed = RandomSeed()) {
    std::mt19937 engine(seed);
    for (std::uint32_t i = 1; i < items.size(); ++i) {
        const std::uint32_t scale = UINT32_MAX / (i + 1);
        std::uint32_t value = engine();
        while (value >= (i + 1) * scale) value = engine();
        std::swap(items[i], items[value / scale]);
    }
}

// The seeded chance behind a random run.
#pragma once

#include <algorithm>
#include <iterator>
#include <random>

namespace test {

// Uses none of the standard distributions, whose results differ between libraries.
class Dice {
public:
    explicit Dice(unsigned seed) : m_random(seed) {}

    // Both ends included.
    int between(int low, int high) { return low + static_cast<int>(m_random() % (high - low + 1)); }
    int below(std::size_t count) { return between(0, static_cast<int>(count) - 1); }
    float upTo(float limit) { return limit * static_cast<float>(between(0, 1000)) / 1000; }
    bool percent(int chance) { return between(1, 100) <= chance; }

    template <class List>
    auto pick(const List& list) {
        return *std::next(std::begin(list), between(0, static_cast<int>(std::size(list)) - 1));
    }

    template <class List, class Weight>
    auto pickWeighted(const List& list, const Weight& weightOf) {
        int total = 0;
        for (const auto& item : list) total += weightOf(item);
        int left = between(1, total);
        return *std::find_if(std::begin(list), std::end(list),
                             [&](const auto& item) { return (left -= weightOf(item)) <= 0; });
    }

private:
    std::mt19937 m_random;
};

}  // namespace test

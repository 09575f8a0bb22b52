// What must hold of the game whatever its player does. A breach throws.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "tests/support/Screens.h"

namespace test {

// The flavour's first screen is alone on the stack and takes input.
bool isAtFirstScreen();

class Inspector {
public:
    struct Footprint {
        std::size_t nodes = 0;  // in the scene, and in the dialogs that live outside it
        std::size_t bytes = 0;  // of the heap in use
    };

    explicit Inspector(Game& game) : m_game(game) {}

    // After every action.
    void checkAlways();
    // At the first screen, with nothing moving and no answer owed.
    void checkAtRest();
    // At the end. Caches fill at first, so it compares the last quarter of the rests with the first half.
    void checkGrowth() const;

    // The largest footprint in one quarter of the rests, from 0 to 3.
    Footprint peakOfQuarter(int quarter) const;
    std::size_t rests() const { return m_footprints.size(); }
    std::size_t layoutsSeen() const { return m_dialogs.size(); }

private:
    void checkCards() const;
    void checkCounters() const;
    std::size_t countNodes();

    Game& m_game;
    std::map<std::string, std::vector<engine::Weak<VQCCBDialog>>> m_dialogs;  // all that were stacked, by layout
    std::vector<Footprint> m_footprints;
};

}  // namespace test

// Makes a scratch card on which the cells that show a lucky number add up to a given multiplier.
#pragma once

#include <vector>

#include "libKelSDK/core/noncopyable.h"

class VQScratcherLogic : private kelsdk::noncopyable {
public:
    static constexpr int kLuckyCount = 3;
    static constexpr int kCellCount = 12;

    // Reseeds the process-wide random sequence from the clock.
    VQScratcherLogic();

    // A target that no card adds up to gets the card of the nearest number below it. The flavours without bonus games
    // have no numbers, and get an empty card.
    void Generate(int target);
    void Reset();

    const std::vector<int>& GetLuckyNumbers() const { return m_luckyNumbers; }
    const std::vector<int>& GetCells() const { return m_cells; }

private:
    void GenerateSolution(int target);
    void FillWithLosingCells();

    static std::vector<int> s_possibleLuckNums;

    std::vector<int> m_luckyNumbers;
    std::vector<int> m_cells;
};

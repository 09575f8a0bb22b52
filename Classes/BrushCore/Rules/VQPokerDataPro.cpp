/*
 * Turns compiled-in rows of 52 letters into deals. ReadRow finds and decodes a row; the full
 * tables read all slots of all groups, while getPokerData goes through getDataById for one row of
 * a random group. Nothing decoded is stored, so each call builds its result anew.
 */
#include "Classes/BrushCore/Rules/VQPokerDataPro.h"

#include <algorithm>
#include <iterator>

#include "Classes/BrushCore/Rules/VQRandom.h"
#include "libKelSDK/core/KelLog.h"

namespace {

constexpr int kStoredSlots = 50;

// Written by `deals search`: draw one, then draw three; within each by group, then by target.
constexpr char kRows[][kCardCount + 1] = {
#include "Classes/BrushCore/Rules/PreparedDeals.inc"
};
// ReadRow computes its row from these counts without a bounds check, so a file with more or fewer
// rows must not compile.
static_assert(std::size(kRows) == 2 * VQPokerDataPro::kGroupCount * kStoredSlots);

VQPokerDataPro::Codes ReadRow(bool draw3, int group, int slot) {
    // Draw three, group 2, slot 51 gives (10 + 2) * 50 + 49, which is row 649. Slots 49 to 51
    // share one stored row.
    const int firstRow = ((draw3 ? VQPokerDataPro::kGroupCount : 0) + group) * kStoredSlots;
    const char* row = kRows[firstRow + std::min(slot, kStoredSlots - 1)];
    VQPokerDataPro::Codes codes(kCardCount);
    std::transform(row, row + kCardCount, codes.begin(), VQPokerDataPro::FromLetter);
    return codes;
}

VQPokerDataPro::Table ReadTable(bool draw3) {
    VQPokerDataPro::Table table(VQPokerDataPro::kGroupCount);
    for (int group = 0; group < VQPokerDataPro::kGroupCount; ++group) {
        for (int slot = 0; slot < VQPokerDataPro::kSlotCount; ++slot)
            table[group].push_back(ReadRow(draw3, group, slot));
    }
    return table;
}

}  // namespace

VQPokerDataPro* VQPokerDataPro::getInstance() {
    static VQPokerDataPro instance;
    return &instance;
}

VQPokerDataPro::Table VQPokerDataPro::getFlip1Data() const {
    return ReadTable(false);
}

VQPokerDataPro::Table VQPokerDataPro::getFlip3Data() const {
    return ReadTable(true);
}

VQPokerDataPro::Codes VQPokerDataPro::getDataById(bool draw3, int slot) const {
    if (slot < 0 || slot >= kSlotCount) {
        KelLog("targetCards error");
        slot = 0;
    }
    int group = random(0, kGroupCount - 1);
    if (group < 0 || group >= kGroupCount) {
        KelLog("randNUm error");
        group = kGroupCount / 2;
    }
    KelLog("randNum: %d", group);
    return ReadRow(draw3, group, slot);
}

VQDeal VQPokerDataPro::getPokerData(bool draw3, int target) const {
    // Target 52 is slot 51, and target 0 becomes slot -1, which is read as slot 0.
    return DealFromCodes(getDataById(draw3, target - 1));
}

VQDeal DealFromCodes(const VQPokerDataPro::Codes& codes) {
    VQDeal deal(codes.size());
    std::transform(codes.begin(), codes.end(), deal.begin(), VQPokerCard::FromIndex);
    return deal;
}

/*
 * Compares what the game shows with its profile, its card piles and its dialogs, and throws at the
 * first breach. checkAlways also collects weak references to the stacked dialogs, through which
 * countNodes later finds those that outlive their closing. checkAtRest builds on checkAlways and
 * adds a footprint of nodes and heap bytes, and checkGrowth judges the collected footprints by
 * quarters.
 */
#include "tests/system/Inspector.h"

#include <algorithm>
#include <bitset>

#include <malloc.h>

#include "Classes/BrushCore/Runtime/VQUtil.h"
#include "Classes/Platform/VQVersionConfig.h"
#include "Classes/View/Lobby/VQHomeLayer.h"
#include "Classes/View/Lobby/VQLobbyLayer.h"
#include "Classes/View/Table/VQTableSupport.h"
#include "Classes/View/Widgets/VQCCBUserChips.h"
#include "Classes/View/Widgets/VQCCBUserGold.h"
#include "engine/scene/Director.h"
#include "tests/support/Gallery.h"
#include "tests/support/Require.h"
#include "tests/support/Table.h"

using engine::Director;
using engine::Node;

// As a mere declaration it needs no sanitizer runtime to link; the one call to it is compiled only
// with the sanitizer.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

namespace test {
namespace {

constexpr std::size_t kRestsToJudgeGrowth = 40;
constexpr double kGrowthAllowed = 1.2;

void requireNone(const std::vector<std::string>& faults) {
    if (!faults.empty()) throw std::runtime_error(faults.front());
}

void requireEqual(const std::string& what, const std::string& shown, const std::string& real) {
    require(shown == real, what + " shows " + shown + " for " + real);
}

std::size_t heapBytes() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    const auto heap = mallinfo2();
    // Large blocks that malloc maps on their own are missing from uordblks and counted in hblkhd.
    return heap.uordblks + heap.hblkhd;
#endif
}

std::size_t nodesOf(const Node& root) {
    std::size_t count = 1;
    root.forEachDescendant([&](const Node&) { ++count; });
    return count;
}

}  // namespace

bool isAtFirstScreen() {
    if (VQCCBDialog::GetDialogStack().size() != 1 || !topDialog().IsCanOperate()) return false;
    return isBasic() ? isTableAtRest() : isOnTop<VQLobbyLayer>() || isOnTop<VQHomeLayer>();
}

void Inspector::checkAlways() {
    requireNone(takeWarnings());
    require(m_game.profile().GetChips() >= 0 && navigator().GetViewChips() >= 0, "the chips are negative");
    require(m_game.profile().GetGold() >= 0 && navigator().GetViewGold() >= 0, "the gold is negative");
    checkCards();
    for (const auto& dialog : VQCCBDialog::GetDialogStack()) {
        // The first sight of a layout creates its entry, which is never removed, so layoutsSeen
        // counts each layout once.
        auto& known = m_dialogs[dialog->GetLayoutPath()];
        const auto isIt = [&](const auto& weak) { return weak.get() == dialog.get(); };
        if (std::none_of(known.begin(), known.end(), isIt)) known.emplace_back(dialog);
        require(dialog->isShown(), dialog->GetLayoutPath() + " is stacked but not shown");
    }
}

void Inspector::checkCards() const {
    // Outside a round the piles need not hold a full deck.
    if (!findTable() || !table().GetLevel()->isInGame) return;
    std::bitset<kCardCount> seen;
    std::size_t count = 0;
    for (const auto pile : kAllPiles) {
        for (const VQPokerCard& card : table().GetLevel()->GetPokerList(pile)) seen.set(card.GetIndex());
        count += table().GetLevel()->GetPokerList(pile).size();
    }
    // Both tests are needed. A card that stands in for another leaves the count right but a bit
    // unset; an extra copy sets no new bit but makes the count too high.
    require(seen.all() && count == kCardCount, "the round does not have each card once");
    // While cards are moving, their places on the screen may differ from the piles.
    if (isTableAtRest()) requireNone(tableFaults());
}

void Inspector::checkAtRest() {
    // This comes first because countNodes relies on the dialogs it records.
    checkAlways();
    checkCounters();
    requireNone(buttonFaults(topDialog()));
    m_footprints.push_back({countNodes(), heapBytes()});
}

void Inspector::checkCounters() const {
    const VQUserData& profile = m_game.profile();
    requireEqual("the level", std::to_string(navigator().GetViewLevel()), std::to_string(profile.GetCurrentLevel()));
    requireEqual("the experience", std::to_string(navigator().GetViewExp()), std::to_string(profile.GetCurrentExp()));
    topDialog().forEachDescendant([&](const Node& node) {
        if (dynamic_cast<const VQCCBUserChips*>(&node)) {
            requireEqual("the chips counter", labelText("m_pLabelChips", node),
                         NumberWithThousandSep(profile.GetChips()));
        } else if (dynamic_cast<const VQCCBUserGold*>(&node)) {
            requireEqual("the gold counter", labelText("m_pLabelGold", node), NumberWithThousandSep(profile.GetGold()));
        }
    });
}

// A closed dialog may wait in the cache, outside the scene; any other has leaked.
std::size_t Inspector::countNodes() {
    // Dialogs inside the scene are included here, so only those outside it are added below.
    std::size_t count = nodesOf(*Director::instance().scene());
    for (auto& [layout, known] : m_dialogs) {
        // Dead references go first; after that, any front() is a living dialog.
        known.erase(std::remove_if(known.begin(), known.end(), [](const auto& weak) { return !weak.get(); }),
                    known.end());
        require(known.size() <= 1, layout + " is alive more than once");
        if (known.empty() || known.front().get()->IsInActiveStack()) continue;
        require(!known.front().get()->isShown(), layout + " is closed but still shown");
        if (!known.front().get()->isInScene()) count += nodesOf(*known.front().get());
    }
    return count;
}

Inspector::Footprint Inspector::peakOfQuarter(int quarter) const {
    Footprint peak;
    // Multiplying before dividing leaves no rest out: 41 rests split into 0-9, 10-19, 20-29 and
    // 30-40.
    for (std::size_t i = rests() * quarter / 4; i < rests() * (quarter + 1) / 4; ++i) {
        peak = {std::max(peak.nodes, m_footprints[i].nodes), std::max(peak.bytes, m_footprints[i].bytes)};
    }
    return peak;
}

void Inspector::checkGrowth() const {
    // A short run passes unjudged; at 40 rests each quarter has ten samples.
    if (rests() < kRestsToJudgeGrowth) return;
    const Footprint first = peakOfQuarter(0), second = peakOfQuarter(1), last = peakOfQuarter(3);
    // With a peak of 1000 nodes in the first half, a last peak of 1200 passes and 1300 throws.
    require(last.nodes <= kGrowthAllowed * std::max(first.nodes, second.nodes), "the nodes keep growing");
    require(last.bytes <= kGrowthAllowed * std::max(first.bytes, second.bytes), "the memory keeps growing");
}

}  // namespace test

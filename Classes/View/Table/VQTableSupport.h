// What the card table's classes all need: the piles in order, the theme's row, the player's hand, sounds and effects.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "Classes/BrushCore/Rules/VQPokerListPosition.h"
#include "Classes/Tables/VQThemeConfigTable.h"
#include "Classes/View/Framework/VQCCBAnimNode.h"

inline constexpr std::array<VQPokerListPosition, kPileCount> kAllPiles = [] {
    std::array<VQPokerListPosition, kPileCount> piles{};
    for (int pile = 0; pile < kPileCount; ++pile) piles[pile] = static_cast<VQPokerListPosition>(pile);
    return piles;
}();

namespace VQTableSound {

inline constexpr char kColumn[] = "8_tableau";
inline constexpr char kWaste[] = "9_waste";
inline constexpr char kRefused[] = "25_shake_card";

}  // namespace VQTableSound

// Effects are drawn at twice their size on the desk.
constexpr float kEffectScale = 0.5f;

// A scheme without a row ends the process.
std::shared_ptr<const THEME_CONFIG_TABLE_ENTRY> GetThemeRow(VQDeskSchemeType scheme);
bool IsLeftHanded();
// Adds an effect's layout to `layer` and plays it once.
engine::Handle<VQCCBAnimNode> PlayEffect(engine::Node& layer, const std::string& layout, engine::Vec2 point,
                                         float scale = kEffectScale, const std::string& timeline = "Default Timeline");

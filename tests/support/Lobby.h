// Finds the way from a start screen to the card table by touches, as a player does.
#pragma once

#include <vector>

#include "Classes/View/Lobby/VQCCBThemeEntry.h"
#include "tests/support/Screens.h"

namespace test {

// Ids in the Vegas theme table of the themes that are open from the start.
constexpr int kPlainTheme = 4;
constexpr int kWheelTheme = 1;

// The tiles below `root` that are not hidden, in order.
std::vector<VQCCBThemeEntry*> shownTiles(const engine::Node& root = topDialog());
VQCCBThemeEntry& tileOf(int themeId, const engine::Node& root = topDialog());

// In the lobby: chooses the theme's tab and taps its tile.
void tapTheme(Device& game, int themeId);
// On a bet screen with either selector.
void chooseStake(Device& game, int betId);
// From the lobby to the first frame of the deal.
void startRoundFromLobby(Device& game, int themeId = kPlainTheme, int betId = 1, bool draw3 = false);

}  // namespace test

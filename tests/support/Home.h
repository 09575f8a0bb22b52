// Plays the classic flavour's home screen by touches. A carousel's `kind` is "Vegas" or "Classic".
#pragma once

#include <string>

#include "Classes/View/Lobby/VQCCBThemeEntry.h"
#include "tests/support/Screens.h"

namespace test {

// From the start of the game, past the welcome.
void reachHome(Device& game);

VQCCBThemeEntry& frontTile(const std::string& kind);
// By the arrows.
void turnTo(Device& game, const std::string& kind, int themeId);
// Turns to the theme and taps its tile.
void enterTheme(Device& game, const std::string& kind, int themeId);

}  // namespace test

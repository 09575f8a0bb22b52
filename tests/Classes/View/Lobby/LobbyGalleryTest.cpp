/*
 * Takes gallery pictures of the lobby and its dialogs by handing the gallery a function that opens
 * the screen. State a picture depends on, such as the chosen tab, the offer's start time or the
 * stake index, is set on the game before that call. A suffix tells apart the two galleries of the
 * lobby.
 */
#include <gtest/gtest.h>

#include "Classes/BrushCore/Runtime/VQTableLookup.h"
#include "engine/base/Clock.h"
#include "tests/support/Gallery.h"
#include "tests/support/Lobby.h"

namespace test {
namespace {

TEST(LobbyGallery, Lobby) {
    Game game;
    gallery(game, [] { navigator().ShowLobbyLayer(); });
}

TEST(LobbyGallery, BonusTabWithTheOffer) {
    Game game;
    game.settings().selectVegasType = VQ_VEGAS_THEME_LUCKY;
    // The offer starts now, which puts the picture at the beginning of its countdown.
    game.profile().setStarterPackStartTime(engine::Clock::wallSeconds());
    gallery(game, [] { navigator().ShowLobbyLayer(); }, {"bonus"});
}

TEST(LobbyGallery, WorldMap) {
    Game game;
    gallery(game, [] { VQCCBDialog::Push("WorldMap.ccbi"); });
}

TEST(LobbyGallery, Dial) {
    Game game;
    // Set before the dial opens, since the dialog takes its stake from the settings.
    game.settings().currentBetListIndex = 3;
    gallery(game, [] { navigator().ShowSelectBetLayer(VQ_DESK_SCHEME_VEGAS, kWheelTheme, false); });
}

TEST(LobbyGallery, List) {
    Game game;
    gallery(game, [] { navigator().ShowSelectBetLayer(VQ_DESK_SCHEME_CLASSIC, kPlainTheme, false); });
}

TEST(LobbyGallery, UnlockNow) {
    Game game;
    gallery(game, [] { navigator().showUnlockNowLayer(FindTheme(true, 2), true); });
}

TEST(LobbyGallery, Unlock) {
    Game game;
    const auto announce = [] {
        // The announcement shows themes that wait in a queue, so one has to be queued before the
        // layer is asked for.
        navigator().populateUnlockSchemeType({true, kWheelTheme});
        navigator().showUnlockLayer();
    };
    gallery(game, announce, {"", 0.7});
}

TEST(LobbyGalleryInClassic, Stakes) {
    Game game;
    gallery(game, [] { navigator().ShowClassicSelectBetLayer(VQ_DESK_SCHEME_CLASSIC, 1, false); });
}

TEST(LobbyGalleryInClassic, UnlockNow) {
    Game game;
    gallery(game, [] { navigator().showUnlockNowLayer(FindTheme(false, 3), false); });
}

TEST(LobbyGalleryInClassic, UnlockLevel) {
    Game game;
    gallery(game, [] { navigator().showUnlockLevelLayer(FindTheme(true, 9), true); });
}

}  // namespace
}  // namespace test

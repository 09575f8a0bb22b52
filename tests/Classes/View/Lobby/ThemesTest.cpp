/*
 * Tests how themes are locked, bought, announced and entered, first from the lobby and then from a
 * single tile of the home screen. A theme may open by level, by gold or by either, and the tests
 * set the profile to just below or exactly at the limit. The tile, the dialogs and the profile
 * have to agree at each stage. Theme ids are counted apart for Vegas and classic, so the flag
 * beside an id matters.
 */
#include <gmock/gmock.h>

#include "Classes/BrushCore/Runtime/VQGameEvent.h"
#include "Classes/BrushCore/Runtime/VQTableLookup.h"
#include "Classes/Rounds/VQPokerLevel.h"
#include "Classes/View/Lobby/VQLobbyLayer.h"
#include "Classes/View/Lobby/VQSelectBetLayer.h"
#include "Classes/View/Lobby/VQUnlockLayer.h"
#include "Classes/View/Lobby/VQUnlockNowLayer.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/Lobby.h"

namespace test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kPharaoh = 2;    // level 2, or 40 gold
constexpr int kFrozen = 5;     // level 4
constexpr int kHalloween = 9;  // level 10 only

void setGold(Game& game, int gold) {
    // Takes away the whole balance first, which makes the result exact whatever a new game starts
    // with. The refresh then brings the counter on screen in line.
    game.profile().DecreaseGold(game.profile().GetGold());
    game.profile().IncreaseGold(gold);
    navigator().RefreshViewValues();
}

TEST(Themes, ATileOpensAtItsLevel) {
    Game game;
    EXPECT_THAT(shownTexts(tileOf(kPlainTheme)), ElementsAre("Classic", "Play"));
    const auto textsAtLevel = [&](int level) {
        game.profile().SetCurrentLevel(level);
        // The tile learns of the new level from this event, so it is sent before the texts are
        // read.
        VQGameEvent(VQ_GAME_EVENT_PLAYER_LEVEL_CHANGED).Dispatch();
        return shownTexts(tileOf(kFrozen));
    };
    // The level that opens the theme counts as enough: at 3 the tile still names level 4, at 4 it
    // offers play from the smallest stake.
    EXPECT_THAT(textsAtLevel(3), ElementsAre("Lv.4", "Frozen", "Unlock"));
    EXPECT_THAT(textsAtLevel(4), ElementsAre("Frozen", "From", "200", "Play"));
}

TEST(Themes, AThemeThatGoldCannotOpenOnlyRefuses) {
    Game game;
    tapTheme(game, kHalloween);
    EXPECT_THAT(game.takeSounds(), Contains(HasSubstr("6_error")));
    EXPECT_TRUE(isOnTop<VQLobbyLayer>());
}

TEST(Themes, ExactlyThePriceBuysAThemeThatCanThenBePlayed) {
    Game game;
    setGold(game, 40);
    tapTheme(game, kPharaoh);
    waitFor<VQUnlockNowLayer>(game);
    EXPECT_EQ(labelText("m_pUnlockPrice"), "40");
    // The place is kept for a second tap, which comes when the gold is already spent. It must
    // neither buy again nor open the shop over the announcement.
    const engine::Vec2 button = findButton("onUnlock")->worldPosition();
    game.tap(button);
    game.tap(button);

    waitFor<VQUnlockLayer>(game);
    EXPECT_EQ(game.profile().GetGold(), 0);
    EXPECT_EQ(navigator().GetViewGold(), 0);
    tap(game, "onPlay");
    startRoundFromLobby(game, kPharaoh);
    EXPECT_EQ(game.level().deskTheme, VQ_DESK_SCHEME_PHARAOH);
}

TEST(Themes, TooLittleGoldOpensTheShopOverTheOffer) {
    Game game;
    // One short of the price of 40.
    setGold(game, 39);
    tapTheme(game, kPharaoh);
    const auto& offer = waitFor<VQUnlockNowLayer>(game);
    tap(game, "onUnlock");
    EXPECT_EQ(topLayout(), "Shop.ccbi");
    // The offer has to stay open under the shop, so that the player comes back to it with the new
    // gold.
    EXPECT_TRUE(offer.IsInActiveStack());
    EXPECT_EQ(game.profile().GetGold(), 39);
    EXPECT_FALSE(game.profile().isSchemeTypeUnlockedByCrystal(VQ_DESK_SCHEME_PHARAOH));
}

TEST(Themes, WaitingThemesAreAnnouncedInTurnAndNoneLeavesNothingBehind) {
    Game game;
    navigator().populateUnlockSchemeType({true, kHalloween});
    navigator().populateUnlockSchemeType({true, kFrozen});
    navigator().showUnlockLayer();
    // The handle lets the dialog still be asked about after it has been closed.
    const engine::Handle<VQCCBDialog> dialog = &topDialog();
    // Both buttons lead on to the next waiting theme. The tap on the tile itself must do nothing,
    // or the button after it would not be there.
    for (const auto& [theme, button] : {std::pair(kHalloween, "onClose"), std::pair(kFrozen, "onPlay")}) {
        waitFor<VQUnlockLayer>(game);
        ASSERT_EQ(shownTiles().size(), 1u);
        game.tap(tileOf(theme));
        tap(game, button);
    }
    EXPECT_TRUE(isOnTop<VQLobbyLayer>());

    // The queue is empty by now, so the call must leave the lobby on top.
    navigator().showUnlockLayer();
    settle(game);
    EXPECT_TRUE(isOnTop<VQLobbyLayer>());
    EXPECT_FALSE(dialog->isInScene());
}

// A dialog that holds nothing but one tile of the home screen.
VQCCBThemeEntry& showClassicTile(bool vegas, int themeId) {
    const LayoutFiles files;
    // The tile's dialog has to be alone, since the loop below calls this again with an earlier
    // tile, and perhaps its unlock dialog, still open.
    VQCCBDialog::PopAndRemoveTillLevel(0);
    VQCCBDialog::Push(
        files.write("Tile", R"(<VQCCBDialog><include name="tile" file="home/entry.ccbi"/></VQCCBDialog>)"));
    member<VQCCBThemeEntry>("tile").setData(vegas, themeId);
    return member<VQCCBThemeEntry>("tile");
}

TEST(ThemesInClassic, TheLockShowsTheWaysToOpenIt) {
    Game game;
    // The price moves to the top place when a level is shown with it: classic theme 4 opens either
    // way, classic 3 for gold alone and Vegas 9 by level alone.
    const struct {
        bool vegas;
        int id;
        bool level, topCrystal, bottomCrystal;
    } cases[] = {{false, 3, false, false, true}, {true, kHalloween, true, false, false}, {false, 4, true, true, false}};
    for (const auto& [vegas, id, level, topCrystal, bottomCrystal] : cases) {
        SCOPED_TRACE(id);
        showClassicTile(vegas, id);
        EXPECT_EQ(isSeen(member("tile/m_pLockNode/m_pLockLabel")), level);
        EXPECT_EQ(isSeen(member("tile/m_pLockNode/m_pTopCrystal")), topCrystal);
        EXPECT_EQ(isSeen(member("tile/m_pLockNode/m_pBottomCrystal")), bottomCrystal);
        EXPECT_EQ(isSeen(member("tile/m_pUnlockNow")), topCrystal || bottomCrystal);
        tap(game, "onEnter");
        // The unlock dialog is an offer to pay, so a theme that needs a level must not open it.
        EXPECT_EQ(isOnTop<VQUnlockNowLayer>(), topCrystal || bottomCrystal);
    }
}

TEST(ThemesInClassic, AFixedStakeIsTakenOnce) {
    Game game;
    // Classic theme 3 is locked in a new game and would lead to the unlock dialog instead of a
    // round.
    game.profile().insertUnlockSchemeTypesByCrystal(VQ_DESK_SCHEME_CERULEAN);
    game.profile().IncreaseChips(5000);
    const std::int64_t chips = game.profile().GetChips();
    const engine::Handle<VQCCBThemeEntry> tile = &showClassicTile(false, 3);
    EXPECT_THAT(shownTexts(*tile), ElementsAre("Cerulean", "Cost", "1K", "Play"));

    tap(game, "onEnter");
    // Entering starts the round and takes the tile off the screen, so the second entry is called
    // directly through the handle. The price of 1000 must not be taken twice.
    tile->onEnterTheme();
    EXPECT_EQ(game.profile().GetChips(), chips - 1000);
    EXPECT_EQ(game.level().deskTheme, VQ_DESK_SCHEME_CERULEAN);
}

TEST(ThemesInClassic, AChosenStakeStartsAClassicRound) {
    Game game;
    const std::int64_t chips = game.profile().GetChips();
    showClassicTile(false, 1);
    tap(game, "onEnter");
    chooseStake(game, 2);
    tap(game, "onPlay");
    EXPECT_EQ(game.level().levelType, VQ_POKER_LEVEL_CLASSIC);
    EXPECT_EQ(game.profile().GetChips(), chips - FindStake(false, 2)->getBetCount());
    // Classic rounds remember their stake in a setting of their own; the one for Vegas keeps its
    // 1.
    EXPECT_EQ(game.settings().currentClassicBetListIndex, 2);
    EXPECT_EQ(game.settings().currentBetListIndex, 1);
}

}  // namespace
}  // namespace test

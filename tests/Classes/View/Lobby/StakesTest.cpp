/*
 * Follows a stake from the lobby tile to the dealt table, in both forms of the selector: the dial
 * of the wheel theme and the list of the plain one. The tests open the dialog, choose by index or
 * by gesture, press play or close, and compare chips, settings and the top layout. Stakes are
 * named by index, not by amount: index 2 costs 200, 3 costs 500 and 6 costs 5000. Chips are read
 * before play, because starting the round takes the stake.
 */
#include <gmock/gmock.h>

#include "Classes/BrushCore/Player/VQDynConfig.h"
#include "Classes/Rounds/VQPokerLevel.h"
#include "Classes/Tables/BetEntry.h"
#include "Classes/Tables/VQBetListVegasTable.h"
#include "Classes/View/Lobby/VQCCBBetSelect.h"
#include "Classes/View/Lobby/VQLobbyLayer.h"
#include "Classes/View/Lobby/VQSelectBetLayer.h"
#include "tests/support/Lobby.h"
#include "tests/support/Stage.h"

namespace test {
namespace {

using testing::ElementsAre;

// Looks the selector up at each call, so it can be used again after a turn has rebuilt the dialog.
VQCCBBetSelectBase& selector() {
    return member<VQCCBBetSelectBase>("m_pBetCircle");
}

void openStakes(Game& game, int themeId) {
    tapTheme(game, themeId);
    waitFor<VQSelectBetLayer>(game);
}

TEST(Stakes, TheListLeadsToTheTable) {
    Game game;
    const std::int64_t chips = game.profile().GetChips();
    startRoundFromLobby(game, kPlainTheme, 3, false);
    settle(game);
    EXPECT_EQ(topLayout(), "table/classic.ccbi");
    EXPECT_EQ(VQCCBDialog::GetDialogStack().size(), 1u);
    EXPECT_EQ(game.profile().GetChips(), chips - 500);
    EXPECT_FALSE(game.level().GetIsDraw3());
}

TEST(Stakes, TheDialLeadsToTheTableThroughATurnAndADoubleTap) {
    Game game;
    const std::int64_t chips = game.profile().GetChips();
    openStakes(game, kWheelTheme);
    chooseStake(game, 2);
    tap(game, "onFlipOne");
    // The second flip replaces the first. Both it and stake 2 have to outlive the turn, as the 200
    // chips and the draw of three show below.
    tap(game, "onFlipThree");
    game.turn();
    waitFor<VQSelectBetLayer>(game);
    EXPECT_FALSE(member("m_pTick1").isVisible());

    // The place is kept because the first tap may take the button away. The second tap then lands
    // on whatever is there and must not charge another 200.
    const engine::Vec2 play = findButton("onPlay")->worldPosition();
    game.tap(play);
    game.tap(play);
    EXPECT_EQ(topLayout(), "table/vegas_w.ccbi");
    EXPECT_EQ(game.profile().GetChips(), chips - 200);
    EXPECT_TRUE(game.level().GetIsDraw3());
}

// The deal's frame takes the table that was read while the player chose.
TEST(Stakes, TheTableIsReadWhileTheStakeIsChosen) {
    Game game;
    openStakes(game, kWheelTheme);
    game.run(1);
    // Holding the dialog that was read ahead allows a comparison by address: the table on top has
    // to be this very object, not a second one from the same layout.
    const auto prepared = VQCCBDialog::FindCachedDialog("table/vegas.ccbi");
    ASSERT_TRUE(prepared);
    chooseStake(game, 2);
    tap(game, "onPlay");
    EXPECT_EQ(VQCCBDialog::GetTopDialog(), prepared.get());
}

TEST(Stakes, SwipesAndTapsTurnTheDialWithinItsBounds) {
    Game game;
    openStakes(game, kWheelTheme);
    const engine::Vec2 front = member("m_pBetCircle/m_pHotPoint").worldBounds().center();
    // Offsets are from the middle of the front board, and each gesture starts at the index the one
    // before it left. Distance and speed count together: 80 units in 60 frames turn one step, 280
    // in 9 frames lead from 2 to 5, and 280 in a single frame lead from 5 to 8.
    const struct {
        float from, to;
        int frames, index;
    } gestures[] = {
        {-80, -80, 1, 1},                 // the theme's smallest stake is in front already
        {80, 80, 1, 2},   {0, 20, 1, 2},  // a tap on the front board
        {40, -40, 60, 3},                 // however slow, a swipe turns one step
        {-40, 40, 60, 2}, {140, -140, 9, 5}, {140, -140, 1, 8},
    };
    for (const auto& [from, to, frames, index] : gestures) {
        game.press(front + engine::Vec2{from, 0});
        game.moveTo(front + engine::Vec2{to, 0});
        // A gesture of one frame takes no step here, so it is pressed, moved and released at once.
        game.step(frames - 1);
        game.release();
        ASSERT_EQ(selector().GetCurrentIndex(), index) << from << " to " << to;
    }
    settle(game);
    // The index is right straight after the release, but the board's place is compared once the
    // dial has settled.
    EXPECT_NEAR(selector().GetBoards()[8]->worldPosition().x, front.x, 0.1f);
    EXPECT_EQ(game.settings().currentBetListIndex, 8);
}

TEST(Stakes, TheListStartsAtTheThemesSmallestStakeAndADragChoosesNothing) {
    Game game;
    constexpr int kFrozen = 5;
    navigator().ShowSelectBetLayer(VQ_DESK_SCHEME_FROZEN, kFrozen, false);
    waitFor<VQSelectBetLayer>(game);
    const auto& boards = selector().GetBoards();
    EXPECT_THAT(shownTexts(selector()), ElementsAre("200", "500", "1000", "2000", "5K", "15K", "50K"));
    EXPECT_POINT(boards[4]->position(), 412, 400);
    EXPECT_POINT(boards[8]->position(), 82, 80);

    // The finger is released where another board was, yet the index stays at 2, the theme's
    // smallest stake of 200.
    game.drag(boards[8]->worldPosition(), boards[5]->worldPosition());
    EXPECT_EQ(selector().GetCurrentIndex(), 2);
}

TEST(Stakes, TooFewChipsOpenTheShopAndARichReturnBringsTheSpecialStake) {
    Game game;
    const std::int64_t chips = game.profile().GetChips();
    openStakes(game, kWheelTheme);
    chooseStake(game, 8);
    tap(game, "onPlay");
    ASSERT_EQ(topLayout(), "Shop.ccbi");
    EXPECT_EQ(game.profile().GetChips(), chips);

    // Adding the whole threshold to what the player has reaches it whatever the balance was. The
    // special stake has to turn up in the dialog that waited under the shop.
    game.profile().IncreaseChips(game.runtime().GetDynConfig()->GetSpecialBetThreshold());
    waitFor(game).Close();
    chooseStake(game, VQ_BET_ID_SPECIAL);
    // Worked out before play, while the selector still exists to tell the price.
    const std::int64_t left = game.profile().GetChips() - selector().GetCurrentBetEntry()->getBetCount();
    tap(game, "onPlay");
    EXPECT_EQ(game.profile().GetChips(), left);
}

TEST(Stakes, TheListScrollsToTheSpecialStakeAndOpensOnItAgain) {
    Game game;
    // The chips come first, so that the list already holds the special board, its last one, when
    // it opens.
    game.profile().IncreaseChips(game.runtime().GetDynConfig()->GetSpecialBetThreshold());
    openStakes(game, kPlainTheme);
    // Fetches the board and the visible area afresh each time, since the turn below replaces both.
    const auto specialIsInView = [] {
        const engine::Vec2 board = selector().GetBoards().back()->worldBounds().center();
        return member("m_pBetCircle/m_pHotPoint").containsWorldPoint(board);
    };
    EXPECT_FALSE(specialIsInView());

    game.drag(selector().GetBoards()[7]->worldPosition(), selector().GetBoards()[1]->worldPosition());
    game.run(2);
    game.tap(selector().GetBoards().back()->worldPosition());
    EXPECT_EQ(selector().GetCurrentIndex(), VQCCBBetSelectBase::kSpecialIndex);

    game.turn();
    EXPECT_TRUE(specialIsInView());
}

TEST(Stakes, AStakeThatTheTableLacksCannotBePlayed) {
    Game game;
    Json::Value rows = game.runtime().GetBetListVegasTable()->toJSON();
    // Five rows are left, so stake 6 has a board to choose but no entry to play.
    rows.resize(5);
    ASSERT_TRUE(game.runtime().GetBetListVegasTable()->Parse(rows));
    openStakes(game, kWheelTheme);
    chooseStake(game, 6);
    tap(game, "onPlay");
    // Closing works because play has left the dialog open; the lobby underneath shows that no
    // round began.
    tap(game, "onClose");
    EXPECT_TRUE(isOnTop<VQLobbyLayer>());
}

TEST(Stakes, ClosingReportsTheStakeInFront) {
    Game game;
    openStakes(game, kPlainTheme);
    chooseStake(game, 6);
    tap(game, "onClose");
    // Leaving without a round sends exactly one event, with the price of the chosen stake 6 and
    // not its index.
    const auto events = game.server().events("block");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["reason"], "chip");
    EXPECT_EQ(events[0]["amount"], 5000);
}

}  // namespace
}  // namespace test

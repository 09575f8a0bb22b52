/*
 * Checks what a player sees once a round is over. The fixture notes the chip counter's value at
 * the start and counts round-end events. Its tests open a result dialog straight from the
 * navigator, tap a button on it, and compare the counter's gain with the chips put into the
 * profile beforehand. The last test goes without the fixture: it wins on a table and follows the
 * result into the next deal.
 */
#include <gtest/gtest.h>

#include "Classes/BrushCore/Runtime/VQGameEvent.h"
#include "Classes/View/Table/VQBasicWinLayer.h"
#include "Classes/View/Table/VQPokerWinLayer.h"
#include "Classes/View/Table/VQScratcherWinLayer.h"
#include "tests/support/Table.h"

namespace {

class Results : public testing::Test, public KelEventListener {
protected:
    Results() {
        ListenOnEvent(VQ_GAME_EVENT_ROUND_END_DONE, [this](const KelEvent&) { ++roundsEnded; });
    }

    // What the counter gains by the time the round has ended.
    std::int64_t gainOnceClosed() {
        EXPECT_TRUE(game.runUntil([&] { return roundsEnded > 0; }));
        // One more second gives a second round-end event, or a counter still running, time to show
        // up in the checks below.
        game.run(1);
        EXPECT_EQ(roundsEnded, 1);
        return test::navigator().GetViewChips() - shownChips;
    }

    test::Game game;
    // Members are initialised in order of declaration, so this reads the counter after the game
    // has been built.
    const std::int64_t shownChips = test::navigator().GetViewChips();
    int roundsEnded = 0;
};

TEST_F(Results, TheMultipliedWinCountsUpOnceHoweverOftenItIsCollected) {
    game.profile().IncreaseChips(7'500'000'000);
    // 1,500,000,000 times the multiplier 5 gives the 7,500,000,000 credited above, a sum too large
    // for 32 bits.
    test::navigator().ShowSuccessLayer(1'500'000'000, 40, 5, true);
    EXPECT_TRUE(test::waitFor<VQPokerWinLayer>(game).isBackKeyEnabled());
    EXPECT_EQ(test::labelText("m_pChipNum"), "+7,500,000,000");
    EXPECT_EQ(test::labelText("m_pMultipler"), "X 5");
    // Kept for both taps, since the first may already have taken the button away and a new lookup
    // would then find nothing.
    const engine::Vec2 collect = test::findButton("onCollect")->worldPosition();
    game.tap(collect);
    game.tap(collect);
    EXPECT_EQ(gainOnceClosed(), 7'500'000'000);
}

TEST_F(Results, ALossNeverLowersTheCounter) {
    test::navigator().ShowSuccessLayer(-20, 10, 1, false);
    test::waitFor<VQPokerWinLayer>(game);
    EXPECT_FALSE(test::isSeen(test::member("m_pMultyNode")));
    test::tap(game, "onClose");
    EXPECT_EQ(gainOnceClosed(), 0);
}

TEST_F(Results, AScratchCardsWinCountsUp) {
    game.profile().IncreaseChips(6250);
    // 1250 times 5 is the 6250 credited to the profile. This dialog shows it without a thousands
    // separator.
    test::navigator().ShowScratcherWin(1250, 0, 5);
    test::waitFor<VQScratcherWinLayer>(game);
    EXPECT_EQ(test::labelText("m_pTotleChip"), "6250");
    test::tap(game, "onCollect");
    EXPECT_EQ(gainOnceClosed(), 6250);
}

TEST(ResultsInBasic, AWinShowsItsFiguresAndLeadsToANewDeal) {
    test::Game game;
    test::navigator().PopAndRemoveTillOne();
    test::winOnTable(game);
    test::waitFor<VQBasicWinLayer>(game);
    EXPECT_EQ(test::labelText("LabelMove"), "4");
    test::tap(game, "TapNewGame");
    ASSERT_TRUE(game.runUntil([&] { return game.level().isInGame; }));
    test::waitForRest(game);
    EXPECT_EQ(game.level().GetWinCards(), 0);
    EXPECT_EQ(test::tableFaults(), std::vector<std::string>{});
}

}  // namespace

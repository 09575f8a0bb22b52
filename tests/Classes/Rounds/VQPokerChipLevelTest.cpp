/*
 * Plays Vegas and classic rounds in a test game and checks what they do to chips, gold, experience
 * and the events sent to the server. A typical test fixes the deal, starts a round, limits its
 * experience, plays it and ends it; where a mini game follows, the pay waits until
 * AcceptMinGameMult brings the multiplier. Both suite names are aliases of one fixture, so they
 * share its helpers and its count of finished rounds. Sums are relative to a balance read
 * beforehand, and whether that reading comes before or after the start decides if the stake is
 * part of the sum.
 */
#include <limits>

#include "Classes/Analytics/VQTrackingEvents.h"
#include "Classes/BrushCore/Player/VQDynConfig.h"
#include "Classes/BrushCore/Rules/VQLevelFactory.h"
#include "Classes/BrushCore/Runtime/VQGameEvent.h"
#include "Classes/Tables/BetEntry.h"
#include "Classes/Tables/VQWinRateTable.h"
#include "Classes/View/VQViewManager.h"
#include "libKelSDK/core/KelEventListener.h"
#include "tests/Classes/Rounds/RoundFixture.h"

namespace {

class ChipRound : public RoundFixture {
protected:
    ChipRound() {
        m_listener.ListenOnEvent(VQ_GAME_EVENT_ROUND_END_DONE, [this](const KelEvent&) { ++roundsDone; });
    }

    int64_t chips() { return game.profile().GetChips(); }
    void configure(const char* json) { game.runtime().GetDynConfig()->AddConfig(ParseJson(json)); }

    // Takes away whatever gold there is before adding, so the balance is exactly `gold` and a
    // price can be missed by one.
    void setGold(int64_t gold) {
        game.profile().DecreaseGold(game.profile().GetGold());
        game.profile().IncreaseGold(gold);
    }

    // A level gained pays chips of its own, which would blur the sums.
    static void earnLittleExp(VQPokerLevel& level) {
        // The edit saves and parses the round again, so it must come before the round pays its
        // experience.
        edit(level, [](Json::Value& saved) { saved["betEntry"]["Player_exp"] = kExp; });
    }

    static constexpr int kExp = 5;
    int roundsDone = 0;

private:
    // Declared last, so it is destroyed before the counter that its callback writes and before the
    // game in the base class.
    KelEventListener m_listener;
};

using VegasRound = ChipRound;
using ClassicRoundInClassic = ChipRound;

TEST_F(VegasRound, OnAPlainThemePaysEveryCardAtOnce) {
    test::dealOnly(20);
    // Read before the round starts, because starting it takes the stake.
    const int64_t before = chips();
    const auto level = test::startVegasRound();
    earnLittleExp(*level);
    const int64_t stake = level->betEntry->getBetCount();
    const int64_t won = 20 * level->betEntry->getRewardChipsPerCardNoBonus();
    // Ending the round clears the flag, so it is kept here to show that the enter and end events
    // carry the same one.
    const std::string flag = level->getPlayLevelFlag();
    test::playRound(*level);
    game.runtime().EndGame();

    EXPECT_EQ(chips(), before - stake + won);
    EXPECT_EQ(game.profile().GetCurrentExp(), kExp);
    EXPECT_EQ(game.profile().GetBetRoundCount(), 1);
    EXPECT_NE(flag, "");
    EXPECT_EQ(level->getPlayLevelFlag(), "");
    expectEvent("play_level", "enter",
                object({{"flag", flag},
                        {"bet", stake},
                        {"draw", 1},
                        {"hasChips", before - stake},
                        {"roundCount", 1},
                        {"mode", "Vegas"},
                        {"from", "home"}}));
    expectEvent("play_level", "end",
                object({{"flag", flag},
                        {"rewards", won},
                        {"jackpot", 1},
                        {"score", 20},
                        {"solvableCards", 20},
                        {"hasChips", chips()},
                        {"classic", false}}));
}

TEST_F(VegasRound, OnALuckyThemeWaitsForItsMultiplierAndPaysOnce) {
    test::dealOnly();
    const auto level = test::startVegasRound(VQ_MIN_GAME_WHEEL, 1, true);
    earnLittleExp(*level);
    const int64_t before = chips();
    const int64_t base = 52 * level->betEntry->getRewardChipsPerCard();
    test::playRound(*level);
    // Only the first call ends the round, and even that pays nothing yet: the chips wait for the
    // multiplier.
    EXPECT_TRUE(level->EndGame());
    EXPECT_FALSE(level->EndGame());
    EXPECT_EQ(chips(), before);

    // The first multiplier settles the round. If the second counted too, the balance would rise by
    // more than 3 times `base`.
    level->AcceptMinGameMult(3);
    level->AcceptMinGameMult(10);
    EXPECT_EQ(chips(), before + 3 * base);
    EXPECT_EQ(game.profile().GetCurrentExp(), kExp);
    expectEvent(
        "play_level", "end",
        object({{"rewards", 3 * base}, {"jackpot", 3}, {"finalRewards", 9 * base}, {"mode", "Lucky"}, {"draw", 3}}));
}

TEST_F(VegasRound, AWildMultiplierNeitherDebitsNorOverflows) {
    // Half the maximum times 1000 does not fit in 64 bits, so the balance must stop at the maximum
    // instead of wrapping round. With -2 the product would be a debit, and the balance must stay
    // as it is.
    constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
    for (const int multiplier : {-2, 1000}) {
        const auto level = test::startVegasRound(VQ_MIN_GAME_SCRATCHER);
        earnLittleExp(*level);
        edit(*level, [&](Json::Value& saved) { saved["earnChip"] = kMost / 2; });
        const int64_t before = chips();
        level->AcceptMinGameMult(multiplier);
        EXPECT_EQ(chips(), multiplier < 0 ? before : kMost);
    }
}

TEST_F(VegasRound, AThemeOfAnUnknownModeStillPays) {
    const auto level = test::startVegasRound(VQ_MIN_GAME_WHEEL);
    earnLittleExp(*level);
    edit(*level, [](Json::Value& saved) {
        // Mode 2 is neither the plain nor the lucky one. EndGame then pays the 70 chips at once,
        // without waiting for a multiplier.
        saved["vegasThemeMode"] = 2;
        saved["earnChip"] = 70;
    });
    const int64_t before = chips();
    level->EndGame();
    EXPECT_EQ(chips(), before + 70);
}

TEST_F(VegasRound, WithoutAWinGivesExperienceOrElseMovesStraightOn) {
    // The order matters, as both passes share one profile and one counter. The first pass brings 5
    // experience and no finished round; the second adds no experience, so the total is still 5,
    // and finishes the round at once.
    for (const bool consoled : {true, false}) {
        configure(consoled ? R"({"addExpEvenNoWin": true})" : R"({"addExpEvenNoWin": false})");
        const auto level = test::startVegasRound(VQ_MIN_GAME_WHEEL);
        earnLittleExp(*level);
        const int64_t before = chips();
        level->EndGame();
        EXPECT_EQ(chips(), before);
        EXPECT_EQ(game.profile().GetCurrentExp(), kExp);
        EXPECT_EQ(roundsDone, consoled ? 0 : 1);
    }
}

TEST_F(VegasRound, TellsTrackersOfItsBeginAndEnd) {
    std::string course;
    KelEventListener tracker;
    // The listeners must be in place before the round starts, or its begin is missed. Both append
    // to one string, which checks their order as well.
    tracker.ListenOnEvent(VQ_TRACKING_EVENT_LEVEL_BEGIN, [&](const KelEvent& event) {
        const auto& begin = static_cast<const VQLevelBeginTrackingEvent&>(event);
        course += begin.mode + ", draw " + std::to_string(begin.draw);
    });
    tracker.ListenOnEvent(VQ_TRACKING_EVENT_LEVEL_END, [&](const KelEvent& event) {
        course += ", home " + std::to_string(static_cast<const VQLevelEndTrackingEvent&>(event).cards);
    });
    const auto level = test::startVegasRound(VQ_MIN_GAME_NONE, 1, true);
    test::layAlmostCleared(*level);
    level->EndGame();
    EXPECT_EQ(course, "vegas, draw 3, home 48");
}

TEST_F(VegasRound, LeadsToTheRatePromptFromLevelThreeAndOnceTheStakeIsBack) {
    const auto level = test::startVegasRound(VQ_MIN_GAME_WHEEL);
    // With a stake of 100 the round has earned 50, which is below the stake; doubling it gives
    // 100, and the prompt is allowed.
    const int64_t half = level->betEntry->getBetCount() / 2;
    edit(*level, [&](Json::Value& saved) { saved["earnChip"] = half; });
    earnLittleExp(*level);
    game.profile().SetCurrentLevel(3);
    EXPECT_FALSE(level->CanShowRateOnEnd());
    level->AcceptMinGameMult(2);
    EXPECT_TRUE(level->CanShowRateOnEnd());
    // The win still stands here, so the level alone turns the prompt off.
    game.profile().SetCurrentLevel(2);
    EXPECT_FALSE(level->CanShowRateOnEnd());
}

TEST_F(VegasRound, UndoTakesBackOneStepAndItsChips) {
    const auto level = test::startVegasRound();
    // The last card named is the top one: the ace goes home first and frees the two, so two steps
    // earn the reward for two cards.
    test::layDesk(*level, {{6, "2S AS"}});
    test::playRound(*level, 2);
    EXPECT_EQ(level->GetEarnChips(), 2 * level->GetRewardChipPerCard());
    EXPECT_TRUE(level->Undo().IsValid());
    // A Vegas round gives back one step only, so the second undo returns an invalid step and the
    // first card's chips remain.
    EXPECT_FALSE(level->Undo().IsValid());
    EXPECT_EQ(level->GetEarnChips(), level->GetRewardChipPerCard());
}

TEST_F(VegasRound, ARecycleMustBeBoughtWhenDrawingOne) {
    const auto level = test::startVegasRound();
    setGold(level->GetItemPrice(VQ_MERCHANDISE_ADD_FLIP));
    // Drawing the stock empty works, but the tap that would turn it over again is refused.
    EXPECT_FALSE(passThroughStock(*level));
    ASSERT_TRUE(level->BuyAddFlip());
    // Buying only takes the gold. The recycle itself is granted by AddFlipCount, so both calls are
    // needed.
    EXPECT_FALSE(level->CanFlipCard());
    level->AddFlipCount();
    EXPECT_TRUE(passThroughStock(*level));
    // The last move of the pass was the recycle, so undoing it gives the bought one back.
    level->Undo();
    EXPECT_EQ(level->GetLeftFlip(), 1);
}

TEST_F(VegasRound, ItemsCostTheStakesPrices) {
    const auto level = test::startVegasRound(VQ_MIN_GAME_WHEEL);
    const BetEntry& bet = *level->betEntry;
    const struct {
        bool (VQPokerVegasLevel::*buy)();
        int64_t price;
        std::string name;
    } items[] = {
        {&VQPokerVegasLevel::BuyAddFlip, bet.getItemAdd1Gold(), "addOneFlip"},
        {&VQPokerVegasLevel::BuyShuffleItem, bet.getItemShuffleGold(), "shuffle"},
        {&VQPokerVegasLevel::BuyFreeCard, bet.getItemFreeCardGold(), "freeCard"},
        {&VQPokerVegasLevel::BuyShuffleAllItem, bet.getItemShuffleAllGold(), "shuffleAll"},
        {&VQPokerVegasLevel::BuySpinAgain, bet.getItemSpinAgainGold(), "spinAgain"},
    };
    for (const auto& item : items) {
        SCOPED_TRACE(item.name);
        // Draws a card so that there is a step to undo, which shows below whether a purchase
        // clears the history.
        ASSERT_TRUE(play(*level, 0, 1));
        // One gold short: the purchase must fail and leave the history alone.
        setGold(item.price - 1);
        EXPECT_FALSE((*level.*item.buy)());
        EXPECT_TRUE(level->CanUnDo());

        game.profile().IncreaseGold(1);
        // The view keeps a gold figure of its own. It is brought level with the profile first, so
        // that 0 afterwards shows the purchase lowered both.
        VQViewManager::GetInstance()->RefreshViewValues();
        EXPECT_TRUE((*level.*item.buy)());
        EXPECT_EQ(game.profile().GetGold(), 0);
        EXPECT_EQ(VQViewManager::GetInstance()->GetViewGold(), 0);
        // The other items change the desk or the stock, and no step may be undone across that;
        // another spin leaves the desk alone.
        EXPECT_EQ(level->CanUnDo(), item.name == "spinAgain");
        const Json::Value spent = game.server().events("spend_credits").back();
        EXPECT_EQ(spent["content_id"], item.name);
        // The balance reported is the one before paying, which here equals the price.
        EXPECT_EQ(spent["hasAmount"].asInt64(), item.price);
    }
    // One event per item means that the refused attempts sent none.
    EXPECT_EQ(game.server().events("spend_credits").size(), std::size(items));
}

TEST_F(VegasRound, OnlyAnOfferLeftForLackOfGoldIsReported) {
    const auto level = test::startVegasRound();
    const int64_t price = level->GetItemPrice(VQ_MERCHANDISE_SHUFFLE_ALL);
    // Three cases, of which only the last is reported: enough gold but the item left, too little
    // gold but the item used, and too little gold with the item left.
    setGold(price);
    level->AfterUseItem(VQ_MERCHANDISE_SHUFFLE_ALL, false);
    setGold(1);
    level->AfterUseItem(VQ_MERCHANDISE_SHUFFLE_ALL, true);
    level->AfterUseItem(VQ_MERCHANDISE_SHUFFLE_ALL, false);
    expectEvent("block", "",
                object({{"content_id", "reshuffle"}, {"amount", price}, {"hasGold", 1}, {"reason", "gold"}}));
}

TEST_F(VegasRound, ItemsChangeTheDesk) {
    test::dealOnly(30);
    const auto level = test::startVegasRound(VQ_MIN_GAME_NONE, 1, true);
    const Json::Value dealt = level->toJSON()["deskLogic"];
    VQPokerList layout;
    // Fills `layout` with a deal and returns how many of its cards can be brought home, here the
    // 30 set above.
    EXPECT_EQ(game.runtime().GetLevelFactory()->GenInitPokerWithMod(VQ_GAME_MODE_VEGAS, layout), 30);
    EXPECT_EQ(level->ReShuffleByItem(layout).size(), 52u);
    EXPECT_NE(level->toJSON()["deskLogic"], dealt);
    const int steps = test::playRound(*level);
    EXPECT_EQ(level->GetWinCards(), 30);

    EXPECT_TRUE(level->FreeCard().IsValid());
    // The free card pays like a played one: 30 cards from play and one from the item.
    EXPECT_EQ(level->GetEarnChips(), 31 * level->GetRewardChipPerCard());
    EXPECT_FALSE(level->CanUnDo());
    level->ShuffleByItem();
    // The free card and the shuffle count as one move each, while the reshuffle before play
    // counted none.
    EXPECT_EQ(level->move, steps + 2);
}

TEST_F(ClassicRoundInClassic, PaysTheRewardForAClearedDesk) {
    test::dealOnly();
    const int64_t before = chips();
    const auto level = test::startClassicRound();
    earnLittleExp(*level);
    const int64_t stake = level->betEntry->getBetCount();
    const int64_t reward = level->betEntry->getAllClearReward();
    test::playRound(*level);
    game.runtime().EndGame();
    // Clearing the desk has paid nothing so far; only the stake is gone. The reward comes with the
    // first multiplier, and the second one is ignored.
    EXPECT_EQ(chips(), before - stake);

    level->AcceptMinGameMult(4);
    level->AcceptMinGameMult(4);
    EXPECT_EQ(chips(), before - stake + 4 * reward);
    EXPECT_EQ(game.profile().GetCurrentExp(), kExp);
    EXPECT_EQ(game.profile().GetBetRoundCount(), 0);
    expectEvent("play_level", "enter", object({{"bet", stake}, {"draw", 0}, {"mode", "Lucky"}}));
    expectEvent("play_level", "end", object({{"rewards", 4 * reward}, {"score", 52}, {"classic", true}, {"draw", 1}}));
}

TEST_F(ClassicRoundInClassic, PaysNothingOtherwise) {
    const auto level = test::startClassicRound();
    const int64_t before = chips();
    // 48 cards are home and four are missing, so there is no reward and no experience, and the
    // round is over without a mini game.
    test::layAlmostCleared(*level);
    level->EndGame();
    EXPECT_EQ(chips(), before);
    EXPECT_EQ(game.profile().GetCurrentExp(), 0);
    EXPECT_EQ(roundsDone, 1);
    expectEvent("play_level", "end", object({{"rewards", 0}, {"score", 48}, {"solvableCards", 48}}));
}

TEST_F(ClassicRoundInClassic, TheScoreLosesTwoPointsForEveryTenSeconds) {
    const auto level = test::startClassicRound();
    test::layDesk(*level, {{1, "5H"}, {6, "6S"}});
    ASSERT_TRUE(play(*level, 1, 6));
    // The 100 seconds pass during the pause and must not cost any points.
    level->Pause();
    level->Update(100);
    level->Resume();
    // The move earns 5 points. In steps of 4 seconds the score drops to 3 at 12 s, is still 3 at
    // exactly 20 s, drops to 1 at 24 s, and at 32 s stops at 0 instead of going to -1.
    for (const int score : {5, 5, 3, 3, 3, 1, 1, 0}) {
        level->Update(4);
        EXPECT_EQ(level->GetScore(), score);
    }
}

TEST_F(ClassicRoundInClassic, TheDrawFollowsTheSetting) {
    const auto level = test::startClassicRound();
    game.settings().currentClassicDraw3 = true;
    // The running round takes up the changed setting only here; from then on a draw of one card is
    // refused.
    level->UpdateDraw();
    EXPECT_FALSE(play(*level, 0, 1, 1));
    EXPECT_TRUE(play(*level, 0, 1, 3));
    // Each pass ends by turning the stock over, so four of them show that a classic round needs no
    // bought recycles.
    for (int pass = 0; pass < 4; ++pass) EXPECT_TRUE(passThroughStock(*level));
}

TEST_F(ClassicRoundInClassic, TheOddsComeFromTheBandUntilThePassRateReachesItsFloor) {
    ASSERT_TRUE(game.runtime().GetWinRateTable()->Parse(ParseJson(R"([
        {"Id": 1, "min_win_rate": 0, "max_win_rate": 50, "wheel_group": 71, "scratcher_group": 81},
        {"Id": 2, "min_win_rate": 90, "max_win_rate": 100, "wheel_group": 72, "scratcher_group": 82}])")));
    const auto level = test::startClassicRound();
    // A new round's rate falls into the band from 90 to 100, so the second row supplies the
    // groups.
    EXPECT_EQ(level->GetMinGameGroup(VQ_MIN_GAME_WHEEL), 72);
    EXPECT_EQ(level->GetMinGameGroup(VQ_MIN_GAME_SCRATCHER), 82);
    EXPECT_EQ(level->GetMinGameGroup(VQ_MIN_GAME_NONE), 0);

    // Now the table is passed over, and the group comes from the bet entry.
    configure(R"({"minSolvable": 97})");
    EXPECT_EQ(level->GetMinGameGroup(VQ_MIN_GAME_WHEEL), level->betEntry->getWheelGroup());

    configure(R"({"minSolvable": 40})");
    // 70 lies in the gap between the bands, which end at 50 and begin again at 90, so the bet
    // entry supplies the group once more.
    edit(*level, [](Json::Value& saved) { saved["winrate"] = 70; });
    EXPECT_EQ(level->GetMinGameGroup(VQ_MIN_GAME_SCRATCHER), level->betEntry->getScratcherGroup()) << "no band";
}

}  // namespace

/*
 * Drives one round from the deal to the payout and then two changes outside it, calling `between`
 * after each so that a caller can drain or record the state there.
 */
#include "tests/Classes/BrushCore/Storage/Session.h"

#include <gtest/gtest.h>

#include "Classes/BrushCore/Player/VQDynConfig.h"
#include "Classes/Tables/BetEntry.h"
#include "Classes/Tables/VQPlayerLevelTable.h"
#include "tests/support/Rounds.h"

namespace test {

void playSession(Game& game, const std::function<void()>& between) {
    VQUserData& profile = game.profile();
    profile.SetCurrentLevel(1);
    // One short of the upgradeExp in level 2's entry, so that the round's gain brings the level
    // up, as checked after the payout.
    profile.SetCurrentExp(game.runtime().GetPlayerLevelTable()->GetEntryByLevel(2)->upgradeExp - 1);
    between();

    dealOnly();
    const auto level = startVegasRound(VQ_MIN_GAME_WHEEL);
    between();
    VQPokerStep first = level->GenHintStep();
    // A failed ASSERT leaves only this function, and the calling test goes on.
    ASSERT_TRUE(level->MoveTo(first));
    between();
    // Adds the card's price first, so the purchase does not depend on the gold at the start.
    profile.IncreaseGold(level->betEntry->getItemFreeCardGold());
    ASSERT_TRUE(level->BuyFreeCard());
    level->AfterUseItem(VQ_MERCHANDISE_FREE_CARD, true);
    between();

    playRound(*level, 10000, [&](VQPokerStep step) {
        ASSERT_TRUE(level->MoveTo(step));
        between();
    });
    const int64_t chips = profile.GetChips();
    ASSERT_TRUE(level->EndGame());
    level->AcceptMinGameMult(2);
    EXPECT_GT(profile.GetChips(), chips);
    EXPECT_EQ(profile.GetCurrentLevel(), 2);
    between();

    game.settings().SetSoundEnabled(!game.settings().sound);
    game.runtime().GetDynConfig()->AddConfig(ParseJson(R"({"AdInterval": 45})"));
    between();
}

}  // namespace test

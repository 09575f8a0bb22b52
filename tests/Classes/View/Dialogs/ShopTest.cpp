/*
 * Buys from the shop and the starter pack and checks what reaches the profile, the counters and
 * the dialogs. The Java side plays the store: a tap leads to a "purchase" call, and the result
 * comes back either when awaitStore() drains it or, after holdStore(), when the test gives it
 * through answer(). The fixture notes the balances at the start, so the tests state what they
 * expect as a difference. While an answer is due, a waiting layer covers the dialogs, and several
 * tests are about when it comes and goes.
 */
#include <gmock/gmock.h>

#include "Classes/Platform/VQPendingPurchases.h"
#include "Classes/Tables/VQStarterPackTable.h"
#include "Classes/View/Dialogs/VQShopLayer.h"
#include "Classes/View/Dialogs/VQStarterPackLayer.h"
#include "engine/base/Clock.h"
#include "engine/scene/Director.h"
#include "tests/support/Counters.h"
#include "tests/support/JavaSide.h"
#include "tests/support/Lobby.h"
#include "tests/support/Screens.h"

namespace test {
namespace {

using testing::Contains;
using testing::HasSubstr;

class Purchases : public testing::Test {
protected:
    // The argument chooses the tab: true for chips, false for gems.
    void openShop(bool chips) {
        navigator().ShowShop(chips);
        waitFor<VQShopLayer>(game);
    }
    void openStarterPack() {
        navigator().showStarterPackLayer(VQStarterPackLayer_FromShortOfChips);
        waitFor<VQStarterPackLayer>(game);
    }
    void awaitStore() {
        java.drain();
        game.step(2);
    }
    // The store keeps its answer back until the test gives it.
    void holdStore() { java.silence("purchase"); }
    // Purchases are counted from zero in the order of their calls. The first argument of a call is
    // the id under which the purchase is pending, and at() throws if there was no such call.
    void answer(std::size_t purchase, VQ_PURCHASE_RESULT result) {
        VQPendingPurchases::Finish(std::stoi(java.calls("purchase").at(purchase).at(0)), result);
        game.step(2);
    }
    // Looks through the whole scene, since the notice about a failed purchase is not part of the
    // top dialog.
    static std::vector<std::string> allTexts() { return shownTexts(*engine::Director::instance().scene()); }

    Game game;
    JavaSide java;
    // Members are initialised in the order they are declared, so this reference must stay after
    // game and before the two balances read through it.
    VQUserData& profile = game.profile();
    const int64_t chips = profile.GetChips();
    const int64_t gold = profile.GetGold();
};

TEST_F(Purchases, OneThatSucceedsIsCreditedAndMakesAPayingPlayer) {
    openShop(true);
    EXPECT_THAT(shownTexts(), Contains(HasSubstr("Test store")));
    EXPECT_TRUE(isSeen(member("m_pFirstPurchaseHint")));
    EXPECT_EQ(labelText("m_pChipCount2"), "16000");
    tap(game, "onSelectChip", 2);
    awaitStore();
    tap(game, "onGem");
    tap(game, "onSelectGem", 6);
    awaitStore();

    EXPECT_EQ(java.calls("purchase").at(0).at(1), "chips_16000");
    EXPECT_EQ(profile.GetChips(), chips + 16000);
    EXPECT_EQ(profile.GetGold(), gold + 9000);
    EXPECT_EQ(profile.GetBoughtChips(), 16000);
    EXPECT_EQ(profile.GetBoughtGold(), 9000);
    // Both prices add up, 2.99 and 49.99; the comparison allows for the rounding of floats.
    EXPECT_FLOAT_EQ(profile.GetPaidAmount(), 2.99f + 49.99f);
    expectCountersMatchProfile(game);
    EXPECT_FALSE(isSeen(member("m_pFirstPurchaseHint")));

    tap(game, "onClose");
    EXPECT_EQ(VQCCBDialog::GetDialogStack().size(), 1u) << "a paying player is offered no video";
}

TEST_F(Purchases, OneThatIsCancelledOrFailsChangesNothing) {
    openShop(true);
    // The snapshot covers the whole profile, so a change to any saved value shows up, not just one
    // to the balances.
    const Json::Value before = profile.toJSON();
    for (const auto result : {VQ_PURCHASE_CANCELLED, VQ_PURCHASE_FAILED}) {
        java.endPurchasesWith(result);
        tap(game, "onSelectChip", 1);
        awaitStore();
        game.run(0.5);
        EXPECT_EQ(profile.toJSON(), before);
        EXPECT_TRUE(topDialog().IsCanOperate());
        // Only a failure gets a notice. A player who cancelled knows it, so there the text must be
        // absent.
        EXPECT_THAT(allTexts(), Contains(HasSubstr("did not go through")).Times(result == VQ_PURCHASE_FAILED ? 1 : 0));
    }
    EXPECT_EQ(java.calls("purchase").size(), 2u);

    // Counted while the notice of the failed purchase is still up; that works because the failure
    // comes last in the loop.
    const auto nodes = VQCCBDialog::GetSceneRoot()->children().size();
    game.run(3);
    EXPECT_EQ(VQCCBDialog::GetSceneRoot()->children().size(), nodes - 1) << "the notice removes itself";
}

TEST_F(Purchases, ADoubleTapATurnAndARepeatedAnswerStillPayOnce) {
    holdStore();
    openShop(false);
    tap(game, "onSelectGem", 1);
    // The waiting layer is already up and must swallow this tap, so the store hears of one
    // purchase only.
    tap(game, "onSelectGem", 2);
    EXPECT_TRUE(VQCCBDialog::IsShowWaitingLayer());
    EXPECT_EQ(java.calls("purchase").size(), 1u);
    EXPECT_EQ(profile.GetGold(), gold);

    game.turn();
    answer(0, VQ_PURCHASE_SUCCEEDED);
    // The same purchase is finished a second time and must not be credited again: the gold grows
    // by 100, not 200.
    answer(0, VQ_PURCHASE_SUCCEEDED);
    EXPECT_EQ(profile.GetGold(), gold + 100);

    waitFor<VQShopLayer>(game);
    // The turn put the shop into its other layout, which must still show the gem tab, the hint
    // gone after the purchase and the highlight on the offer that was tapped.
    EXPECT_EQ(topLayout(), "Shop_w.ccbi");
    EXPECT_TRUE(isSeen(member("m_pGemStore")));
    EXPECT_FALSE(isSeen(member("m_pBetStore")));
    EXPECT_FALSE(isSeen(member("m_pFirstPurchaseHint")));
    EXPECT_EQ(member("m_pGemHighLight").parent(), &member("m_pGemParent1"));
    EXPECT_EQ(member("m_pBetHighLight").parent(), &member("m_pChipParent3"));
}

TEST_F(Purchases, AStoreThatAnswersVeryLateNeitherBlocksTheShopNorLosesTheGoods) {
    holdStore();
    openShop(false);
    tap(game, "onSelectGem", 1);
    // Hands the waiting layer 121 in one go, without running the game. The layer then gives up,
    // and the next tap reaches the store.
    VQCCBDialog::UpdateWaitingLayer(121);
    tap(game, "onSelectGem", 2);
    EXPECT_TRUE(VQCCBDialog::IsShowWaitingLayer());

    answer(0, VQ_PURCHASE_SUCCEEDED);
    // The late answer belongs to the first purchase. It pays, but must not end the wait for the
    // second.
    EXPECT_TRUE(VQCCBDialog::IsShowWaitingLayer());
    answer(1, VQ_PURCHASE_CANCELLED);
    EXPECT_FALSE(VQCCBDialog::IsShowWaitingLayer());
    EXPECT_EQ(profile.GetGold(), gold + 100);
}

TEST_F(Purchases, TheShopShowsOnlyTheOffersAndOldPricesThatItHas) {
    // Replaces the offers by two rows of the same goods: the first with an old price of 0, which
    // is not shown, the second with a real one. There is no third row, and none for the gem tab,
    // so those buttons must be missing.
    ASSERT_TRUE(game.runtime().GetShopTable()->ReadJson(ParseJson(R"([
        {"goods": 1, "amount": 1, "price": "$1", "original_price": "0", "product_id": "a", "platform": "android"},
        {"goods": 1, "amount": 2, "price": "$2", "original_price": "$3", "product_id": "b", "platform": "android"}])")));
    // Has to be set before the shop opens, as the note depends on it.
    java.answer("isTestStore", false);
    openShop(true);
    EXPECT_FALSE(isSeen(member("m_pChipPriceOrigin1")));
    EXPECT_TRUE(isSeen(member("m_pChipPriceOrigin2")));
    EXPECT_FALSE(findButton("onSelectChip", 3));
    EXPECT_FALSE(isSeen(member("m_pTestStoreNote")));

    tap(game, "onGem");
    EXPECT_FALSE(findButton("onSelectGem"));
}

TEST_F(Purchases, TheStarterPackCountsDownAndIsSoldOnce) {
    openStarterPack();
    tap(game, "onClose");
    settle(game);
    // The offer runs for two hours. Begun 100 seconds ago, it has 7200 - 100 = 7100 seconds left,
    // which is 01:58:20. The label is read before any time is run.
    profile.setStarterPackStartTime(engine::Clock::wallSeconds() - 100);
    navigator().showStarterPackLayer(VQStarterPackLayer_FromIcon);
    EXPECT_EQ(labelText("m_pCoolDownTime"), "01:58:20");
    waitFor<VQStarterPackLayer>(game);
    const std::string lastText = labelText("m_pCoolDownTime");
    game.skip(7200);
    // The countdown stops at its last text when the time runs out under an open dialog, and the
    // pack can still be bought there.
    EXPECT_EQ(labelText("m_pCoolDownTime"), lastText);

    // Noted before the first purchase, which closes the dialog. The second tap goes to the same
    // spot and must buy nothing.
    const engine::Vec2 buy = findButton("onBuy")->worldBounds().center();
    for (int i = 0; i < 2; ++i) {
        game.tap(buy);
        awaitStore();
    }
    EXPECT_EQ(profile.GetChips(), chips + 25000);
    EXPECT_EQ(profile.GetGold(), gold + 500);
    EXPECT_TRUE(profile.getStarterPackPurchased());
    EXPECT_FALSE(isOnTop<VQStarterPackLayer>());
}

TEST_F(Purchases, WithoutItsRowTheStarterPackDoesNotOpen) {
    *game.runtime().GetStarterPackTable() = VQStarterPackTable();
    navigator().showStarterPackLayer(VQStarterPackLayer_FromIcon);
    EXPECT_FALSE(isOnTop<VQStarterPackLayer>());
}

TEST_F(Purchases, WithoutThePacksRowAPlayerShortOfChipsIsSentToTheShop) {
    // Adds rounds until the player qualifies for the pack. The limit of ten keeps the loop from
    // running for ever if the condition can no longer be met. The table is emptied only
    // afterwards, so the missing row is all that stands in the way of the pack.
    while (!navigator().canShowStarterPackLayer(VQStarterPackLayer_FromShortOfChips)) {
        ASSERT_LT(profile.GetNewRoundCount(), 10);
        profile.IncreaseRoundCount(true, VQ_NEW_ROUND_NORMAL);
    }
    *game.runtime().GetStarterPackTable() = VQStarterPackTable();
    tapTheme(game, kWheelTheme);
    chooseStake(game, 8);
    tap(game, "onPlay");
    EXPECT_TRUE(isOnTop<VQShopLayer>());
}

}  // namespace
}  // namespace test

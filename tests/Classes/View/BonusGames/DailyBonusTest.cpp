/*
 * Plays the daily bonus from the button on the bottom dialog through claiming, cooling down,
 * buying the upgrade and the end of the upgrade period. The tests tap the dialogs as a player
 * would and move time on with game.skip(), while Logic() is called directly where a test only
 * needs the state. Each test has its own Game, cut down to one dialog before the test starts, so a
 * stack of two means exactly one bonus dialog is open. The helpers build on each other: open()
 * brings a dialog up, claim() empties it and expects the stack to be back at one.
 */
#include <gmock/gmock.h>

#include "Classes/BrushCore/Player/VQDynConfig.h"
#include "Classes/BrushCore/Runtime/VQUtil.h"
#include "Classes/Logic/VQLogicRewardLogic.h"
#include "Classes/View/BonusGames/VQBonusCollectLayer.h"
#include "Classes/View/BonusGames/VQBonusMoreCollectLayer.h"
#include "Classes/View/BonusGames/VQBonusMoreInCDLayer.h"
#include "Classes/View/BonusGames/VQBonusUpgradeCollectLayer.h"
#include "Classes/View/BonusGames/VQBonusUpgradeGuideLayer.h"
#include "tests/support/Gallery.h"
#include "tests/support/JavaSide.h"

using namespace test;
using namespace testing;
using namespace VQDailyBonus;

namespace {

constexpr const char* kAllStatesLayout = "BonusCollectAll.ccbi";

std::vector<std::string> buttonTexts() {
    return shownTexts(member("m_pBonusLayer"));
}

// The first wait lets the current dialog settle before the tap, the second expects the type that
// fits the bonus state, so a wrong choice of dialog fails here.
template <class Dialog>
void open(Game& game) {
    waitFor(game);
    tap(game, "onShowBonus");
    waitFor<Dialog>(game, 1);
}

// With a double tap; checks that what the dialog showed reaches the profile and the counters once.
void claim(Game& game) {
    // The amounts have to be read before the tap, because claiming closes the dialog that holds
    // the labels.
    const int64_t chips = game.profile().GetChips() + std::stoi(labelText("m_pLabelNormalChips"));
    const int64_t gold = game.profile().GetGold() + std::stoi(labelText("m_pLabelNormalGems"));
    const engine::Handle<engine::Button> button = findButton("onClaim");
    // ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(button);
    game.tap(*button);
    // The second activation goes straight to the button, so it arrives even if the first tap has
    // already made the dialog stop taking touches.
    button->activate();
    game.run(2);
    EXPECT_EQ(game.profile().GetChips(), chips);
    EXPECT_EQ(game.profile().GetGold(), gold);
    EXPECT_EQ(navigator().GetViewChips(), chips);
    EXPECT_EQ(navigator().GetViewGold(), gold);
    EXPECT_THAT(VQCCBDialog::GetDialogStack(), SizeIs(1));
}

// The store's result must be set before the tap, and the guide must be on top or on its way there.
// drain() then delivers the answer, and the waiting layer has to be gone whatever the result.
void buyUpgrade(Game& game, JavaSide& java, VQ_PURCHASE_RESULT result) {
    java.endPurchasesWith(result);
    waitFor<VQBonusUpgradeGuideLayer>(game);
    tap(game, "onUpgrade");
    java.drain();
    game.step(2);
    EXPECT_FALSE(VQCCBDialog::IsShowWaitingLayer());
}

class DailyBonus : public Test {
protected:
    // The game member is built before this body runs. The dialogs that come up at the start are
    // removed so that each test begins with the bottom one alone.
    DailyBonus() {
        game.run(2);
        VQCCBDialog::PopAndRemoveTillLevel(1);
    }

    int coolDown() { return game.runtime().GetDynConfig()->GetLoginRewardConfig().coolDown; }
    void showInGallery(const char* layout, const char* variant = "") {
        gallery(game, [layout] { VQCCBDialog::Push(layout); }, {variant, 0.7});
    }

    Game game;
};

TEST_F(DailyBonus, IsClaimedOnceAndAgainAfterTheCoolDown) {
    EXPECT_THAT(buttonTexts(), Contains("Collect"));
    open<VQBonusMoreCollectLayer>(game);
    claim(game);
    // The prefix leaves the last digit open: two seconds after a claim, a cool-down of four hours
    // reads about 03:59:58.
    EXPECT_THAT(buttonTexts(), Contains(StartsWith("03:59:5")));

    open<VQBonusMoreInCDLayer>(game);
    // Leaves a little under a minute, so the skip of 60 further down is sure to pass the end.
    game.skip(coolDown() - 60);
    EXPECT_THAT(labelText("m_pLableNextCoolDown"), StartsWith("00:00:5"));
    game.turn();
    tap(game, "onUpgrade");
    game.skip(60);
    waitFor<VQBonusMoreCollectLayer>(game, 1);
    // The ready dialog takes the place of what was open; a third entry would mean it was stacked
    // on top.
    EXPECT_THAT(VQCCBDialog::GetDialogStack(), SizeIs(2));
    claim(game);
}

TEST_F(DailyBonus, TheUpgradeIsBoughtPaysDailyAndEnds) {
    JavaSide java;
    open<VQBonusMoreCollectLayer>(game);
    tap(game, "onUpgrade");
    const int daily = std::stoi(labelText("m_pLabelUpOnceChips"));
    EXPECT_EQ(std::stoi(labelText("m_pLabelUpgradeChips")), 7 * daily);
    // The guide is not reopened between the rounds, so it must survive a cancelled and a failed
    // purchase for the next buyUpgrade() to find it.
    for (VQ_PURCHASE_RESULT result : {VQ_PURCHASE_CANCELLED, VQ_PURCHASE_FAILED}) {
        buyUpgrade(game, java, result);
        EXPECT_FALSE(Logic().IsInUpgradeTime());
    }
    buyUpgrade(game, java, VQ_PURCHASE_SUCCEEDED);
    waitFor<VQBonusUpgradeCollectLayer>(game, 1);
    EXPECT_EQ(std::stoi(labelText("m_pLabelNormalChips")), daily);
    claim(game);
    EXPECT_THAT(buttonTexts(), Contains("7D"));

    open<VQBonusUpgradeCollectLayer>(game);
    // The upgraded bonus cools down for half a day: 12 hours less the moments since the claim
    // gives 11:59.
    EXPECT_THAT(labelText("m_pLableNextCoolDown"), StartsWith("11:59"));
    EXPECT_FALSE(findButton("onClaim"));
    game.skip(kSecondsPerDay / 2);
    game.run(0.5);
    // Claims from the same dialog that was counting down, which shows that it turns claimable
    // without being reopened.
    claim(game);

    open<VQBonusUpgradeCollectLayer>(game);
    // Seven days from here are past the end of the period, so the open dialog must give way to one
    // with the normal amount.
    game.skip(7 * kSecondsPerDay);
    game.run(1);
    EXPECT_FALSE(isOnTop<VQBonusUpgradeCollectLayer>());
    EXPECT_THAT(VQCCBDialog::GetDialogStack(), SizeIs(2));
    EXPECT_EQ(std::stoi(labelText("m_pLabelNormalChips")), NormalAmounts().chips);
}

TEST_F(DailyBonus, TheCoolingDialogGivesWayOnceWhenUpgradeAndBonusComeTogether) {
    Logic().ClaimBonus();
    Logic().Upgrade();
    VQCCBDialog::Push(kCoolingLayout);
    waitFor<VQBonusUpgradeCollectLayer>(game, 1);
    // Gives a second replacement time to happen, which would show as a third dialog or another
    // type on top.
    game.run(1);
    EXPECT_TRUE(isOnTop<VQBonusUpgradeCollectLayer>());
    EXPECT_THAT(VQCCBDialog::GetDialogStack(), SizeIs(2));
}

TEST_F(DailyBonus, ADialogReopenedWhileItShrinksStays) {
    VQCCBDialog::Push(kAllStatesLayout);
    waitFor<VQBonusCollectLayer>(game);
    tap(game, "onClose");
    EXPECT_FALSE(isOnTop<VQBonusCollectLayer>());
    // Pushes the same layout while the closed one may still be on screen. The run after it lets
    // the old one finish, which must not take the new one along.
    VQCCBDialog::Push(kAllStatesLayout);
    game.run(1);
    claim(game);
}

// Does without the fixture because the login answer has to be broken before the Game starts, and
// so repeats the fixture's clean-up.
TEST(DailyBonusOffline, TheButtonDoesNothing) {
    Game game([](Server& server) { server.answerWith("api/login", "broken"); });
    game.run(2);
    VQCCBDialog::PopAndRemoveTillLevel(1);
    EXPECT_THAT(buttonTexts(), Contains("Offline"));
    tap(game, "onShowBonus");
    EXPECT_THAT(VQCCBDialog::GetDialogStack(), SizeIs(1));
    gallery(game, [] { VQCCBDialog::Push(kAllStatesLayout); }, {"offline", 0.7});
}

TEST_F(DailyBonus, Gallery) {
    showInGallery(kReadyLayout);
    showInGallery(kAllStatesLayout);
    showInGallery(kUpgradeGuideLayout);
    // The claim must come after the ready layouts, since it starts the cool-down that the last
    // picture shows.
    Logic().ClaimBonus();
    showInGallery(kCoolingLayout);
}

TEST_F(DailyBonus, UpgradeGallery) {
    Logic().Upgrade();
    VQCCBDialog::PopAndRemoveTillLevel(1);
    showInGallery(kUpgradePeriodLayout);
    // Claiming between the two pictures of the same layout gives its ready and its counting state.
    Logic().ClaimBonus();
    showInGallery(kUpgradePeriodLayout, "counting");
    showInGallery(kAllStatesLayout, "upgraded");
}

}  // namespace

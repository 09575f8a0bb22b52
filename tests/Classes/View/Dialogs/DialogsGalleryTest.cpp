/*
 * Brings up the shop, the prompts, the reward dialogs, the rules and the settings for gallery(),
 * which gets a callable that opens the dialog. Where a dialog is shown in several states, a
 * variant name tells them apart. Some states need preparation first, such as a failing store, a
 * reward kind or a running round. The tests compare no values themselves.
 */
#include <gtest/gtest.h>

#include "Classes/Logic/VQRewardedVideoLogic.h"
#include "Classes/View/Dialogs/VQConfirmLayer.h"
#include "Classes/View/Widgets/ScrollView.h"
#include "tests/support/Gallery.h"
#include "tests/support/JavaSide.h"
#include "tests/support/Rounds.h"

namespace test {
namespace {

TEST(Shop, Gallery) {
    Game game;
    gallery(game, [] { navigator().ShowShop(true); });
    gallery(game, [] { navigator().ShowShop(false); }, {"crystals"});
    gallery(game, [] { navigator().showStarterPackLayer(VQStarterPackLayer_FromShortOfChips); });
}

TEST(FailedPurchase, Gallery) {
    Game game;
    JavaSide java;
    java.endPurchasesWith(VQ_PURCHASE_FAILED);
    // The whole purchase is part of the callable, because the picture is of what follows the
    // failure. The failing result is set beforehand, and drain() delivers it after the tap.
    const auto fail = [&] {
        game.run(2);
        navigator().ShowShop(true);
        waitFor(game);
        tap(game, "onSelectChip", 1);
        java.drain();
    };
    gallery(game, fail, {"failed", 0.5});
}

TEST(Prompts, Gallery) {
    Game game;
    gallery(game, [] { navigator().showExitLayer(); });
    gallery(game, [] { VQConfirmLayer::Ask("TID_UI_DO YOU REALLY WANT TO RESET STATISTICS", {}); });
    gallery(game, [] { navigator().ShowWelcomeLayer(); });
    gallery(game, [] { VQCCBDialog::Push("LikeUs.ccbi"); });
    gallery(game, [] { navigator().ShowVersionUpdate(false, ""); });
    gallery(game, [] { navigator().ShowVersionUpdate(true, ""); }, {"forced"});
}

TEST(Rewards, Gallery) {
    Game game;
    gallery(game, [] { navigator().ShowLevelUp(25); }, {"", 1.2});
    gallery(game, [] { navigator().ShowRewardedVideoLayer(); });
    for (const char* kind : {VQRewardedVideoReward::kChip, VQRewardedVideoReward::kCrystal}) {
        // The kind must be set before the dialog opens; it also serves as the variant name, so the
        // two pictures stay apart.
        game.runtime().GetRewardedVideoLogic()->SetRewardKind(kind);
        gallery(game, [] { navigator().ShowRewardedVideoCollectLayer(); }, {kind, 4});
    }
}

void showRules(Game& game) {
    gallery(game, [] { navigator().ShowHelp(); });
    const auto openAtEnd = [&] {
        navigator().ShowHelp();
        waitFor(game);
        // The text node sits directly in the scroll view. The cast to a reference throws
        // std::bad_cast if the layout changes that, instead of scrolling nothing.
        auto& view = dynamic_cast<ScrollView&>(*member("m_pTextNode").parent());
        view.setContentOffset(view.maxContainerOffset());
    };
    gallery(game, openAtEnd, {"end"});
}

TEST(HowToPlay, Gallery) {
    Game game;
    showRules(game);
}

TEST(HowToPlayInClassic, Gallery) {
    Game game;
    showRules(game);
}

// The callers start a round first, each in its own flavour. The reminder gets empty actions, as no
// button is tapped here.
void showSettingsAndReminder(Game& game) {
    gallery(game, [] { navigator().ShowSettingLayer(); });
    gallery(game, [] { navigator().ShowRemind({}, {}); });
}

TEST(Settings, Gallery) {
    Game game;
    startVegasRound();
    showSettingsAndReminder(game);
}

TEST(SettingsInClassic, Gallery) {
    Game game;
    startClassicRound();
    showSettingsAndReminder(game);
}

}  // namespace
}  // namespace test

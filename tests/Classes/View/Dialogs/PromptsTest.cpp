// The prompts and the settings dialog.

#include <gmock/gmock.h>

#include "Classes/BrushCore/Runtime/VQUtil.h"
#include "Classes/Platform/VQVersionConfig.h"
#include "Classes/View/Dialogs/VQConfirmLayer.h"
#include "Classes/View/Dialogs/VQExitLayer.h"
#include "Classes/View/Dialogs/VQHelpLayer.h"
#include "Classes/View/Dialogs/VQRateLayer.h"
#include "Classes/View/Dialogs/VQRemindLayer.h"
#include "Classes/View/Dialogs/VQSettingLayer.h"
#include "Classes/View/Dialogs/VQVersionUpdateLayer.h"
#include "tests/support/JavaSide.h"
#include "tests/support/Rounds.h"
#include "tests/support/Screens.h"

namespace test {
namespace {

using testing::ElementsAre;

// The first back press opens the question and the second answers it with no. Asking again shows
// that a refusal does not use the question up.
TEST(Prompts, TheBackKeyAsksAboutLeavingAndThenSaysNo) {
    Game game;
    waitFor(game);
    game.pressBack();
    waitFor<VQExitLayer>(game);
    game.pressBack();
    EXPECT_FALSE(isOnTop<VQExitLayer>());
    EXPECT_FALSE(game.hasEnded());

    game.pressBack();
    waitFor<VQExitLayer>(game);
    tap(game, "TapYes");
    EXPECT_TRUE(game.hasEnded());
}

TEST(Prompts, AQuestionRunsOnlyTheActionOfItsAnswer) {
    Game game;
    startVegasRound();  // The lobby would take the back key for itself.
    // Collects one letter per action that ran, so the final comparison covers the order, a missing
    // action and one that ran twice.
    std::string answers;
    const auto ask = [&] {
        VQConfirmLayer::Ask(
            "", [&] { answers += 'y'; }, [&] { answers += 'n'; });
        waitFor<VQConfirmLayer>(game);
    };
    ask();
    tap(game, "TapYes");
    ask();
    tap(game, "TapNo");
    ask();
    game.pressBack();
    // The third answer came from the back key, which counts as no.
    EXPECT_EQ(answers, "ynn");
    EXPECT_EQ(VQCCBDialog::GetDialogStack().size(), 1u);
}

// Each tryRate() adds one entry to shown, also when no dialog comes up, so the list at the end
// tells the fate of every attempt.
TEST(Prompts, RatingIsAskedAfterAGoodRoundPutOffForThreeDaysAndDoneOnce) {
    Game game;
    JavaSide java;
    std::vector<bool> shown;
    const auto tryRate = [&] { navigator().TryShowRate([&](bool wasShown) { shown.push_back(wasShown); }); };
    tryRate();

    dealOnly();
    playRound(*startVegasRound());
    // The level changes in the profile only. The views learn of it through RefreshViewValues()
    // below, and until then the question is held back.
    game.profile().SetCurrentLevel(5);
    tryRate();
    EXPECT_THAT(shown, ElementsAre(false, false)) << "not without a round, nor before a level-up is shown";

    navigator().ShowLobbyLayer();
    navigator().RefreshViewValues();
    tryRate();
    waitFor<VQRateLayer>(game);
    tap(game, "onClose");
    // Closing without rating puts the question off, so this attempt right afterwards adds a false.
    tryRate();
    EXPECT_THAT(java.calls("rateApp"), testing::IsEmpty());

    // One second past the three days, so that the attempt does not depend on how the exact limit
    // is treated.
    game.skip(3 * kSecondsPerDay + 1);
    tryRate();
    waitFor<VQRateLayer>(game);
    tap(game, "onRate");
    // Longer than the delay that worked above: the false that follows comes from having rated, not
    // from the waiting time.
    game.skip(4 * kSecondsPerDay);
    tryRate();
    // In order: no round yet, level not shown yet, asked, just put off, asked again after three
    // days, already rated.
    EXPECT_THAT(shown, ElementsAre(false, false, true, false, true, false));
    EXPECT_EQ(java.calls("rateApp").size(), 1u);
}

TEST(Prompts, AnUpdateCanBePutOffUnlessItIsForced) {
    Game game;
    JavaSide java;
    const std::string link = "https://store.example/solitaire";
    navigator().ShowVersionUpdate(false, link);
    waitFor<VQVersionUpdateLayer>(game);
    tap(game, "onClose");
    // The same optional update was just closed, so it must not come up again.
    navigator().ShowVersionUpdate(false, link);
    EXPECT_FALSE(isOnTop<VQVersionUpdateLayer>());

    // The earlier refusal does not hold back a forced update, which also offers no way to close
    // it.
    navigator().ShowVersionUpdate(true, link);
    waitFor<VQVersionUpdateLayer>(game);
    EXPECT_FALSE(findButton("onClose"));
    tap(game, "onUpdate");
    EXPECT_THAT(java.calls(), testing::Contains(testing::HasSubstr(link)));
    // Following the link does not end a forced update; the dialog stays for a player who comes
    // back without updating.
    EXPECT_TRUE(isOnTop<VQVersionUpdateLayer>());

    navigator().ShowVersionUpdate(true, "");
    tap(game, "onUpdate");
    EXPECT_FALSE(isOnTop<VQVersionUpdateLayer>()) << "without a link there would be no way on";
}

TEST(PromptsInClassic, TheReminderShowsWhereTheRoundStands) {
    Game game;
    dealOnly();
    const auto round = startClassicRound();
    playRound(*round, 12);
    std::string answers;
    for (const char* button : {"onNo", "onYes"}) {
        navigator().ShowRemind([&] { answers += 'y'; }, [&] { answers += 'n'; });
        // Twelve moves were played, and the labels are filled as soon as the dialog is shown, so
        // they can be read before the wait.
        EXPECT_EQ(labelText("m_pLeftMove"), "12");
        EXPECT_EQ(labelText("m_pScoreLabel"), std::to_string(round->GetScore()));
        waitFor<VQRemindLayer>(game);
        tap(game, button);
    }
    // The buttons were tapped in the order no, yes, and each ran its own action only.
    EXPECT_EQ(answers, "ny");
}

TEST(SettingsInClassic, EachRowChangesItsSettingAndItsTick) {
    Game game;
    const auto round = startClassicRound();
    navigator().ShowSettingLayer();
    waitFor<VQSettingLayer>(game);

    const VQSetting& settings = game.settings();
    // Ties each button to its tick and its setting. The functions read the live settings through a
    // reference, so they give the value at the time of the call.
    const struct {
        const char* button;
        const char* tick;
        std::function<bool()> isOn;
    } rows[] = {
        {"onSound", "m_pTickSound", [&] { return settings.sound; }},
        {"onMusic", "m_pTickMusic", [&] { return settings.music; }},
        {"onLeftHand", "m_pTickLeftHand", [&] { return settings.leftHanded; }},
        {"onAnimSpeed", "m_pTickAnimSpeed", [&] { return settings.animSpeed == VQSetting::kFastAnimSpeed; }},
        {"onDraw3", "m_pTickDraw3", [&] { return settings.currentClassicDraw3; }},
    };
    for (const auto& [button, tick, isOn] : rows) {
        // Both values are worked out before the first tap. A setting that is off gives {true,
        // false}: the first tap turns it on, the second off again, so every row ends where it
        // began.
        for (const bool expected : {!isOn(), isOn()}) {
            tap(game, button);
            EXPECT_EQ(isOn(), expected) << button;
            EXPECT_EQ(isSeen(member(tick)), expected) << button;
        }
    }

    // The loop left this setting as it found it, so one more tap flips it. The move of three cards
    // from the closed to the open pile is then accepted by the round that was already running.
    tap(game, "onDraw3");
    VQPokerStep drawThree(VQ_POKER_LIST_CLOSE, VQ_POKER_LIST_OPEN, 3);
    EXPECT_TRUE(round->MoveTo(drawThree)) << "the running round follows the setting";
}

TEST(HelpInEveryFlavour, OpensWithTheRulesOfThatFlavourAndCloses) {
    Game game;
    navigator().ShowHelp();
    waitFor<VQHelpLayer>(game);
    // Times(0) demands that the text is absent, so the test also fails when a flavour shows a rule
    // that it does not have.
    EXPECT_THAT(shownTexts(), testing::Contains("Free Card").Times(isBasic() ? 0 : 1));
    EXPECT_THAT(shownTexts(), testing::Contains("Classic rounds").Times(isGameVersionFairClassic() ? 1 : 0));
    tap(game, "Done");
    EXPECT_FALSE(isOnTop<VQHelpLayer>());
}

TEST(HowToPlayInBasicLandscape, HasATranslatedTitle) {
    Game game;
    // Set before the dialog opens, so that its texts are looked up in this language.
    game.settings().language = "Fr";
    navigator().ShowHelp();
    waitFor<VQHelpLayer>(game);
    EXPECT_EQ(labelText("m_pHowToTitle"), "Comment jouer");
}

TEST(Settings, LeadToTheRulesAndToSupport) {
    Game game;
    JavaSide java;
    navigator().ShowSettingLayer();
    waitFor<VQSettingLayer>(game);
    // No round was started here, and the settings then have no button for drawing three.
    EXPECT_FALSE(findButton("onDraw3"));
    tap(game, "onHowTo");
    waitFor<VQHelpLayer>(game);
    tap(game, "Done");

    // The rules opened on top of the settings; closing them must bring the settings back for this
    // tap to find its button.
    tap(game, "onContact");
    EXPECT_THAT(java.calls(), testing::Contains(testing::HasSubstr("User ID")));
    tap(game, "onClose");
    EXPECT_FALSE(isOnTop<VQSettingLayer>());
}

}  // namespace
}  // namespace test

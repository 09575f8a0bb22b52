/*
 * Checks the game's runtime from outside: starting rounds and paying for them, resuming them after
 * a sudden end, going to the background and back, and unlocking themes. The two start helpers pick
 * a theme and a bet from the game's own tables and leave the round in `game.level()`. Restarts are
 * tried in one process after another that share a data folder, each comparing the round it finds
 * with the state that the one before it returned. Other tests read the outcome from the profile
 * and from what the server was sent.
 */
#include <gmock/gmock.h>

#include "Classes/BrushCore/Runtime/VQGameEvent.h"
#include "Classes/BrushCore/Storage/VQDBHandler.h"
#include "Classes/Rounds/VQPokerLevel.h"
#include "Classes/Tables/VQBetListClassicTable.h"
#include "Classes/Tables/VQBetListVegasTable.h"
#include "Classes/Tables/VQThemeClassicTable.h"
#include "Classes/Tables/VQThemeVegasTable.h"
#include "engine/base/Notifications.h"
#include "libKelSDK/core/KelEventManager.h"
#include "tests/support/Game.h"
#include "tests/support/JavaSide.h"
#include "tests/support/Process.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

namespace {

// Leaves no current level when the chips do not cover the bet, so `game.level()` may be used only
// after a start that could be paid for.
void startVegas(test::Game& game, int betId) {
    VQGameRuntime& runtime = game.runtime();
    const auto theme =
        runtime.GetThemeVegasTable()->GetThemeData(runtime.getIndexFromScheme(true, VQ_DESK_SCHEME_VEGAS));
    const auto bet = runtime.GetBetListVegasTable()->GetEntry(betId);
    runtime.StartVegasGame(theme->themeId, bet, false, theme->scheme, false);
}

void startClassic(test::Game& game) {
    VQGameRuntime& runtime = game.runtime();
    // Takes the first theme open at level 1. The list must not be empty, because its beginning is
    // dereferenced at once.
    const int themeId = *runtime.GetThemeClassicTable()->getCanPlayThemeIdsByLevel(1).begin();
    runtime.StartClassicGame(themeId, runtime.GetBetListClassicTable()->GetEntry(1),
                             runtime.getSchemeFromIndex(false, themeId), false);
}

// All of a round but its clocks, which run on in the frames of a start.
std::string stateOf(test::Game& game) {
    // A copy, so taking the clocks out below does not touch the level itself.
    Json::Value state = game.level().toJSON();
    for (const char* clock : {"gameTimer", "scoreTime"}) state.removeMember(clock);
    // Chips belong to the state so that a stake taken a second time on resuming would show up as a
    // difference.
    state["chips"] = game.profile().GetChips();
    return state.toStyledString();
}

// Plays in one process after another, each of which ends without warning after its last move.
void expectEveryRestartToResume(const std::function<void(test::Game&)>& startRound) {
    const test::TempDir folder;
    std::string left;
    // The number of moves in each process: the first stops right after the deal, the second
    // resumes and makes one move, the third makes twelve more. The last makes none and is there to
    // compare what it finds after thirteen.
    for (const int moves : {0, 1, 12, 0}) {
        left = test::inOwnProcess([&] {
            test::Game game(folder.path());
            // Empty in the first process alone; afterwards it holds the JSON that the previous one
            // returned.
            if (left.empty()) {
                startRound(game);
            } else {
                EXPECT_EQ(stateOf(game), left);
            }
            for (int i = 0; i < moves; ++i) {
                // A hint is a move that the rules allow, so `MoveTo` has to accept it.
                VQPokerStep step = game.level().GenHintStep();
                EXPECT_TRUE(game.level().MoveTo(step));
                // Reads the saved row after each move, not just at the end, since the process may
                // stop after any of them. The row must match the level as it now stands, character
                // for character.
                VQDBHandler::GetInstance()->QueryData(VQ_DBDATA_LAST_LEVEL);
                EXPECT_EQ(*VQDBHandler::GetInstance()->GetData(VQ_DBDATA_LAST_LEVEL), game.level().toJSONStream());
            }
            return stateOf(game);
        });
    }
}

TEST(RestartInClassic, AVegasRoundGoesOnAfterAnyMove) {
    expectEveryRestartToResume([](test::Game& game) { startVegas(game, 1); });
}

TEST(RestartInClassic, AClassicRoundGoesOnAfterAnyMove) {
    expectEveryRestartToResume(startClassic);
}

TEST(RestartInBasic, ABasicRoundGoesOnAfterAnyMove) {
    // The start does nothing here, because `stateOf` finds a round that this flavour has opened by
    // itself.
    expectEveryRestartToResume([](test::Game&) {});
}

TEST(Runtime, ARoundTakesItsStakeOrDoesNotStart) {
    test::Game game;
    const int64_t stake = game.runtime().GetBetListVegasTable()->GetEntry(1)->getBetCount();
    // Leaves one chip too few: taking away chips - stake + 1 leaves stake - 1.
    game.profile().DecreaseChips(game.profile().GetChips() - stake + 1);
    startVegas(game, 1);
    EXPECT_EQ(game.runtime().GetCurrentLevel(), nullptr);

    // A practice round starts with the same chips and takes none of them.
    startVegas(game, VQ_BET_ID_PRACTISE);
    EXPECT_EQ(game.profile().GetChips(), stake - 1);

    // Now the chips equal the stake exactly, which must be enough and leaves 0.
    game.profile().IncreaseChips(1);
    startVegas(game, 1);
    EXPECT_EQ(game.profile().GetChips(), 0);
    const auto entries = game.server().events("play_level", "enter");
    // The practice round and the paid one. The start that was refused must not have been reported
    // as entered.
    ASSERT_THAT(entries, SizeIs(2));
    EXPECT_EQ(entries[1]["bet"], stake);
    EXPECT_EQ(game.server().requests("api/user/save").back()["data"]["currentChips"], 0);
}

TEST(Runtime, TheBackgroundStopsTheRoundAndEndsTheSession) {
    test::Game game;
    startVegas(game, 1);
    game.run(2);
    game.enterBackground();
    EXPECT_TRUE(game.runtime().getIsGameInBackgroud());
    EXPECT_TRUE(game.level().isPaused);
    // Ten minutes away from the game, which must not be counted as play.
    game.skip(600);
    game.enterForeground();
    EXPECT_FALSE(game.level().isPaused);
    game.run(1);
    game.enterBackground();

    const auto absences = game.server().events("session", "background");
    ASSERT_THAT(absences, SizeIs(2));
    // The second absence reports the 1 second since the return, not the 3 played in all nor the
    // 600 away.
    EXPECT_NEAR(absences[1]["playTime"].asDouble(), 1, 0.05);
    const auto sessions = game.server().requests("ga/");
    // Two visits make four requests. The last one must share its session with the request before
    // it, which belongs to the same visit, and differ from the one that closed the first visit.
    ASSERT_THAT(sessions, SizeIs(4));
    EXPECT_EQ(sessions[3]["event"], "session_end");
    EXPECT_EQ(sessions[3]["session_id"], sessions[2]["session_id"]);
    EXPECT_NE(sessions[3]["session_id"], sessions[1]["session_id"]);
}

TEST(RuntimeInEveryFlavour, ASecondSurfaceIsAnnouncedButStartsNothing) {
    int surfaces = 0;
    int reloads = 0;
    // Registered before the game is made so that its first surface is counted too: one at the
    // start and one after the loss make 2.
    KelEventManager::GetInstance()->addEventCallback(VQ_GAME_EVENT_RENDERER_INIT, [&](const KelEvent&) { ++surfaces; });
    const auto subscription = engine::Notifications::observe("event_come_to_foreground", [&] { ++reloads; });
    test::Game game;
    game.loseGlContext();
    EXPECT_EQ(surfaces, 2);
    // The first surface brings no such notification; the replacement does.
    EXPECT_EQ(reloads, 1);
    // Losing the surface must not look like another start of the game to the profile.
    EXPECT_EQ(game.profile().GetNumberOfLogin(), 1);
}

TEST(Runtime, TheSupportMailNamesPlayerAndVersion) {
    test::Game game;
    test::JavaSide java;
    game.runtime().ContactUS("");
    const std::string user = game.profile().GetUserID();
    EXPECT_THAT(java.calls("contactUS"),
                ElementsAre(ElementsAre("support@example.com", HasSubstr("[android] User (User: " + user + ")"),
                                        HasSubstr("Game version: " + VQPlatformUtil::GetPackageVersion()))));
}

// Whether the last Vegas theme is opened by buying it, and whether by reaching its level.
std::pair<bool, bool> unlockedByGoldAndByLevel(test::Game& game) {
    VQGameRuntime& runtime = game.runtime();
    std::vector<int> ids;
    runtime.GetThemeVegasTable()->populateThemeIds(ids);
    // Going from id to scheme and back must return the same id, or the lookup below would test
    // another theme.
    for (const int id : ids) EXPECT_EQ(runtime.getIndexFromScheme(true, runtime.getSchemeFromIndex(true, id)), id);

    const auto theme = runtime.GetThemeVegasTable()->GetThemeData(ids.back());
    const VQDeskSchemeType scheme = runtime.getSchemeFromIndex(true, theme->themeId);
    // The level is tried before the purchase, since a theme once bought could be open at any level
    // and would hide the answer. The unlock level itself must suffice, and one below it must not.
    game.profile().SetCurrentLevel(theme->unlockLevel);
    const bool byLevel = runtime.isThemeUnlocked(true, scheme);
    game.profile().SetCurrentLevel(theme->unlockLevel - 1);
    EXPECT_FALSE(runtime.isThemeUnlocked(true, scheme));
    game.profile().insertUnlockSchemeTypesByCrystal(scheme);
    return {runtime.isThemeUnlocked(true, scheme), byLevel};
}

TEST(Themes, OpenOnlyByLevel) {
    test::Game game;
    // The purchase is recorded in the profile but does not open the theme in this flavour.
    EXPECT_EQ(unlockedByGoldAndByLevel(game), std::pair(false, true));
}

TEST(ThemesInClassic, OpenByLevelOrForGold) {
    test::Game game;
    EXPECT_EQ(unlockedByGoldAndByLevel(game), std::pair(true, true));
    EXPECT_TRUE(game.runtime().isVegasScheme(VQ_DESK_SCHEME_VEGAS));
    EXPECT_FALSE(game.runtime().isVegasScheme(VQ_DESK_SCHEME_BASIC));
}

}  // namespace

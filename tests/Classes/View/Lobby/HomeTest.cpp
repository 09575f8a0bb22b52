/*
 * Drives the classic home screen from outside: the tests tap, swipe, change profile values and
 * turn the device, then read back which tiles, buttons and quest marks are seen. Each test builds
 * its own game and calls reachHome first, because the members looked up by name belong to the
 * layer on top. Profile changes are followed by a step or a settle before the screen is read.
 */
#include <gmock/gmock.h>

#include "Classes/Logic/VQTaskLogic.h"
#include "Classes/View/Lobby/VQHomeLayer.h"
#include "engine/base/Clock.h"
#include "tests/support/Gallery.h"
#include "tests/support/Home.h"
#include "tests/support/Lobby.h"

using testing::ElementsAre;

namespace {

std::vector<int> themesIn(const std::string& carousel) {
    std::vector<int> ids;
    for (const VQCCBThemeEntry* tile : test::shownTiles(test::member(carousel))) ids.push_back(tile->GetThemeId());
    return ids;
}

bool isEnabled(const std::string& button) {
    return test::member<engine::Button>(button).isEnabled();
}

// Gives the marks that are seen, in this fixed order, so comparing with a one-element list also
// proves that the other two are hidden.
std::vector<std::string> questLook() {
    std::vector<std::string> seen;
    for (const char* look : {"m_pTaskOn", "m_pTaskOff", "m_pTaskClear"}) {
        if (test::isSeen(test::member(look))) seen.emplace_back(look);
    }
    return seen;
}

}  // namespace

TEST(HomeInClassic, CarouselsTurnByArrowAndSwipeAndKeepTheirPlaceThroughATurn) {
    test::Game game;
    test::reachHome(game);
    EXPECT_THAT(themesIn("m_pVegasThemes"), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_THAT(themesIn("m_pClassicThemes"), ElementsAre(1, 2, 3, 4));
    EXPECT_FALSE(isEnabled("m_pVegasLeft"));

    // Three taps lead from index 0 to 3, the last of the four classic tiles, where the right arrow
    // has to go dead.
    for (int i = 0; i < 3; ++i) test::tap(game, "m_pClassicRight");
    EXPECT_FALSE(isEnabled("m_pClassicRight"));
    const engine::Vec2 tile = test::member("m_pVegasThemes").worldPosition();
    game.drag(tile, tile - engine::Vec2{60, 0});
    EXPECT_TRUE(test::isOnTop<VQHomeLayer>()) << "a swipe is no tap";
    EXPECT_EQ(game.settings().vegasThemeIndex, 1);
    EXPECT_EQ(game.settings().classicThemeIndex, 3);

    game.turn();
    test::waitFor<VQHomeLayer>(game);
    // The turned layout counts the Vegas carousel from its other end: saved index 1 of 8 tiles
    // becomes 7 - 1 = 6. The front tile is still theme 2, and the right arrow now lowers the saved
    // index to 0.
    EXPECT_EQ(test::member<VQStepScrollNode>("m_pVegasThemes").GetIndex(), 6);
    EXPECT_EQ(test::frontTile("Vegas").GetThemeId(), 2);
    EXPECT_EQ(test::frontTile("Classic").GetThemeId(), 4);
    test::tap(game, "m_pVegasRight");
    EXPECT_EQ(game.settings().vegasThemeIndex, 0);
}

TEST(HomeInClassic, TheQuestButtonShowsHowFarTheSetIs) {
    test::Game game;
    test::reachHome(game);
    EXPECT_THAT(questLook(), ElementsAre("m_pTaskOn"));

    const std::vector<int> ids = game.runtime().GetTaskLogic()->GetTaskList();
    // The count completes the quests but claims nothing, which is a look of its own between open
    // and cleared.
    for (const int id : ids) game.profile().SetTaskTriggerCount(id, 1'000'000);
    game.step();
    EXPECT_THAT(questLook(), ElementsAre("m_pTaskOff"));

    for (const int id : ids) game.profile().ClaimTaskReward(id);
    game.step();
    EXPECT_THAT(questLook(), ElementsAre("m_pTaskClear"));
}

TEST(HomeInClassic, TheHolidayThemeOpensAtItsLevel) {
    test::Game game;
    test::reachHome(game);
    test::tap(game, "onHoliday");
    test::waitFor(game);
    EXPECT_EQ(test::topLayout(), "UnlockLevel.ccbi");
    test::tap(game, "onOk");

    game.profile().SetCurrentLevel(10);
    test::settle(game);
    EXPECT_FALSE(test::isSeen(test::member("m_pHolidayLock")));
    test::tap(game, "onHoliday");
    EXPECT_EQ(test::topLayout(), "SelectBET.ccbi");
}

TEST(HomeInClassic, AtRestNothingIsDrawn) {
    test::Game game;
    test::reachHome(game);
    game.run(3);
    // The two draws use up what is still pending after the run, so the last check sees just what
    // one idle step asks for.
    game.drawIfNeeded();
    game.drawIfNeeded();
    game.step();
    EXPECT_FALSE(game.drawIfNeeded());
}

TEST(HomeInClassic, Gallery) {
    test::Game game;
    test::reachHome(game);
    // The opener is empty because the home screen is already up.
    test::gallery(game, [] {});

    game.profile().setStarterPackStartTime(engine::Clock::wallSeconds());
    game.profile().SetTaskTriggerCount(game.runtime().GetTaskLogic()->GetTaskList().front(), 1'000'000);
    test::turnTo(game, "Vegas", 2);
    test::turnTo(game, "Classic", 3);
    test::gallery(game, [] {}, {"locked", {}});
}

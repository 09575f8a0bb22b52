/*
 * Checks the lobby's tabs, scrolling, offer, video button and dialogs by touching the running game
 * and reading the nodes on screen. Helpers turn the visible tiles into theme ids and the scroll
 * offset into a share that can be compared between layouts. Several tests rebuild or turn the
 * lobby halfway, so nodes are looked up again by name afterwards. The last test puts the world map
 * in the lobby's place and checks its list and its handling of the back key.
 */
#include <gmock/gmock.h>

#include "Classes/Logic/VQRewardedVideoLogic.h"
#include "Classes/Tables/VQThemeVegasTable.h"
#include "Classes/View/Lobby/VQLobbyLayer.h"
#include "Classes/View/Lobby/VQSelectBetLayer.h"
#include "Classes/View/Widgets/ScrollView.h"
#include "engine/base/Clock.h"
#include "tests/support/Lobby.h"
#include "tests/support/Stage.h"

namespace test {
namespace {

using testing::ElementsAre;

std::vector<int> shownThemes() {
    std::vector<int> ids;
    for (const VQCCBThemeEntry* tile : shownTiles()) ids.push_back(tile->GetThemeId());
    return ids;
}

// How far a view is scrolled, from 0 at the start to 1 at the end, whatever its size. Sideways the
// offset runs from 0 to range.x; upright it starts at range.y and ends at 0, hence the
// subtraction: with a range of -400, an offset of -300 gives 1 - 0.75 = 0.25.
float scrolledShare(const std::string& name) {
    const auto& view = member<ScrollView>(name);
    const engine::Vec2 offset = view.getContentOffset(), range = view.minContainerOffset();
    return navigator().IsLandscape() ? offset.x / range.x : 1 - offset.y / range.y;
}

// Leaves seven themes on the vintage tab and none on the other.
void makeSevenThemes(Game& game) {
    Json::Value rows = game.runtime().GetThemeVegasTable()->toJSON();
    rows.resize(7);
    for (Json::Value& row : rows) row["Mode"] = VQ_VEGAS_THEME_VEGAS;
    ASSERT_TRUE(game.runtime().GetThemeVegasTable()->Parse(rows));
    // The lobby has to be shown anew, as the tiles on screen were built from the old rows.
    navigator().ShowLobbyLayer();
}

TEST(Lobby, ATileHeldByItsCornerOpensAndKeepsItsSize) {
    Game game;
    waitFor<VQLobbyLayer>(game);
    const engine::Node& picture = findMember("m_pImg", tileOf(kPlainTheme));
    const engine::Rect before = picture.worldBounds();
    // Ten units in from the corner: if the picture shrank under the finger, the touch could fall
    // outside it and the release would open nothing.
    game.press(before.origin + engine::Vec2{10, 10});
    game.run(0.3);
    game.release();
    waitFor<VQSelectBetLayer>(game);
    EXPECT_NEAR(picture.worldBounds().size.width, before.size.width, 0.01);
}

TEST(Lobby, TheChosenTabIsKeptThroughADialogAndATurn) {
    Game game;
    waitFor<VQLobbyLayer>(game);
    EXPECT_THAT(shownThemes(), ElementsAre(4, 3, 5, 8));

    // The wheel theme is on the other tab, so reaching its tile also switches tabs; the dialog and
    // the turn then have to leave that choice alone.
    tapTheme(game, kWheelTheme);
    waitFor<VQSelectBetLayer>(game);
    tap(game, "onClose");
    game.turn();
    waitFor<VQLobbyLayer>(game);
    EXPECT_EQ(topLayout(), "WorldLayer0_w.ccbi");
    EXPECT_THAT(shownThemes(), ElementsAre(1, 2, 6, 9, 7));
    EXPECT_FALSE(member<engine::Button>("m_pBonusButton").isEnabled());
    EXPECT_TRUE(member<engine::Button>("m_pVintageButton").isEnabled());
}

TEST(Lobby, SevenThemesMakeTwoPages) {
    Game game(960, 540);
    makeSevenThemes(game);
    const auto& view = member<ScrollView>("m_pVintageNode");
    // A page is 930 wide, and seven tiles at six a page need two of them: 2 * 930 = 1860.
    EXPECT_EQ(view.getContentSize().width, 1860);
    EXPECT_EQ(view.getContainer()->children().size(), 12u + 1) << "two full pages and a line";
    // Columns are 300 apart and rows 190, so the sixth tile sits at 180 + 600 and 305 - 190. The
    // seventh opens the second page at 180 + 930 = 1110.
    EXPECT_POINT(shownTiles().at(0)->position(), 180, 305);
    EXPECT_POINT(shownTiles().at(5)->position(), 780, 115);
    EXPECT_POINT(shownTiles().at(6)->position(), 1110, 305);
    // A tab without themes still gets the full width of the window.
    EXPECT_EQ(member<ScrollView>("m_pBonusNode").getContentSize().width, 960);
}

TEST(Lobby, ADragScrollsWithoutEnteringAndThePlaceIsKept) {
    Game game;
    makeSevenThemes(game);
    game.step();
    EXPECT_EQ(scrolledShare("m_pVintageNode"), 0);
    game.drag({160, 120}, {160, 300}, 40);
    game.run(2);
    ASSERT_TRUE(isOnTop<VQLobbyLayer>());
    const float share = scrolledShare("m_pVintageNode");
    // The share must be well away from 0, or a lobby that simply went back to its start would pass
    // the checks below.
    ASSERT_GT(share, 0.2f);

    // The changes run one after another on the same game, so an error that adds up with each
    // rebuild shows as well. The second turn leads back to the upright layout.
    const std::function<void()> changes[] = {[] { navigator().ShowLobbyLayer(); }, [&] { game.resize(320, 640); },
                                             [&] { game.turn(); }, [&] { game.turn(); }};
    for (const auto& change : changes) {
        change();
        game.step(2);
        EXPECT_NEAR(scrolledShare("m_pVintageNode"), share, 0.011f) << topLayout();
    }
}

TEST(Lobby, AResizeUnderADialogLeavesTheTilesDeaf) {
    Game game;
    navigator().ShowSettingLayer();
    game.resize(320, 640);
    game.step();
    // The lobby lies at the bottom of the stack, under the settings. Its tiles must not take
    // touches meant for the dialog, even after the resize.
    const auto& lobby = *VQCCBDialog::GetDialogStack().front();
    EXPECT_FALSE(findButton("onEnter", engine::Node::kNoTag, lobby)->acceptsTouches());
}

TEST(Lobby, TheOfferCountsDownForTwoHours) {
    Game game;
    const engine::Node& icon = member("m_pStarterPackIcon");
    EXPECT_FALSE(icon.isVisible());

    const struct {
        int age;
        const char* countdown;
    } cases[] = {{-5, nullptr}, {0, "02:00:00"}, {7139, "01:01"}, {7200, "00:00"}, {7201, nullptr}};
    for (const auto& [age, countdown] : cases) {
        game.profile().setStarterPackStartTime(engine::Clock::wallSeconds() - age);
        waitFor<VQLobbyLayer>(game).updateStarterPackIcon();
        EXPECT_EQ(icon.isVisible(), countdown != nullptr) << age;
        if (countdown) {
            EXPECT_EQ(labelText("m_pStarterPackIcon/m_pCoolDownTime"), countdown);
        }
    }

    // From here on the icon is not updated by hand: a step alone has to notice the new start and
    // then the purchase, which ends an offer that still has time left.
    game.profile().setStarterPackStartTime(engine::Clock::wallSeconds());
    game.step();
    EXPECT_TRUE(icon.isVisible());
    game.profile().SetIsPaid();
    game.step();
    EXPECT_FALSE(icon.isVisible());
}

TEST(Lobby, TheVideoButtonGoesWithTheDaysLastVideo) {
    Game game;
    const engine::Node& button = member("m_pRewardedVideoIcon");
    // The button may take a while to appear. Waiting for it proves that the used-up count is what
    // hides it later.
    ASSERT_TRUE(game.runUntil([&] { return button.isVisible(); }));
    const int most = game.runtime().GetRewardedVideoLogic()->GetRewardedVideoMaxShowTime();
    for (int i = 0; i < most; ++i) game.profile().IncreaseShowRewardedVideoTimes();
    game.step();
    EXPECT_FALSE(button.isVisible());
}

TEST(Lobby, EachButtonOpensItsDialog) {
    Game game;
    // Without a running offer its icon is hidden, and the last button in the list could not be
    // tapped.
    game.profile().setStarterPackStartTime(engine::Clock::wallSeconds());
    game.step();
    const std::pair<const char*, const char*> buttons[] = {{"onBuyChips", "Shop"},
                                                           {"onBuyGold", "Shop"},
                                                           {"onSetting", "Setting"},
                                                           {"onRewardedVideo", "RewardVideo"},
                                                           {"onStarterPack", "SpecialOffer"}};
    for (const auto& [selector, layout] : buttons) {
        tap(game, selector);
        EXPECT_THAT(topLayout(), testing::HasSubstr(layout));
        // Clears the opened dialog away, so the next tap, and the back key at the end, meet the
        // lobby.
        navigator().PopAndRemoveTillOne();
    }
    game.pressBack();
    EXPECT_EQ(topLayout(), "ExitLayer.ccbi");
}

TEST(Lobby, AtRestItDrawsNothing) {
    Game game;
    game.run(6);
    for (int frame = 0; frame < 3; ++frame) game.drawIfNeeded();
    game.run(0.5);
    EXPECT_FALSE(game.drawIfNeeded());
}

TEST(WorldMap, ListsTheBonusThemesAndHearsTheBackKeyOnlyOnTop) {
    Game game;
    // Removes the lobby too, which makes the map the lowest dialog.
    VQCCBDialog::PopAndRemoveTillLevel(0);
    VQCCBDialog::Push("WorldMap.ccbi");
    game.step();
    EXPECT_THAT(shownThemes(), ElementsAre(1, 2, 6, 9, 7));

    tap(game, tileOf(kWheelTheme), "onEnter");
    waitFor<VQSelectBetLayer>(game);
    // With the stake dialog above it the map must ignore the key. The same key opens the exit
    // dialog once the map is on top again.
    game.pressBack();
    EXPECT_EQ(topLayout(), "SelectBET.ccbi");
    tap(game, "onClose");
    game.pressBack();
    EXPECT_EQ(topLayout(), "ExitLayer.ccbi");
}

}  // namespace
}  // namespace test

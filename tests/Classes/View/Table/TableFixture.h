// A Vegas round on the table, dealt and at rest, for a player with gold to spend.
#pragma once

#include <gmock/gmock.h>

#include "Classes/View/Table/VQGameLayer.h"
#include "Classes/View/Table/VQGameLayerLogic.h"
#include "tests/support/Table.h"

// The constructor waits for the deal to end, so a test body starts with cards that can be touched.
// The lay functions change the level first and then show the desk again, because the views have to
// follow the level.
class TableFixture : public testing::Test {
protected:
    static constexpr auto kStock = VQ_POKER_LIST_CLOSE;
    static constexpr auto kWaste = VQ_POKER_LIST_OPEN;
    static constexpr auto kHome = VQ_POKER_LIST_FINAL_1;
    static constexpr auto kFirst = VQ_POKER_LIST_DESK_1;
    static constexpr auto kSecond = VQ_POKER_LIST_DESK_2;
    static constexpr auto kThird = VQ_POKER_LIST_DESK_3;

    TableFixture() {
        test::dealOnly();
        game.profile().IncreaseGold(500);
        // The gold went straight into the profile, so the counters on screen are brought up to
        // date by hand.
        test::navigator().RefreshViewValues();
        level = test::startVegasRound();
        test::waitForRest(game);
    }

    // Asks the navigator on each call, so a test that starts another round does not hold on to the
    // logic of the earlier layer.
    static VQGameLayerLogic& logic() { return *test::navigator().GetGameLayerLogic(); }

    void lay(const test::Piles& piles) {
        test::layDesk(*level, piles);
        test::showDesk(game);
    }
    void layAlmostCleared() {
        test::layAlmostCleared(*level);
        test::showDesk(game);
    }
    std::string pile(VQPokerListPosition position) const { return test::textOf(level->GetPokerList(position)); }
    // Once the table is at rest.
    std::vector<std::string> faults() {
        test::waitForRest(game);
        return test::tableFaults();
    }
    // Sends a unit square through the desk's transform and uses the size that comes out, which
    // carries the scale without the desk's position.
    engine::Vec2 deskUnits(engine::Vec2 units) const {
        return units.scaled(
            test::table().GetDeskNode().toWorldTransform().apply(engine::Rect{{}, {1, 1}}).size.extent());
    }

    test::Game game;
    std::shared_ptr<VQPokerVegasLevel> level;
};

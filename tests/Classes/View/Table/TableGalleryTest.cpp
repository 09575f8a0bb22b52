/*
 * Opens the table, its item dialogs and its results in chosen states and hands them to the gallery
 * helper. Most tests prepare a level first, by playing steps on it or by laying out piles, and
 * pass a function that shows it. They hold few checks of their own, as their purpose is to produce
 * views.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "tests/support/Gallery.h"
#include "tests/support/Table.h"

namespace {

// A pile is written from its bottom card to its top one, and a minus marks a card lying face down.
// Six hidden cards under a full run from king to ace make 19, the most that a column can hold.
constexpr char kLongestColumn[] = "-2C -3C -4C -5C -6C -7C KS QH JS 10H 9S 8H 7S 6H 5S 4H 3S 2H AS";

TEST(TableGallery, MidRound) {
    test::Game game;
    test::dealOnly();
    const auto level = test::startVegasRound(VQ_MIN_GAME_NONE, 1, true);
    // The steps are played on the level alone, before a table shows it, so the layer has to build
    // its view from a round already under way.
    test::playRound(*level, 30);
    test::gallery(game, [&] { test::navigator().ShowGameLayer(level, false); });
}

TEST(TableGallery, TheLongestColumnForTheLeftHand) {
    test::Game game;
    game.settings().leftHanded = true;
    const auto level = test::startVegasRound(VQ_MIN_GAME_WHEEL);
    test::layDesk(*level, {{1, "9D JD QC"}, {2, "AH"}, {6, "KD"}, {8, "-9C 10C"}, {12, kLongestColumn}});
    test::gallery(game, [&] { test::navigator().ShowGameLayer(level, false); }, {"longest", {}});
}

TEST(TableGallery, EveryThemeHasItsTableBothWays) {
    // The last argument keeps a value that is already set, so sizes chosen from outside win over
    // these two.
    setenv("GALLERY_SIZES", "360x640 640x360", false);
    test::Game game;
    test::dealOnly();
    const auto level = test::startVegasRound(VQ_MIN_GAME_NONE, 1, true);
    test::playRound(*level, 30);
    for (int scheme = VQ_DESK_SCHEME_VEGAS; scheme <= VQ_DESK_SCHEME_LAST; ++scheme) {
        // The Basic scheme lies within the range of the loop but is left out of this series of
        // Vegas tables.
        if (scheme == VQ_DESK_SCHEME_BASIC) continue;
        level->deskTheme = static_cast<VQDeskSchemeType>(scheme);
        test::gallery(game, [&] { test::navigator().ShowGameLayer(level, false); });
    }
}

TEST(TableGallery, CollectAllAndAHint) {
    test::Game game;
    const auto level = test::startVegasRound();
    test::layAlmostCleared(*level);
    // The hint has to come after the layer is shown, because it is asked of the table that is then
    // on screen.
    const auto open = [&] {
        test::navigator().ShowGameLayer(level, false);
        test::table().DoHint();
    };
    test::gallery(game, open, {"collect", 0.4});
}

TEST(TableGallery, Items) {
    test::Game game;
    test::startVegasRound();
    // The first entry names the pair type and the other two take theirs from it. The names become
    // plain character pointers, not arrays of differing lengths.
    for (const auto& item : {std::pair{VQ_MERCHANDISE_ADD_FLIP, "add-flip"},
                             {VQ_MERCHANDISE_SHUFFLE, "shuffle"},
                             {VQ_MERCHANDISE_FREE_CARD, "free-card"}}) {
        test::gallery(game, [&] { test::navigator().ShowUserItem(item.first, {}); }, {item.second, {}});
    }
}

TEST(TableGalleryInClassic, TheDealAndAnItem) {
    test::Game game;
    const auto level = test::startClassicRound();
    test::gallery(game, [&] { test::navigator().ShowGameLayer(level, true); }, {"classic", {}});
    // A fresh round puts a new table beneath the item dialog.
    test::startClassicRound();
    test::gallery(game, [] { test::navigator().ShowUserItem(VQ_MERCHANDISE_SHUFFLE_ALL, {}); });
}

TEST(TableGallery, AllCleared) {
    test::Game game;
    const auto level = test::startVegasRound();
    const auto open = [&] {
        test::navigator().ShowGameLayer(level, false);
        test::winOnTable(game);
        // A failed ASSERT leaves just this lambda, not the test, and it compiles because the
        // lambda returns nothing.
        ASSERT_TRUE(game.runUntil([] { return test::topLayout() == "AllCleared.ccbi"; }));
    };
    test::gallery(game, open, {"", 1.0});
}

TEST(TableGallery, Results) {
    test::Game game;
    // With the multiplier this stands for 12,500 times 25, or 312,500 chips.
    test::gallery(game, [] { test::navigator().ShowSuccessLayer(12500, 40, 25, true); }, {"bonus", 0.6});
    test::gallery(game, [] { test::navigator().ShowSuccessLayer(0, 10, 1, false); }, {"no-chips", {}});
    test::gallery(game, [] { test::navigator().ShowScratcherWin(1250, 10, 5); });
}

TEST(TableGalleryInBasic, TheLongestColumn) {
    test::Game game;
    // Closing the dialogs down to the lowest one uncovers the Basic table, whose level belongs to
    // the game itself.
    test::navigator().PopAndRemoveTillOne();
    test::waitForRest(game);
    test::layDesk(game.level(), {{1, "9D JD QC"}, {2, "AH"}, {6, "KD"}, {8, "-9C 10C"}, {12, kLongestColumn}});
    test::gallery(game, [&] { test::showDesk(game); }, {"longest", {}});
}

TEST(TableGalleryInBasic, Result) {
    test::Game game;
    test::navigator().PopAndRemoveTillOne();
    test::gallery(game, [] { test::navigator().ShowBasicWinLayer(true, 754, -52, 1203); });
}

}  // namespace

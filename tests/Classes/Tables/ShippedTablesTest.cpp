/*
 * Checks the game's real data tables against each other and against the built art, so that an edit
 * of the data that breaks a rule of the game fails here. The fixture loads the tables anew for
 * each test, and the tests then follow references from one table to the next: stakes to wheel,
 * scratcher and card groups, themes to looks and stakes, quests to themes. Several tests gather
 * the values they meet in a set and compare it at the end, which shows that each expected kind
 * occurs and no other does.
 */
#include <utility>

#include <gmock/gmock.h>

#include "Classes/BrushCore/Runtime/VQUtil.h"
#include "Classes/BrushCore/Storage/JsonFields.h"
#include "Classes/Tables/GameButtonTips.h"
#include "engine/graphics/ArtLibrary.h"
#include "engine/platform/Files.h"
#include "tests/Classes/Tables/ShippedTables.h"
#include "tests/support/LogCapture.h"

namespace {

using test::ShippedTables;
using testing::ElementsAre;

// The bet screens have a board for each of the stakes 0 to 8.
constexpr int kLastStake = 8;
// The lowest real stake must fit into this five times, so it may be 200 at most.
constexpr int kStartingChips = 1000;

// Works for both theme tables, as each names its own Row type. The rows come in the order in which
// the table lists its ids.
template <typename Table>
std::vector<typename Table::Row> AllThemes(const Table& table) {
    std::vector<int> ids;
    table.populateThemeIds(ids);
    std::vector<typename Table::Row> rows;
    for (const int id : ids) rows.push_back(table.GetThemeData(id));
    return rows;
}

TEST_F(ShippedTables, StakesRiseAndNameGroupsThatExist) {
    // Generic, because the two stake tables are separate types. A failed ASSERT leaves just this
    // lambda, and the test goes on with the next table.
    const auto check = [this](const auto& stakes) {
        // Nine rows with 8 as the highest id mean ids 0 to 8 without a gap, as long as none
        // repeats. The lookups below are dereferenced without a check and depend on that.
        ASSERT_EQ(stakes.toJSON().size(), kLastStake + 1U);
        ASSERT_EQ(stakes.GetMaxId(), kLastStake);
        EXPECT_EQ(stakes.GetEntry(0)->getBetCount(), 0);
        EXPECT_LE(stakes.GetEntry(1)->getBetCount() * 5, kStartingChips);
        for (int id = 0; id <= kLastStake; ++id) {
            const auto stake = stakes.GetEntry(id);
            EXPECT_FALSE(wheel.GetGroupFactors(stake->getWheelGroup()).empty()) << id;
            EXPECT_FALSE(scratcher.GetGroupFactors(stake->getScratcherGroup()).empty()) << id;
            // Stake 0 has no predecessor, so the first condition must come first to keep id - 1
            // from being looked up.
            EXPECT_TRUE(id == 0 || stake->getBetCount() > stakes.GetEntry(id - 1)->getBetCount()) << id;
            // A board shows whole thousands above 2000.
            EXPECT_TRUE(stake->getBetCount() <= 2000 || stake->getBetCount() % 1000 == 0) << id;
        }
    };
    check(vegasStakes);
    check(classicStakes);

    // The member names of the first card row are the group names that a stake may refer to.
    const Json::Value cardGroups = cards.toJSON()[0];
    for (int id = 0; id <= kLastStake; ++id) {
        const auto stake = vegasStakes.GetEntry(id);
        EXPECT_TRUE(cardGroups.isMember(stake->getCardGroupName())) << id;
        EXPECT_TRUE(cardGroups.isMember(stake->getCardGroupNameNoBonus())) << id;
        // Comparing the two conditions checks both directions: stake 0 pays nothing, and each
        // higher stake pays something.
        EXPECT_EQ(stake->getRewardChipsPerCard() > 0, id > 0);
        EXPECT_EQ(stake->getRewardChipsPerCardNoBonus() > 0, id > 0);
        EXPECT_EQ(classicStakes.GetEntry(id)->getAllClearReward() > 0, id > 0);
    }
}

TEST_F(ShippedTables, NoDealIsAskedForAnEmptyOrImpossibleTarget) {
    for (const std::string& group : cards.toJSON()[0].getMemberNames()) {
        const auto weights = cards.GetCardScaleByGroup(group);
        // Weights are indexed by the target number of cards. A target of 51 makes no sense, since
        // the last card would then fit as well, and a weight of 0 keeps it from being drawn.
        for (const int target : {0, 50, 51}) EXPECT_EQ(weights[target], 0) << group;
        EXPECT_GT(weights[52], 0) << group;
        EXPECT_THAT(weights, testing::Each(testing::Ge(0))) << group;
    }
    // Capturing starts just before the lookup. One exact line is expected, so the fallback must be
    // logged once and the lookup of the default group must log nothing.
    const test::LogCapture log;
    EXPECT_EQ(cards.GetCardScaleByGroup("unknown"), cards.GetCardScaleByGroup("Scale"));
    EXPECT_THAT(log.lines(), ElementsAre("No card ground unknown found! use default scale"));
}

TEST_F(ShippedTables, EveryMultiplierCanBeDrawnAndShown) {
    for (const Json::Value& row : wheel.toJSON()) {
        // A weight of 0 would make a row that can never be drawn.
        EXPECT_GT(row["Scale"].asInt(), 0) << row;
        EXPECT_GT(row["Multiplying_factor"].asInt(), 0) << row;
    }
    // A card adds up three of the numbers 1 to 10, each up to three times.
    for (const Json::Value& row : scratcher.toJSON()) {
        EXPECT_GT(row["Scale"].asInt(), 0) << row;
        // The highest sum is 3 * (10 + 9 + 8) = 81 and the next is 3 * (10 + 9 + 7) = 78, so 79
        // and 80 cannot be shown. The other excluded numbers are gaps of the same kind.
        EXPECT_THAT(row["Multiplier"].asInt(), testing::AllOf(testing::Ge(1), testing::Le(81),
                                                              testing::Not(testing::AnyOf(70, 74, 76, 77, 79, 80))));
    }
    // Walks through each whole percentage, so a gap between two bands shows up as a null entry.
    for (int rate = 0; rate <= 100; ++rate) {
        const auto band = winRates.GetEntryByRate(rate);
        ASSERT_NE(band, nullptr) << rate;
        EXPECT_FALSE(wheel.GetGroupFactors(band->wheelGroup).empty()) << rate;
        EXPECT_FALSE(scratcher.GetGroupFactors(band->scratcherGroup).empty()) << rate;
    }
}

TEST_F(ShippedTables, LevelsHaveNoGapAndGrowHarder) {
    ASSERT_GE(levels.GetMaxLevel(), 60);
    // Starting from -1 lets level 1 need 0 experience. From then on each level must need more than
    // the one before.
    for (int level = 1, lastExp = -1; level <= levels.GetMaxLevel(); ++level) {
        const auto row = levels.GetEntryByLevel(level);
        ASSERT_NE(row, nullptr) << level;
        EXPECT_GT(row->upgradeExp, lastExp) << level;
        lastExp = row->upgradeExp;
        // The daily bonus always brings a player without chips back to the table.
        EXPECT_GE(row->loginChip, classicStakes.GetEntry(1)->getBetCount()) << level;
        EXPECT_GT(row->loginChipUpgradeDaily, row->loginChip) << level;
        // The task rewards are looked up by player level, so that table must reach as far as the
        // level table.
        EXPECT_GT(taskRewards.GetRewardEntry(level)->rewardCoin, 0) << level;
    }
}

TEST_F(ShippedTables, EverySchemeHasALook) {
    for (int scheme = 0; scheme <= VQ_DESK_SCHEME_LAST; ++scheme) {
        const auto look = looks.getThemeConfig(static_cast<VQDeskSchemeType>(scheme));
        ASSERT_NE(look, nullptr);
        EXPECT_EQ(look->eThemeType, scheme);
        // The landscape layout's name follows from the upright one: a.ccbi must be paired with
        // a_w.ccbi.
        EXPECT_EQ(look->strMapLayerLandscapeCCB, RemoveFileExt(look->strMapLayerCCB) + "_w.ccbi");
        // Cards are 5 wide to 7 high, about 0.714, and rounding to whole sizes may shift that by
        // up to 0.02.
        EXPECT_NEAR(look->sizeCard.width / look->sizeCard.height, 5.0 / 7, 0.02);
        EXPECT_GT(look->fCardBigPandding, look->fCardSmallPandding);
    }
    // The first number past the last scheme must give null instead of some other look.
    EXPECT_EQ(looks.getThemeConfig(static_cast<VQDeskSchemeType>(VQ_DESK_SCHEME_LAST + 1)), nullptr);
}

// The suits, ranks and figures that a card of this look is made of.
std::vector<std::string> CardPictures(const THEME_CONFIG_TABLE_ENTRY& look) {
    std::vector<std::string> names;
    // A look that writes its ranks as text needs no rank pictures. With pictures and figures, the
    // list has 13 + 4 * 5 = 33 names; with neither, it has 8.
    if (!look.bLableCardValue) names = SplitString("A 2 3 4 5 6 7 8 9 10 J Q K", ' ');
    for (const std::string suit : {"spade", "heart", "diamond", "club"}) {
        names.insert(names.end(), {suit, suit + "1"});
        if (look.bHasPokerMan) names.insert(names.end(), {suit + "J", suit + "Q", suit + "K"});
    }
    // The names are changed in place, so the loop needs a reference.
    for (std::string& name : names) name = look.strImgPrifix + name + ".png";
    return names;
}

TEST_F(ShippedTables, EveryLayoutAndPictureOfALookIsBuilt) {
    for (int scheme = 0; scheme <= VQ_DESK_SCHEME_LAST; ++scheme) {
        SCOPED_TRACE(scheme);
        const auto look = looks.getThemeConfig(static_cast<VQDeskSchemeType>(scheme));
        std::vector layouts{look->strMapLayerCCB, look->strMapLayerLandscapeCCB, look->strCardCCB};
        // The basic game is entered without a tile.
        if (scheme != VQ_DESK_SCHEME_BASIC)
            layouts.insert(layouts.end(), {look->strEntryCCBClassic, look->strEntryCCBFair});
        // A missing file and an empty one both end up as an empty text, so either fails.
        for (const std::string& name : layouts) EXPECT_NE(engine::Files::read(name).value_or(""), "") << name;

        std::vector pictures = CardPictures(*look);
        pictures.insert(pictures.end(), {look->strEntryImg, look->strEntryLandscapeImg});
        for (const std::string& name : pictures) EXPECT_TRUE(engine::ArtLibrary::instance().has(name)) << name;
    }
}

TEST_F(ShippedTables, VegasThemesFillBothTabsInStepWithTheIndex) {
    // The conversion in code and the table must agree on the order: turning an index into a scheme
    // and back has to return the same index.
    for (int index = 1; index <= 8; ++index) {
        EXPECT_EQ(vegasThemes.getIndexFromDeskSchemeType(GetThemeFromVegasIndex(index)), index);
    }
    EXPECT_GT(vegasThemes.getIndexFromDeskSchemeType(VQ_DESK_SCHEME_HALLOWEEN), 0);

    std::set<int> bonusGames;
    std::set<int> tabsOpenAtOnce;
    for (const auto& theme : AllThemes(vegasThemes)) {
        bonusGames.insert(theme->bonusGame);
        // Level 1 is where a player starts, so both tabs need a theme that is open by then.
        if (theme->unlockLevel <= 1) tabsOpenAtOnce.insert(theme->mode);
        // The tab follows from the bonus game: themes without one belong to the Vegas tab, all
        // others to the lucky tab.
        EXPECT_EQ(theme->mode, theme->bonusGame == VQ_MIN_GAME_NONE ? VQ_VEGAS_THEME_VEGAS : VQ_VEGAS_THEME_LUCKY);
        EXPECT_NE(vegasStakes.GetEntry(theme->minBet), nullptr);
        EXPECT_LE(theme->unlockLevel, levels.GetMaxLevel());
    }
    // A set is sorted, so the expected values must be given in rising order of their enum numbers.
    EXPECT_THAT(bonusGames, ElementsAre(VQ_MIN_GAME_NONE, VQ_MIN_GAME_WHEEL, VQ_MIN_GAME_SCRATCHER));
    EXPECT_THAT(tabsOpenAtOnce, ElementsAre(VQ_VEGAS_THEME_VEGAS, VQ_VEGAS_THEME_LUCKY));
}

TEST_F(ShippedTables, ClassicThemesUnlockInAllThreeWays) {
    std::set<int> conditions;
    for (const auto& theme : AllThemes(classicThemes)) {
        SCOPED_TRACE(theme->themeId);
        conditions.insert(theme->condition);
        EXPECT_NE(looks.getThemeConfig(theme->scheme), nullptr);
        // A theme has a gold price exactly when its condition is not the level alone.
        EXPECT_EQ(theme->crystalNeeded > 0, theme->condition != VQ_THEME_UNLOCK_BY_LEVEL);
        // A theme sold for gold alone carries a level above the highest one, so that no player
        // reaches it by playing.
        EXPECT_EQ(theme->unlockLevel > levels.GetMaxLevel(), theme->condition == VQ_THEME_UNLOCK_BY_CRYSTAL);

        // The all-clear reward counts on a multiplier, and practice has nothing to multiply.
        const auto stake = classicStakes.GetEntry(theme->enterBet < 0 ? theme->minBet : theme->enterBet);
        ASSERT_NE(stake, nullptr);
        EXPECT_EQ(theme->bonusGame != VQ_MIN_GAME_NONE, stake->HasBet());

        // Gold buys a scheme for both kinds of round, so they must agree on the terms.
        if (const auto twin = vegasThemes.GetThemeData(vegasThemes.getIndexFromDeskSchemeType(theme->scheme))) {
            EXPECT_EQ(twin->unlockLevel, theme->unlockLevel);
            EXPECT_EQ(twin->crystalNeeded, theme->crystalNeeded);
        }
    }
    EXPECT_THAT(conditions, ElementsAre(1, 2, 3));
}

TEST_F(ShippedTables, QuestsOfEveryTypeCanBeFinishedByANewPlayer) {
    std::set<int> types;
    for (const int group : {1, 2, 3}) {
        ASSERT_GE(tasks.GetGroupTask(group).size(), 3U);
        for (const auto& task : tasks.GetGroupTask(group)) {
            SCOPED_TRACE(task->nameEn);
            types.insert(task->type);
            // Looking up the id must lead back to the same row, so two quests cannot share an id.
            EXPECT_EQ(tasks.GetTaskByID(task->taskId), task);
            EXPECT_GT(task->param1, 0);
            // A quest's row shows one currency.
            EXPECT_NE(task->coinRatio > 0, task->crystalRatio > 0);
            if (task->type == VQ_TASK_TYPE_COLLECT_CARDS_IN_SCHEME) {
                // A new player is at level 1 and must be able to enter the scheme right away. A
                // scheme without a Vegas theme gives an index that the list does not contain, so
                // it fails too.
                const int theme = vegasThemes.getIndexFromDeskSchemeType(static_cast<VQDeskSchemeType>(task->param2));
                EXPECT_THAT(vegasThemes.getCanPlayThemeIdsByLevel(1), testing::Contains(theme));
            }
            // Quests about winning or betting chips must be limited to mode 1; the other types may
            // have any mode.
            const bool vegasOnly = task->type == VQ_TASK_TYPE_WIN_CHIPS || task->type == VQ_TASK_TYPE_BET;
            EXPECT_TRUE(!vegasOnly || task->mode == 1);
        }
    }
    EXPECT_THAT(types, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
}

TEST_F(ShippedTables, EverythingOnSaleIsDescribedAndPriced) {
    for (int item = VQ_MERCHANDISE_ADD_FLIP; item <= VQ_MERCHANDISE_SPIN_AGAIN; ++item) {
        const auto row = items.GetMerchandiseEntry(static_cast<VQ_MERCHANDISE_TYPE>(item));
        EXPECT_TRUE(row && !row->title.empty() && !row->effect.empty()) << item;
    }
    ASSERT_NE(packs.getStarterPackEntry(0), nullptr);
    // Starts with the starter pack's product, so the inserts below find an id that is used twice,
    // even across tabs.
    std::set<std::string> products{packs.getStarterPackEntry(0)->getProductId()};
    for (const VQShopGoods goods : {VQ_SHOP_GOODS_CHIPS, VQ_SHOP_GOODS_GOLD, VQ_SHOP_GOODS_BONUS_UPGRADE}) {
        const auto offers = shop.GetOffers(goods);
        EXPECT_EQ(static_cast<int>(offers.size()),
                  goods == VQ_SHOP_GOODS_BONUS_UPGRADE ? 1 : VQShopTable::kOffersPerTab);
        // Begins again at 0 for each kind of goods, since chips and gold per dollar cannot be
        // compared.
        float lastValue = 0;
        for (const auto& offer : offers) {
            EXPECT_TRUE(products.insert(offer->productId).second) << offer->productId;
            const float value = static_cast<float>(offer->amount) / offer->GetPriceInDollar();
            // exchange returns the previous value and stores the new one. Each offer must give
            // more per dollar than the one before: 100 for $1 followed by 550 for $5 passes, as
            // 110 is above 100.
            EXPECT_GT(value, std::exchange(lastValue, value)) << offer->productId;
        }
    }
}

TEST_F(ShippedTables, VideosAreOfferedFromTheFirstDayAndPay) {
    // Indexing the map with a missing key gives 0, so a missing first day fails as well.
    EXPECT_GT(config.GetRewardedVideoMaxShowTimes()[1], 0);
    EXPECT_GT(config.GetRewardedVideoRewardChipBase(), 0);
    EXPECT_GT(config.GetRewardedVideoRewardCrystalMin(), 0);
    EXPECT_GE(config.GetRewardedVideoRewardCrystalMax(), config.GetRewardedVideoRewardCrystalMin());
}

TEST_F(ShippedTables, TipsHaveAnEnglishText) {
    for (const char* button : {"option",
                               "high score",
                               "game",
                               "hint",
                               "undo",
                               "help",
                               "option.draw3",
                               "option.sound",
                               "option.hint",
                               "option.vegas",
                               "option.left",
                               "option.tap",
                               "option.timer",
                               "option.vegasAccumulate",
                               "option.speed",
                               "game.newgame",
                               "game.replay",
                               "game.resume",
                               "game.statist",
                               "game.winningdeal",
                               "game.nowinningdeal",
                               "info.moregames",
                               "info.rate",
                               "info.contact"}) {
        const auto row = strings.GetEntry(GameButtonTips::GetText(button));
        EXPECT_TRUE(row && !row->GetLanguageStr("En").empty()) << button;
    }
    // The parent button has no tip of its own, though the buttons below it do.
    EXPECT_EQ(GameButtonTips::GetText("info"), nullptr);
}

}  // namespace

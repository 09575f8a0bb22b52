// A fixture that holds every table, loaded from the built assets.
#pragma once

#include <gtest/gtest.h>
#include <json/writer.h>

#include "Classes/Tables/VQBetListClassicTable.h"
#include "Classes/Tables/VQBetListVegasTable.h"
#include "Classes/Tables/VQCardFactoryTable.h"
#include "Classes/Tables/VQGameConfigTable.h"
#include "Classes/Tables/VQMerchandiseTable.h"
#include "Classes/Tables/VQPlayerLevelTable.h"
#include "Classes/Tables/VQScratcherTable.h"
#include "Classes/Tables/VQShopTable.h"
#include "Classes/Tables/VQStarterPackTable.h"
#include "Classes/Tables/VQStringTable.h"
#include "Classes/Tables/VQTaskRewardTable.h"
#include "Classes/Tables/VQTaskTable.h"
#include "Classes/Tables/VQThemeClassicTable.h"
#include "Classes/Tables/VQThemeConfigTable.h"
#include "Classes/Tables/VQThemeVegasTable.h"
#include "Classes/Tables/VQWheelTable.h"
#include "Classes/Tables/VQWinRateTable.h"
#include "tests/support/Sandbox.h"

namespace test {

// Derived fixtures and tests reach the tables as protected members. GoogleTest builds a new
// fixture for each test, so a test may replace a table's rows without affecting the next one.
class ShippedTables : public testing::Test {
protected:
    void SetUp() override {
        // Pairs each table with its file through the common base class, so that one loop can load
        // them all. A new table needs both a member below and a row here, or its tests would run
        // on an empty table.
        const std::pair<VQTableBase*, const char*> files[] = {
            {&vegasStakes, "bet_list.json"},
            {&classicStakes, "bet_list_classic.json"},
            {&cards, "card.json"},
            {&wheel, "wheel.json"},
            {&scratcher, "scratcher.json"},
            {&winRates, "winrate_group.json"},
            {&levels, "player_level.json"},
            {&items, "merchandise.json"},
            {&config, "game_config.json"},
            {&vegasThemes, "theme_vegas.json"},
            {&classicThemes, "theme_classic.json"},
            {&packs, "starter_pack.json"},
            {&shop, "shop.json"},
            {&tasks, "task.json"},
            {&taskRewards, "task_reward.json"},
            {&strings, "string.json"},
        };
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on
        // loaded tables. The file name tells which one failed.
        for (const auto& [table, file] : files) ASSERT_TRUE(table->Load(file)) << file;
        // This table is loaded by a different call and therefore stands outside the list.
        ASSERT_TRUE(looks.LoadFile("theme_config.json"));
    }

    // Declared first, so it is built before the tables and destroyed after them.
    Sandbox sandbox;
    VQBetListVegasTable vegasStakes;
    VQBetListClassicTable classicStakes;
    VQCardFactoryTable cards;
    VQWheelTable wheel;
    VQScratcherTable scratcher;
    VQWinRateTable winRates;
    VQPlayerLevelTable levels;
    VQMerchandiseTable items;
    VQGameConfigTable config;
    VQThemeVegasTable vegasThemes;
    VQThemeClassicTable classicThemes;
    VQThemeConfigTable looks;
    VQStarterPackTable packs;
    VQShopTable shop;
    VQTaskTable tasks;
    VQTaskRewardTable taskRewards;
    VQStringTable strings;
};

}  // namespace test

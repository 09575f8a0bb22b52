// What the tests of the rounds share.
#pragma once

#include <gtest/gtest.h>

#include "Classes/BrushCore/Storage/IStore.h"
#include "Classes/BrushCore/Storage/JsonFields.h"
#include "tests/support/Game.h"
#include "tests/support/Rounds.h"

struct RoundStore : IStore {
    bool StoreText(const std::string& written) override {
        text = written;
        ++writes;
        return true;
    }
    std::string Retrive() override { return text; }

    std::string text;
    int writes = 0;
};

class RoundFixture : public testing::Test {
protected:
    // A basic round of its own, which no screen shows and which saves to `store`.
    std::shared_ptr<VQPokerBasicLevel> newBasicRound() {
        auto level = std::make_shared<VQPokerBasicLevel>(VQ_DESK_SCHEME_BASIC);
        level->Init(&store, game.runtime().GetUserData(), game.runtime().GetSetting());
        return level;
    }

    std::shared_ptr<VQPokerBasicLevel> runningBasicRound() {
        auto level = newBasicRound();
        level->StartGame();
        return level;
    }

    static bool play(VQPokerLevel& level, int start, int end, int count = 1) {
        VQPokerStep step(static_cast<VQPokerListPosition>(start), static_cast<VQPokerListPosition>(end), count);
        return level.MoveTo(step);
    }

    // Draws the stock empty and taps it once more.
    static bool passThroughStock(VQPokerLevel& level) {
        VQPokerStep step;
        do {
            step = level.GenTouchStep(VQ_POKER_LIST_CLOSE, level.GetDrawCount());
            if (!level.MoveTo(step)) return false;
        } while (step.IsDraw());
        return true;
    }

    // Changes the round as if it had been saved with these members.
    static void edit(VQPokerLevel& level, const std::function<void(Json::Value&)>& change) {
        Json::Value saved = level.toJSON();
        change(saved);
        ASSERT_TRUE(level.Parse(saved));
    }

    // The only payload of its kind that the server has received must hold these members.
    void expectEvent(const std::string& type, const std::string& action, const Json::Value& members) {
        const auto events = game.server().events(type, action);
        ASSERT_EQ(events.size(), 1u) << type << ' ' << action;
        for (const auto& key : members.getMemberNames())
            EXPECT_EQ(events[0][key].asString(), members[key].asString()) << key;
    }

    static Json::Value object(std::initializer_list<std::pair<const char*, Json::Value>> members) {
        Json::Value result;
        for (const auto& [key, value] : members) result[key] = value;
        return result;
    }

    test::Game game;
    RoundStore store;
};

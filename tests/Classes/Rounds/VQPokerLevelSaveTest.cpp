/*
 * Saves rounds as JSON and restores them, from a store in memory, from the game's database and in
 * a new process. A restored round must equal the one saved, and a text that cannot be trusted must
 * give a null level instead of a broken one. Outdated or ended rounds are dropped without a word,
 * while damaged ones are logged as errors. The damage tests start from one sound round with a
 * known deal, so each refusal can be put down to the change made.
 */
#include <gmock/gmock.h>

#include "Classes/BrushCore/Storage/VQDBHandler.h"
#include "tests/Classes/Rounds/RoundFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Mutator.h"
#include "tests/support/Process.h"

namespace {

class SavedRound : public RoundFixture {
protected:
    static std::shared_ptr<VQPokerLevel> restore(const std::string& text) {
        RoundStore saved;
        saved.text = text;
        return VQPokerLevel::RetriveLastLevel(&saved);
    }
    static std::shared_ptr<VQPokerLevel> restore(const Json::Value& json) { return restore(ToStyledJson(json)); }

    // A Vegas round with cards home, cards uncovered and a history.
    static Json::Value roundInProgress() {
        const auto level = test::startVegasRound();
        test::layDeal(*level, test::knownDeal());
        // The 40 moves fill the history from index 0 to 39, which the damage table below relies
        // on.
        test::playRound(*level, 40);
        return level->toJSON();
    }
};

using SavedRoundInClassic = SavedRound;

TEST_F(SavedRound, ComesBackAsItWasAfterEveryMove) {
    const auto level = runningBasicRound();
    level->Update(12.75f);
    test::playRound(*level, 80, [&](VQPokerStep step) {
        level->MoveTo(step);
        // `store.text` is what the move itself has just saved, so this also shows that each move
        // saves the round.
        const auto restored = restore(store.text);
        ASSERT_TRUE(restored) << "move " << level->move;
        ASSERT_EQ(restored->toJSON(), level->toJSON());
        // A history may hold draws of both sizes.
        game.settings().currentClassicDraw3 = level->move / 10 % 2 == 1;
        level->UpdateDraw();
    });
    level->Pause();
    const auto restored = restore(store.text);
    ASSERT_TRUE(restored);
    // A pause is not carried over, and the 12.75 seconds played read as 12 whole ones.
    EXPECT_FALSE(restored->isPaused);
    EXPECT_EQ(restored->GetTime(), 12);
    EXPECT_EQ(test::textOf(restored->Undo()), test::textOf(level->Undo()));
}

TEST_F(SavedRound, OtherTextsAndEndedRoundsRestoreNothingQuietly) {
    // `ended` is copied before `older` is changed, so each text differs from a sound one in a
    // single member.
    Json::Value older = roundInProgress(), ended = older;
    older["version"] = 2;
    ended["isInGame"] = false;
    const test::LogCapture log;
    for (const std::string& text : {std::string(), std::string("{\"version\": 3,"), std::string("[3]"),
                                    ToStyledJson(older), ToStyledJson(ended)}) {
        EXPECT_FALSE(restore(text)) << text.substr(0, 20);
    }
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST_F(SavedRound, DamageRestoresNothingAndIsLogged) {
    const Json::Value sound = roundInProgress();
    // The undamaged round must restore, or the refusals below would prove nothing.
    ASSERT_TRUE(restore(sound));
    // Many values are the first beyond a range: card numbers run from 0 to 12, types from 0 to 3,
    // and lists from 0 to 12. Others are of the wrong JSON type or well formed but in conflict
    // with the rest of the round, such as a move count of 0 beside a history of 40 steps.
    const std::pair<const char*, const char*> damages[] = {
        {".levelType", "3"},
        {".levelType", "\"vegas\""},
        {".deskTheme", "4"},
        {".deskTheme", "18"},
        {".deskTheme", "-1"},
        {".move", "2147483647"},
        {".move", "0"},
        {".gameTimer", "1e30"},
        {".isDraw3", "true"},
        {".earnChip", "\"plenty\""},
        {".earnChip", "-1"},
        {".betEntry", "[]"},
        {".betEntry.Bet", "{}"},
        {".deskLogic", "7"},
        {".deskLogic.pokerLists[0]", "[]"},
        {".deskLogic.pokerLists[0][0]", "null"},
        {".deskLogic.pokerLists[0][0].num", "13"},
        {".deskLogic.pokerLists[0][0].type", "-1"},
        {".deskLogic.pokerLists[0][0]", R"({"type": 0, "num": 0})"},
        {".deskLogic.pokerLists[2][0].visible", "false"},
        {".deskLogic.pokerLists[0][0].visible", "true"},
        {".initPokerList[3]", "5"},
        {".initPokerList[3].type", "4"},
        {".historySteps", "\"none\""},
        {".historySteps[39].num", "40"},
        {".historySteps[39].end", "13"},
        {".historySteps[0].start", "-1"},
        {".historySteps[40]", R"({"start": 6, "end": 0, "num": 1})"},
        {".historySteps[40]", "{}"},
    };
    for (const auto& [path, value] : damages) {
        Json::Value damaged = sound;
        // Creates what the path names if it is not there, so index 40 appends a step to the
        // history.
        Json::Path(path).make(damaged) = ParseJson(value);
        // A new capture for each damage, so that an earlier error cannot satisfy the check.
        const test::LogCapture log;
        EXPECT_FALSE(restore(damaged)) << path << " = " << value;
        EXPECT_THAT(log.errors(), testing::Contains(testing::HasSubstr("damaged"))) << path;
    }
}

TEST_F(SavedRound, WhateverSurvivesRandomDamageCanBePlayedOut) {
    const Json::Value sound = roundInProgress();
    // The fixed seed makes the same damages come up in each run.
    test::Mutator mutator(1);
    const test::LogCapture quiet;
    int survivors = 0;
    for (int attempt = 0; attempt < 300; ++attempt) {
        const auto level = restore(mutator.mutate(sound).text);
        // Refusing the text is a valid outcome; only a level that was accepted has to prove
        // playable.
        if (!level) continue;
        ++survivors;
        level->Init(nullptr, game.runtime().GetUserData(), game.runtime().GetSetting());
        while (level->CanUnDo()) level->VQPokerLevel::Undo();
        test::playRound(*level, 30);
        // The count is taken once. Each free card brings one card home, so exactly the missing
        // ones are asked for, and the round must then be finished.
        for (int left = kCardCount - level->GetWinCards(); left > 0; --left) level->FreeCard();
        ASSERT_TRUE(level->IsFinished());
    }
    // Without a survivor the loop above would have checked nothing.
    EXPECT_GT(survivors, 0);
}

TEST_F(SavedRoundInClassic, KeepsWhatShuffleAllNeeds) {
    test::dealOnly();
    Json::Value saved = test::startClassicRound()->toJSON();
    EXPECT_EQ(restore(saved)->getSolvableCards(), 52);
    // A save without this member is still accepted, and the count reads as 0.
    saved.removeMember("solvableCards");
    EXPECT_EQ(restore(saved)->getSolvableCards(), 0);
}

TEST_F(SavedRoundInClassic, DrawsAsTheSettingSaysNow) {
    const Json::Value saved = test::startClassicRound()->toJSON();
    // The round was saved before this change, so a pass in the new draw size shows that the
    // setting wins over the save.
    game.settings().currentClassicDraw3 = true;
    EXPECT_TRUE(passThroughStock(*restore(saved)));
}

TEST_F(SavedRoundInClassic, OfAnotherFlavoursKindIsNotResumed) {
    const Json::Value sound = test::startClassicRound()->toJSON();
    const auto isResumedWith = [&](VQPokerLevelType type, VQDeskSchemeType theme) {
        Json::Value saved = sound;
        saved["levelType"] = type;
        saved["deskTheme"] = theme;
        // Goes through the database and the runtime instead of a RoundStore, so that the runtime's
        // own choice of what to resume is tested.
        VQDBHandler::GetInstance()->UpdateData(VQ_DBDATA_LAST_LEVEL, ToStyledJson(saved));
        VQDBHandler::GetInstance()->QueryData(VQ_DBDATA_LAST_LEVEL);
        return game.runtime().RetriveLastLevel();
    };
    EXPECT_FALSE(isResumedWith(VQ_POKER_LEVEL_BASIC, VQ_DESK_SCHEME_BASIC));
    EXPECT_TRUE(isResumedWith(VQ_POKER_LEVEL_CLASSIC, VQ_DESK_SCHEME_FROZEN));
}

TEST(RestartInClassic, TheNextProcessPlaysTheRoundOnAndIsPaidForIt) {
    const test::TempDir folder;
    // Each process opens the same folder, so the round can reach the next one only through what
    // the game wrote there. The returned text serves just for comparison.
    std::string left = test::inOwnProcess([&] {
        test::Game game(folder.path());
        test::dealOnly();
        return test::startClassicRound()->toJSONStream();
    });
    const auto expectAsLeft = [&](test::Game& game) {
        ASSERT_TRUE(game.runtime().GetCurrentLevel());
        for (const char* key : {"deskLogic", "historySteps", "betEntry", "score", "move", "playLevelFlag"}) {
            EXPECT_EQ(ParseJson(game.level().toJSONStream())[key], ParseJson(left)[key]) << key;
        }
    };
    // Two more processes play 1 and then 32 moves, and each first checks that it found the round
    // as its predecessor left it.
    for (const int moves : {1, 32}) {
        left = test::inOwnProcess([&] {
            test::Game game(folder.path());
            expectAsLeft(game);
            test::playRound(game.level(), moves);
            return game.level().toJSONStream();
        });
    }

    test::Game game(folder.path());
    // A failed ASSERT inside the lambda leaves only the lambda; this stops the test before it uses
    // a level that is not there.
    ASSERT_NO_FATAL_FAILURE(expectAsLeft(game));
    const int64_t chips = game.profile().GetChips();
    test::playRound(game.level());
    game.runtime().EndGame();
    game.level().AcceptMinGameMult(2);
    // At least, not exactly: experience is not limited here, and a level gained would add chips of
    // its own to the doubled reward.
    EXPECT_GE(game.profile().GetChips(), chips + 2 * ParseJson(left)["betEntry"]["All_cleared_reward"].asInt64());
}

}  // namespace

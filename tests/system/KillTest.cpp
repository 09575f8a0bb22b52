// The real program is killed in the middle of play: its next start works, and at most the move in flight is lost.
//
// KILL_COUNT sets the number of kills and KILL_SEED their moments, which the machine's timing blurs. The program is
// played by the mouse and watched through copies of its database. A twin in this process tells where to click.

#include <fstream>
#include <future>
#include <iostream>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "Classes/BrushCore/Storage/CipherVfs.h"
#include "Classes/BrushCore/Storage/SqlStatement.h"
#include "Classes/BrushCore/Storage/VQDBHandler.h"
#include "Classes/Platform/VQPlatformUtil.h"
#include "Classes/Platform/VQVersionConfig.h"
#include "Classes/View/Lobby/VQBetScreen.h"
#include "engine/scene/Director.h"
#include "libKelSDK/core/KelLog.h"
#include "tests/support/Dice.h"
#include "tests/support/Environment.h"
#include "tests/support/Lobby.h"
#include "tests/support/Require.h"
#include "tests/support/Table.h"
#include "tests/system/Desktop.h"

namespace {

using test::require;

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kPatience = 120s;
// A table that is still moving ignores a gesture, so one without effect is made again.
constexpr auto kRepeatAfter = 400ms;
// After five rounds an offer would cover the lobby.
constexpr int kKillsPerFolder = 4;
constexpr int kTopLevel = 80;
constexpr int kFortune = 1'000'000'000;

std::string flavourName() {
    if (isBasic()) return isGameVersionBasic() ? "basic" : "basic-landscape";
    return isGameVersionFairClassic() ? "classic" : "lobby";
}

// What the program has stored at one moment. Two states belong to the same round when their
// playLevelFlag is equal, however many moves lie between them.
struct Saved {
    Json::Value profile;
    Json::Value round;

    int moves() const { return round["move"].asInt(); }
    int starts() const { return profile["numberOfLogin"].asInt(); }
    bool isSameRound(const Saved& other) const { return round["playLevelFlag"] == other.round["playLevelFlag"]; }
};

// Reads a copy, so that the program meets no lock and finds its journal as it left it. Nothing when it is not sound.
std::optional<Saved> readSaved(const fs::path& folder) {
    const test::TempDir copy;
    std::error_code absent;
    // The error code keeps copy_file from throwing when a file is absent, as the journal is
    // between writes.
    for (const char* file : {"data.db", "data.db-journal"}) fs::copy_file(folder / file, copy.path() / file, absent);

    sqlite3* db = nullptr;
    // Write access lets SQLite roll back an unfinished write from the copied journal. Without the
    // create flag, a missing database is an error and not a new, empty one.
    sqlite3_open_v2((copy.path() / "data.db").c_str(), &db, SQLITE_OPEN_READWRITE, CipherVfs());
    // Declared after the folder and before the statements, so the statements go first, then the
    // connection, then the files. sqlite3_close refuses a connection that still has open
    // statements.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection(db, sqlite3_close);
    const std::string key = VQPlatformUtil::GetDBPassword();
    SqlStatement check, row;
    if (sqlite3_key(db, key.data(), static_cast<int>(key.size())) != SQLITE_OK ||
        check.Prepare(db, "PRAGMA integrity_check") != SQLITE_OK || check.Run().content != "ok" ||
        row.Prepare(db, "SELECT CONTENT FROM GAMEDATA WHERE KEY = ?") != SQLITE_OK) {
        return std::nullopt;
    }
    const auto read = [&](int key) { return ParseJson(row.Run(key).content.value_or("")); };
    return Saved{read(VQ_DBDATA_USER_DATA), read(VQ_DBDATA_LAST_LEVEL)};
}

// Checks each state read from the program's database against `known`, the last one accepted.
// `unseenGestures` counts the gestures whose moves have not shown up yet, and so bounds how far
// the next state may be ahead.
class KillInEveryFlavour : public testing::Test {
protected:
    KillInEveryFlavour() {
        KelRedirectLog([](int, const char*) {});
        twin.settings().GetWelcomeShown();
        // A click that comes late may choose any stake.
        twin.profile().SetCurrentLevel(kTopLevel);
        twin.profile().IncreaseChips(kFortune);
        if (isGameVersionFairOrigin()) findWayFromLobby();
    }

    // The twin is created with the size of the desktop's screen, so its pixels are the program's
    // too.
    static engine::Vec2 pixelOf(engine::Vec2 point) { return engine::Director::instance().worldToPixel(point); }

    // Walks the twin from the lobby to the bet screen once and keeps the two places to click and
    // the layout's name, which startRoundFromLobby uses after each start.
    void findWayFromLobby() {
        test::settle(twin);
        const engine::Vec2 tile = test::tileOf(test::kPlainTheme).worldBounds().center();
        twin.tap(tile);
        test::waitFor<VQBetScreen>(twin);
        themeTile = pixelOf(tile);
        playButton = pixelOf(test::findButton("onPlay")->worldBounds().center());
        betLayout = test::topLayout();
    }

    // A data folder with a round that can be won and has been played for a while.
    void prepareFolder() {
        // In the flavour left out here the round begins only after the program's start, in
        // startRoundFromLobby.
        if (!isGameVersionFairOrigin()) {
            isBasic() ? void(test::startBasicRound()) : void(test::startClassicRound());
            test::layDeal(twin.level(), test::knownDeal());
            twin.level().Save();
            test::playRound(twin.level(), dice.below(60));
        }
        // The twin's pending writes must be in the file before it is copied.
        VQDBHandler::GetInstance()->Flush();
        fs::remove_all(folder);
        fs::create_directory(folder);
        for (const char* file : {"device-id", "data.db"}) fs::copy_file(twin.dataFolder() / file, folder / file);
        // Throws if the twin's own copy cannot be read, before any program is started.
        known = readSaved(folder).value();
    }

    // ---- Watching

    std::string output() const {
        std::ostringstream text;
        text << std::ifstream(log).rdbuf();
        return text.str();
    }

    // A copy that was made during a write may be anything, so only what two copies agree on is believed.
    std::optional<Saved> look() {
        // Without this, a crash would pass for slowness until the patience runs out.
        require(program->isRunning(), "the program ended by itself");
        const auto first = readSaved(folder), second = readSaved(folder);
        return first && second && first->round == second->round && first->profile == second->profile ? first
                                                                                                     : std::nullopt;
    }

    // Acts at once, looks about every 40 ms, and acts again after 400 ms without success. `act`
    // may therefore run several times, and callers that send gestures have to count each run.
    Saved actUntil(const char* goal, const std::function<void()>& act, const std::function<bool(const Saved&)>& shows) {
        for (const auto deadline = Clock::now() + kPatience; Clock::now() < deadline;) {
            act();
            for (const auto again = Clock::now() + kRepeatAfter; Clock::now() < again;) {
                std::this_thread::sleep_for(40ms);
                if (const auto saved = look(); saved && shows(*saved)) return *saved;
            }
        }
        throw std::runtime_error(std::string("waited in vain for ") + goal);
    }

    // All that was known is still there, and no more has been added than the gestures account for.
    void accept(const Saved& saved) {
        require(saved.isSameRound(known) && saved.round["isInGame"] == known.round["isInGame"], "the round is lost");
        // Each gesture accounts for at most one move. With 12 known moves and 2 unseen gestures,
        // 12 to 14 moves are accepted; at 13, one gesture stays unseen and may still take effect.
        require(saved.moves() >= known.moves() && saved.moves() <= known.moves() + unseenGestures,
                "moves are lost or made up");
        Json::Value history = saved.round["historySteps"];
        // Cut to the known length, so new steps at the end are ignored but a changed or missing
        // old step is found.
        if (history.isArray()) history.resize(known.round["historySteps"].size());
        require(history == known.round["historySteps"], "the round has another history");
        if (saved.moves() == known.moves())
            require(saved.round["deskLogic"] == known.round["deskLogic"], "cards have moved");
        // Moving cards must leave these alone; only a new round changes the chips and the round
        // count, and startRoundFromLobby checks that itself.
        for (const char* key : {"currentChips", "gold", "currentExp", "newRoundCount"}) {
            require(saved.profile[key] == known.profile[key], std::string(key) + " has changed");
        }
        require(saved.profile["dataVersion"].asInt() >= known.profile["dataVersion"].asInt(), "the profile is older");
        unseenGestures -= saved.moves() - known.moves();
        known = saved;
    }

    // ---- Playing

    void start() { program.emplace(desktop.game(flavourName(), folder), log); }

    // The lobby restores no round.
    void startRoundFromLobby() {
        // Child empties the log at every start, so a layout name found there comes from this run.
        actUntil(
            "the bet screen", [&] { desktop.click(themeTile); },
            [&](const Saved&) { return output().find(betLayout) != std::string::npos; });
        int clicks = 0;
        const Saved saved = actUntil(
            "a new round", [&] { ++clicks, desktop.click(playButton); },
            [&](const Saved& saved) { return !saved.isSameRound(known); });
        // The stake is read from the saved round, as a repeated click may have chosen another.
        // With 1000 chips and a stake of 200, exactly 800 must be left.
        const Json::Int64 stake = saved.round["betEntry"]["Bet"].asInt64();
        require(saved.profile["currentChips"].asInt64() == known.profile["currentChips"].asInt64() - stake,
                "chips are lost");
        require(saved.profile["newRoundCount"] == known.profile["newRoundCount"].asInt() + 1, "rounds are lost");
        // Set directly, because accept would reject a different round.
        known = saved;
        unseenGestures += clicks;  // a late one may land on a card
    }

    // Loads the known round into the twin, asks it for a hint and turns that into a gesture in
    // pixels. Without a usable hint, or when the hint is to draw or recycle, the gesture is a
    // click on the stock.
    std::function<void()> gestureForNextMove() {
        const auto level = twin.runtime().CreatePokerLevel(JsonGet<VQPokerLevelType>(known.round, "levelType"),
                                                           JsonGet<VQDeskSchemeType>(known.round, "deskTheme"));
        require(level->Parse(known.round), "the saved round is damaged");
        test::navigator().ShowGameLayer(level, false);
        twin.step(2);
        const VQPokerStep step = level->GenHintStep();
        if (!step.IsValid() || step.IsDraw() || step.IsRecycle()) {
            return [this, stock = pixelOf(test::pointOnPile(VQ_POKER_LIST_CLOSE))] { desktop.click(stock); };
        }
        // The lowest card of the run that moves: with the top card at index 6 and three cards to
        // move, 6 + 1 - 3 gives 4, and cards 4 to 6 go along.
        const auto from = pixelOf(test::pointOnCard(step.start, level->GetTopCardIndex(step.start) + 1 - step.num));
        // The pixels are captured by value, so the gesture can run on another thread without
        // touching the twin.
        return [this, from, to = pixelOf(test::pointOnCard(step.end))] { desktop.drag(from, to); };
    }

    void playMove() {
        const auto gesture = gestureForNextMove();
        const auto act = [&] {
            // Counted before it is made, and again for each repeat, since an earlier one may still
            // take effect.
            ++unseenGestures;
            gesture();
        };
        accept(actUntil("a move", act, [&](const Saved& saved) {
            return saved.round != known.round && saved.moves() != known.moves();
        }));
        ++tally["moves"];
    }

    void startAndPlay(int moves) {
        start();
        // The login count in the profile tells this start from the last. The state is then
        // accepted like any other, which proves that the start kept the round.
        accept(actUntil(
            "the start", [] {}, [&](const Saved& saved) { return saved.starts() > known.starts(); }));
        if (isGameVersionFairOrigin()) startRoundFromLobby();
        while (moves-- > 0) playMove();
    }

    // ---- Killing

    bool isWriting() const { return fs::exists(folder / "data.db-journal"); }

    // A write is so short that chance alone would hardly ever hit one.
    void awaitWrite(Clock::duration limit) const {
        // When no write begins in time, this returns without the extra delay and the kill happens
        // anyway.
        const auto deadline = Clock::now() + limit;
        while (!isWriting() && Clock::now() < deadline) std::this_thread::yield();
        if (isWriting()) std::this_thread::sleep_for(std::chrono::microseconds(delayInWrite));
    }

    void killDuringMove() {
        const int movesBefore = known.moves();
        // Lets the state after the kill be one move ahead, in case the move was saved in time.
        ++unseenGestures;
        // gestureForNextMove itself runs here, on the test's thread; only the finished gesture
        // runs beside the kill, so the kill can land in the middle of it.
        auto hand = std::async(std::launch::async, gestureForNextMove());
        // About half of the kills aim at a write, the others at any moment of the first 300 ms.
        dice.below(2) ? awaitWrite(1s) : std::this_thread::sleep_for(dice.below(300) * 1ms);
        const bool killed = program->stop(SIGKILL);
        // Waits for the gesture and rethrows its failure, so no click is left over for the next
        // start.
        hand.get();
        judgeKill(killed);
        // judgeKill has replaced `known` by now, hence the count taken before.
        ++tally[known.moves() > movesBefore ? "moves in flight kept" : "moves in flight not made"];
    }

    void killDuringStart() {
        start();
        dice.below(2) ? awaitWrite(5s) : std::this_thread::sleep_for(dice.below(1000) * 1ms);
        // stop is true only if SIGKILL ended the program, so one that had already exited or
        // crashed fails the test.
        judgeKill(program->stop(SIGKILL));
        ++tally["kills during the start"];
    }

    void judgeKill(bool killed) {
        require(killed, "the program ended by itself");
        ++tally["kills"];
        // Looked up before the next start, which may remove the journal.
        if (isWriting()) ++tally["kills that left a journal"];
        // One reading is enough here, unlike in look(), because nothing writes any more.
        const auto saved = readSaved(folder);
        require(saved.has_value(), "the database is damaged");
        accept(*saved);
        // A dead program can no longer act on earlier gestures.
        unseenGestures = 0;
    }

    // Each kill is followed by a start that has to take a move.
    void killRepeatedly(int kills) {
        prepareFolder();
        for (int kill = 0; kill < kills; ++kill) {
            // Microseconds into the write: none for about half of the kills, otherwise up to 2 ms.
            delayInWrite = dice.below(2) ? 0 : dice.below(2000);
            if (dice.below(5) == 0) {
                killDuringStart();
            } else {
                startAndPlay(1 + dice.below(3));
                killDuringMove();
            }
        }
        // The last kill has no further turn of the loop to prove that play goes on.
        startAndPlay(1);
        // Ends the program before the next prepareFolder removes the folder under it.
        program.reset();
    }

    const int width = isGameVersionBasicLandscape() ? 480 : 320;
    // 320 by 480 upright, 480 by 320 in landscape.
    const int height = 800 - width;
    const test::TempDir scratch;
    const fs::path folder = scratch.path() / "data";
    const fs::path log = scratch.path() / "game.log";
    test::Desktop desktop{scratch.path(), width, height};
    test::Game twin{width, height};
    engine::Vec2 themeTile;
    engine::Vec2 playButton;
    std::string betLayout;
    test::Dice dice{static_cast<unsigned>(test::numberFromEnvironment("KILL_SEED", 1))};

    // Declared after the desktop and the folder, so it is destroyed first: the program ends before
    // its display and its files go.
    std::optional<test::Child> program;
    Saved known;
    int unseenGestures = 0;
    int delayInWrite = 0;  // microseconds
    std::map<std::string, int> tally;
};

TEST_F(KillInEveryFlavour, TheNextStartPlaysOnAndHasLostAtMostTheMoveInFlight) {
    try {
        // A KILL_COUNT of 10 gives three folders, with 4, 4 and 2 kills.
        for (int left = test::numberFromEnvironment("KILL_COUNT", 1); left > 0; left -= kKillsPerFolder) {
            killRepeatedly(std::min(left, kKillsPerFolder));
        }
    } catch (const std::exception& fault) {
        // Caught here because the log is still there to be quoted; it is deleted with the fixture.
        // The tally below is printed after a failure too.
        ADD_FAILURE() << fault.what() << "; the program's last run said:\n" << output();
    }
    for (const auto& [what, number] : tally) std::cout << what << ": " << number << '\n';
}

}  // namespace

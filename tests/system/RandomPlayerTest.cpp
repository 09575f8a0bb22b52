/*
 * Plays the game at random from one seed and checks after every action that nothing is broken.
 * Each pass of the loop journals an action, lets the player and then the world act, and has the
 * inspector look. Now and then, and once more at the end, the run goes back to the first screen
 * for the checks made at rest. A std::runtime_error from any step ends the run, prints the journal
 * and fails the test.
 */
#include <cstdio>

#include <gtest/gtest.h>

#include "Classes/BrushCore/Rules/VQRandom.h"
#include "Classes/Platform/VQVersionConfig.h"
#include "tests/support/Environment.h"
#include "tests/support/Table.h"
#include "tests/system/Inspector.h"
#include "tests/system/RandomPlayer.h"

namespace test {
namespace {

constexpr int kShortRun = 400;
constexpr int kMostActionsToWin = 10000;
constexpr int kActionsBetweenRests = 200;

// A player who has paid sees no more ads, videos or offers, which would end a run's dealings with them.
void forgetPurchases(VQUserData& profile) {
    // A failed ASSERT_TRUE leaves only this function: the test is marked as failed, but the run
    // goes on.
    Json::Value values = profile.toJSON();
    values["isPaid"] = values["starterPackPurchased"] = false;
    ASSERT_TRUE(profile.Parse(values));
}

class RandomRun {
public:
    RandomRun(unsigned seed, Journal& journal)
        : m_journal(journal),
          m_dice(seed),
          m_game([this](Server& server) { FickleWorld::prepareLogin(server, m_dice); }) {
        FixRandomSeeds(seed);
        dealOnly();
    }

    // It goes on until it has won a round, so that no run is shallow.
    void play(int actions) {
        // Asked for 400 actions and with its first win in the 950th, a run stops after 950.
        // Without a win it throws once the journal holds more than kMostActionsToWin.
        while (m_journal.actions() < actions || m_roundsWon == 0) {
            if (m_roundsWon == 0 && m_journal.actions() > kMostActionsToWin)
                throw std::runtime_error("no round is won");
            m_journal.beginAction();
            m_player.act();
            m_world.act();
            m_inspector.checkAlways();
            countWin();
            // The dice are rolled only while the profile is paid. At 4 percent an action, that
            // state lasts about 25 actions on average.
            if (m_game.profile().GetIsPaid() && m_dice.percent(4)) forgetPurchases(m_game.profile());
            if (m_dice.between(1, kActionsBetweenRests) == 1) rest();
        }
        // Ends at rest whatever the last action was. The report comes before checkGrowth, so the
        // figures are printed even if that check fails.
        rest();
        report();
        m_inspector.checkGrowth();
    }

private:
    void rest() {
        m_player.goToFirstScreen();
        m_inspector.checkAtRest();
        if (m_dice.percent(30)) dealOnly(m_dice.percent(70) ? kCardCount : m_dice.between(5, 20));
    }

    void countWin() {
        const bool cleared = findTable() && table().GetLevel()->IsFinished();
        // Counts the change from not cleared to cleared. A finished table that stays up for five
        // actions is one win, and the next win needs an unfinished table, or none, in between.
        if (!std::exchange(m_cleared, cleared) && cleared) ++m_roundsWon;
    }

    void report() {
        const VQUserData& profile = m_game.profile();
        std::printf("%d actions, %zu rests, %zu layouts; %d rounds, %d won; level %d, %d videos, $%.0f paid\n",
                    m_journal.actions(), m_inspector.rests(), m_inspector.layoutsSeen(), profile.GetNewRoundCount(),
                    m_roundsWon, profile.GetCurrentLevel(), profile.GetRewardedVideoTotalShowTimes(),
                    profile.GetPaidAmount());
        for (int quarter = 0; quarter < 4; ++quarter) {
            const Inspector::Footprint peak = m_inspector.peakOfQuarter(quarter);
            std::printf("quarter %d: at most %zu nodes and %.1f MB\n", quarter + 1, peak.nodes, peak.bytes / 1e6);
        }
    }

    Journal& m_journal;
    // Must stay above m_game: members are built in the order of their declaration, and m_game is
    // given a callback that uses the dice.
    Dice m_dice;
    Game m_game;
    FickleWorld m_world{m_game, m_dice, m_journal};
    RandomPlayer m_player{m_game, m_world, m_dice, m_journal};
    Inspector m_inspector{m_game};
    int m_roundsWon = 0;
    bool m_cleared = false;
};

TEST(RandomPlayerInEveryFlavour, BreaksNothing) {
    const unsigned seed = numberFromEnvironment("RANDOM_PLAYER_SEED", 1);
    Journal journal(seed, numberFromEnvironment("RANDOM_PLAYER_ECHO", 0));
    RandomRun run(seed, journal);
    try {
        run.play(numberFromEnvironment("RANDOM_PLAYER_ACTIONS", kShortRun));
    } catch (const std::runtime_error& breach) {
        journal.print();
        FAIL() << breach.what();
    }
}

}  // namespace
}  // namespace test

// What a round costs in time, and what it returns in chips.

#include <algorithm>
#include <csignal>
#include <map>
#include <stdexcept>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Classes/BrushCore/Player/VQDynConfig.h"
#include "Classes/BrushCore/Rules/VQLevelFactory.h"
#include "Classes/BrushCore/Rules/VQPokerDataPro.h"
#include "Classes/BrushCore/Rules/VQSolver.h"
#include "Classes/BrushCore/Storage/SyncTally.h"
#include "Classes/Tables/VQBetListClassicTable.h"
#include "Classes/Tables/VQBetListVegasTable.h"
#include "Classes/Tables/VQCardFactoryTable.h"
#include "Classes/Tables/VQScratcherTable.h"
#include "Classes/Tables/VQWheelTable.h"
#include "benchmarks/support/Report.h"
#include "benchmarks/support/Stopwatch.h"
#include "engine/platform/Files.h"
#include "tests/support/Game.h"
#include "tests/support/Rounds.h"

namespace {

using namespace bench;

constexpr int kHistorySteps = 200;
constexpr int kClassicSamples = 10000;
constexpr size_t kNeighbourBlock = 64 * 1024;

// The game is built at the first call and then shared by the benchmarks, so what one of them
// changes or loads in it is still there for the next.
VQGameRuntime& runtime() {
    static test::Game game;
    return game.runtime();
}

// Deals for the stakes in turn, with both card groups of each, so that the percentile covers the
// whole range of targets and not one easy group.
void NewDeal(benchmark::State& state, bool draw3) {
    VQLevelFactory& factory = *runtime().GetLevelFactory();
    const VQBetListVegasTable& stakes = *runtime().GetBetListVegasTable();
    std::vector<double> milliseconds;
    VQDeal deal;
    for (auto _ : state) {
        // The count of results serves as the turn. Turns 0 and 1 take stake 0, 2 and 3 take stake
        // 1; even turns use the group without bonus. With a highest id of 8, turn 19 gives 9 % 9 =
        // 0, stake 0 with bonus. The ids must have no gaps, as the entry is used unchecked.
        const auto turn = static_cast<int>(milliseconds.size());
        const auto bet = stakes.GetEntry(turn / 2 % (stakes.GetMaxId() + 1));
        const std::string& group = turn % 2 ? bet->getCardGroupName() : bet->getCardGroupNameNoBonus();
        // Starts after the table lookups, so that only the choice of a target and the making of
        // the deal are timed.
        const Stopwatch watch;
        factory.GenInitPoker(draw3, factory.RandomSolveCard(group, 0, kCardCount), deal, false);
        milliseconds.push_back(watch.milliseconds());
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    // The index needs the sorted order: of 3000 times it picks number 2970, which leaves 29 above
    // it.
    report(std::string("a new deal at the 99th percentile, draw ") + (draw3 ? "three" : "one"),
           milliseconds[milliseconds.size() * 99 / 100], "ms", atMost(8));
}
BENCHMARK_CAPTURE(NewDeal, DrawOne, false)->Iterations(3000);
BENCHMARK_CAPTURE(NewDeal, DrawThree, true)->Iterations(3000);

// Writes and syncs a file in a loop, in a process of its own, as another app on a phone may while the game is played.
class SyncingNeighbour {
public:
    // The parent gets the child's id and returns. The child stays in the loop below and never
    // leaves this constructor, so it can't run any benchmark itself.
    explicit SyncingNeighbour(const std::string& path) : m_id(fork()) {
        if (m_id < 0) throw std::runtime_error("no process for the neighbour");
        if (m_id > 0) return;
        // Only calls that are safe in the copy of a process with threads.
        const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        static char block[kNeighbourBlock];
        for (;;) {
            // Writes at offset 0 each time, so the file stays one block long. A failed open ends
            // here too, since the write then fails. _exit skips the exit handlers copied from the
            // parent.
            if (pwrite(file, block, sizeof block, 0) < 0 || fdatasync(file) < 0) _exit(1);
        }
    }
    // The child loops without end, so it must be killed; waiting for it afterwards keeps it from
    // remaining as a zombie.
    ~SyncingNeighbour() {
        kill(m_id, SIGKILL);
        waitpid(m_id, nullptr, 0);
    }
    // A copy would kill and await the same process a second time.
    SyncingNeighbour(const SyncingNeighbour&) = delete;
    SyncingNeighbour& operator=(const SyncingNeighbour&) = delete;

private:
    const pid_t m_id;
};

// A tap on the stock and its undo, each saved, on a round that has a history of 200 steps.
class StockTaps {
public:
    // Builds the history here, so that the callers can start their stopwatch after it.
    StockTaps() : m_level(runtime().CreatePokerLevel(VQ_POKER_LEVEL_BASIC, VQ_DESK_SCHEME_BASIC)) {
        m_level->StartGame();
        for (int i = 0; i < kHistorySteps; ++i) tap();
    }

    // The undo takes back the tap, so the history doesn't grow from one iteration to the next and
    // the times stay comparable.
    void tapAndUndo() {
        tap();
        m_level->Undo();
    }

private:
    void tap() {
        VQPokerStep step = m_level->GenTouchStep(VQ_POKER_LIST_CLOSE, 1);
        // A refused move would save nothing and make the mean look too good, so it stops the
        // benchmark.
        if (!m_level->MoveTo(step)) throw std::runtime_error("the move was refused");
    }

    std::shared_ptr<VQPokerLevel> m_level;
};

void MoveWithSave(benchmark::State& state) {
    StockTaps taps;
    // Read after the history is built, so that the difference below counts only the syncs of the
    // timed moves. The tally is kept by thread and leaves out those made on others.
    const int syncs = SyncTally::OnThisThread();
    const Stopwatch watch;
    for (auto _ : state) taps.tapAndUndo();
    // One iteration is a tap together with its undo, and the pair is reported as one move.
    report("a move with its save, after 200 steps", watch.milliseconds() / static_cast<double>(state.iterations()),
           "ms", atMost(4));
    report("syncs that the GL thread made in those moves", SyncTally::OnThisThread() - syncs, "", atMost(0));
}
BENCHMARK(MoveWithSave)->Iterations(200);

void MoveBesideASyncingProcess(benchmark::State& state) {
    StockTaps taps;
    // Started after the history is built, and stopped at the end of this function, before the
    // round is destroyed.
    const SyncingNeighbour neighbour(engine::Files::writableFolder() + "neighbour");
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const Stopwatch watch;
        taps.tapAndUndo();
        milliseconds.push_back(watch.ownMilliseconds());
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    // Of 200 sorted times this picks number 198, so only the slowest one is left out.
    report("a move beside a process that syncs, 99th pct. in our code", milliseconds[milliseconds.size() * 99 / 100],
           "ms", atMost(4));
}
BENCHMARK(MoveBesideASyncingProcess)->Iterations(200);

// The cards are laid, not dealt by rigged hints, which would change the returns below.
void Payout(benchmark::State& state) {
    runtime();  // the game that the rounds below are started in
    double milliseconds = 0;
    int syncs = 0;
    for (auto _ : state) {
        // A round can be paid out once, so each iteration starts, lays and plays a new one before
        // the stopwatch runs.
        const auto level = test::startVegasRound(VQ_MIN_GAME_WHEEL);
        test::layAlmostCleared(*level);
        test::playRound(*level);
        const int before = SyncTally::OnThisThread();
        const Stopwatch watch;
        if (!level->EndGame()) throw std::runtime_error("the round did not end");
        level->AcceptMinGameMult(2);
        milliseconds += watch.milliseconds();
        syncs += SyncTally::OnThisThread() - before;
    }
    const auto rounds = static_cast<double>(state.iterations());
    report("the payout of a round with its saves", milliseconds / rounds, "ms");
    report("syncs that the GL thread made in those payouts", syncs, "", atMost(0));
}
BENCHMARK(Payout)->Iterations(20);

// The mean of the cards brought home, weighted by how often the group draws each target. Weights
// of 1 for 10 cards and 3 for 20 give (10 + 60) / 4 = 17.5.
double meanCardsHome(const std::string& group) {
    const auto weights = runtime().GetCardFactoryTable()->GetCardScaleByGroup(group);
    double cards = 0, total = 0;
    for (int target = 0; target <= kCardCount; ++target) {
        // A target without deals of its own counts as a full desk, which raises the mean. Target 0
        // is exempt and adds only its weight.
        const bool servedAsCleared = target > 0 && !VQPokerDataPro::HasOwnDeals(target);
        cards += static_cast<double>(weights[target]) * (servedAsCleared ? kCardCount : target);
        total += weights[target];
    }
    return cards / total;
}

// Weighted like the cards above: rows of scale 3 at 1 and scale 1 at 5 give (3 + 5) / 4 = 2. The
// group needs a positive total scale, because the sum is divided by it.
template <class Table>
double meanMultiplier(const Table& table, int group) {
    double sum = 0, total = 0;
    for (const auto& row : table.GetGroupFactors(group)) {
        sum += static_cast<double>(row->scale) * row->multiplier;
        total += row->scale;
    }
    return sum / total;
}

// At the lowest pass rate. It is measured, because a deal meant to be lost comes from the prepared tables when the
// trials miss its target, and with a classic round's recycles many of those can be cleared after all.
double classicClearRate() {
    // Sampled once and kept, so the stakes are all judged by the same rate and the 10000 deals are
    // solved a single time.
    static const double rate = [] {
        // The table holds a percentage, the factory takes a fraction: 40 becomes 0.4.
        const float passRate = static_cast<float>(runtime().GetDynConfig()->GetMinSolvable()) / 100;
        VQLevelFactory factory;
        VQDeskLogic desk;
        VQDeal deal;
        int cleared = 0;
        for (int i = 0; i < kClassicSamples; ++i) {
            factory.GenerateBasicNewRoundWithPassRate(false, passRate, deal);
            desk.LayDeal(deal, false);
            // Adds 1 only when the solver brings every card home. A desk cleared in part counts as
            // 0, because the return is worked out from the reward for clearing all.
            cleared += SolveDesk(desk, kMoreRecycles) == kCardCount;
        }
        return static_cast<double>(cleared) / kClassicSamples;
    }();
    return rate;
}

// Percent of the stake by kind of theme, for a player without beginner protection who plays by the hints.
void reportReturns(const std::string& mode, const BetEntry& bet, double plainChips, double baseChips) {
    // Percent for each chip won: a stake of 500 gives 0.2, so 400 base chips at a mean multiplier
    // of 1.2 return 0.2 * 400 * 1.2 = 96.
    const double percent = 100 / static_cast<double>(bet.getBetCount());
    std::map<std::string, double> returns = {
        {"wheel", percent * baseChips * meanMultiplier(*runtime().GetWheelTable(), bet.getWheelGroup())},
        {"scratch card",
         percent * baseChips * meanMultiplier(*runtime().GetScratcherTable(), bet.getScratcherGroup())}};
    // Other entries have no plain kind, so the 0 that the classic benchmark passes for it is not
    // meant as a return.
    if (bet.IsVegasTableEntry()) returns["plain"] = percent * plainChips;
    for (const auto& [kind, value] : returns) {
        report("return of a " + mode + " stake of " + std::to_string(bet.getBetCount()) + ", " + kind, value, "%",
               {90, 105});
    }
}

// Worked out from the tables, not played: mean cards home times chips a card. The plain return
// uses the group and chips without bonus, the themes with a bonus game use the others.
void VegasReturn(benchmark::State& state) {
    const auto bet = runtime().GetBetListVegasTable()->GetEntry(static_cast<int>(state.range()));
    if (!bet) throw std::runtime_error("no such stake");
    for (auto _ : state) {
        reportReturns(
            "Vegas", *bet,
            meanCardsHome(bet->getCardGroupNameNoBonus()) * static_cast<double>(bet->getRewardChipsPerCardNoBonus()),
            meanCardsHome(bet->getCardGroupName()) * static_cast<double>(bet->getRewardChipsPerCard()));
    }
}
// Each stake from 1 to 8 is a run of its own. One iteration is enough, as the same tables give the
// same result.
BENCHMARK(VegasReturn)->DenseRange(1, 8)->Iterations(1);

void ClassicReturn(benchmark::State& state) {
    // Only the classic flavour loads these stakes by itself.
    VQBetListClassicTable& stakes = *runtime().GetBetListClassicTable();
    // Must come before GetEntry, which would otherwise find no stakes here.
    stakes.Load("bet_list_classic.json");
    const auto bet = stakes.GetEntry(static_cast<int>(state.range()));
    if (!bet) throw std::runtime_error("no such stake");
    // The rate is the same for all stakes, so only the first one reports it.
    if (state.range() == 1) report("classic deals that the hints clear", 100 * classicClearRate(), "%");
    for (auto _ : state)
        reportReturns("classic", *bet, 0, classicClearRate() * static_cast<double>(bet->getAllClearReward()));
}
BENCHMARK(ClassicReturn)->DenseRange(1, 8)->Iterations(1);

}  // namespace

/*
 * Rigs the deal generator, starts rounds through the runtime and swaps the cards of a round in
 * play. A start looks up a theme by its bonus game, hands theme and stake to the runtime and then
 * fetches the new level as the class that the caller expects. The lay functions each build a desk
 * of their own and pass it to one helper, which feeds it to the level in saved form. dealOnly
 * changes the generator, not a round already running, so it has to come before the start.
 */
#include "tests/support/Rounds.h"

#include <algorithm>
#include <stdexcept>

#include "Classes/BrushCore/Player/VQDynConfig.h"
#include "Classes/BrushCore/Rules/VQLevelFactory.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/BrushCore/Storage/JsonFields.h"
#include "Classes/Tables/VQBetListClassicTable.h"
#include "Classes/Tables/VQBetListVegasTable.h"
#include "Classes/Tables/VQCardFactoryTable.h"
#include "Classes/Tables/VQThemeClassicTable.h"
#include "Classes/Tables/VQThemeVegasTable.h"
#include "tests/support/Require.h"

namespace test {
namespace {

// The most that the generator allows a deal that it calls winning.
constexpr int kMaxRecycles = 30;

VQGameRuntime& runtime() {
    return *VQGameRuntime::GetInstance();
}

template <class Table>
typename Table::Row themeWith(const Table& table, VQMinGameType bonusGame) {
    std::vector<int> ids;
    table.populateThemeIds(ids);
    const auto id =
        std::find_if(ids.begin(), ids.end(), [&](int id) { return table.GetThemeData(id)->bonusGame == bonusGame; });
    // Without a match `id` is the end iterator, which must not be dereferenced below.
    require(id != ids.end(), "no theme has that bonus game");
    return table.GetThemeData(*id);
}

template <class Level>
std::shared_ptr<Level> startedRound() {
    // The level is the only sign of success here: one of another class casts to null, and the null
    // test has to come before isInGame is read.
    const auto level = std::dynamic_pointer_cast<Level>(runtime().GetCurrentLevel());
    require(level && level->isInGame, "the round did not start");
    return level;
}

// Takes the way of a saved game: only the piles, the initial deal and the history are replaced,
// and the rest goes back in as toJSON wrote it. Old steps would tell of cards that no longer lie
// there.
void replaceCards(VQPokerLevel& level, const VQDeskLogic& desk, const VQDeal& deal) {
    Json::Value saved = level.toJSON();
    saved["deskLogic"]["pokerLists"] = desk.toJSON()["pokerLists"];
    saved["initPokerList"] = ToJson(deal);
    saved["historySteps"].clear();
    require(level.Parse(saved), "these cards are not a position of the game");
}

}  // namespace

void dealOnly(int cardsHome) {
    // Every group that the table lacks takes the default group's weights.
    Json::Value rows;
    // The bound is inclusive, since no card home and all cards home are both possible results.
    // With dealOnly(10), row 10 weighs 1 and the others 0, so only 10 can be drawn.
    for (int target = 0; target <= kCardCount; ++target) {
        rows[target][VQCardFactoryTable::kDefaultGroup] = target == cardsHome ? 1 : 0;
    }
    require(runtime().GetCardFactoryTable()->Parse(rows), "the card table was refused");

    // Minimum and maximum get the same value, which leaves no range between them.
    const int passRate = cardsHome == kCardCount ? 100 : 0;
    runtime().GetDynConfig()->SetMinSolvable(passRate);
    runtime().GetDynConfig()->SetMaxSolvable(passRate);

    // The deals that the generator has put by may have been rated with other recycles.
    VQLevelFactory& factory = *runtime().GetLevelFactory();
    // Assigned in place, so the runtime keeps the same factory object. The assignment overwrites
    // its state, hence the new Init.
    factory = {};
    factory.Init(runtime().GetCardFactoryTable(), runtime().GetBetListVegasTable(), runtime().GetUserData(),
                 runtime().GetDynConfig());
}

std::shared_ptr<VQPokerVegasLevel> startVegasRound(VQMinGameType bonusGame, int betId, bool draw3) {
    const auto theme = themeWith(*runtime().GetThemeVegasTable(), bonusGame);
    runtime().StartVegasGame(theme->themeId, runtime().GetBetListVegasTable()->GetEntry(betId), draw3, theme->scheme,
                             false);
    return startedRound<VQPokerVegasLevel>();
}

std::shared_ptr<VQPokerClassicLevel> startClassicRound(VQMinGameType bonusGame, int betId) {
    const auto theme = themeWith(*runtime().GetThemeClassicTable(), bonusGame);
    runtime().StartClassicGame(theme->themeId, runtime().GetBetListClassicTable()->GetEntry(betId), theme->scheme,
                               false);
    return startedRound<VQPokerClassicLevel>();
}

std::shared_ptr<VQPokerBasicLevel> startBasicRound() {
    runtime().StartBasicGame();
    return startedRound<VQPokerBasicLevel>();
}

void layDeal(VQPokerLevel& level, const VQDeal& deal) {
    VQDeskLogic desk;
    desk.LayDeal(deal, false);
    replaceCards(level, desk, deal);
}

void layDesk(VQPokerLevel& level, const Piles& piles) {
    VQDeskLogic desk = deskOf(piles);
    std::array<bool, kCardCount> placed{};
    for (const VQPokerList& pile : desk.pokerLists) {
        for (const VQPokerCard& card : pile) placed[card.GetIndex()] = true;
    }
    VQPokerList& stock = desk.pokerLists[VQ_POKER_LIST_CLOSE];
    // Index 0 of a pile is its bottom. Going upwards and inserting at the front puts the highest
    // missing index lowest: if 3 and 7 are missing, the stock begins 7, 3 and then has the cards
    // that `piles` gave it.
    for (int index = 0; index < kCardCount; ++index) {
        if (!placed[index]) stock.insert(stock.begin(), VQPokerCard::FromIndex(index));
    }
    replaceCards(level, desk, {});
}

void layAlmostCleared(VQPokerLevel& level) {
    VQDeskLogic desk;
    desk.EasyPokers();
    // 52 - 4 = 48 cards go home, one for each call.
    for (int i = 0; i < kCardCount - kSuitCount; ++i) desk.FreeCard();
    replaceCards(level, desk, {});
}

int playRound(VQPokerLevel& level, int maxSteps, const std::function<void(VQPokerStep)>& play) {
    int steps = 0;
    for (int recycles = 0; steps < maxSteps; ++steps) {
        VQPokerStep step = level.GenHintStep();
        // The recycles are counted over the whole round. The 31st hint to recycle ends the loop
        // unplayed, and so does one that the level does not allow.
        if (!step.IsValid() || (step.IsRecycle() && (!level.CanFlipCard() || ++recycles > kMaxRecycles))) break;
        const int moves = level.move;
        if (play) {
            play(step);
        } else {
            level.MoveTo(step);
        }
        // `play` must have brought the move into the round by the time it returns. Otherwise the
        // same hint could come again until `maxSteps`.
        require(level.move > moves, "a hint was not played");
    }
    return steps;
}

}  // namespace test

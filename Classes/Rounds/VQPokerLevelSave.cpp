// The saved round. A save is checked whole before it is played on, since a bad one would come back at every start.

#include <algorithm>
#include <cstdlib>

#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/BrushCore/Storage/IStore.h"
#include "Classes/BrushCore/Storage/JsonFields.h"
#include "Classes/Rounds/VQPokerLevel.h"
#include "libKelSDK/core/KelLog.h"

namespace {

// Saves with another number are dropped without an error, so a change of the stored layout needs a
// new number here.
constexpr int kSaveVersion = 3;
// Less than half of what an int can hold, which leaves room for over a billion further steps.
constexpr int kLargestCount = 1'000'000'000;

// The value comes straight from the save and may be any number. The test relies on the kinds being
// numbered without gaps.
bool IsKnownKind(VQPokerLevelType type) {
    return type >= VQ_POKER_LEVEL_BASIC && type <= VQ_POKER_LEVEL_VEGAS;
}

bool IsKnownTheme(VQDeskSchemeType scheme) {
    return scheme >= VQ_DESK_SCHEME_VEGAS && scheme <= VQ_DESK_SCHEME_LAST;
}

// The basic table can show and end only a basic round, and the other tables only the other kinds.
bool SuitsTable(VQPokerLevelType type, VQDeskSchemeType scheme) {
    return (type == VQ_POKER_LEVEL_BASIC) == (scheme == VQ_DESK_SCHEME_BASIC);
}

bool HoldsWholeDeck(const VQDeskLogic& desk) {
    VQPokerList cards;
    for (const VQPokerList& pile : desk.pokerLists) cards.insert(cards.end(), pile.begin(), pile.end());
    return IsWholeDeck(cards);
}

bool AreFoundationsInOrder(const VQDeskLogic& desk) {
    for (const auto pile : kFoundationPiles) {
        const VQPokerList& cards = desk.pokerLists[pile];
        // A pile of three must hold ranks 0, 1 and 2 of its bottom card's suit. An empty pile
        // passes, as the loop never reaches front().
        for (int rank = 0; rank < static_cast<int>(cards.size()); ++rank) {
            if (cards[rank] != VQPokerCard(cards.front().type, rank, true)) return false;
        }
    }
    return true;
}

bool IsStockFaceDown(const VQDeskLogic& desk) {
    const VQPokerList& stock = desk.pokerLists[VQ_POKER_LIST_CLOSE];
    return std::none_of(stock.begin(), stock.end(), [](const VQPokerCard& card) { return card.visible; });
}

bool IsAsDealt(const VQDeskLogic& desk) {
    std::size_t size = 0;
    for (const auto column : kColumnPiles) {
        // Column sizes must run 1, 2, 3 and so on in the order of kColumnPiles, since the size is
        // raised before each comparison.
        if (desk.pokerLists[column].size() != ++size) return false;
    }
    return desk.pokerLists[VQ_POKER_LIST_OPEN].empty() && desk.GetCompleteCardCount() == 0;
}

// Takes `step` back on `desk`, and tells whether it was a legal move that leads to where the desk stood.
bool TakeBack(const VQPokerStep& step, VQDeskLogic& desk) {
    // The positions are checked before they index the piles, because they come from the save.
    if (!step.IsValid() || !isVaildPos(step.start) || !isVaildPos(step.end)) return false;
    // Reversing the step takes this many cards off its end pile, so they have to be there.
    if (step.num > static_cast<int>(desk.pokerLists[step.end].size())) return false;
    const auto after = desk.pokerLists;
    VQPokerStep reverse = step.Reversed();
    desk.ExecuteStep(reverse);

    // The player may have switched between drawing one and three since.
    desk.isDraw3 = step.num > 1;
    if (desk.CalcMoveNum(step.start, step.end) != step.num) return false;
    // Replayed on a copy, so that `desk` stays one step back, ready for the next older step.
    VQDeskLogic replayed = desk;
    // Built without the recorded outcome, so the desk works out anew which cards turn. Both the
    // piles and the turned cards must then agree with the save.
    VQPokerStep again(step.start, step.end, step.num);
    replayed.ExecuteStep(again);
    return replayed.pokerLists == after && again.visibleChange == step.visibleChange;
}

// Works on its own copy of the desk and goes from the newest step to the oldest, as each step can
// only be checked against the position it led to.
bool CanBeUndone(const std::vector<VQPokerStep>& history, VQDeskLogic desk) {
    for (auto step = history.rbegin(); step != history.rend(); ++step) {
        if (!TakeBack(*step, desk)) return false;
    }
    return true;
}

}  // namespace

bool VQPokerLevel::IsPlausibleCount(int64_t count) {
    return count >= -kLargestCount && count <= kLargestCount;
}

bool VQPokerLevel::IsPlayable() const {
    // The order matters: the deck is known to be whole before the foundations are compared and the
    // history is run backwards. Two foundations of one suit fail already there, as they would need
    // the same card twice. A timer that is not a number fails its comparisons. The initial deal
    // may be missing, but if present it must be a whole deck.
    return IsKnownTheme(deskTheme) && move >= 0 && IsPlausibleCount(move) && gameTimer >= 0 &&
           gameTimer <= kLargestCount && (initPokerList.empty() || IsWholeDeck(initPokerList)) &&
           HoldsWholeDeck(*deskLogic) && AreFoundationsInOrder(*deskLogic) && CanBeUndone(historySteps, *deskLogic);
}

void VQPokerLevel::Fields(JsonFields& field) {
    if (field.IsReading()) {
        initPokerList.clear();
        historySteps.clear();
        isPaused = false;
    } else {
        // Written only. The version is read from the raw record in RetriveLastLevel before a round
        // exists, and the clock resumes from the exact gameTimer, not from these whole seconds.
        int version = kSaveVersion;
        int time = GetTime();
        field("version", version);
        field("time", time);
    }
    field("levelType", levelType);
    field("deskTheme", deskTheme);
    field("isInGame", isInGame);
    field("playLevelFlag", playLevelFlag);
    field("move", move);
    field("gameTimer", gameTimer);
    field("deskLogic", *deskLogic);
    field("initPokerList", initPokerList);
    field("historySteps", historySteps);
    // A round that has ended is not played on, so its position is not checked.
    if (field.IsReading() && isInGame) field.Expect(IsPlayable());
}

void VQPokerLevel::Save() {
    if (store) store->Store(this);
}

std::shared_ptr<VQPokerLevel> VQPokerLevel::RetriveLastLevel(IStore* store) {
    const Json::Value saved = ParseJson(store->Retrive());
    if (JsonGet<int>(saved, "version") != kSaveVersion) return nullptr;

    // Kind and theme are read ahead of the rest, because they decide which class is created to
    // read the whole record.
    const auto type = JsonGet<VQPokerLevelType>(saved, "levelType");
    const auto theme = JsonGet<VQDeskSchemeType>(saved, "deskTheme");
    if (IsKnownKind(type) && IsKnownTheme(theme) && SuitsTable(type, theme)) {
        auto level = VQGameRuntime::GetInstance()->CreatePokerLevel(type, theme);
        const bool parsed = level->Parse(saved);
        // An ended round is the normal case after a finished game, so it gives nothing without
        // logging an error.
        if (parsed && !level->isInGame) return nullptr;
        // Before the first move the shuffle-all item lays a whole deal over the stock and the columns.
        if (parsed && IsStockFaceDown(*level->deskLogic) && (level->move > 0 || IsAsDealt(*level->deskLogic)))
            return level;
    }
    KelLog(KEL_LOG_ERROR, "The saved round is damaged and is not restored");
    return nullptr;
}

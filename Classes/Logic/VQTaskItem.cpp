/*
 * Matches what happens in the game against one quest's table entry and moves its count. The count
 * itself lives in VQUserData under m_id, so Init must have run before anything else. Nearly all
 * events end in Advance, and a result of true means that this quest's count was changed. Claim
 * pays the reward through CreditTaskReward.
 */
#include "Classes/Logic/VQTaskItem.h"

#include <algorithm>

#include "Classes/BrushCore/Player/VQUserData.h"
#include "Classes/BrushCore/Rules/VQPokerCard.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/Logic/VQPlayerLevelLogic.h"
#include "Classes/Tables/BetEntry.h"

namespace {

constexpr int kAny = -1;

bool MatchesSuit(const VQPokerCard& card, int wanted) {
    constexpr int kRed = 1;
    constexpr int kBlack = 2;
    constexpr int kFirstSuit = 3;
    switch (wanted) {
        case kAny: return true;
        case kRed: return card.IsRed();
        case kBlack: return !card.IsRed();
        // Values from 3 up name a single suit: 4 matches a card of type 1.
        default: return wanted == kFirstSuit + card.type;
    }
}

std::int64_t CountMatches(const VQTaskItem::Cards& cards, const TASK_ENTRY& entry) {
    return std::count_if(cards.begin(), cards.end(), [&entry](const VQPokerCard* card) {
        // The table counts card numbers from 1 and the cards from 0, so a param2 of 1 matches num
        // 0.
        return (entry.param2 == kAny || entry.param2 == card->num + 1) && MatchesSuit(*card, entry.param3);
    });
}

}  // namespace

void VQTaskItem::Init(int id, std::shared_ptr<VQUserData> userData, std::shared_ptr<const TASK_ENTRY> entry) {
    m_id = id;
    m_userData = std::move(userData);
    m_entry = std::move(entry);
}

TASK_DATA VQTaskItem::GetData() const {
    const TASK_DATA* data = m_userData->GetTaskData(m_id);
    // A quest that is no longer held reads as an empty one with count 0, which spares callers a
    // null check.
    return data ? *data : TASK_DATA();
}

// The table numbers the modes differently.
VQGameMode VQTaskItem::GetTargetGameMode() const {
    switch (m_entry->mode) {
        case 0: return VQ_GAME_MODE_ANY;
        case 1: return VQ_GAME_MODE_VEGAS;
        case 2: return VQ_GAME_MODE_CLASSIC;
        default: return VQ_GAME_MODE_NONE;
    }
}

bool VQTaskItem::Advance(VQ_TASK_TYPE type, std::int64_t count) {
    // A completed quest is refused too, so its count stops moving once it is done.
    if (m_entry->type != type || count <= 0 || IsCompleted()) return false;
    m_userData->IncreaseTaskTriggerCount(m_id, count);
    return true;
}

bool VQTaskItem::RoundCollectCard(VQDeskSchemeType scheme, const Cards& foundationCards) {
    const auto count = static_cast<std::int64_t>(foundationCards.size());
    // This type keeps the best single round instead of a sum: after 12 cards, a round of 9 changes
    // nothing and one of 15 sets 15.
    if (m_entry->type == VQ_TASK_TYPE_CARDS_IN_ROUND && !IsCompleted() && count > GetCurrentCount()) {
        m_userData->SetTaskTriggerCount(m_id, count);
        return true;
    }
    // An entry has one type, so at most one of these can advance. What param2 means depends on
    // that type: a card number for specific cards, a scheme for cards in a scheme.
    return Advance(VQ_TASK_TYPE_COLLECT_CARDS, count) || (count == kCardCount && Advance(VQ_TASK_TYPE_CLEAR_ROUND)) ||
           Advance(VQ_TASK_TYPE_COLLECT_SPECIFIC_CARDS, CountMatches(foundationCards, *m_entry)) ||
           (scheme == m_entry->param2 && Advance(VQ_TASK_TYPE_COLLECT_CARDS_IN_SCHEME, count)) ||
           Advance(VQ_TASK_TYPE_PLAY_ROUND);
}

bool VQTaskItem::RoundWonChip(VQDeskSchemeType /*scheme*/, std::int64_t chips) {
    return Advance(VQ_TASK_TYPE_WIN_CHIPS, chips);
}

bool VQTaskItem::MinGame(VQDeskSchemeType /*scheme*/, VQMinGameType /*game*/, int multiplier) {
    // Here param2 is the lowest multiplier that counts.
    return multiplier >= m_entry->param2 && Advance(VQ_TASK_TYPE_MIN_GAME);
}

bool VQTaskItem::UseItem(VQDeskSchemeType /*scheme*/, VQ_MERCHANDISE_TYPE item) {
    // Items count from 0 and the table from 1, so a param2 of 3 matches item 2.
    return (m_entry->param2 == kAny || m_entry->param2 == item + 1) && Advance(VQ_TASK_TYPE_USE_ITEM);
}

bool VQTaskItem::BetID(VQDeskSchemeType /*scheme*/, int betId) {
    // param2 is the lowest bet id that counts; the special bet passes whatever the threshold.
    return (betId >= m_entry->param2 || betId == VQ_BET_ID_SPECIAL) && Advance(VQ_TASK_TYPE_BET);
}

bool VQTaskItem::CollectBonus(bool /*inUpgradeTime*/) {
    return Advance(VQ_TASK_TYPE_COLLECT_BONUS);
}

bool VQTaskItem::Claim() {
    // The quest is marked as claimed before anything is credited, so a second call pays nothing.
    if (!CanClaim() || !m_userData->ClaimTaskReward(m_id)) return false;
    CreditTaskReward(*m_userData, GetTaskReward());
    return true;
}

void CreditTaskReward(VQUserData& userData, const TASK_REWARD& reward) {
    if (reward.chip > 0) userData.IncreaseChips(reward.chip);
    if (reward.crystal > 0) userData.IncreaseGold(reward.crystal);
    // Goes through AddExp, so a quest's experience can raise the level and bring that level's own
    // rewards.
    if (reward.exp > 0) VQGameRuntime::GetInstance()->GetPlayerLevelLogic()->AddExp(reward.exp);
}

#include "Classes/Tables/BetEntry.h"

#include <limits>

#include "Classes/Tables/VQTableRows.h"

using table_rows::Amount;

namespace {

// Payouts are scaled in single precision, which may reach past the largest amount.
std::int64_t ToChips(float amount) {
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
    return amount < static_cast<float>(kMost) ? static_cast<std::int64_t>(amount) : kMost;
}

}  // namespace

void BetEntry::Fields(JsonFields& field) {
    field("Id", m_id);
    Amount(field, "Bet", m_bet);
    Amount(field, "Player_exp", m_rewardExp);
    field("Unlock_level", m_unlockLevel);
    Amount(field, "item_add1_crystal", m_addFlipGold);
    Amount(field, "item_shuffle_crystal", m_shuffleGold);
    Amount(field, "item_freecard_crystal", m_freeCardGold);
    Amount(field, "item_shuffle_all", m_shuffleAllGold);
    Amount(field, "item_spin_again", m_spinAgainGold);
    field("Wheel_group", m_wheelGroup);
    field("Scratcher_group", m_scratcherGroup);
}

void BetEntry::BecomeSpecial(std::int64_t bet, int rewardExp) {
    m_id = VQ_BET_ID_SPECIAL;
    m_bet = bet;
    m_rewardExp = rewardExp;
    m_unlockLevel = 1;
}

void BetEntryVegas::Fields(JsonFields& field) {
    BetEntry::Fields(field);
    Amount(field, "Chip_for_one_card", m_chipsPerCard);
    Amount(field, "Chip_for_no_bonus", m_chipsPerCardNoBonus);
    field("card_group", m_cardGroup);
    field("card_group_no_bonus", m_cardGroupNoBonus);
}

std::shared_ptr<const BetEntryVegas> BetEntryVegas::GetAsVegasEntry() const {
    return std::static_pointer_cast<const BetEntryVegas>(shared_from_this());
}

std::shared_ptr<const BetEntryVegas> BetEntryVegas::ScaledTo(std::int64_t bet, int rewardExp) const {
    const auto scale = [&](std::int64_t chips) {
        const double product = static_cast<double>(chips) * static_cast<double>(bet);
        return ToChips(static_cast<float>(product) / static_cast<float>(getBetCount()));
    };
    auto special = std::make_shared<BetEntryVegas>(*this);
    special->BecomeSpecial(bet, rewardExp);
    special->m_chipsPerCard = scale(m_chipsPerCard);
    special->m_chipsPerCardNoBonus = scale(m_chipsPerCardNoBonus);
    return special;
}

void BetEntryClassic::Fields(JsonFields& field) {
    BetEntry::Fields(field);
    Amount(field, "All_cleared_reward", m_allClearReward);
}

std::shared_ptr<const BetEntryClassic> BetEntryClassic::GetAsClassicEntry() const {
    return std::static_pointer_cast<const BetEntryClassic>(shared_from_this());
}

std::shared_ptr<const BetEntryClassic> BetEntryClassic::ScaledTo(std::int64_t bet, int rewardExp) const {
    const float rate = static_cast<float>(m_allClearReward) / static_cast<float>(getBetCount());
    auto special = std::make_shared<BetEntryClassic>(*this);
    special->BecomeSpecial(bet, rewardExp);
    special->m_allClearReward = ToChips(rate * static_cast<float>(bet));
    return special;
}

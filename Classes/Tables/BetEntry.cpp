/*
 * Holds the rows of the bet tables, with stake, rewards, item prices and odds groups, and moves
 * them to and from JSON. The Vegas and classic entries add their payouts to the shared part.
 * ScaledTo derives an entry for another stake: it copies the shared part through AsSpecial, scales
 * the payouts in proportion and returns a new object, so the table row itself stays unchanged.
 */
#include "Classes/Tables/BetEntry.h"

#include <limits>

#include "Classes/Tables/VQTableRows.h"

using table_rows::Amount;

namespace {

// Payouts are scaled in single precision, which may reach past the largest amount.
std::int64_t ToChips(float amount) {
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
    // As a float the limit rounds up to 2 to the power of 63, one past the largest amount. The
    // strict comparison therefore lets through only values that the cast can hold. Fractions are
    // cut off, so 7.5 becomes 7.
    return amount < static_cast<float>(kMost) ? static_cast<std::int64_t>(amount) : kMost;
}

}  // namespace

void BetEntry::Fields(JsonFields& field) {
    field(KEY_ID, m_id);
    Amount(field, KEY_BET, m_bet);
    Amount(field, KEY_PLAYER_EXP, m_rewardExp);
    field(KEY_UNLOCK_LEVEL, m_unlockLevel);
    Amount(field, KEY_ADD_FLIP_GOLD, m_addFlipGold);
    Amount(field, KEY_SHUFFLE_GOLD, m_shuffleGold);
    Amount(field, KEY_FREE_CARD_GOLD, m_freeCardGold);
    Amount(field, KEY_SHUFFLE_ALL_GOLD, m_shuffleAllGold);
    Amount(field, KEY_SPIN_AGAIN_GOLD, m_spinAgainGold);
    field(KEY_WHEEL_GROUP, m_wheelGroup);
    field(KEY_SCRATCHER_GROUP, m_scratcherGroup);
}

BetEntry BetEntry::AsSpecial(std::int64_t bet, int rewardExp) const {
    // Starts from a full copy, so item prices and bonus game groups stay those of the original
    // row. Only the identity, stake, experience and unlock level are replaced.
    BetEntry special = *this;
    special.m_id = VQ_BET_ID_SPECIAL;
    special.m_bet = bet;
    special.m_rewardExp = rewardExp;
    special.m_unlockLevel = 1;
    return special;
}

void BetEntryVegas::init(const BetEntry& shared, std::int64_t chipsPerCard, std::int64_t chipsPerCardNoBonus,
                         std::string cardGroup, std::string cardGroupNoBonus) {
    // Assigns just the shared part, and the fields of this class follow one by one.
    BetEntry::operator=(shared);
    m_chipsPerCard = chipsPerCard;
    m_chipsPerCardNoBonus = chipsPerCardNoBonus;
    m_cardGroup = std::move(cardGroup);
    m_cardGroupNoBonus = std::move(cardGroupNoBonus);
}

void BetEntryVegas::Fields(JsonFields& field) {
    BetEntry::Fields(field);
    Amount(field, KEY_CHIPS_PER_CARD, m_chipsPerCard);
    Amount(field, KEY_CHIPS_PER_CARD_NO_BONUS, m_chipsPerCardNoBonus);
    field(KEY_CARD_GROUP, m_cardGroup);
    field(KEY_CARD_GROUP_NO_BONUS, m_cardGroupNoBonus);
}

std::shared_ptr<const BetEntryVegas> BetEntryVegas::GetAsVegasEntry() const {
    // The object must already be owned by a shared pointer. The cast needs no check at run time,
    // because this method belongs to the very class it casts to.
    return std::static_pointer_cast<const BetEntryVegas>(shared_from_this());
}

std::shared_ptr<const BetEntryVegas> BetEntryVegas::ScaledTo(std::int64_t bet, int rewardExp) const {
    const auto scale = [&](std::int64_t chips) {
        // Multiplied as doubles, since the product of two large amounts could overflow an integer.
        // With 50 chips a card at a stake of 100, a stake of 250 gives 12500 / 100 = 125.
        const double product = static_cast<double>(chips) * static_cast<double>(bet);
        return ToChips(static_cast<float>(product) / static_cast<float>(getBetCount()));
    };
    auto special = create();
    // The card groups are passed on as they are, so a scaled stake plays deals from the same
    // groups as the original.
    special->init(AsSpecial(bet, rewardExp), scale(m_chipsPerCard), scale(m_chipsPerCardNoBonus), m_cardGroup,
                  m_cardGroupNoBonus);
    return special;
}

void BetEntryClassic::init(const BetEntry& shared, std::int64_t allClearReward) {
    BetEntry::operator=(shared);
    m_allClearReward = allClearReward;
}

void BetEntryClassic::Fields(JsonFields& field) {
    BetEntry::Fields(field);
    Amount(field, KEY_ALL_CLEAR_REWARD, m_allClearReward);
}

std::shared_ptr<const BetEntryClassic> BetEntryClassic::GetAsClassicEntry() const {
    return std::static_pointer_cast<const BetEntryClassic>(shared_from_this());
}

std::shared_ptr<const BetEntryClassic> BetEntryClassic::ScaledTo(std::int64_t bet, int rewardExp) const {
    // Here the division comes first: a reward of 300 at a stake of 100 gives a rate of 3, and a
    // stake of 250 then pays 750. Both steps round in single precision, so changing their order
    // could shift large payouts.
    const float rate = static_cast<float>(m_allClearReward) / static_cast<float>(getBetCount());
    auto special = create();
    special->init(AsSpecial(bet, rewardExp), ToChips(rate * static_cast<float>(bet)));
    return special;
}

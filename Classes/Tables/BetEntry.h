// One stake: what it costs, what it pays and what its items cost.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Classes/BrushCore/Storage/IJsonSerializable.h"

// Positive ids are the ordinary stakes.
enum VQ_BET_ID : int {
    // VQBetListVegasTable gives this id to a copy of its practice stake, which it keeps outside
    // the index of rows.
    VQ_BET_ID_CLASSIC_MODE = -2,
    // VQBetListTable::GetEntry tests for this id before it searches the rows, so a row in the file
    // with id -1 would not be returned by it.
    VQ_BET_ID_SPECIAL = -1,  // computed from the player's chips
    // Also the id that a newly made entry starts with.
    VQ_BET_ID_PRACTISE = 0,
};

// The base returns pointers to its own two subclasses. A shared pointer may name an incomplete
// type, so these declarations are enough.
class BetEntryClassic;
class BetEntryVegas;

// Always held by a shared pointer. Parse refuses a negative amount.
class BetEntry : public JsonRecord, public std::enable_shared_from_this<BetEntry> {
public:
    static constexpr const char* KEY_ID = "Id";
    static constexpr const char* KEY_BET = "Bet";
    static constexpr const char* KEY_PLAYER_EXP = "Player_exp";
    static constexpr const char* KEY_UNLOCK_LEVEL = "Unlock_level";
    // Three of the key strings say crystal where the constants and fields say gold, so a search
    // for one word misses the other.
    static constexpr const char* KEY_ADD_FLIP_GOLD = "item_add1_crystal";
    static constexpr const char* KEY_SHUFFLE_GOLD = "item_shuffle_crystal";
    static constexpr const char* KEY_FREE_CARD_GOLD = "item_freecard_crystal";
    static constexpr const char* KEY_SHUFFLE_ALL_GOLD = "item_shuffle_all";
    static constexpr const char* KEY_SPIN_AGAIN_GOLD = "item_spin_again";
    static constexpr const char* KEY_WHEEL_GROUP = "Wheel_group";
    static constexpr const char* KEY_SCRATCHER_GROUP = "Scratcher_group";

    void Fields(JsonFields& field) override;

    // The base answers no and null, and a subclass overrides the pair that is its own. Code that
    // holds a plain BetEntry can thus learn the kind, or test the returned pointer, without a
    // cast.
    virtual bool IsVegasTableEntry() const { return false; }
    virtual bool IsClassicTableEntry() const { return false; }
    virtual std::shared_ptr<const BetEntryVegas> GetAsVegasEntry() const { return nullptr; }
    virtual std::shared_ptr<const BetEntryClassic> GetAsClassicEntry() const { return nullptr; }

    int getId() const { return m_id; }
    // Changes only this object. A map that already files the entry under its old id does not
    // follow, so set the id before the entry is indexed.
    void setId(int id) { m_id = id; }
    // The amount staked, not a number of bets. With 0 here in the row of the largest id,
    // VQBetListTable offers no special stake.
    std::int64_t getBetCount() const { return m_bet; }
    int getUnlockLevel() const { return m_unlockLevel; }
    int getRewardExp() const { return m_rewardExp; }
    std::int64_t getItemAdd1Gold() const { return m_addFlipGold; }
    std::int64_t getItemShuffleGold() const { return m_shuffleGold; }
    std::int64_t getItemShuffleAllGold() const { return m_shuffleAllGold; }
    std::int64_t getItemFreeCardGold() const { return m_freeCardGold; }
    std::int64_t getItemSpinAgainGold() const { return m_spinAgainGold; }
    int getWheelGroup() const { return m_wheelGroup; }
    int getScratcherGroup() const { return m_scratcherGroup; }

    // Goes by the id alone and not by the amount, so an entry counts as practice until it gets
    // another id.
    bool IsPractiseMode() const { return m_id == VQ_BET_ID_PRACTISE; }
    bool IsClassicMode() const { return m_id == VQ_BET_ID_CLASSIC_MODE; }
    // The special stake has a bet too: ids 5 and -1 give true, 0 and -2 give false. The amount is
    // not looked at, so id 5 with an amount of 0 still gives true.
    bool HasBet() const { return !IsPractiseMode() && !IsClassicMode(); }

protected:
    // The shared fields of the special stake that is made from this one.
    BetEntry AsSpecial(std::int64_t bet, int rewardExp) const;

private:
    int m_id = 0;
    // Stakes and item prices are 64 bits wide, while experience, level and groups are int. Keep
    // sums and products of the amounts in 64 bits as well.
    std::int64_t m_bet = 0;
    int m_rewardExp = 0;
    int m_unlockLevel = 0;
    std::int64_t m_addFlipGold = 0;
    std::int64_t m_shuffleGold = 0;
    std::int64_t m_freeCardGold = 0;
    std::int64_t m_shuffleAllGold = 0;
    std::int64_t m_spinAgainGold = 0;
    int m_wheelGroup = 0;
    int m_scratcherGroup = 0;
};

// Adds two chip amounts per card and two card group names, each in a plain and a NoBonus form. It
// must stay copyable, since VQBetListVegasTable copies one to make the classic-mode stake.
class BetEntryVegas : public BetEntry {
public:
    static constexpr const char* KEY_CHIPS_PER_CARD = "Chip_for_one_card";
    static constexpr const char* KEY_CHIPS_PER_CARD_NO_BONUS = "Chip_for_no_bonus";
    static constexpr const char* KEY_CARD_GROUP = "card_group";
    static constexpr const char* KEY_CARD_GROUP_NO_BONUS = "card_group_no_bonus";

    // Puts the entry under a shared pointer from the start. In one that no shared pointer owns,
    // shared_from_this throws.
    static std::shared_ptr<BetEntryVegas> create() { return std::make_shared<BetEntryVegas>(); }
    // The common part comes as a BetEntry and the rest as loose values, which suits the plain
    // BetEntry that AsSpecial returns.
    void init(const BetEntry& shared, std::int64_t chipsPerCard, std::int64_t chipsPerCardNoBonus,
              std::string cardGroup, std::string cardGroupNoBonus);

    void Fields(JsonFields& field) override;
    bool IsVegasTableEntry() const override { return true; }
    std::shared_ptr<const BetEntryVegas> GetAsVegasEntry() const override;

    std::int64_t getRewardChipsPerCard() const { return m_chipsPerCard; }
    std::int64_t getRewardChipsPerCardNoBonus() const { return m_chipsPerCardNoBonus; }
    // A reference into this entry, good only while some shared pointer keeps the entry alive.
    const std::string& getCardGroupName() const { return m_cardGroup; }
    const std::string& getCardGroupNameNoBonus() const { return m_cardGroupNoBonus; }

    // The special stake: this one raised to `bet`, paying in proportion. This one must stake something.
    std::shared_ptr<const BetEntryVegas> ScaledTo(std::int64_t bet, int rewardExp) const;

private:
    std::int64_t m_chipsPerCard = 0;
    std::int64_t m_chipsPerCardNoBonus = 0;
    std::string m_cardGroup;
    std::string m_cardGroupNoBonus;
};

// Adds one field where the Vegas stake adds four. Both kinds have getId, getBetCount and a
// ScaledTo with the same parameters, which lets VQBetListTable be one template for the two; keep
// these alike when changing either.
class BetEntryClassic : public BetEntry {
public:
    static constexpr const char* KEY_ALL_CLEAR_REWARD = "All_cleared_reward";

    static std::shared_ptr<BetEntryClassic> create() { return std::make_shared<BetEntryClassic>(); }
    void init(const BetEntry& shared, std::int64_t allClearReward);

    void Fields(JsonFields& field) override;
    bool IsClassicTableEntry() const override { return true; }
    std::shared_ptr<const BetEntryClassic> GetAsClassicEntry() const override;

    std::int64_t getAllClearReward() const { return m_allClearReward; }

    // The special stake: this one raised to `bet`, paying in proportion. This one must stake something.
    std::shared_ptr<const BetEntryClassic> ScaledTo(std::int64_t bet, int rewardExp) const;

private:
    std::int64_t m_allClearReward = 0;
};

// One stake: what it costs, what it pays and what its items cost.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Classes/BrushCore/Storage/IJsonSerializable.h"

// Positive ids are the ordinary stakes.
enum VQ_BET_ID : int {
    VQ_BET_ID_CLASSIC_MODE = -2,
    VQ_BET_ID_SPECIAL = -1,  // computed from the player's chips
    VQ_BET_ID_PRACTISE = 0,
};

class BetEntryClassic;
class BetEntryVegas;

// Always held by a shared pointer. Parse refuses a negative amount.
class BetEntry : public JsonRecord, public std::enable_shared_from_this<BetEntry> {
public:
    void Fields(JsonFields& field) override;

    virtual bool IsVegasTableEntry() const { return false; }
    virtual bool IsClassicTableEntry() const { return false; }
    virtual std::shared_ptr<const BetEntryVegas> GetAsVegasEntry() const { return nullptr; }
    virtual std::shared_ptr<const BetEntryClassic> GetAsClassicEntry() const { return nullptr; }

    int getId() const { return m_id; }
    void setId(int id) { m_id = id; }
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

    bool IsPractiseMode() const { return m_id == VQ_BET_ID_PRACTISE; }
    bool IsClassicMode() const { return m_id == VQ_BET_ID_CLASSIC_MODE; }
    bool HasBet() const { return !IsPractiseMode() && !IsClassicMode(); }

protected:
    void BecomeSpecial(std::int64_t bet, int rewardExp);

private:
    int m_id = 0;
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

class BetEntryVegas : public BetEntry {
public:
    static std::shared_ptr<BetEntryVegas> create() { return std::make_shared<BetEntryVegas>(); }

    void Fields(JsonFields& field) override;
    bool IsVegasTableEntry() const override { return true; }
    std::shared_ptr<const BetEntryVegas> GetAsVegasEntry() const override;

    std::int64_t getRewardChipsPerCard() const { return m_chipsPerCard; }
    std::int64_t getRewardChipsPerCardNoBonus() const { return m_chipsPerCardNoBonus; }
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

class BetEntryClassic : public BetEntry {
public:
    static std::shared_ptr<BetEntryClassic> create() { return std::make_shared<BetEntryClassic>(); }

    void Fields(JsonFields& field) override;
    bool IsClassicTableEntry() const override { return true; }
    std::shared_ptr<const BetEntryClassic> GetAsClassicEntry() const override;

    std::int64_t getAllClearReward() const { return m_allClearReward; }

    // The special stake: this one raised to `bet`, paying in proportion. This one must stake something.
    std::shared_ptr<const BetEntryClassic> ScaledTo(std::int64_t bet, int rewardExp) const;

private:
    std::int64_t m_allClearReward = 0;
};

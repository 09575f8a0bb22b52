// What the two rounds played for a stake share: items bought with gold, the bonus game and the payout.
#pragma once

#include "Classes/Rounds/VQPokerLevel.h"

class BetEntry;

// "Vegas" or "Lucky", as analytics call the kinds of theme.
std::string getVegasThemeModeName(VQVegasThemeType mode);

class VQPokerChipLevel : public VQPokerLevel {
public:
    void Fields(JsonFields& field) override;

    int getSolvableCards() const override { return solvableCards; }

    int64_t GetItemPrice(VQ_MERCHANDISE_TYPE item) const override;
    bool BuyShuffleItem() override { return BuyItem(VQ_MERCHANDISE_SHUFFLE); }
    bool BuyFreeCard() override { return BuyItem(VQ_MERCHANDISE_FREE_CARD); }
    bool BuySpinAgain() override { return BuyItem(VQ_MERCHANDISE_SPIN_AGAIN); }
    bool BuyShuffleAllItem() override { return BuyItem(VQ_MERCHANDISE_SHUFFLE_ALL); }
    void LogUseGold(std::string item, int64_t gold) const override;
    void AfterUseItem(VQ_MERCHANDISE_TYPE item, bool used) override;

    int GetMinGameGroup(VQMinGameType type) const override;
    void AcceptMinGameMult(int multiplier) override;

protected:
    using VQPokerLevel::VQPokerLevel;

    // What an ended round is worth before the multiplier.
    struct Winnings {
        int64_t chips = 0;
        int exp = 0;
        bool won = false;  // a round that has neither won nor earned experience is followed by an ad
    };

    // Null until the round is started or restored.
    virtual const BetEntry* GetBet() const = 0;
    virtual Winnings GetWinnings() const = 0;
    virtual VQVegasThemeType GetThemeMode() const = 0;

    // Ends a round still running and readies the payout of the next.
    void BeginChipRound(VQMinGameType bonusGame);
    void LogEnterLevel(bool fromIcon) const;
    bool BuyItem(VQ_MERCHANDISE_TYPE item);
    // Opens the theme's bonus game, which pays out later; pays out at once where there is none.
    void PlayBonusGame();

    VQMinGameType minGame = VQ_MIN_GAME_NONE;
    int minGameMult = 1;  // the multiplier that the round was paid out with
    int solvableCards = 0;

private:
    bool IsVegas() const { return levelType == VQ_POKER_LEVEL_VEGAS; }
    VQGameMode GetGameMode() const { return IsVegas() ? VQ_GAME_MODE_VEGAS : VQ_GAME_MODE_CLASSIC; }
    void LogShortOfGold(VQ_MERCHANDISE_TYPE item) const;
    // Returns whether the result was shown.
    bool Credit(const Winnings& winnings, int64_t credited);
    void CountForQuests(const Winnings& winnings, int64_t credited) const;
    void LogEndLevel(int64_t credited) const;

    bool m_paidOut = false;
};

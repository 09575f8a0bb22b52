// The game's own analytics payloads. The sender fills the fields that the constructor leaves at their defaults.
#pragma once

#include "Classes/Analytics/KelAppEvents.h"
#include "Classes/Tables/VQGameTypes.h"

// The item's name in the payloads; empty for an unknown id.
std::string GetItemEventName(VQ_MERCHANDISE_TYPE item);

// Takes over the base's constructor, so only the version is given at construction and the fields
// below start at their defaults.
struct VQLoginAppEvent : KelLoginAppEvent {
    using KelLoginAppEvent::KelLoginAppEvent;
    Json::Value toJSON() const override;

    // A default of -1 marks a number that nobody filled in, here and in the other payloads. It is
    // still sent, so whoever reads the data must tell it from a real count.
    int intVersion = -1;
    // A flag has no such marker: a false that was never assigned looks the same as a real false.
    bool success = false;
    bool timeout = false;
    int duration = -1;
};

struct VQPlayLevelAppEvent : KelPlayLevelAppEvent {
    VQPlayLevelAppEvent(std::string action, int level, int64_t bet, int draw, int64_t hasChips, std::string flag);
    Json::Value toJSON() const override;

    // These three have no defaults because the constructor always sets them; `roundCount` and
    // `mode` do not pass through it.
    int64_t bet;
    int draw;
    int64_t hasChips;
    int roundCount = -1;
    std::string mode;
};

struct VQEnterLevelAppEvent : VQPlayLevelAppEvent {
    VQEnterLevelAppEvent(int level, int64_t bet, int draw, int64_t hasChips, std::string flag, std::string from);
    Json::Value toJSON() const override;

    std::string from;
};

// A round's end with stakes. Fill `rewards` and `jackpot` first, then call updateFinalRewards,
// then serialise.
struct VQEndLevelAppEvent : VQPlayLevelAppEvent {
    VQEndLevelAppEvent(int level, int64_t bet, int draw, int64_t hasChips, std::string flag);
    Json::Value toJSON() const override;

    // finalRewards = rewards x jackpot, saturating.
    void updateFinalRewards();

    // Wider than `jackpot`, as the product of the two is worked out in 64 bits and held at the
    // limit if it would overflow.
    int64_t rewards = -1;
    int jackpot = -1;
    int64_t finalRewards = -1;
    int score = -1;
    int solvableCards = -1;
    int playerLevel = -1;
    bool classic = false;
    bool practise = false;
    bool landscape = false;
    float playTime = -1;
};

// Derives from KelEndLevelAppEvent rather than VQPlayLevelAppEvent, so it has no bet, chips, round
// count or mode. Level, flag and score come through the inherited constructor.
struct VQBasicEndLevelAppEvent : KelEndLevelAppEvent {
    using KelEndLevelAppEvent::KelEndLevelAppEvent;
    Json::Value toJSON() const override;

    // Starts as true, unlike the other flags here, so the sender must clear it for a round that is
    // not classic.
    bool isClassic = true;
    int draw = -1;
    // Separate from the inherited `score`, which the constructor sets; both are sent.
    int finalScore = -1;
    int solvableCards = -1;
    bool vegasMode = false;
    float playTime = -1;
    bool timeMode = false;
    bool vegasAccumulate = false;
};

// The purchase itself goes through the constructor, while the fields below describe the round and
// the player around it and are assigned afterwards.
struct VQUseGoldAppEvent : KelSpendCreditsAppEvent {
    VQUseGoldAppEvent(std::string contentId, int64_t amount, int64_t hasAmount, std::string flag);
    Json::Value toJSON() const override;

    int score = -1;
    int solvableCards = -1;
    int roundCount = -1;
    int playerLevel = -1;
    int64_t boughtChips = -1;
    int64_t boughtGold = -1;
    int themeEnum = -1;
    bool classic = false;
    bool practise = false;
    int64_t bet = -1;
    std::string mode;
};

// The player was short of the currency that `reason` names.
struct VQBlockAppEvent : KelAppEvent {
    VQBlockAppEvent(std::string reason, int amount, int64_t hasChips, int64_t hasGold);
    Json::Value toJSON() const override;

    std::string reason;
    // Held in an int, narrower than the 64-bit balances next to it, so a caller with a larger
    // figure has to bring it into range first.
    int amount;
    int64_t hasChips;
    int64_t hasGold;
    int theme = -1;
    int roundCount = -1;
    int64_t boughtChips = -1;
    int64_t boughtGold = -1;
    bool isPaid = false;
    bool isRVReady = false;
};

struct VQGoldBlockEvent : VQBlockAppEvent {
    VQGoldBlockEvent(std::string contentId, int amount, int64_t hasChips, int64_t hasGold);
    Json::Value toJSON() const override;

    std::string contentId;
};

struct VQChipBlockEvent : VQBlockAppEvent {
    VQChipBlockEvent(int amount, int64_t hasChips, int64_t hasGold);
};

struct VQDailyBonusAppEvent : KelRewardAppEvent {
    VQDailyBonusAppEvent();
    Json::Value toJSON() const override;

    int chips = -1;
    int gold = -1;
    int sinceLastTime = -1;
    int upgradeLeftDays = -1;
};

struct VQRewardeVideoEndAppEvent : KelRewardedVideoAppEvent {
    VQRewardeVideoEndAppEvent();
    Json::Value toJSON() const override;

    int64_t chip = -1;  // The balances after the grant.
    int64_t gold = -1;
    int viewNum = -1;
    int canViewNum = -1;
    // The granted amounts start at 0 rather than -1, so an end without a grant reports that
    // nothing was received.
    int64_t gotChip = 0;
    int64_t gotGold = 0;
    std::string tag;
};

// Of the category "task". "betRatio" is the share of the player's rounds that had a stake.
struct VQTaskAppEvent : KelAppEvent {
    // An aggregate without defaults. Positional initialisation depends on this field order, and a
    // Player declared without an initialiser holds indeterminate numbers.
    struct Player {
        int newRound;
        int betRound;
        int level;
        int64_t hasGold;
        int64_t hasChips;
    };

    VQTaskAppEvent(std::string type, const Player& player);
    Json::Value toJSON() const override;

    // Held by value, so the payload does not depend on the lifetime of the caller's struct.
    Player player;
};

struct VQTaskTotalAppEvent : VQTaskAppEvent {
    VQTaskTotalAppEvent(const Player& player, int completed, int claimed);
    Json::Value toJSON() const override;

    int completed;
    int claimed;
};

// "ratio" is got / need.
struct VQOneTaskAppEvent : VQTaskAppEvent {
    VQOneTaskAppEvent(const Player& player, int taskId, int64_t got, int64_t need);
    Json::Value toJSON() const override;

    int taskId;
    int64_t got;
    int64_t need;
};

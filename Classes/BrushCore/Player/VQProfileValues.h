// The plain values of a profile, apart from its quests, so that a copy can be checked whole before it is taken.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "Classes/BrushCore/Player/VQRecordList.h"
#include "Classes/Tables/VQGameTypes.h"

// The initialisers are what a key missing from the JSON reads as; a new player starts with ForNewPlayer().
struct VQProfileValues {
    static VQProfileValues ForNewPlayer();

    void Fields(JsonFields& field);

    int64_t dataVersion = 0;

    int64_t chips = 0;
    int64_t gold = 0;
    int exp = 0;
    int level = 1;
    std::set<VQDeskSchemeType> schemesBoughtWithGold;

    int newRoundCount = 0;
    int betRoundCount = 0;
    int classicReplayRoundCount = 0;
    int vegasReplayRoundCount = 0;
    int winningDealRoundCount = 0;
    int adjustRegionEnd = 0;  // a bet round's number, like the next
    int nextProfitRound = 0;
    bool firstTimeProfit = false;
    bool firstTimeLowChips = false;
    bool reachedBeginnerProtectMaxChips = false;
    VQGameMode playingMode = VQ_GAME_MODE_NONE;

    RECORD_LIST records;
    RECORD_LIST vegasRecords;
    int vegasTotalScore = 0;
    int playedRounds = 0;
    int wonRounds = 0;
    int totalScore = 0;
    int totalSeconds = 0;
    int totalMoves = 0;

    bool isPaid = false;
    float paidAmount = 0;
    int64_t boughtChips = 0;
    int64_t boughtGold = 0;
    int boughtBonusTime = 0;

    int rewardClaimTime = 0;  // server seconds, like the next
    int rewardUpgradeTime = 0;
    bool newUpgradeBonusRewarded = false;

    bool starterPackPurchased = false;
    int starterPackStartTime = 0;
    bool starterPackOpenFromSelectMode = false;
    bool starterPackOpenFromShortOfChips = false;
    bool starterPackOpenFromShortOfGolds = false;

    std::string rewardedVideoDate;
    int rewardedVideosToday = 0;
    int rewardedVideosInTotal = 0;

    int lastDenyRateTime = 0;  // wall-clock seconds, like the next
    int lastDenyUpdateTime = 0;
    std::set<int> ratedVersions;

    int group = 0;
    int createdTimestamp = 0;  // server seconds
    int firstLoginTime = 0;    // wall-clock seconds
    int64_t networkRequests = 0;
    int64_t failedNetworkRequests = 0;
    int64_t logins = 0;
    int64_t loginsWithoutNetwork = 0;
};

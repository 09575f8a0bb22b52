/*
 * Sets what a new player starts with and ties each profile value to its JSON key, with one list
 * for both directions. VQUserData reads into a separate set of these values and takes it over only
 * when the whole read succeeds. There are two kinds of default: ForNewPlayer() for a player
 * without a profile, and the header's initialisers for a profile that lacks a key.
 */
#include "Classes/BrushCore/Player/VQProfileValues.h"

#include "Classes/BrushCore/Storage/JsonFields.h"
#include "Classes/Platform/VQVersionConfig.h"

namespace {

constexpr int64_t kStartingChips = 1000;
constexpr int64_t kClassicStartingChips = 5000;
constexpr int64_t kStartingGold = 100;

}  // namespace

// Differs from the initialisers on purpose: a new player has 1000 or 5000 chips, but a stored
// profile without "currentChips" reads as 0.
VQProfileValues VQProfileValues::ForNewPlayer() {
    VQProfileValues values;
    values.chips = isGameVersionFairClassic() ? kClassicStartingChips : kStartingChips;
    values.gold = kStartingGold;
    // These two flags start true only here. A stored profile without them counts as past both
    // first times.
    values.firstTimeProfit = true;
    values.firstTimeLowChips = true;
    values.playingMode = VQ_GAME_MODE_VEGAS;
    return values;
}

// The closing check refuses a profile with a negative version or a level below 1, so level 0 fails
// the read.
void VQProfileValues::Fields(JsonFields& field) {
    // Without it any object at all would pass for a profile, and wipe a new player's.
    field.Required("dataVersion", dataVersion);

    field("currentChips", chips);
    field("gold", gold);
    field("currentExp", exp);
    field("currentLevel", level);
    // Key and member names differ in several places, and some keys are oddly spelt, such as
    // "adjustReginEnd". The keys are the stored format, so rename members freely but leave the
    // keys alone.
    field("unlockSchemeTypesByCrystal", schemesBoughtWithGold);

    field("newRoundCount", newRoundCount);
    field("betRoundCount", betRoundCount);
    field("classicReplayRoundCount", classicReplayRoundCount);
    field("vegasReplayRoundCount", vegasReplayRoundCount);
    field("winningDealRoundCount", winningDealRoundCount);
    field("adjustReginEnd", adjustRegionEnd);
    field("nextProfitRound", nextProfitRound);
    field("firstTimeProfit", firstTimeProfit);
    field("firstTimeLowChips", firstTimeLowChips);
    field("reachBeginnerProtectMaxChips", reachedBeginnerProtectMaxChips);
    field("playingMode", playingMode);

    // The list has a "records" key of its own, so the array lies one object deeper, at
    // records.records.
    field("records", records);
    field("vegasRecords", vegasRecords);
    field("vegasTotalScore", vegasTotalScore);
    field("playedRoundNum", playedRounds);
    field("wonRoundNum", wonRounds);
    field("totalScore", totalScore);
    field("totalTime", totalSeconds);
    field("totalMoves", totalMoves);

    field("isPaid", isPaid);
    field("paidAmount", paidAmount);
    field("boughtChips", boughtChips);
    field("boughtGold", boughtGold);
    field("boughtBonusTime", boughtBonusTime);

    // VQUserData::Parse() fills this in beforehand, so here a missing key keeps the present claim
    // time instead of 0.
    field("rewardClaimTime", rewardClaimTime);
    field("buyRewardUpgradeTime", rewardUpgradeTime);
    field("isRewardNewUpgradeLoginBouns", newUpgradeBonusRewarded);

    field("starterPackPurchased", starterPackPurchased);
    field("starterPackStartTime", starterPackStartTime);
    field("starterPackOpenFromSelectMode", starterPackOpenFromSelectMode);
    field("starterPackOpenFromShortOfChips", starterPackOpenFromShortOfChips);
    field("starterPackOpenFromShortOfGolds", starterPackOpenFromShortOfGolds);

    field("ShowRewardedVideoDate", rewardedVideoDate);
    field("ShowRewardedVideoTimes", rewardedVideosToday);
    field("RewardedVideoTotalRewardTimes", rewardedVideosInTotal);

    field("lastDenyRateTime", lastDenyRateTime);
    field("lastDenyUpdateTime", lastDenyUpdateTime);
    field("ratedVersions", ratedVersions);

    field("group", group);
    field("createdTimestamp", createdTimestamp);
    // A 0 here means not yet known; VQUserData replaces it with the current time.
    field("firstLoginTime", firstLoginTime);
    field("numberOfNetworkRequest", networkRequests);
    field("numberOfNetworkRequestFailure", failedNetworkRequests);
    field("numberOfLogin", logins);
    field("numberOfLoginWithoutNetworkConnection", loginsWithoutNetwork);

    // A balance may be below zero, since a decrease has no floor.
    field.Expect(dataVersion >= 0 && level >= 1);
}

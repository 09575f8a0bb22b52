/*
 * Builds the JSON of the game's own payloads on top of the general ones. Constructors set the
 * identifying values, the sender may then assign the public fields, and toJSON reads them as they
 * stand at the moment of the call. Values are written without checks, so a field left at its
 * default goes out with that default. Two kinds of figure are derived: ratios, worked out inside
 * toJSON, and the final rewards, which need a separate call before it.
 */
#include "Classes/Analytics/VQAppEvents.h"

#include <utility>

#include <json/value.h>

#include "Classes/BrushCore/Runtime/Saturating.h"

namespace {

// The casts come before the division, so 3 of 4 gives 0.75 where integer division would give 0. A
// `whole` of zero or below gives 0 instead of dividing. The result is not capped: 5 of 4 gives
// 1.25.
float Ratio(int64_t part, int64_t whole) {
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0;
}

}  // namespace

std::string GetItemEventName(VQ_MERCHANDISE_TYPE item) {
    switch (item) {
        case VQ_MERCHANDISE_ADD_FLIP: return "addFlip";
        case VQ_MERCHANDISE_SHUFFLE: return "shuffle";
        case VQ_MERCHANDISE_FREE_CARD: return "freeCard";
        // Reported as "reshuffle" to keep it apart from the single "shuffle" above.
        case VQ_MERCHANDISE_SHUFFLE_ALL: return "reshuffle";
        case VQ_MERCHANDISE_SPIN_AGAIN: return "spinAgain";
        default: return "";
    }
}

Json::Value VQLoginAppEvent::toJSON() const {
    Json::Value json = KelLoginAppEvent::toJSON();
    json["intVersion"] = intVersion;
    json["success"] = success;
    json["timeout"] = timeout;
    json["duration"] = duration;
    return json;
}

// Leaves `roundCount` and `mode` at their defaults, since they are not parameters; the sender
// assigns them before toJSON.
VQPlayLevelAppEvent::VQPlayLevelAppEvent(std::string action, int level, int64_t bet, int draw, int64_t hasChips,
                                         std::string flag)
    : KelPlayLevelAppEvent(std::move(action), level, std::move(flag)), bet(bet), draw(draw), hasChips(hasChips) {}

Json::Value VQPlayLevelAppEvent::toJSON() const {
    Json::Value json = KelPlayLevelAppEvent::toJSON();
    json["bet"] = bet;
    json["draw"] = draw;
    json["hasChips"] = hasChips;
    json["roundCount"] = roundCount;
    json["mode"] = mode;
    return json;
}

// Fixes the action to "enter" and passes the rest up, so the object carries the common round keys
// plus "from".
VQEnterLevelAppEvent::VQEnterLevelAppEvent(int level, int64_t bet, int draw, int64_t hasChips, std::string flag,
                                           std::string from)
    : VQPlayLevelAppEvent("enter", level, bet, draw, hasChips, std::move(flag)), from(std::move(from)) {}

Json::Value VQEnterLevelAppEvent::toJSON() const {
    Json::Value json = VQPlayLevelAppEvent::toJSON();
    json["from"] = from;
    return json;
}

VQEndLevelAppEvent::VQEndLevelAppEvent(int level, int64_t bet, int draw, int64_t hasChips, std::string flag)
    : VQPlayLevelAppEvent("end", level, bet, draw, hasChips, std::move(flag)) {}

// Call it after `rewards` and `jackpot` are both set and before toJSON, which does not work out
// the product itself. With rewards 500 and jackpot 3 it stores 1500. Without the call
// `finalRewards` stays at -1, and a later change to either factor needs another call.
void VQEndLevelAppEvent::updateFinalRewards() {
    finalRewards = SaturatingMultiply<int64_t>(rewards, jackpot);
}

Json::Value VQEndLevelAppEvent::toJSON() const {
    Json::Value json = VQPlayLevelAppEvent::toJSON();
    json["rewards"] = rewards;
    json["jackpot"] = jackpot;
    json["finalRewards"] = finalRewards;
    json["score"] = score;
    json["solvableCards"] = solvableCards;
    json["playerLevel"] = playerLevel;
    json["classic"] = classic;
    json["practise"] = practise;
    json["landscape"] = landscape;
    json["playTime"] = playTime;
    return json;
}

// Shares the type "play_level" and the action "end" with VQEndLevelAppEvent. What tells them apart
// is the keys: this one has "isClassic" and "finalScore", the other "classic" and "finalRewards".
Json::Value VQBasicEndLevelAppEvent::toJSON() const {
    Json::Value json = KelEndLevelAppEvent::toJSON();
    json["isClassic"] = isClassic;
    json["draw"] = draw;
    json["finalScore"] = finalScore;
    json["solvableCards"] = solvableCards;
    json["vegasMode"] = vegasMode;
    json["playTime"] = playTime;
    json["timeMode"] = timeMode;
    json["vegasAccumulate"] = vegasAccumulate;
    return json;
}

// Fixes the credit to "gold" under the type "spend_credits", so `amount` and `hasAmount` are both
// in gold.
VQUseGoldAppEvent::VQUseGoldAppEvent(std::string contentId, int64_t amount, int64_t hasAmount, std::string flag)
    : KelSpendCreditsAppEvent("gold", std::move(contentId), amount, hasAmount, std::move(flag)) {}

Json::Value VQUseGoldAppEvent::toJSON() const {
    Json::Value json = KelSpendCreditsAppEvent::toJSON();
    json["score"] = score;
    json["solvableCards"] = solvableCards;
    json["roundCount"] = roundCount;
    json["playerLevel"] = playerLevel;
    json["boughtChips"] = boughtChips;
    json["boughtGold"] = boughtGold;
    json["themeEnum"] = themeEnum;
    json["classic"] = classic;
    json["practise"] = practise;
    json["bet"] = bet;
    json["mode"] = mode;
    return json;
}

VQBlockAppEvent::VQBlockAppEvent(std::string reason, int amount, int64_t hasChips, int64_t hasGold)
    : KelAppEvent("block"), reason(std::move(reason)), amount(amount), hasChips(hasChips), hasGold(hasGold) {}

// Writes the keys common to both currencies. The type is "block" for either one, so "reason" is
// the key that separates gold from chips.
Json::Value VQBlockAppEvent::toJSON() const {
    Json::Value json = KelAppEvent::toJSON();
    json["reason"] = reason;
    json["amount"] = amount;
    json["hasChips"] = hasChips;
    json["hasGold"] = hasGold;
    json["theme"] = theme;
    json["roundCount"] = roundCount;
    json["boughtChips"] = boughtChips;
    json["boughtGold"] = boughtGold;
    json["isPaid"] = isPaid;
    json["isRVReady"] = isRVReady;
    return json;
}

VQGoldBlockEvent::VQGoldBlockEvent(std::string contentId, int amount, int64_t hasChips, int64_t hasGold)
    : VQBlockAppEvent("gold", amount, hasChips, hasGold), contentId(std::move(contentId)) {}

// "content_id" exists only for gold; the chip payload inherits the common toJSON unchanged.
Json::Value VQGoldBlockEvent::toJSON() const {
    Json::Value json = VQBlockAppEvent::toJSON();
    json["content_id"] = contentId;
    return json;
}

VQChipBlockEvent::VQChipBlockEvent(int amount, int64_t hasChips, int64_t hasGold)
    : VQBlockAppEvent("chip", amount, hasChips, hasGold) {}

VQDailyBonusAppEvent::VQDailyBonusAppEvent() : KelRewardAppEvent("daily_bonus") {}

// The base supplies the type "reward" and the "content_id" of "daily_bonus"; only the amounts and
// day figures are added here.
Json::Value VQDailyBonusAppEvent::toJSON() const {
    Json::Value json = KelRewardAppEvent::toJSON();
    json["chips"] = chips;
    json["gold"] = gold;
    json["sinceLastTime"] = sinceLastTime;
    json["upgradeLeftDays"] = upgradeLeftDays;
    return json;
}

VQRewardeVideoEndAppEvent::VQRewardeVideoEndAppEvent() : KelRewardedVideoAppEvent("end") {}

Json::Value VQRewardeVideoEndAppEvent::toJSON() const {
    // KelRewardedVideoAppEvent has no override, so this runs KelActionAppEvent::toJSON and yields
    // the type "rewarded_video" with the action "end".
    Json::Value json = KelRewardedVideoAppEvent::toJSON();
    json["chip"] = chip;
    json["gold"] = gold;
    json["viewNum"] = viewNum;
    json["canViewNum"] = canViewNum;
    json["gotChip"] = gotChip;
    json["gotGold"] = gotGold;
    json["tag"] = tag;
    return json;
}

// Copies the player's figures, so the payload keeps the values of this moment even if the caller's
// struct changes later.
VQTaskAppEvent::VQTaskAppEvent(std::string type, const Player& player) : KelAppEvent(std::move(type)), player(player) {}

Json::Value VQTaskAppEvent::toJSON() const {
    Json::Value json = KelAppEvent::toJSON();
    // The type says "total" or "one", not "task"; this key is what marks both kinds as task
    // payloads.
    json["category"] = "task";
    json["newRound"] = player.newRound;
    json["betRound"] = player.betRound;
    // With 8 rounds, 6 of them with a stake, this is 0.75. A player without rounds gets 0.
    json["betRatio"] = Ratio(player.betRound, player.newRound);
    json["level"] = player.level;
    json["hasGold"] = player.hasGold;
    json["hasChips"] = player.hasChips;
    return json;
}

VQTaskTotalAppEvent::VQTaskTotalAppEvent(const Player& player, int completed, int claimed)
    : VQTaskAppEvent("total", player), completed(completed), claimed(claimed) {}

Json::Value VQTaskTotalAppEvent::toJSON() const {
    Json::Value json = VQTaskAppEvent::toJSON();
    json["completed"] = completed;
    json["claimed"] = claimed;
    return json;
}

VQOneTaskAppEvent::VQOneTaskAppEvent(const Player& player, int taskId, int64_t got, int64_t need)
    : VQTaskAppEvent("one", player), taskId(taskId), got(got), need(need) {}

Json::Value VQOneTaskAppEvent::toJSON() const {
    Json::Value json = VQTaskAppEvent::toJSON();
    json["taskId"] = taskId;
    json["got"] = got;
    json["need"] = need;
    // Got 30 of 40 gives 0.75. Progress beyond the need gives more than 1, and a need of zero
    // gives 0.
    json["ratio"] = Ratio(got, need);
    return json;
}

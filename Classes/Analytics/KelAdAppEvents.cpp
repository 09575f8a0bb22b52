/*
 * Builds the JSON of the ad payloads. Each constructor fixes its action name and hands it to
 * KelAdAppEvent, which adds the type "ad"; the remaining arguments are moved or copied into
 * fields. Each toJSON first takes the base's object, which already holds "type" and "action", and
 * then adds the keys of its own kind. The payloads share no state, and toJSON changes none of
 * their fields, so calling it again gives the same result.
 */
#include "Classes/Analytics/KelAdAppEvents.h"

#include <algorithm>
#include <utility>

#include "Classes/BrushCore/Storage/JsonFields.h"

KelAdAppEvent::KelAdAppEvent(std::string action) : KelActionAppEvent("ad", std::move(action)) {}

// The parameters bear the names of the fields, so in the initialiser list each parameter is moved
// into the member of the same name. Code added to the body would see the moved-from parameters
// under these names, not the fields.
KelTryShowAdAppEvent::KelTryShowAdAppEvent(std::string flag, std::string reason, float interval, std::string levelFlag)
    : KelAdAppEvent("tryShowAd"),
      flag(std::move(flag)),
      reason(std::move(reason)),
      interval(interval),
      levelFlag(std::move(levelFlag)) {}

Json::Value KelTryShowAdAppEvent::toJSON() const {
    // The qualified call runs the inherited KelActionAppEvent::toJSON, as KelAdAppEvent has no
    // override. Without the qualifier the call would be virtual and would recurse into this method
    // without end.
    Json::Value json = KelAdAppEvent::toJSON();
    json["flag"] = flag;
    json["reason"] = reason;
    json["interval"] = interval;
    json["levelFlag"] = levelFlag;
    return json;
}

KelCanNotShowAdAppEvent::KelCanNotShowAdAppEvent(std::string reason, float interval, std::string levelFlag)
    : KelAdAppEvent("canNotShowAd"), reason(std::move(reason)), interval(interval), levelFlag(std::move(levelFlag)) {}

Json::Value KelCanNotShowAdAppEvent::toJSON() const {
    Json::Value json = KelAdAppEvent::toJSON();
    json["reason"] = reason;
    json["interval"] = interval;
    json["levelFlag"] = levelFlag;
    return json;
}

KelShowAdFailAppEvent::KelShowAdFailAppEvent(std::string slot, float interval, std::string levelFlag)
    : KelAdAppEvent("showAdFail"), slot(std::move(slot)), interval(interval), levelFlag(std::move(levelFlag)) {}

Json::Value KelShowAdFailAppEvent::toJSON() const {
    Json::Value json = KelAdAppEvent::toJSON();
    json["slot"] = slot;
    json["interval"] = interval;
    json["levelFlag"] = levelFlag;
    return json;
}

KelShowAdSuccessAppEvent::KelShowAdSuccessAppEvent(std::string slot, float interval, std::string unitId, int floorRank,
                                                   std::vector<int> loadedUnitIds)
    : KelAdAppEvent("showAdSuccess"),
      slot(std::move(slot)),
      interval(interval),
      unitId(std::move(unitId)),
      floorRank(floorRank),
      loadedUnitIds(std::move(loadedUnitIds)) {}

Json::Value KelShowAdSuccessAppEvent::toJSON() const {
    Json::Value json = KelAdAppEvent::toJSON();
    json["slot"] = slot;
    json["interval"] = interval;
    json["unitId"] = unitId;
    json["floorRank"] = floorRank;
    json["loadedUnitIds"] = ToJson(loadedUnitIds);
    // Only ids above zero count: {12, 0, 7} gives a "loadedCount" of 2, while "loadedUnitIds"
    // still lists all three.
    json["loadedCount"] = std::count_if(loadedUnitIds.begin(), loadedUnitIds.end(), [](int id) { return id > 0; });
    return json;
}

KelTryLoadAdAppEvent::KelTryLoadAdAppEvent(std::string unitId)
    : KelAdAppEvent("tryLoadAd"), unitId(std::move(unitId)) {}

Json::Value KelTryLoadAdAppEvent::toJSON() const {
    Json::Value json = KelAdAppEvent::toJSON();
    json["unitId"] = unitId;
    return json;
}

KelLoadAdSuccessAppEvent::KelLoadAdSuccessAppEvent(std::string unitId, int loadTime)
    : KelAdAppEvent("loadAdSuccess"), unitId(std::move(unitId)), loadTime(loadTime) {}

Json::Value KelLoadAdSuccessAppEvent::toJSON() const {
    Json::Value json = KelAdAppEvent::toJSON();
    json["unitId"] = unitId;
    json["loadTime"] = loadTime;
    return json;
}

KelLoadAdFailAppEvent::KelLoadAdFailAppEvent(std::string unitId, std::string reason)
    : KelAdAppEvent("loadAdFail"), unitId(std::move(unitId)), reason(std::move(reason)) {}

Json::Value KelLoadAdFailAppEvent::toJSON() const {
    Json::Value json = KelAdAppEvent::toJSON();
    json["unitId"] = unitId;
    json["reason"] = reason;
    return json;
}

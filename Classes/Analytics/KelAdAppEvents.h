// The analytics payloads that follow an interstitial from its request to its end.
#pragma once

#include <vector>

#include "Classes/Analytics/KelAppEvents.h"

// In all of them `interval` is the seconds since the last ad ended and `levelFlag` the GUID of the current round.
struct KelAdAppEvent : KelActionAppEvent {
    // Fixes the type to "ad", so a new ad payload has only its action to choose. It adds no keys,
    // which is why there is no toJSON here.
    explicit KelAdAppEvent(std::string action);
};

struct KelTryShowAdAppEvent : KelAdAppEvent {
    KelTryShowAdAppEvent(std::string flag, std::string reason, float interval, std::string levelFlag);
    Json::Value toJSON() const override;

    std::string flag;
    std::string reason;
    // Has no default, like the numbers in the other ad payloads; the constructor has to set it.
    float interval;
    std::string levelFlag;
};

struct KelCanNotShowAdAppEvent : KelAdAppEvent {
    KelCanNotShowAdAppEvent(std::string reason, float interval, std::string levelFlag);
    Json::Value toJSON() const override;

    std::string reason;
    float interval;
    std::string levelFlag;
};

struct KelShowAdFailAppEvent : KelAdAppEvent {
    KelShowAdFailAppEvent(std::string slot, float interval, std::string levelFlag);
    Json::Value toJSON() const override;

    std::string slot;
    float interval;
    std::string levelFlag;
};

// The one ad payload here that has `interval` but no `levelFlag`, so its JSON does not tie the ad
// to a round.
struct KelShowAdSuccessAppEvent : KelAdAppEvent {
    KelShowAdSuccessAppEvent(std::string slot, float interval, std::string unitId, int floorRank,
                             std::vector<int> loadedUnitIds);
    Json::Value toJSON() const override;

    std::string slot;
    float interval;
    std::string unitId;
    int floorRank;
    // May hold ids of zero or below. They stay in the reported list but are left out of the
    // derived "loadedCount".
    std::vector<int> loadedUnitIds;
};

struct KelTryLoadAdAppEvent : KelAdAppEvent {
    explicit KelTryLoadAdAppEvent(std::string unitId);
    Json::Value toJSON() const override;

    std::string unitId;
};

struct KelLoadAdSuccessAppEvent : KelAdAppEvent {
    KelLoadAdSuccessAppEvent(std::string unitId, int loadTime);
    Json::Value toJSON() const override;

    std::string unitId;
    int loadTime;
};

// Reports `unitId` under the same key as the "tryLoadAd" and "loadAdSuccess" payloads, so the
// three can be grouped by unit.
struct KelLoadAdFailAppEvent : KelAdAppEvent {
    KelLoadAdFailAppEvent(std::string unitId, std::string reason);
    Json::Value toJSON() const override;

    std::string unitId;
    std::string reason;
};

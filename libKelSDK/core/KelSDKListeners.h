// What an application implements to hear from the SDK. The ad and video calls may arrive on any Java thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "libKelSDK/core/ads/KelConstants.h"

// The base of whatever options an application keeps with the SDK.
class KelGameOptions {
public:
    virtual ~KelGameOptions() = default;
};

class KelAdListener {
public:
    virtual ~KelAdListener() = default;

    // `channel` is null when no channel could be picked. `flag` is the one given with the request.
    virtual void OnAdFinished(const char* channel, int flag, KEL_AD_SHOW_RESULTS result) = 0;
    virtual bool CanShowAdImmediately() = 0;
};

class KelSDKUtilListener {
public:
    virtual ~KelSDKUtilListener() = default;

    // May be null.
    virtual std::unique_ptr<KelGameOptions> CreateGameOptions() = 0;
    virtual KelAdListener* GetAdListener() = 0;
};

class KelInterstitialAdListener {
public:
    virtual ~KelInterstitialAdListener() = default;

    virtual void onShowAdSucceeded(const std::string& channel, int flag, const std::string& admobUnitId,
                                   const std::vector<int>& unitIdsLoaded) = 0;
    virtual void onShowAdFailed(const std::string& channel, int flag) = 0;
    virtual void onTryLoadAd(const std::string& channel, const std::string& admobUnitId) = 0;
    virtual void onLoadAdSucceeded(const std::string& channel, const std::string& admobUnitId, int loadTime) = 0;
    virtual void onLoadAdFailed(const std::string& channel, const std::string& admobUnitId,
                                const std::string& reason) = 0;
};

class KelRewardedVideoListener {
public:
    virtual ~KelRewardedVideoListener() = default;

    // The player has watched enough to earn the reward.
    virtual void onRewardedVideoFinished() = 0;
    virtual void onRewardedVideoBegin() = 0;
    virtual void onRewardedVideoEnd() = 0;
};

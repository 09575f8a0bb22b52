/*
 * Runs interstitial ads from request to result and mutes and pauses the game around rewarded
 * videos. TryShowAd either refuses at once or opens an attempt, and FinishAd closes it; in
 * between, m_adShowing keeps a second attempt out. The SDK's callbacks don't touch the runtime
 * themselves but post their work through OnGLThread. The placement and interval noted by TryShowAd
 * are read again when the outcome is reported.
 */
#include <algorithm>
#include <utility>

#include "Classes/Analytics/KelAdAppEvents.h"
#include "Classes/Audio/VQAudioManager.h"
#include "Classes/BrushCore/Player/VQDynConfig.h"
#include "Classes/BrushCore/Player/VQSetting.h"
#include "Classes/BrushCore/Player/VQUserData.h"
#include "Classes/BrushCore/Runtime/VQGameMessages.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/BrushCore/Runtime/VQUtil.h"
#include "Classes/BrushCore/Storage/JsonFields.h"
#include "Classes/Logic/VQRewardedVideoLogic.h"
#include "Classes/Platform/VQPlatformUtil.h"
#include "Classes/Platform/VQVersionConfig.h"
#include "Classes/Rounds/VQPokerLevel.h"
#include "Classes/Tables/VQGameConfigTable.h"
#include "Classes/View/VQViewManager.h"
#include "engine/scene/Director.h"
#include "libKelSDK/core/KelLog.h"
#include "libKelSDK/core/KelSDKUtil.h"

namespace {

// These travel to Java with a request and come back with its result.
constexpr int kWhenReadyAdFlag = 1;
constexpr int kImmediateAdFlag = 2;

// The director runs this even while it is paused for a video, when the frame's message queue stands still.
void OnGLThread(std::function<void(VQGameRuntime&)> work) {
    // The runtime is looked up when the work runs, not when it is posted.
    engine::Director::instance().post([work = std::move(work)] { work(*VQGameRuntime::GetInstance()); });
}

bool ShowsAreReported(const std::string& channel) {
    return channel != KelConstants::kAdChannelNameChartboost;
}

// Narrower than the rule for shows: a basic flavour still reports shows but no loads.
bool LoadsAreReported(const std::string& channel) {
    return ShowsAreReported(channel) && !isBasic();
}

Json::Value UnitConfig(int delayToNextCache, int tryCacheTimes) {
    Json::Value config;
    config[KelConstants::kKeyDelayToNextCache] = delayToNextCache;
    config[KelConstants::kKeyTryCacheTimes] = tryCacheTimes;
    return config;
}

// {3, 5} becomes "[3,5]" and an empty list "[]"; the comma is left out only while the text is
// still empty.
std::string ListText(const std::vector<int>& numbers) {
    std::string text;
    for (const int number : numbers) text += (text.empty() ? "" : ",") + std::to_string(number);
    return "[" + text + "]";
}

}  // namespace

void VQGameRuntime::TryShowAd(bool whenReady, const std::string& placement, AdCallback callback) {
    // This refusal comes before the placement and interval are noted, so it leaves both as they
    // were and logs no event.
    if (m_gameConfigTable->IsNotShowADWhenRewardededVideoFinished() && m_rewardedVideoLogic->IsShowing()) {
        // A refusal calls back before TryShowAd returns, while the result of a real attempt
        // arrives later through the message queue. Callers have to cope with both.
        if (callback) callback(false);
        return;
    }
    m_lastPlacement = placement;
    m_sinceLastAd = m_runningTime - m_lastAdEnd;
    if (m_adShowing || !m_userData->CanShowAd()) {
        LogEvent(KelCanNotShowAdAppEvent(m_adShowing ? "isShowing" : "userCanNotShow", m_sinceLastAd, PlayLevelFlag()));
        if (callback) callback(false);
        return;
    }

    // The callback and the flag are in place before the SDK is asked, so even a very quick result
    // finds them.
    m_pendingAdCallback = std::move(callback);
    m_adShowing = true;
    logTryShowAd(VQPlatformUtil::GenerateGUID(), placement, m_sinceLastAd, PlayLevelFlag());
    if (whenReady) {
        m_whenReadyAd = true;
        KelSDKUtil::getInstance()->ShowADWhenReady(kWhenReadyAdFlag);
    } else {
        KelSDKUtil::getInstance()->ShowAD(kImmediateAdFlag);
    }
}

// Only copies of the flag and result go into the posted work, which may run after this call has
// returned.
void VQGameRuntime::OnAdFinished(const char* /*channel*/, int flag, KEL_AD_SHOW_RESULTS result) {
    OnGLThread([=](VQGameRuntime& runtime) { runtime.FinishAd(flag, result); });
}

void VQGameRuntime::FinishAd(int flag, KEL_AD_SHOW_RESULTS result) {
    const bool shown = result == KEL_AD_SHOW_SUCCEED;
    // The end time moves after a failed ad too, whereas the ad timer restarts only after one that
    // was shown.
    m_lastAdEnd = m_runningTime;
    KelLog("!!Ad result : %d", result);
    if (shown) TouchAdTimer();
    m_adShowing = false;
    // A failed when-ready request, or the success of an immediate one, leaves m_whenReadyAd as it
    // was.
    if (shown && flag == kWhenReadyAdFlag) m_whenReadyAd = false;
    // Emptying the member first means a callback runs at most once: a second result finds null and
    // skips it. It also leaves room for a new request to store its own.
    if (const AdCallback callback = std::exchange(m_pendingAdCallback, nullptr)) {
        m_messages->AddMessage(std::make_shared<VQCustomMessage>([callback, shown] { callback(shown); }));
    }
    VQViewManager::GetInstance()->CheckOrientation();
}

void VQGameRuntime::TouchAdTimer() {
    m_adTimer = VQGetCurrentSeconds();
}

bool VQGameRuntime::CanShowBannerAd() const {
    return m_dynConfig->getBannerAdEnabled() && m_userData->CanShowAd();
}

// The rank is the position in the configured list counted from 1, and 0 means the unit is not
// there. With units a, b and c, "b" is found at offset 1 and ranks 2. When no list is configured,
// the default unit alone ranks 1.
int VQGameRuntime::GetAdmobUnitFloorRank(const std::string& unitId) const {
    const std::vector<std::string>& units = m_dynConfig->GetAdmobInterstitialUnitIds();
    if (units.empty()) return unitId == getDefaultAdmobInterstitialUnitId() ? 1 : 0;
    const auto unit = std::find(units.begin(), units.end(), unitId);
    return unit == units.end() ? 0 : static_cast<int>(unit - units.begin()) + 1;
}

// The two lists run in parallel: entry i joins interval i with count i, so there must be at least
// as many counts as intervals. The array type is set at the start so that no intervals give an
// empty array and not null.
std::string VQGameRuntime::getAdmobInterstitialUnitsConfigs() const {
    const std::vector<int> intervals = m_dynConfig->GetAdmobUnitsIntervals();
    const std::vector<int> counts = m_dynConfig->GetAdmobUnitsCounts();
    Json::Value configs(Json::arrayValue);
    for (size_t i = 0; i < intervals.size(); ++i) configs.append(UnitConfig(intervals[i], counts[i]));
    return ToStyledJson(configs);
}

std::string VQGameRuntime::getDefaultAdmobInterstitialUnitConfig() const {
    return ToStyledJson(UnitConfig(KelConstants::kDefaultDelayToNextCache, KelConstants::kDefaultTryCacheTimes));
}

// Without a current round the flag is empty, so events can be logged from outside a game.
std::string VQGameRuntime::PlayLevelFlag() const {
    return m_currentLevel ? m_currentLevel->getPlayLevelFlag() : "";
}

void VQGameRuntime::logTryShowAd(const std::string& attemptId, const std::string& placement, float sinceLastAd,
                                 const std::string& levelFlag) const {
    KelLog("appAdEvent: logTryShowAd(flag: %s, reason: %s, interval: %f, levelFlag: %s) is called.", attemptId.c_str(),
           placement.c_str(), sinceLastAd, levelFlag.c_str());
    LogEvent(KelTryShowAdAppEvent(attemptId, placement, sinceLastAd, levelFlag));
}

void VQGameRuntime::onShowAdSucceeded(const std::string& channel, int /*flag*/, const std::string& unitId,
                                      const std::vector<int>& loadedUnitIds) {
    if (!ShowsAreReported(channel)) return;
    KelLog("appAdEvent: onShowAdSucceeded(admobUnitId: %s, unitIdsLoaded: %s) is called.", unitId.c_str(),
           ListText(loadedUnitIds).c_str());
    // Capturing by value copies the unit id and the list, since the caller's references may be
    // gone when the work runs. The rank is worked out inside the work as well, so the
    // configuration is read there and not on the calling thread.
    OnGLThread([=](VQGameRuntime& runtime) {
        runtime.LogEvent(KelShowAdSuccessAppEvent(runtime.m_lastPlacement, runtime.m_sinceLastAd, unitId,
                                                  runtime.GetAdmobUnitFloorRank(unitId), loadedUnitIds));
    });
}

void VQGameRuntime::onShowAdFailed(const std::string& channel, int /*flag*/) {
    if (!ShowsAreReported(channel)) return;
    KelLog("appAdEvent: onShowAdFailed is called.");
    // Nothing is captured: the placement, interval and level flag are all read from the runtime
    // when the work runs.
    OnGLThread([](VQGameRuntime& runtime) {
        runtime.LogEvent(
            KelShowAdFailAppEvent(runtime.m_lastPlacement, runtime.m_sinceLastAd, runtime.PlayLevelFlag()));
    });
}

void VQGameRuntime::onTryLoadAd(const std::string& channel, const std::string& unitId) {
    if (!LoadsAreReported(channel)) return;
    KelLog("appAdEvent: onTryLoadAd(%s) is called.", unitId.c_str());
    // The stricter load filter has already been passed here; it is checked before logging or
    // posting, so a skipped channel costs no work on the director's side.
    OnGLThread([=](VQGameRuntime& runtime) { runtime.LogEvent(KelTryLoadAdAppEvent(unitId)); });
}

void VQGameRuntime::onLoadAdSucceeded(const std::string& channel, const std::string& unitId, int loadTime) {
    if (!LoadsAreReported(channel)) return;
    KelLog("appAdEvent: onLoadAdSucceeded(admobUnitId: %s, loadTime: %d) is called.", unitId.c_str(), loadTime);
    OnGLThread([=](VQGameRuntime& runtime) { runtime.LogEvent(KelLoadAdSuccessAppEvent(unitId, loadTime)); });
}

void VQGameRuntime::onLoadAdFailed(const std::string& channel, const std::string& unitId, const std::string& reason) {
    if (!LoadsAreReported(channel)) return;
    KelLog("appAdEvent: onLoadAdFailed(admobUnitId: %s, reason: %s) is called.", unitId.c_str(), reason.c_str());
    OnGLThread([=](VQGameRuntime& runtime) { runtime.LogEvent(KelLoadAdFailAppEvent(unitId, reason)); });
}

// Sound is silenced and the director stopped in posted work, and onRewardedVideoEnd has to follow
// to undo both. Without it the game stays paused.
void VQGameRuntime::onRewardedVideoBegin() {
    OnGLThread([](VQGameRuntime&) {
        VQAudioManager::SetMusicVolume(0);
        VQAudioManager::SetSoundVolume(0);
        engine::Director::instance().pause();
        engine::Director::instance().stopAnimation();
    });
}

void VQGameRuntime::onRewardedVideoEnd() {
    OnGLThread([](VQGameRuntime& runtime) {
        // The volumes were not saved before muting, so the player's settings are applied again
        // instead.
        runtime.m_setting->Apply();
        engine::Director::instance().resume();
        engine::Director::instance().startAnimation();
    });
}

// Kept apart from onRewardedVideoEnd: that one only wakes the game, while this one opens the layer
// for collecting the reward.
void VQGameRuntime::onRewardedVideoFinished() {
    OnGLThread([](VQGameRuntime&) { VQViewManager::GetInstance()->ShowRewardedVideoCollectLayer(); });
}

/*
 * Ties the SDK's parts into one object that keeps the application's listeners, passes work to the
 * message queue and finds the channel for an ad request. Such a request passes an enabled switch
 * in the controller, then a draw or search for a channel, and then goes to the platform; if no
 * channel comes out, the ad listeners are told at once. Queue, controller and platform exist from
 * construction on, but GetAdListener stays null until Init has run.
 */
#include "libKelSDK/core/KelSDKUtil.h"

#include "libKelSDK/core/KelImmortal.h"
#include "libKelSDK/core/KelLog.h"
#include "libKelSDK/core/KelPlatformUtil.h"
#include "libKelSDK/core/ads/KelAdController.h"
#include "libKelSDK/core/thread/KelMessageQueue.h"

KelSDKUtil* KelSDKUtil::getInstance() {
    return &KelImmortal<KelSDKUtil>();
}

// Nothing made here may log: a log line asks for the facade.
KelSDKUtil::KelSDKUtil()
    : m_messageQueue(std::make_unique<KelMessageQueue>()),
      m_adController(std::make_unique<KelAdController>()),
      m_platform(KelPlatformUtil::Create()) {}

// Defaulted here and not in the header, because the header only forward-declares the queue,
// controller and platform, and unique_ptr needs their full types to delete them.
KelSDKUtil::~KelSDKUtil() = default;

bool KelSDKUtil::Init(KelSDKUtilListener* listener) {
    if (!listener) return false;
    m_listener = listener;
    // A second Init destroys the earlier options, which ends the life of pointers got from
    // GetGameOptions.
    m_gameOptions = listener->CreateGameOptions();
    FetchPackageInfo(&m_packageInfo);
    KelLog("Fetch package info with version code %s, version name %s", m_packageInfo.versionCode.c_str(),
           m_packageInfo.versionName.c_str());
    return true;
}

void KelSDKUtil::SetInterstitialAdListener(KelInterstitialAdListener* listener) {
    // A null argument leaves the place open for a later call. Check and store are separate steps,
    // so the rule that the first call wins relies on one calling thread.
    if (!m_interstitialListener) m_interstitialListener = listener;
}

void KelSDKUtil::SetRewardedVideoListener(KelRewardedVideoListener* listener) {
    if (!m_rewardedVideoListener) m_rewardedVideoListener = listener;
}

void KelSDKUtil::SetRewardedVideoAbstraction(const std::string& provider) {
    if (!m_rewardedVideo) m_rewardedVideo = std::make_unique<KelRewardedVideoAbstraction>(provider);
}

KelAdListener* KelSDKUtil::GetAdListener() const {
    // One read of the atomic into a local, so that the null check and the call see the same
    // listener.
    KelSDKUtilListener* const listener = GetListener();
    return listener ? listener->GetAdListener() : nullptr;
}

void KelSDKUtil::SafeAsyncCall(std::function<void()> fn) {
    m_messageQueue->AddFunction(std::move(fn));
}

void KelSDKUtil::HandleMessages() {
    m_messageQueue->HandleMessages();
}

void KelSDKUtil::SetEnableAD(bool enable) {
    KelLog("%s, Ad is now set to %s", __func__, enable ? "enabled" : "disabled");
    m_adController->SetAdEnabled(enable);
}

void KelSDKUtil::SetCrossPromoteEnabled(bool enable) {
    KelLog("%s, Cross Promotion is now set to %s", __func__, enable ? "enabled" : "disabled");
    m_adController->SetCrossPromoteEnabled(enable);
}

void KelSDKUtil::SetChannelWeight(const char* channel, int weight) {
    m_adController->SetAdChannelWeight(channel, weight);
}

void KelSDKUtil::PrepareAD() {
    m_platform->loadAd();
}

const char* KelSDKUtil::TryPickAvailableAdChannel() {
    if (!m_adController->IsAdEnabled()) {
        KelLog("%s, Ad is not enabled!", __func__);
        return nullptr;
    }
    // Each call is a new draw and may give another channel, so callers keep the pointer and don't
    // ask twice.
    const char* const channel = m_adController->RandomSelectAdChannel();
    if (!channel) KelLog(KEL_LOG_ERROR, "%s, No valid ad channel exist!", __func__);
    return channel;
}

void KelSDKUtil::ShowAD(int flag) {
    if (const char* channel = TryPickAvailableAdChannel()) return ShowAdByChannel(channel, flag);
    ReportNoAdChannel(flag);
}

void KelSDKUtil::ShowADWhenReady(int flag) {
    if (const char* channel = TryPickAvailableAdChannel()) return ShowAdWhenReady(channel, flag);
    ReportNoAdChannel(flag);
}

// Has its own switch: SetEnableAD has no effect on this path, and weights play no part in the
// choice.
void KelSDKUtil::ShowCrossPromoteAD(KEL_AD_SHOW_LOCATION location, int flag) {
    if (!m_adController->IsCrossPromoteEnabled()) {
        KelLog("Cross promote is not enabled!");
    } else if (const char* channel = m_adController->GetAdChannelWithCrossPromoteSupported()) {
        return ShowCrossPromoteADByChannel(channel, location, flag);
    } else {
        KelLog("No Cross promote Ad Channel!");
    }
    ReportNoAdChannel(flag);
}

// Runs on the caller's thread before the request returns, so a listener that requests another ad
// from its callback re-enters this code. The second listener gets a name for "no channel" because
// its std::string parameter can't be built from null.
void KelSDKUtil::ReportNoAdChannel(int flag) {
    if (auto* listener = GetAdListener()) listener->OnAdFinished(nullptr, flag, KEL_AD_SHOW_FAILED);
    if (auto* listener = GetInterstitialAdListener())
        listener->onShowAdFailed(KelConstants::kAdChannelNameInvalid, flag);
}

void KelSDKUtil::ShowBannerAdByAdmob(bool inLandscape, bool inPortrait) {
    ShowBannerAdByChannel(KelConstants::kAdChannelNameAdmob, inLandscape, inPortrait);
}

void KelSDKUtil::HideBannerAdByAdmob() {
    HideBannerAdByChannel(KelConstants::kAdChannelNameAdmob);
}

std::vector<int> KelSDKUtil::queryBannerAdStateByAdmob() {
    return queryBannerAdStateByChannel(KelConstants::kAdChannelNameAdmob);
}

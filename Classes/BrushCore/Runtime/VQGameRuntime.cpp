/*
 * Drives the game's frame and its life cycle. Each frame first delivers queued work, then advances
 * the player's data, the logic modules and the current round. Going to the background and coming
 * back form a pair: the first pauses the round and records whether an ad was involved, the second
 * resumes the round and uses that record to decide on an interstitial. Both share the running
 * time, from which the length of a stay in the foreground is measured.
 */
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"

#include "Classes/Analytics/KelAppEvents.h"
#include "Classes/BrushCore/Player/VQUserData.h"
#include "Classes/BrushCore/Runtime/VQAdPlacements.h"
#include "Classes/BrushCore/Runtime/VQGameMessages.h"
#include "Classes/Logic/VQLocalNotificationLogic.h"
#include "Classes/Logic/VQLogicRewardLogic.h"
#include "Classes/Logic/VQPlayerLevelLogic.h"
#include "Classes/Logic/VQTaskLogic.h"
#include "Classes/Platform/VQPlatformUtil.h"
#include "Classes/Platform/VQVersionConfig.h"
#include "Classes/Rounds/VQPokerLevel.h"
#include "Classes/Tables/VQStarterPackTable.h"
#include "Classes/View/Framework/VQCCBDialog.h"
#include "Classes/View/Framework/VQViewDef.h"
#include "Classes/View/VQViewManager.h"
#include "engine/base/Settings.h"
#include "libKelSDK/core/KelLog.h"
#include "libKelSDK/core/KelSDKUtil.h"
#include "libKelSDK/core/KelString.h"

namespace {

constexpr float kForegroundAdDelay = 0.5F;
constexpr float kOrientationCheckDelay = 1;

// Nothing happens before the root scene has started.
void RunOnRootAfter(float seconds, std::function<void()> work) {
    if (engine::Node* root = VQCCBDialog::GetSceneRoot()) RunAfter(*root, seconds, std::move(work));
}

}  // namespace

void VQGameRuntime::Update(float dt) {
    m_runningTime += dt;
    // Queued work comes first, so the modules below already see its results in this frame.
    m_messages->HandleMessages();
    KelSDKUtil::getInstance()->HandleMessages();
    m_userData->Update(dt);
    // Rewards and quests stand still until the login is settled; the player's data and the round
    // do not wait for it.
    if (m_loginDone) {
        m_rewardLogic->Update(dt);
        if (VQVersionConfig::s_config.quests) m_taskLogic->Update();
    }
    VQCCBDialog::UpdateWaitingLayer(dt);
    if (m_currentLevel) m_currentLevel->Update(dt);
    // Tested last, after this frame's messages have had their chance to settle the login.
    CheckLoginDeadline();
}

void VQGameRuntime::DidFinishLaunching() {
    KelSDKUtil::getInstance()->TrackEventLaunch();
}

void VQGameRuntime::DidEnterBackground() {
    m_inBackground = true;
    // The seconds since the last return, or since the start if there was none: a running time of
    // 300 with the mark at 180 reports 120.
    LogEvent(KelBackgroundAppEvent(m_runningTime - m_foregroundMark));
    KelLog("Game Did enter Background");
    RegisterLocalNotifications();
    if (m_currentLevel) m_currentLevel->Pause();
    // An ad sends the game to the background too, and must not be followed by another.
    if (m_adShowing || m_whenReadyAd) m_skipForegroundAd = true;
    LogBISessionEnd();
}

void VQGameRuntime::WillEnterForeground() {
    m_inBackground = false;
    LogEvent(KelForegroundAppEvent());
    // Starts the next foreground stretch, which DidEnterBackground() measures.
    m_foregroundMark = m_runningTime;
    KelSDKUtil::getInstance()->TrackEventLaunch();
    if (m_currentLevel) m_currentLevel->Resume();

    // The conditions are tested now, though the ad is requested only after the delay. The delayed
    // work captures nothing and looks the runtime up when it runs.
    if (!m_skipForegroundAd && !m_tryingRate && m_userData->CanShowAd()) {
        RunOnRootAfter(kForegroundAdDelay, [] {
            GetInstance()->TryShowAd(false, VQAdPlacement::kForeground,
                                     [](bool) { KelLog("show ad when back to front"); });
        });
    }
    // Each flag excuses a single return. They are cleared only after the test above has read them,
    // and whether or not an ad was scheduled.
    m_tryingRate = false;
    m_skipForegroundAd = false;
    RunOnRootAfter(kOrientationCheckDelay, [] { VQViewManager::GetInstance()->CheckOrientation(); });
    LogBISessionStart(false);
}

void VQGameRuntime::BeforEnterGame() {
    m_playerLevelLogic->CheckExpOnInit();
}

void VQGameRuntime::AfterEnterGame() {
    CheckNewVersion();
}

void VQGameRuntime::RegisterLocalNotifications() {
    m_localNotificationLogic->RegisterLocalNotifications();
}

void VQGameRuntime::ClearLocalNotifications() {
    m_localNotificationLogic->ClearLocalNotifications();
}

void VQGameRuntime::ContactUS(const char* /*text*/) {
    const std::string userId = KelSDKUtil::getInstance()->GetUniqueUserId();
    const std::string version = VQPlatformUtil::GetPackageVersion();
    KelLog("unique_user_id: %s", userId.c_str());
    VQPlatformUtil::ContactUS(engine::setting("SUPPORT_ADDRESS"),
                              FormatStr("%s(%s)[%s] User (User: %s)", engine::setting("PRODUCT_NAME").c_str(),
                                        version.c_str(), VQPlatformUtil::GetPlatform().c_str(), userId.c_str()),
                              FormatStr("\n\n\n\n\n\nUser ID: %s\nNick name: %s\nGame version: %s", userId.c_str(),
                                        "Player Name", version.c_str()));
}

std::shared_ptr<const StarterPackEntry> VQGameRuntime::getStarterPackEntry() const {
    // The argument is fixed, so all callers ask for the same entry.
    return m_starterPackTable->getStarterPackEntry(0);
}

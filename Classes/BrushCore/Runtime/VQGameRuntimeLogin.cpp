/*
 * Logs the player in, keeps the server's clock and sends analytics events. SendLogin sets a
 * deadline, which either OnLoginReply clears or CheckLoginDeadline turns into a timeout event; a
 * reply that comes after the timeout is still applied. Server time is the last accepted reply's
 * time plus the boot clock's advance since that request was sent, so changing the device's date
 * does not shift it. TryTaskAgain can complete a login that got no usable reply.
 */
#include "Classes/Analytics/VQAppEvents.h"
#include "Classes/BrushCore/Player/VQDynConfig.h"
#include "Classes/BrushCore/Player/VQSetting.h"
#include "Classes/BrushCore/Player/VQUserData.h"
#include "Classes/BrushCore/Runtime/Saturating.h"
#include "Classes/BrushCore/Runtime/VQGameEvent.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/BrushCore/Runtime/VQUtil.h"
#include "Classes/BrushCore/Storage/JsonFields.h"
#include "Classes/BrushCore/Storage/VQDBBatch.h"
#include "Classes/Logic/VQTaskLogic.h"
#include "Classes/Network/VQEnvelope.h"
#include "Classes/Network/VQGameNetwork.h"
#include "Classes/Platform/VQPlatformUtil.h"
#include "Classes/Platform/VQVersionConfig.h"
#include "Classes/View/VQViewManager.h"
#include "libKelSDK/core/KelLog.h"

namespace {

// A fresh profile has more to gain from the server's copy, so it waits longer for it.
constexpr int kFreshLoginSeconds = 15;
constexpr int kLoginSeconds = 3;
// The duration logged for a timeout, whichever of the two waits was in force.
constexpr int kReportedTimeoutSeconds = 10;

}  // namespace

bool VQGameRuntime::InitUserDataByUserId(const std::string& /*userId*/) {
    return m_userData->Init(Store(VQ_DBDATA_USER_DATA)) && PostInitUserData();
}

bool VQGameRuntime::PostInitUserData() {
    VQViewManager::GetInstance();  // It listens to the login events from its creation on.
    if (VQVersionConfig::s_config.online) {
        SendLogin();
    } else {
        // Offline, the login counts as done at once, and no login events are sent.
        m_loginDone = true;
    }

    m_userData->increaseNumberOfLogin();
    const bool connected = VQPlatformUtil::isNetworkConnected();
    KelLog("network status : %s", connected ? "connected" : "not connected");
    if (!connected) m_userData->increaseNumberOfLoginWithoutNetworkConnection();

    if (VQVersionConfig::s_config.rewardedVideo) InitRewardedVideo();
    return true;
}

void VQGameRuntime::SendLogin() {
    // A data version of 0 or less marks a fresh profile. At server time 1000 its deadline is 1015,
    // and any other profile's is 1003.
    const int patience = m_userData->GetDataVersion() <= 0 ? kFreshLoginSeconds : kLoginSeconds;
    m_loginDeadline = SaturatingAdd(GetServerTime(), patience);

    Json::Value request;
    request["id"] = m_userData->GetUserID();
    // Names the tasks the player already holds, for the server to leave out.
    request["ignoreIds"] = HeldTaskIds();
    const int sentAt = VQPlatformUtil::GetSystemBootTime();
    VQGameNetwork::GetInstance()->Login(request, [sentAt](bool success, const Json::Value& reply) {
        GetInstance()->OnLoginReply(success, reply, sentAt);
    });
    VQGameNetwork::GetInstance()->SendUserSettings(m_setting->toJSON());
}

void VQGameRuntime::OnLoginReply(bool success, const Json::Value& reply, int sentAt) {
    // Cleared before anything else, so an answered login can't be reported as timed out later.
    m_loginDeadline = kNoDeadline;
    const VQDBBatch batch;
    // A reply without a usable time counts as a failed login, and nothing else in it is applied.
    success = success && SetServerTime(reply, sentAt);
    bool newPlayer = false;
    if (success) {
        newPlayer = ApplyLoginReply(reply);
        debugLog("Login: %s", m_userData->GetUserID().c_str());
    } else {
        VQGameEvent(VQ_GAME_EVENT_LOGIN_FAILED).Dispatch();
        KelLog("Login: fail");
    }
    LogLogin(success, /*timeout=*/false, VQPlatformUtil::GetSystemBootTime() - sentAt);
    // Comes after the reply is applied, because a new player's creation time is set there and no
    // session start is logged without one.
    LogBISessionStart(newPlayer);
}

bool VQGameRuntime::ApplyLoginReply(const Json::Value& reply) {
    const VQVersionConfig& flavour = VQVersionConfig::s_config;
    m_dynConfig->AddConfig(reply["config"]);

    const Json::Value& user = reply["user"];
    // Only a null user means a new player. A value that is neither null nor an object changes
    // nothing in the local profile.
    const bool newPlayer = flavour.useServerProfile && user.isNull();
    if (newPlayer) m_userData->SetCreatedTimestamp(m_serverTimeAtLogin);
    if (flavour.useServerProfile && user.isObject()) m_userData->Parse(user);
    m_userData->SetGroup(JsonGet<int>(reply, "group"));
    // Listeners run here, with the configuration and profile already applied but the new version
    // and the tasks not yet read.
    AnnounceLogin();

    const Json::Value& latest = reply["latestVersionV2"];
    // Only a higher number counts as new; a version equal to the running one announces nothing.
    if (JsonGet<int>(latest, "version") > VQGameNetwork::kGameVersion) {
        m_newVersion = {true, JsonGet<bool>(latest, "forceUpgrade"), JsonGet<std::string>(latest, "url")};
    }
    if (flavour.quests) m_userData->RefreshServerTask(reply["tasks"]);
    return newPlayer;
}

void VQGameRuntime::AnnounceLogin() {
    // Set before the events go out, so a listener that asks finds the login done.
    m_loginDone = true;
    VQGameEvent(VQ_GAME_EVENT_SERVER_DATA_READY).Dispatch();
    VQGameEvent(VQ_GAME_EVENT_LOGIN_SUCCEEDED).Dispatch();
}

void VQGameRuntime::CheckLoginDeadline() {
    // The deadline second itself is still in time: with a deadline of 1003 the timeout comes at
    // 1004. Clearing the deadline then keeps it to one report.
    if (m_loginDeadline == kNoDeadline || GetServerTime() <= m_loginDeadline) return;
    m_loginDeadline = kNoDeadline;
    VQGameEvent(VQ_GAME_EVENT_LOGIN_TIMEOUT).Dispatch();
    LogLogin(/*success=*/false, /*timeout=*/true, kReportedTimeoutSeconds);
}

void VQGameRuntime::CheckNewVersion() {
    if (!m_newVersion.announced) return;
    // Cleared before the view is called, so one announcement opens the update prompt once.
    m_newVersion.announced = false;
    VQViewManager::GetInstance()->ShowVersionUpdate(m_newVersion.forceUpgrade, m_newVersion.url);
}

void VQGameRuntime::TryTaskAgain() {
    if (!VQVersionConfig::s_config.quests || m_taskLogic->HasTask()) return;

    Json::Value request;
    request["user"] = m_userData->toJSON();
    request["ignoreIds"] = HeldTaskIds();
    const int sentAt = VQPlatformUtil::GetSystemBootTime();
    VQGameNetwork::GetInstance()->GetTasks(request, [sentAt](bool success, const Json::Value& reply) {
        VQGameRuntime& runtime = *GetInstance();
        if (!success || !runtime.SetServerTime(reply, sentAt)) return;
        KelLog("Get Tasks From Server When Enter Home :  %s", ToCompactJson(reply).c_str());
        runtime.m_userData->RefreshServerTask(reply["tasks"]);
        // After a failed login this reply shows that the server can be reached, so it completes
        // the login. It brings only the time and the tasks, not the configuration or profile.
        if (!runtime.m_loginDone) runtime.AnnounceLogin();
    });
}

Json::Value VQGameRuntime::HeldTaskIds() const {
    // Typed as an array from the start, so holding no tasks sends an empty list and not null.
    Json::Value ids(Json::arrayValue);
    for (const auto& [id, task] : m_userData->GetTaskDataMap()) ids.append(id);
    return ids;
}

// With a login time of 5000 taken at boot second 200, boot second 260 gives 5060. Until a reply
// has been accepted, the base is the wall clock read in the constructor.
int VQGameRuntime::GetServerTime() const {
    if (!VQVersionConfig::s_config.online) return VQGetCurrentSeconds();
    return SaturatingAdd(m_serverTimeAtLogin, VQPlatformUtil::GetSystemBootTime() - m_bootTimeAtLogin);
}

// A missing time reads as -1 and is refused, which leaves the earlier pair intact. The time is
// tied to the moment of sending, so the clock may run ahead by up to the length of the round trip,
// but not behind.
bool VQGameRuntime::SetServerTime(const Json::Value& reply, int sentAt) {
    const int time = JsonGet<int>(reply, "time", -1);
    if (time < 0) return false;
    m_serverTimeAtLogin = time;
    m_bootTimeAtLogin = sentAt;
    return true;
}

void VQGameRuntime::LogLogin(bool success, bool timeout, int duration) const {
    VQLoginAppEvent event(VQPlatformUtil::GetPackageVersion());
    event.intVersion = VQGameNetwork::kGameVersion;
    event.success = success;
    event.timeout = timeout;
    event.duration = duration;
    LogEvent(event);
}

void VQGameRuntime::LogEvent(const KelAppEvent& event) const {
    Json::Value request;
    request["event"] = event.toJSON();
    VQGameNetwork::GetInstance()->LogEvent(request);
}

void VQGameRuntime::LogBISessionStart(bool newUser) const {
    // A profile with no creation time yet, such as a fresh one whose login failed, starts no
    // session.
    if (m_userData->GetCreatedTimestamp() <= 0) return;
    KelBIAnalytics::AccountInfo account;
    account.app_version = VQPlatformUtil::GetPackageVersion();
    account.user_id = m_userData->GetUserID();
    account.install_ts = m_userData->GetCreatedTimestamp();
    account.level = m_userData->GetCurrentLevel();
    account.new_user = newUser;
    VQGameNetwork::GetInstance()->LogBISessionStart(account);
}

void VQGameRuntime::LogBISessionEnd() const {
    VQGameNetwork::GetInstance()->LogBISessionEnd();
}

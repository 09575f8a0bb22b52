/*
 * Turns the Java calls that the game makes into queued answers whose results and delays come from
 * the dice. takeRequests reads the recorded calls and lets showAd, playVideo and sell queue their
 * answers in m_owed, under the action at which they are due; answerUpTo notes each in the journal
 * and gives it. act does both and now and then changes the server and the videos' readiness, while
 * catchUp ignores the due actions. When prepareLogin has held the login, the constructor finds the
 * server holding and queues its release.
 */
#include "tests/system/FickleWorld.h"

#include <limits>

#include "engine/jni/JavaClass.h"
#include "libKelSDK/core/KelSDKUtil.h"
#include "libKelSDK/core/KelString.h"

using engine::jni::JavaClass;

namespace test {
namespace {

constexpr const char* kPaths[] = {"api/login", "api/tasks", "api/user/save", "api/settings/record", "api/bi/log_event"};
constexpr const char* kWrongBodies[] = {"<html>502</html>", R"({"error": "busy"})", R"({"content": "00FF"})", "[]"};
constexpr const char* kLoginAdditions[] = {
    R"({"config": {"showAdMinRound": 0, "AdInterval": 1}})",
    R"({"config": {"showAdMinRound": 0, "loadingAdTimeout": 2}, "time": 1600000000})",
    R"({"latestVersionV2": {"version": 99, "forceUpgrade": false, "url": "https://example.com"}})",
    R"({"user": 5, "group": "a", "config": [], "tasks": [[999], []]})",
};

constexpr const char* kAdRequests[] = {"ShowAdByChannel", "ShowAdWhenReady"};
// The method that the game calls, and the Java class on which playVideo reports back.
constexpr std::pair<const char*, const char*> kVideoRequests[] = {
    {"ShowFyberRewardedVideo", "com/pondlark/kelsdk/KelSDK"},
    {"Native_showRewardedVideo", "com/pondlark/rewardedvideo/SupersonicRewardedVideo"},
};
// What a provider reports; "Finished" is the reward.
constexpr const char* kVideoCourses[] = {
    "Begin Finished End", "Begin Finished End", "Begin End", "Begin End Finished", "Begin Finished Finished End End",
    "Finished",           "Begin End",          "End",
};
constexpr int kUnknownResult = 7;

}  // namespace

void FickleWorld::prepareLogin(Server& server, Dice& dice) {
    server.addToReply("api/login", dice.pick(kLoginAdditions));
    if (dice.percent(15)) server.answerWith("api/login", dice.pick(kWrongBodies));
    if (dice.percent(40)) server.hold("api/login");
}

FickleWorld::FickleWorld(Game& game, Dice& dice, Journal& journal) : m_game(game), m_dice(dice), m_journal(journal) {
    for (const char* method : kAdRequests) m_java.silence(method);
    for (const auto& [method, provider] : kVideoRequests) m_java.silence(method);
    for (const char* method : {"purchase", "rateApp", "scheduleLocalNotification"}) m_java.silence(method);
    if (game.server().isHolding()) {
        m_owed.insert({dice.between(1, 150), {"the login is answered", [&game] { game.server().release(); }}});
    }
}

void FickleWorld::act() {
    // Requests come first, so an answer that drew no delay is given within the same action.
    takeRequests();
    answerUpTo(m_journal.actions());
    if (!m_dice.percent(2)) return;
    changeServer();
    const bool videoReady = m_dice.percent(80);
    for (const char* method : {"IsFyberRewardedVideoReady", "Native_IsRewardedVideoReady"}) {
        m_java.answer(method, videoReady);
    }
}

void FickleWorld::catchUp() {
    // A request that is made while the answers are given stays recorded for the next call.
    takeRequests();
    answerUpTo(std::numeric_limits<int>::max());
}

void FickleWorld::takeRequests() {
    // The due action starts from now and is shared by all requests taken together, so their
    // answers cannot overtake each other.
    m_lastDue = m_journal.actions();
    for (const char* method : kAdRequests) {
        for (const auto& arguments : m_java.calls(method)) showAd(arguments[0], std::stoi(arguments[1]));
    }
    for (const auto& [method, provider] : kVideoRequests) {
        if (!m_java.calls(method).empty()) playVideo(provider);
    }
    for (const auto& arguments : m_java.calls("purchase")) sell(std::stoi(arguments[0]));
    // Without this the same calls would be answered again at the next action.
    m_java.forgetCalls();
}

void FickleWorld::answerUpTo(int action) {
    while (!m_owed.empty() && m_owed.begin()->first <= action) {
        // The entry leaves the map before its answer runs, so an answer that throws is not given
        // twice.
        const auto [what, answer] = m_owed.extract(m_owed.begin()).mapped();
        // Noted first, so that the journal names the answer even if giving it crashes.
        m_journal.note("(" + what + ")");
        answer();
    }
}

// The answers to one request keep their order.
void FickleWorld::later(std::string what, std::function<void()> answer) {
    if (m_dice.percent(30)) m_lastDue += m_dice.between(1, 25);
    // A multimap keeps equal keys in the order of insertion. At action 10, "Begin" may be due at
    // 10; if "Finished" then draws a delay of 5, it and an undelayed "End" are both due at 15,
    // still in that order.
    m_owed.insert({m_lastDue, {std::move(what), std::move(answer)}});
}

void FickleWorld::showAd(const std::string& channel, int flag) {
    const int result = m_dice.percent(90) ? m_dice.between(KEL_AD_SHOW_SUCCEED, KEL_AD_SHOW_FAILED) : kUnknownResult;
    if (result == KEL_AD_SHOW_SUCCEED) {
        later("an ad covers the game", [this] {
            m_game.enterBackground();
            m_game.skip(15);
            m_game.enterForeground();
        });
    }
    do {
        // The lambda copies `channel`, because the recorded arguments are forgotten long before a
        // late answer runs. The loop may report the same end more than once.
        later(FormatStr("the ad ends with %d", result),
              [=] { JavaClass("com/pondlark/ad/KelSDKAdChannel").call("onAdFinished", channel, flag, result); });
    } while (m_dice.percent(10));
}

void FickleWorld::playVideo(const char* provider) {
    for (const std::string& stage : SplitStr(m_dice.pick(kVideoCourses), ' ')) {
        later("video: " + stage, [=] { JavaClass(provider).call(("OnRewardedVideo" + stage).c_str()); });
    }
}

void FickleWorld::sell(int request) {
    // Such a purchase is never answered.
    if (m_dice.percent(3)) return;
    do {
        const int result = m_dice.percent(90) ? m_dice.between(0, VQ_PURCHASE_FAILED) : kUnknownResult;
        later(FormatStr("purchase %d ends with %d", request, result),
              [=] { JavaClass("com/quorvo/brushplay/GlenFair").call("OnPurchaseFinished", request, result); });
    } while (m_dice.percent(15));
}

// All paths are held together: a reply that got through would arrive in a frame that the seed does not decide.
void FickleWorld::changeServer() {
    Server& server = m_game.server();
    // A release is already owed, and until then the held replies stay as they are.
    if (server.isHolding()) return;
    server.forgetRequests();
    const std::string body = m_dice.percent(30) ? m_dice.pick(kWrongBodies) : "";
    for (const char* path : kPaths) server.answerWith(path, body);
    if (!m_dice.percent(25)) return;
    m_journal.note("(the server stalls)");
    for (const char* path : kPaths) server.hold(path);
    m_owed.insert(
        {m_journal.actions() + m_dice.between(1, 40), {"the server goes on", [&server] { server.release(); }}});
}

}  // namespace test

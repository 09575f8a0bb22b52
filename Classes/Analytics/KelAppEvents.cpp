/*
 * Builds the JSON of the general payloads along their chain of bases. The root starts an object
 * with "type", KelActionAppEvent adds "action", and the more specific kinds add their own keys to
 * what the base returns. Constructors pass the fixed type and action names upwards, so a concrete
 * payload cannot be built without them. The header only forward-declares Json::Value, so a source
 * file that defines or calls toJSON needs the full type from json/value.h.
 */
#include "Classes/Analytics/KelAppEvents.h"

#include <utility>

#include <json/value.h>

KelAppEvent::KelAppEvent(std::string type) : type(std::move(type)) {}

Json::Value KelAppEvent::toJSON() const {
    // Starts as a null value; the first write by key turns it into an object. A later write to an
    // existing key replaces its value, so a derived kind must not reuse a key of its base.
    Json::Value json;
    json["type"] = type;
    return json;
}

KelLoginAppEvent::KelLoginAppEvent(std::string version) : KelAppEvent("login"), version(std::move(version)) {}

Json::Value KelLoginAppEvent::toJSON() const {
    Json::Value json = KelAppEvent::toJSON();
    json["version"] = version;
    return json;
}

KelActionAppEvent::KelActionAppEvent(std::string type, std::string action)
    : KelAppEvent(std::move(type)), action(std::move(action)) {}

Json::Value KelActionAppEvent::toJSON() const {
    Json::Value json = KelAppEvent::toJSON();
    json["action"] = action;
    return json;
}

KelOperationAppEvent::KelOperationAppEvent(std::string action) : KelActionAppEvent("operation", std::move(action)) {}

KelRewardedVideoAppEvent::KelRewardedVideoAppEvent(std::string action)
    : KelActionAppEvent("rewarded_video", std::move(action)) {}

KelSessionAppEvent::KelSessionAppEvent(std::string action) : KelActionAppEvent("session", std::move(action)) {}

KelForegroundAppEvent::KelForegroundAppEvent() : KelSessionAppEvent("foreground") {}

KelBackgroundAppEvent::KelBackgroundAppEvent(float playTime) : KelSessionAppEvent("background"), playTime(playTime) {}

Json::Value KelBackgroundAppEvent::toJSON() const {
    // KelSessionAppEvent has no override, so this runs KelActionAppEvent::toJSON and yields the
    // type "session" with the action "background".
    Json::Value json = KelSessionAppEvent::toJSON();
    json["playTime"] = playTime;
    return json;
}

KelPlayLevelAppEvent::KelPlayLevelAppEvent(std::string action, int level, std::string flag)
    : KelActionAppEvent("play_level", std::move(action)), level(level), flag(std::move(flag)) {}

Json::Value KelPlayLevelAppEvent::toJSON() const {
    Json::Value json = KelActionAppEvent::toJSON();
    json["level"] = level;
    json["flag"] = flag;
    return json;
}

// The action is fixed to "end", so the finished object holds "type" as "play_level", then
// "action", "level", "flag" and "score".
KelEndLevelAppEvent::KelEndLevelAppEvent(int level, std::string flag, int score)
    : KelPlayLevelAppEvent("end", level, std::move(flag)), score(score) {}

Json::Value KelEndLevelAppEvent::toJSON() const {
    Json::Value json = KelPlayLevelAppEvent::toJSON();
    json["score"] = score;
    return json;
}

KelSpendCreditsAppEvent::KelSpendCreditsAppEvent(std::string credit, std::string contentId, int64_t amount,
                                                 int64_t hasAmount, std::string flag)
    : KelAppEvent("spend_credits"),
      credit(std::move(credit)),
      contentId(std::move(contentId)),
      amount(amount),
      hasAmount(hasAmount),
      flag(std::move(flag)) {}

Json::Value KelSpendCreditsAppEvent::toJSON() const {
    Json::Value json = KelAppEvent::toJSON();
    json["credit"] = credit;
    json["amount"] = amount;
    // This key is spelt "content_id" although the field is `contentId`. The reward payload uses
    // the same spelling, so the two must change together if they are to stay comparable.
    json["content_id"] = contentId;
    json["flag"] = flag;
    json["hasAmount"] = hasAmount;
    return json;
}

KelRewardAppEvent::KelRewardAppEvent(std::string contentId) : KelAppEvent("reward"), contentId(std::move(contentId)) {}

Json::Value KelRewardAppEvent::toJSON() const {
    Json::Value json = KelAppEvent::toJSON();
    json["content_id"] = contentId;
    return json;
}

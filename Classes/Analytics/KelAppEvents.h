// The general kinds of analytics payload: built on the stack and sent at once with VQGameRuntime::LogEvent.
#pragma once

#include <cstdint>
#include <string>

#include <json/forwards.h>

// A payload's fields bear the names of its JSON keys. Each kind writes its base's keys, then its own.
struct KelAppEvent {
    explicit KelAppEvent(std::string type);
    virtual ~KelAppEvent() = default;
    virtual Json::Value toJSON() const;

    std::string type;
};

struct KelLoginAppEvent : KelAppEvent {
    explicit KelLoginAppEvent(std::string version);
    Json::Value toJSON() const override;

    std::string version;
};

// The shared base of the kinds that name what happened.
struct KelActionAppEvent : KelAppEvent {
    KelActionAppEvent(std::string type, std::string action);
    Json::Value toJSON() const override;

    std::string action;
};

struct KelOperationAppEvent : KelActionAppEvent {
    explicit KelOperationAppEvent(std::string action);
};

struct KelRewardedVideoAppEvent : KelActionAppEvent {
    explicit KelRewardedVideoAppEvent(std::string action);
};

struct KelSessionAppEvent : KelActionAppEvent {
    explicit KelSessionAppEvent(std::string action);
};

struct KelForegroundAppEvent : KelSessionAppEvent {
    KelForegroundAppEvent();
};

struct KelBackgroundAppEvent : KelSessionAppEvent {
    explicit KelBackgroundAppEvent(float playTime);
    Json::Value toJSON() const override;

    float playTime;
};

struct KelPlayLevelAppEvent : KelActionAppEvent {
    KelPlayLevelAppEvent(std::string action, int level, std::string flag);
    Json::Value toJSON() const override;

    int level;
    std::string flag;  // The round's GUID.
};

struct KelEndLevelAppEvent : KelPlayLevelAppEvent {
    KelEndLevelAppEvent(int level, std::string flag, int score);
    Json::Value toJSON() const override;

    int score;
};

struct KelSpendCreditsAppEvent : KelAppEvent {
    KelSpendCreditsAppEvent(std::string credit, std::string contentId, int64_t amount, int64_t hasAmount,
                            std::string flag);
    Json::Value toJSON() const override;

    std::string credit;
    std::string contentId;
    int64_t amount;
    int64_t hasAmount;  // The balance before the purchase.
    std::string flag;
};

struct KelRewardAppEvent : KelAppEvent {
    explicit KelRewardAppEvent(std::string contentId);
    Json::Value toJSON() const override;

    std::string contentId;
};

// Rewarded videos from whichever network the application names.
#pragma once

#include <memory>
#include <string>

struct KelRewardedVideoConfig {
    std::string appKey;
};

// One video network.
class KelRewardedVideoImplementor {
public:
    // The implementor of "applovin", "fyber" or "supersonic"; null for any other name.
    static std::unique_ptr<KelRewardedVideoImplementor> Create(const std::string& provider);

    virtual ~KelRewardedVideoImplementor() = default;

    virtual void init(const KelRewardedVideoConfig&) {}
    virtual bool isRewardedVideoReady() = 0;
    virtual void showRewardedVideo() = 0;
};

// With a provider that is not known, a video is never ready.
class KelRewardedVideoAbstraction {
public:
    explicit KelRewardedVideoAbstraction(const std::string& provider);

    void init(const KelRewardedVideoConfig& config);
    bool isRewardedVideoReady();
    void showRewardedVideo();

private:
    std::unique_ptr<KelRewardedVideoImplementor> m_implementor;
};

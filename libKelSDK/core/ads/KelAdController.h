// The ad channels that Java has registered, and the weighted draw among them.
#pragma once

#include <atomic>
#include <mutex>

#include "libKelSDK/core/ads/KelAdChannel.h"

// Safe on any thread. Channels are never removed, so a name that is returned stays valid.
class KelAdController {
public:
    // False for a name that is null, empty or taken.
    bool RegisterAdChannel(const char* name, int weight, bool crossPromote);
    bool SetAdChannelWeight(const char* name, int weight);
    std::shared_ptr<const KelAdChannel> FindAdChannel(const char* name) const;
    int CalcTotalChannelWeight() const;

    // Null unless the weights sum to at least 1.
    std::shared_ptr<const KelAdChannel> RandomPickAdChannel();
    const char* RandomSelectAdChannel();
    // The last one picked, or null.
    const char* GetCurrentAdChannel() const;
    const char* GetAdChannelWithCrossPromoteSupported() const;

    bool IsAdEnabled() const { return m_adEnabled; }
    void SetAdEnabled(bool enabled) { m_adEnabled = enabled; }
    bool IsCrossPromoteEnabled() const { return m_crossPromoteEnabled; }
    void SetCrossPromoteEnabled(bool enabled) { m_crossPromoteEnabled = enabled; }

private:
    // The caller holds the lock.
    std::shared_ptr<KelAdChannel> Find(const char* name) const;

    mutable std::mutex m_mutex;
    KelAdChannels m_channels;
    std::shared_ptr<KelAdChannel> m_current;
    std::atomic<bool> m_adEnabled{true};
    std::atomic<bool> m_crossPromoteEnabled{true};
};

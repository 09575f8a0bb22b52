/*
 * Keeps the registered channels and chooses among them, by weight for ordinary ads and by
 * registration order for cross promotion. Channels must be registered before a weight can be set
 * or a draw can succeed. One mutex guards the list and the current pick, while the two enabled
 * switches are left for the caller to check: the draw ignores them.
 */
#include "libKelSDK/core/ads/KelAdController.h"

#include <cstdint>
#include <cstdlib>

#include "libKelSDK/core/KelLog.h"

bool KelAdController::RegisterAdChannel(const char* name, int weight, bool crossPromote) {
    if (!name || !*name) {
        KelLog(KEL_LOG_ERROR, "%s, ad channel name is not valid!", __func__);
        return false;
    }
    const std::lock_guard lock(m_mutex);
    if (Find(name)) {
        KelLog(KEL_LOG_ERROR, "%s, duplicate channel %s", __func__, name);
        return false;
    }
    m_channels.push_back(std::make_shared<KelAdChannel>(KelAdChannel{name, weight, crossPromote}));
    KelLog("register ad channel %s with weight: %d successfully", name, weight);
    return true;
}

bool KelAdController::SetAdChannelWeight(const char* name, int weight) {
    // A null can't be printed with %s or compared. The empty name that replaces it is never found,
    // because registration refuses it.
    if (!name) name = "";
    KelLog("Set adchannel %s with weight %d", name, weight);
    const std::lock_guard lock(m_mutex);
    const auto channel = Find(name);
    if (!channel) {
        KelLog(KEL_LOG_ERROR, "%s, Failed to find ad channel with name: %s", __func__, name);
        return false;
    }
    channel->weight = weight;
    return true;
}

std::shared_ptr<KelAdChannel> KelAdController::Find(const char* name) const {
    for (const auto& channel : m_channels) {
        if (name && channel->name == name) return channel;
    }
    return nullptr;
}

std::shared_ptr<const KelAdChannel> KelAdController::FindAdChannel(const char* name) const {
    const std::lock_guard lock(m_mutex);
    return Find(name);
}

int KelAdController::CalcTotalChannelWeight() const {
    const std::lock_guard lock(m_mutex);
    // Public methods take the lock, which is not recursive, so code that already holds it calls
    // KelTotalAdChannelWeight and Find instead of this method.
    return KelTotalAdChannelWeight(m_channels);
}

std::shared_ptr<const KelAdChannel> KelAdController::RandomPickAdChannel() {
    const std::lock_guard lock(m_mutex);
    // Cleared first, so a draw that fails leaves no current channel.
    m_current = nullptr;
    const int total = KelTotalAdChannelWeight(m_channels);
    if (total < 1) return nullptr;
    int64_t remaining = lrand48() % total;
    // With weights 30 and 70, draws 0 to 29 take the first channel and 30 to 99 the second: 45
    // less 30 leaves 15, and 15 less 70 falls below zero. A weight of 0 never crosses zero, so
    // that channel is never drawn.
    for (const auto& channel : m_channels) {
        remaining -= channel->weight;
        if (remaining < 0) return m_current = channel;
    }
    return nullptr;
}

const char* KelAdController::RandomSelectAdChannel() {
    const auto channel = RandomPickAdChannel();
    if (!channel) return nullptr;
    KelLog("%s,  random pick ad channel %s", __func__, channel->name.c_str());
    // The pointer outlives the local shared_ptr because m_channels holds the channel as well.
    return channel->name.c_str();
}

const char* KelAdController::GetCurrentAdChannel() const {
    const std::lock_guard lock(m_mutex);
    return m_current ? m_current->name.c_str() : nullptr;
}

const char* KelAdController::GetAdChannelWithCrossPromoteSupported() const {
    const std::lock_guard lock(m_mutex);
    for (const auto& channel : m_channels) {
        if (channel->crossPromote) return channel->name.c_str();
    }
    return nullptr;
}

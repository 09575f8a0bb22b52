/*
 * Adds up channel weights and translates between channel ids and names. The search by name
 * compares against the id-to-name switch, so a new network needs a case there and a place in the
 * search list.
 */
#include "libKelSDK/core/ads/KelAdChannel.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

int KelTotalAdChannelWeight(const KelAdChannels& channels) {
    // Summed in 64 bits, as two large int weights could already overflow an int.
    int64_t total = 0;
    for (const auto& channel : channels) total += channel->weight;
    return static_cast<int>(std::clamp<int64_t>(total, INT_MIN, INT_MAX));
}

KEL_AD_CHANNEL KelGetAdChannelIDByChannelName(const char* name) {
    for (const KEL_AD_CHANNEL id : {KEL_AD_CHANNEL_ADMOB, KEL_AD_CHANNEL_CHARTBOOST}) {
        if (name && std::strcmp(name, KelGetAdChannelNameByChannelID(id)) == 0) return id;
    }
    return KEL_AD_CHANNEL_INVALID;
}

const char* KelGetAdChannelNameByChannelID(KEL_AD_CHANNEL id) {
    switch (id) {
        case KEL_AD_CHANNEL_ADMOB: return KelConstants::kAdChannelNameAdmob;
        case KEL_AD_CHANNEL_CHARTBOOST: return KelConstants::kAdChannelNameChartboost;
        default: return nullptr;
    }
}

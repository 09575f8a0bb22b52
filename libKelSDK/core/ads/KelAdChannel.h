// One ad network, and its share of the interstitials.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "libKelSDK/core/ads/KelConstants.h"

struct KelAdChannel {
    std::string name;
    int weight = 0;
    bool crossPromote = false;
};

using KelAdChannels = std::vector<std::shared_ptr<KelAdChannel>>;

// The sum of the weights, held within the range of an int.
int KelTotalAdChannelWeight(const KelAdChannels& channels);

KEL_AD_CHANNEL KelGetAdChannelIDByChannelName(const char* name);
// Null for an id that has no name.
const char* KelGetAdChannelNameByChannelID(KEL_AD_CHANNEL id);

/*
 * Reads ad slots from JSON, each a set of channel weights, and writes them back in the same shape.
 * Weights in a slot are its own copies: they reach the draw only when ApplyChannelWeights sends
 * them through the facade to the controller, which matches channels by name.
 */
#include "libKelSDK/core/ads/KelAdSlotConfig.h"

#include "libKelSDK/core/KelLog.h"
#include "libKelSDK/core/KelSDKUtil.h"

Json::Value KelAdSlot::toJSON() const {
    Json::Value json(Json::objectValue);
    for (const auto& channel : m_channels) json[channel->name] = channel->weight;
    return json;
}

void KelAdSlot::Parse(const Json::Value& json) {
    m_channels.clear();
    if (!json.isObject()) return;
    for (const std::string& name : json.getMemberNames()) {
        // Anything but an int counts as 0: {"a": 30, "b": "70"} gives a weight 30 and b weight 0.
        const int weight = json[name].isInt() ? json[name].asInt() : 0;
        m_channels.push_back(std::make_shared<KelAdChannel>(KelAdChannel{name, weight}));
    }
}

void KelAdSlot::ApplyChannelWeights() const {
    for (const auto& channel : m_channels)
        KelSDKUtil::getInstance()->SetChannelWeight(channel->name.c_str(), channel->weight);
}

Json::Value KelAdSlotConfig::toJSON() const {
    Json::Value json(Json::objectValue);
    for (const auto& [name, slot] : m_slots) json[name] = slot->toJSON();
    return json;
}

// Merges into what is there: a slot named again is replaced, and a slot not named stays. Whoever
// holds the old shared_ptr keeps the old slot and its weights.
void KelAdSlotConfig::Parse(const Json::Value& json) {
    if (!json.isObject()) return;
    for (const std::string& name : json.getMemberNames()) {
        if (!json[name].isObject()) {
            KelLog(KEL_LOG_ERROR, "Wrong AdConfig: Slot %s is not an object", name.c_str());
            continue;
        }
        m_slots[name] = std::make_shared<KelAdSlot>(name);
        m_slots[name]->Parse(json[name]);
    }
}

// Null for an unknown name, so callers must check the result.
std::shared_ptr<KelAdSlot> KelAdSlotConfig::GetAdSlot(const std::string& name) const {
    if (const auto slot = m_slots.find(name); slot != m_slots.end()) return slot->second;
    KelLog(KEL_LOG_WARNING, "KelAdSlotConfig::GetAdSlot, failed to get ad slot %s", name.c_str());
    return nullptr;
}

bool KelAdSlotConfig::IsAdSlotEnabled(const std::string& name) const {
    // With no slots loaded, every name counts as enabled; once one slot exists, an unknown name
    // counts as disabled.
    if (m_slots.empty()) {
        KelLog(KEL_LOG_WARNING,
               "KelAdSlotConfig::IsAdSlotEnabled, Not yet initialized, default set ad slot as enabled.");
        return true;
    }
    if (const auto slot = m_slots.find(name); slot != m_slots.end()) return slot->second->GetTotalWeight() > 0;
    KelLog("KelAdSlotConfig::IsAdSlotEnabled, slot %s does not exist!", name.c_str());
    return false;
}

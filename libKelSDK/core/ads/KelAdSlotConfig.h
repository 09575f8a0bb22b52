// Which channels serve each place that can show an ad: {"slot": {"channel_admob": 100, ...}, ...}.
#pragma once

#include <map>

#include "libKelSDK/core/KelJson.h"
#include "libKelSDK/core/ads/KelAdChannel.h"

class KelAdSlot : public KelJsonCppSerializable {
public:
    explicit KelAdSlot(std::string name) : m_name(std::move(name)) {}

    Json::Value toJSON() const override;
    // A weight that is not an integer counts as 0.
    void Parse(const Json::Value& json) override;

    // Gives this slot's weights to the SDK's registered channels.
    void ApplyChannelWeights() const;

    const std::string& GetName() const { return m_name; }
    int GetTotalWeight() const { return KelTotalAdChannelWeight(m_channels); }

private:
    std::string m_name;
    KelAdChannels m_channels;
};

class KelAdSlotConfig : public KelJsonCppSerializable {
public:
    Json::Value toJSON() const override;
    // Adds the slots, replacing those of the same name.
    void Parse(const Json::Value& json) override;

    std::shared_ptr<KelAdSlot> GetAdSlot(const std::string& name) const;
    // Every slot is enabled until there is a configuration.
    bool IsAdSlotEnabled(const std::string& name) const;

private:
    std::map<std::string, std::shared_ptr<KelAdSlot>> m_slots;
};

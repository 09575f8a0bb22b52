// Named values that tune the rewarded videos ("game_config.json").
#pragma once

#include <map>
#include <vector>

#include "Classes/Tables/VQSerializableTable.h"

struct GAMECONFIG_TABLE_ENTRY : JsonRecord {
    void Fields(JsonFields& field) override;

    std::string key;
    std::string value;
};

class VQGameConfigTable : public VQSerializableTable {
public:
    // Empty when the key is absent. The typed getters give 0 or nothing for an absent or malformed value.
    std::string GetValue(const std::string& key) const;

    int GetRewardedVideoRewardChipBase() const;
    int GetRewardedVideoRewardChipLevel() const;
    bool IsNotShowADWhenRewardededVideoFinished() const;
    int GetRewardedVideoRewardCrystalMin() const;
    int GetRewardedVideoRewardCrystalMax() const;
    // The most videos a day, by the first day (1 is the day of the first login) on which the limit applies.
    std::map<int, int> GetRewardedVideoMaxShowTimes() const;
    std::vector<std::string> GetRewardedVideoRewardSequence() const;

    Json::Value toJSON() const override;

private:
    bool Rebuild(const Json::Value& rows) override;

    std::map<std::string, std::shared_ptr<const GAMECONFIG_TABLE_ENTRY>> m_byKey;
};

/*
 * Keeps tuning values as text under their keys and gives them a type only when asked. A typed
 * getter fetches its text through GetValue, then reads it as a whole number or as JSON. No parsed
 * result is kept, so a getter follows the table as last read and parses again at each call.
 */
#include "Classes/Tables/VQGameConfigTable.h"

#include <charconv>

#include "Classes/Tables/VQTableRows.h"

namespace {

constexpr const char* kCrystalRange = "rewarded_video_reward_crystal_range";

// from_chars leaves the 0 in place when the text does not start with a number or the number does
// not fit an int. It stops at the first other character: "12x" gives 12, "x12" gives 0.
int ToInt(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

template <typename Value>
Value FromJsonText(const std::string& text) {
    // The result of FromJson is not checked, so Value must be a type that starts out empty, as a
    // map or vector does; an int would start uninitialised.
    Value value;
    FromJson(ParseJson(text), value);
    return value;
}

}  // namespace

void GAMECONFIG_TABLE_ENTRY::Fields(JsonFields& field) {
    field("key", key);
    // A number or a flag may come without its quotes.
    Json::Value scalar = value;
    field("value", scalar);
    const bool isScalar = !scalar.isArray() && !scalar.isObject();
    field.Expect(isScalar);
    // asString turns a number into its text, so 25 and "25" are stored alike. It throws on an
    // array or object, hence the test before it.
    if (field.IsReading() && isScalar) value = scalar.asString();
}

std::string VQGameConfigTable::GetValue(const std::string& key) const {
    const auto row = table_rows::Find(m_byKey, key);
    return row ? row->value : std::string();
}

int VQGameConfigTable::GetRewardedVideoRewardChipBase() const {
    return ToInt(GetValue("rewarded_video_reward_chip_base"));
}

int VQGameConfigTable::GetRewardedVideoRewardChipLevel() const {
    return ToInt(GetValue("rewarded_video_reward_chip_level"));
}

bool VQGameConfigTable::IsNotShowADWhenRewardededVideoFinished() const {
    return ToInt(GetValue("not_show_ad_when_rewarded_video_finished")) != 0;
}

int VQGameConfigTable::GetRewardedVideoRewardCrystalMin() const {
    // The range is JSON inside a string, such as {"min":1,"max":3}, because Fields refuses a bare
    // object as a value.
    return JsonGet<int>(ParseJson(GetValue(kCrystalRange)), "min");
}

int VQGameConfigTable::GetRewardedVideoRewardCrystalMax() const {
    return JsonGet<int>(ParseJson(GetValue(kCrystalRange)), "max");
}

std::map<int, int> VQGameConfigTable::GetRewardedVideoMaxShowTimes() const {
    return FromJsonText<std::map<int, int>>(GetValue("rewarded_video_count_limit"));
}

std::vector<std::string> VQGameConfigTable::GetRewardedVideoRewardSequence() const {
    return FromJsonText<std::vector<std::string>>(GetValue("rewarded_video_reward_sequence"));
}

Json::Value VQGameConfigTable::toJSON() const {
    return table_rows::WriteIndex(m_byKey);
}

bool VQGameConfigTable::Rebuild(const Json::Value& rows) {
    return table_rows::ReadIndex(rows, m_byKey, &GAMECONFIG_TABLE_ENTRY::key);
}

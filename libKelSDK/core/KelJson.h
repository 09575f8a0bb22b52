// JSON for the SDK's records. Reading never throws: a value of the wrong shape counts as absent.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <json/value.h>

// Nothing unless the whole text is one value, not nested absurdly deep. Comments are allowed.
std::optional<Json::Value> KelParseJson(std::string_view text);

// Null unless `object` is an object that has the member.
const Json::Value& KelJsonMember(const Json::Value& object, const char* key);
std::string KelJsonString(const Json::Value& object, const char* key);
bool KelJsonBool(const Json::Value& object, const char* key);

// One record for each element; nothing unless `array` is an array of objects.
template <class Read>
auto KelJsonList(const Json::Value& array, Read read) -> std::optional<std::vector<decltype(read(array))>> {
    if (!array.isArray()) return std::nullopt;
    std::vector<decltype(read(array))> records;
    for (const Json::Value& element : array) {
        if (!element.isObject()) return std::nullopt;
        records.push_back(read(element));
    }
    return records;
}

class KelJsonCppSerializable {
public:
    virtual ~KelJsonCppSerializable() = default;

    virtual Json::Value toJSON() const = 0;
    virtual void Parse(const Json::Value& json) = 0;
};

// A flat record of texts and flags, which lists its fields once for both reading and writing.
class KelJsonRecord : public KelJsonCppSerializable {
public:
    Json::Value toJSON() const override;
    void Parse(const Json::Value& json) override;

protected:
    struct Field {
        const char* key;
        std::variant<std::string*, bool*> member;
    };

    virtual std::vector<Field> Fields() = 0;
};

template <class Record>
Record KelJsonRead(const Json::Value& json) {
    Record record;
    record.Parse(json);
    return record;
}

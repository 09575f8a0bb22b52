// Reads and writes C++ values as JSON; a record lists its fields once for both directions.
//
//     struct Stake {
//         int id = 0;
//         std::vector<int64_t> prizes;
//         void Fields(JsonFields& field) {
//             field.Required("id", id);
//             field("prizes", prizes);
//         }
//     };
//
// A value is a bool, integer, float, enum (as its number), string, Json::Value, vector, set, map (an object; keys are
// strings or integers), shared_ptr, a record with Fields(), or anything else with toJSON() and Parse().
// Reading never throws or aborts: what has the wrong type, shape or range is left as it was and reported.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <json/value.h>

// A null value when the text is not JSON, or is nested absurdly deep.
Json::Value ParseJson(std::string_view text);

std::string ToStyledJson(const Json::Value& value);

// The member `key`; a null value when it is absent or `object` is not an object.
const Json::Value& JsonMember(const Json::Value& object, const char* key);

template <class T>
Json::Value ToJson(const T& value);

// True when everything fitted. A scalar or container changes only then; a record takes those of its fields that fit.
template <class T>
bool FromJson(const Json::Value& json, T& value);

// All or nothing, for a record that can be copied.
template <class T>
bool FromJsonWhole(const Json::Value& json, T& value) {
    T candidate = value;
    if (!FromJson(json, candidate)) return false;
    value = std::move(candidate);
    return true;
}

// The member `key` as a T, or `fallback` when it is absent or does not fit.
template <class T>
T JsonGet(const Json::Value& object, const char* key, T fallback = T()) {
    FromJsonWhole(JsonMember(object, key), fallback);
    return fallback;
}

// What a record's Fields() is called with.
class JsonFields {
public:
    template <class Record>
    static Json::Value Write(const Record& record) {
        Json::Value object(Json::objectValue);
        JsonFields writer(nullptr, &object);
        const_cast<Record&>(record).Fields(writer);  // A writer only looks at the members.
        return object;
    }

    template <class Record>
    static bool Read(const Json::Value& object, Record& record) {
        if (!object.isObject()) return false;
        JsonFields reader(&object, nullptr);
        record.Fields(reader);
        return reader.m_fits;
    }

    // A key that is absent or null leaves the member as it was, and fits.
    template <class T>
    void operator()(const char* key, T& member) {
        if (!IsReading()) {
            (*m_target)[key] = ToJson(member);
        } else if (const Json::Value& json = JsonMember(*m_source, key); !json.isNull()) {
            Expect(FromJson(json, member));
        }
    }

    template <class T>
    void Required(const char* key, T& member) {
        if (IsReading()) Expect(!JsonMember(*m_source, key).isNull());
        (*this)(key, member);
    }

    // A value that does not fit counts as absent.
    template <class T>
    void Lenient(const char* key, T& member) {
        const bool fitted = m_fits;
        (*this)(key, member);
        m_fits = fitted;
    }

    // Another spelling of a key, read but never written.
    template <class T>
    void Alias(const char* key, T& member) {
        if (IsReading()) (*this)(key, member);
    }

    // A rule of the record's own, such as a range: the record does not fit unless it holds.
    void Expect(bool holds) { m_fits = m_fits && holds; }

    bool IsReading() const { return m_source != nullptr; }

private:
    JsonFields(const Json::Value* source, Json::Value* target) : m_source(source), m_target(target) {}

    const Json::Value* m_source;
    Json::Value* m_target;
    bool m_fits = true;
};

namespace json_detail {

template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool kIs<Template<Arguments...>, Template> = true;

template <class T, class = void>
inline constexpr bool kHasToJson = false;
template <class T>
inline constexpr bool kHasToJson<T, std::void_t<decltype(std::declval<const T&>().toJSON())>> = true;

template <class T>
bool ReadInteger(const Json::Value& json, T& value) {
    using Limits = std::numeric_limits<T>;
    if constexpr (Limits::is_signed) {
        if (!json.isInt64() || json.asInt64() < Limits::min() || json.asInt64() > Limits::max()) return false;
        value = static_cast<T>(json.asInt64());
    } else {
        if (!json.isUInt64() || json.asUInt64() > Limits::max()) return false;
        value = static_cast<T>(json.asUInt64());
    }
    return true;
}

template <class Key>
std::string WriteKey(const Key& key) {
    if constexpr (std::is_same_v<Key, std::string>) {
        return key;
    } else {
        return std::to_string(static_cast<long long>(key));
    }
}

template <class Key>
bool ReadKey(const std::string& text, Key& key) {
    if constexpr (std::is_same_v<Key, std::string>) {
        key = text;
        return true;
    } else {
        Json::Int64 number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        return error == std::errc() && end == text.data() + text.size() && FromJson(Json::Value(number), key);
    }
}

template <class Container>
bool ReadArray(const Json::Value& json, Container& container) {
    if (!json.isArray()) return false;
    Container elements;
    for (const Json::Value& item : json) {
        typename Container::value_type element{};
        if (!FromJson(item, element)) return false;
        elements.insert(elements.end(), std::move(element));
    }
    container = std::move(elements);
    return true;
}

template <class Map>
bool ReadMap(const Json::Value& json, Map& map) {
    if (!json.isObject()) return false;
    Map entries;
    for (auto item = json.begin(); item != json.end(); ++item) {
        typename Map::key_type key{};
        if (!ReadKey(item.name(), key) || !FromJson(*item, entries[key])) return false;
    }
    map = std::move(entries);
    return true;
}

}  // namespace json_detail

template <class T>
Json::Value ToJson(const T& value) {
    using namespace json_detail;
    if constexpr (std::is_enum_v<T>) {
        return static_cast<Json::Int64>(value);
    } else if constexpr (std::is_constructible_v<Json::Value, T>) {
        return Json::Value(value);
    } else if constexpr (kIs<T, std::vector> || kIs<T, std::set>) {
        Json::Value array(Json::arrayValue);
        for (const auto& element : value) array.append(ToJson(element));
        return array;
    } else if constexpr (kIs<T, std::map>) {
        Json::Value object(Json::objectValue);
        for (const auto& [key, element] : value) object[WriteKey(key)] = ToJson(element);
        return object;
    } else if constexpr (kIs<T, std::shared_ptr>) {
        return value ? ToJson(*value) : Json::Value();
    } else if constexpr (kHasToJson<T>) {
        return value.toJSON();
    } else {
        return JsonFields::Write(value);
    }
}

template <class T>
bool FromJson(const Json::Value& json, T& value) {
    using namespace json_detail;
    if constexpr (std::is_same_v<T, Json::Value>) {
        if (json.isNull()) return false;
        value = json;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.isBool() && !json.isIntegral()) return false;
        value = json.asBool();
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger(json, value);
    } else if constexpr (std::is_enum_v<T>) {
        // Any number is taken, so declare the enum with a fixed type (": int") and Expect() its range.
        std::underlying_type_t<T> number{};
        if (!ReadInteger(json, number)) return false;
        value = static_cast<T>(number);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.isNumeric() || !(std::abs(json.asDouble()) <= std::numeric_limits<T>::max())) return false;
        value = static_cast<T>(json.asDouble());
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.isString()) return false;
        value = json.asString();
    } else if constexpr (kIs<T, std::vector> || kIs<T, std::set>) {
        return ReadArray(json, value);
    } else if constexpr (kIs<T, std::map>) {
        return ReadMap(json, value);
    } else if constexpr (kIs<T, std::shared_ptr>) {
        auto fresh = std::make_shared<std::remove_const_t<typename T::element_type>>();
        if (!FromJson(json, *fresh)) return false;
        value = std::move(fresh);
    } else if constexpr (kHasToJson<T>) {
        return value.Parse(json);
    } else {
        return JsonFields::Read(json, value);
    }
    return true;
}

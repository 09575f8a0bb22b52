#include "libKelSDK/core/KelJson.h"

#include <memory>

#include <json/reader.h>

namespace {

// Far beyond any document of ours, and far short of what the stack can take.
constexpr int kMaxNesting = 64;

}  // namespace

std::optional<Json::Value> KelParseJson(std::string_view text) {
    if (text.empty()) return std::nullopt;
    Json::CharReaderBuilder builder;
    builder["stackLimit"] = kMaxNesting;
    builder["failIfExtra"] = true;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    try {
        Json::Value value;
        if (reader->parse(text.data(), text.data() + text.size(), &value, nullptr)) return value;
        return std::nullopt;
    } catch (const Json::Exception&) {  // nested too deeply
        return std::nullopt;
    }
}

const Json::Value& KelJsonMember(const Json::Value& object, const char* key) {
    return object.isObject() ? object[key] : Json::Value::nullSingleton();
}

std::string KelJsonString(const Json::Value& object, const char* key) {
    const Json::Value& member = KelJsonMember(object, key);
    return member.isString() ? member.asString() : "";
}

bool KelJsonBool(const Json::Value& object, const char* key) {
    const Json::Value& member = KelJsonMember(object, key);
    return member.isBool() && member.asBool();
}

Json::Value KelJsonRecord::toJSON() const {
    Json::Value json(Json::objectValue);
    // Fields() only names the members, and nothing is written through them here.
    for (const Field& field : const_cast<KelJsonRecord*>(this)->Fields()) {
        std::visit([&](const auto* member) { json[field.key] = *member; }, field.member);
    }
    return json;
}

// Networks send some ids as numbers and some flags as 0 or 1, so whatever converts plainly is taken.
void KelJsonRecord::Parse(const Json::Value& json) {
    for (const Field& field : Fields()) {
        const Json::Value& value = KelJsonMember(json, field.key);
        if (auto* const* text = std::get_if<std::string*>(&field.member)) {
            **text = value.isConvertibleTo(Json::stringValue) ? value.asString() : "";
        } else {
            *std::get<bool*>(field.member) = value.isConvertibleTo(Json::booleanValue) && value.asBool();
        }
    }
}

#include "Classes/BrushCore/Storage/JsonFields.h"

#include <json/reader.h>

namespace {

// Far beyond any document of ours, and far short of what the stack can take.
constexpr int kMaxNesting = 64;

}  // namespace

Json::Value ParseJson(std::string_view text) {
    if (text.empty()) return {};
    Json::CharReaderBuilder builder;
    builder["stackLimit"] = kMaxNesting;
    builder["failIfExtra"] = true;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    try {
        Json::Value value;
        if (reader->parse(text.data(), text.data() + text.size(), &value, nullptr)) return value;
    } catch (const Json::Exception&) {
        // The reader reports too deep a nesting by throwing.
    }
    return {};
}

std::string ToStyledJson(const Json::Value& value) {
    return value.toStyledString();
}

const Json::Value& JsonMember(const Json::Value& object, const char* key) {
    return object.isObject() ? object[key] : Json::Value::nullSingleton();
}

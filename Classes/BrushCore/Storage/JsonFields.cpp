/*
 * Puts the SDK's parser behind plain functions: a failed parse becomes a null value, which
 * JsonFields::Read() refuses as no object.
 */
#include "Classes/BrushCore/Storage/JsonFields.h"

#include "libKelSDK/core/KelJson.h"

Json::Value ParseJson(std::string_view text) {
    return KelParseJson(text).value_or(Json::Value());
}

std::string ToStyledJson(const Json::Value& value) {
    return value.toStyledString();
}

const Json::Value& JsonMember(const Json::Value& object, const char* key) {
    return KelJsonMember(object, key);
}

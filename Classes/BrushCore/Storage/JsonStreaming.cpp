/*
 * Serializes the object afresh on each call, so text and digest follow its current fields; the
 * object must outlive this mix-in.
 */
#include "Classes/BrushCore/Storage/JsonStreaming.h"

#include "Classes/BrushCore/Storage/JsonFields.h"
#include "libKelSDK/core/crypto/KelCrypto.h"

std::string JsonStreaming::toJSONStream() const {
    return ToStyledJson(m_object->toJSON());
}

Json::Value JsonStreaming::fromJsonStream(const std::string& text) const {
    return ParseJson(text);
}

std::string JsonStreaming::getMD5Digest() const {
    return KelCrypto::CalcMD5(toJSONStream());
}

/*
 * Turns JSON into the enciphered text of a request and the content of a reply back into plain
 * text. Sending enciphers first and then writes hexadecimal; receiving undoes the two in reverse
 * order.
 */
#include "Classes/Network/VQEnvelope.h"

#include <json/writer.h>

#include "engine/base/Settings.h"
#include "libKelSDK/core/crypto/KelCrypto.h"

namespace {

// RC4 is its own inverse.
std::string Crypt(std::string bytes) {
    std::string key = engine::setting("SERVER_KEY");
    if (key.empty()) key.push_back('\0');  // The cipher needs at least one byte.
    // The state starts afresh for each message, so a text can be deciphered without knowing the
    // ones before it.
    rc4_state state;
    rc4_init(&state, key.data(), static_cast<int>(key.size()));
    rc4_crypt(&state, bytes.data(), bytes.data(), static_cast<int>(bytes.size()));
    return bytes;
}

int DigitValue(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return 0;
}

}  // namespace

std::string ToCompactJson(const Json::Value& value) {
    return Json::FastWriter().write(value);
}

std::string string_to_hex(const std::string& bytes) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    // Unsigned, or bytes from 128 up could give a negative index. Byte 175 gives 10 and 15, hence
    // "AF".
    for (const unsigned char byte : bytes) {
        hex += kDigits[byte / 16];
        hex += kDigits[byte % 16];
    }
    return hex;
}

std::string String2Hex(const std::string& bytes) {
    return string_to_hex(bytes);
}

std::string GenerateEncryptedContent(const Json::Value& value) {
    Json::Value envelope;
    // Enciphered bytes need not be valid text, so they enter the JSON as hexadecimal digits.
    envelope["content"] = string_to_hex(Crypt(ToCompactJson(value)));
    return ToCompactJson(envelope);
}

std::string GenerateDecryptedContent(const std::string& hex) {
    std::string bytes(hex.size() / 2, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) {
        // The high digit comes first: "4F" is 4 * 16 + 15 = 79.
        bytes[i] = static_cast<char>(DigitValue(hex[2 * i]) * 16 + DigitValue(hex[2 * i + 1]));
    }
    return Crypt(std::move(bytes));
}

// The envelope in which requests and replies travel: {"content": the RC4-enciphered JSON, in hexadecimal}.
#pragma once

#include <string>

#include <json/forwards.h>

// One line of JSON, ended by a line feed.
std::string ToCompactJson(const Json::Value& value);

// Upper case, two digits a byte.
std::string string_to_hex(const std::string& bytes);
std::string String2Hex(const std::string& bytes);

// The whole envelope's text for `value`.
std::string GenerateEncryptedContent(const Json::Value& value);
// The plain text of an envelope's "content". A last odd digit is ignored, and what is no digit counts as 0.
std::string GenerateDecryptedContent(const std::string& hex);

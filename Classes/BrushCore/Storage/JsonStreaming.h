// Mix-in that turns a serializable object into the styled JSON text that an IStore keeps.
#pragma once

#include <string>

#include "Classes/BrushCore/Storage/IJsonSerializable.h"

// Use: class X : public IJsonSerializable, public JsonStreaming { X() : JsonStreaming(this) {} };
class JsonStreaming {
public:
    virtual ~JsonStreaming() = default;

    // A copy would stream the object that it was copied from; a derived class that copies passes its own `this`.
    JsonStreaming(const JsonStreaming&) = delete;
    JsonStreaming& operator=(const JsonStreaming&) { return *this; }

    virtual std::string toJSONStream() const;

    // A null value when the text does not parse.
    virtual Json::Value fromJsonStream(const std::string& text) const;

    // Of toJSONStream(): 32 lowercase hexadecimal digits.
    virtual std::string getMD5Digest() const;

protected:
    explicit JsonStreaming(const IJsonSerializable* object) : m_object(object) {}

private:
    const IJsonSerializable* m_object;
};

// An object that can be written as JSON and filled from it.
#pragma once

#include <json/forwards.h>

class JsonFields;

class IJsonSerializable {
public:
    virtual ~IJsonSerializable() = default;

    virtual Json::Value toJSON() const = 0;

    // Never throws or aborts, whatever the value; false when it did not fit.
    virtual bool Parse(const Json::Value& value) = 0;
};

// A serializable object whose JSON is just its list of fields (see JsonFields.h).
class JsonRecord : public IJsonSerializable {
public:
    Json::Value toJSON() const override;

    // Takes the fields that fit and leaves the others as they were.
    bool Parse(const Json::Value& value) override;

    virtual void Fields(JsonFields& field) = 0;
};

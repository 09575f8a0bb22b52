/*
 * Both directions run the record's one Fields() list, through a writer or a reader.
 */
#include "Classes/BrushCore/Storage/IJsonSerializable.h"

#include "Classes/BrushCore/Storage/JsonFields.h"

Json::Value JsonRecord::toJSON() const {
    return JsonFields::Write(*this);
}

bool JsonRecord::Parse(const Json::Value& value) {
    return JsonFields::Read(value, *this);
}

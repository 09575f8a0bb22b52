// A table that also writes its rows back, so that the configuration can keep the server's copy of it.
#pragma once

#include "Classes/BrushCore/Storage/IJsonSerializable.h"
#include "Classes/Tables/VQTableBase.h"

class VQSerializableTable : public VQTableBase, public IJsonSerializable {
public:
    bool Parse(const Json::Value& rows) final { return ReadJson(rows); }
};

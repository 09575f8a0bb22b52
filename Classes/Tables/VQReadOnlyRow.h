// A row that only ever comes from the game's own files.
#pragma once

#include "Classes/BrushCore/Storage/IJsonSerializable.h"

struct VQReadOnlyRow : JsonRecord {
    // Null: such a row is never stored or sent.
    Json::Value toJSON() const override;
};

// Where a persistent object keeps its JSON text.
#pragma once

#include <string>

#include "Classes/BrushCore/Storage/JsonStreaming.h"

class IStore {
public:
    virtual ~IStore() = default;

    // False when the text could not be written.
    bool Store(JsonStreaming* object) { return StoreText(object->toJSONStream()); }
    // The same, for a caller that holds the object's text already.
    virtual bool StoreText(const std::string& text) = 0;
    virtual std::string Retrive() = 0;

    // Keeps a text that could not be read where later writes will not reach it, if the store has such a place.
    virtual void KeepDamaged(const std::string& /*text*/) {}
};

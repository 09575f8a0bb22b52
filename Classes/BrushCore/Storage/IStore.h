// Where a persistent object keeps its JSON text.
#pragma once

#include <string>

class JsonStreaming;

class IStore {
public:
    virtual ~IStore() = default;

    // False when the text could not be written.
    virtual bool Store(JsonStreaming* object) = 0;
    // The same, for a caller that holds the object's text already; a store that makes its own ignores it.
    virtual bool StoreText(JsonStreaming* object, const std::string& /*text*/) { return Store(object); }
    virtual std::string Retrive() = 0;

    // Keeps a text that could not be read where later writes will not reach it, if the store has such a place.
    virtual void KeepDamaged(const std::string& /*text*/) {}
};

// What a profile needs to keep itself stored: it writes its JSON whenever that has changed.
#pragma once

#include <memory>
#include <string>

#include "Classes/BrushCore/Runtime/IGameSession.h"
#include "Classes/BrushCore/Storage/JsonStreaming.h"

class IStore;

class VQUserDataBase : public IGameSession,
                       public IJsonSerializable,
                       public JsonStreaming,
                       public std::enable_shared_from_this<VQUserDataBase> {
public:
    // Stores the JSON unless it is what was last stored successfully.
    virtual void OnDataUpdated();
    virtual std::shared_ptr<VQUserDataBase> Clone() const = 0;

protected:
    VQUserDataBase() : JsonStreaming(this) {}

    void SetStore(IStore* store);

private:
    IStore* m_store = nullptr;
    std::string m_lastDigest;
};

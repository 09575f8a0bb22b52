// The named nodes of one layout, and the commands that its timelines may give them.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/Node.h"

class VQCCBNodeHelper {
public:
    // A second node of one name ends the process. A particle system that runs out waits, hidden, for a "p" command.
    void OnVar(const std::string& name, engine::Node& node);

    // Ends the process when there is none.
    engine::Node* GetVar(const std::string& name) const;
    engine::Node* TryGetVar(const std::string& name) const;
    bool VarExists(const std::string& name) const { return m_nodes.count(name) > 0; }
    // Null when the node is of another kind.
    template <class T>
    T* GetVarAs(const std::string& name) const {
        return dynamic_cast<T*>(GetVar(name));
    }
    void SetLabelText(const std::string& name, const std::string& text) const;

    // What a keyframe does for "p:a,b" (restart these particle systems), "sp:a,b" (stop them), "pf:file,node,..."
    // (play particle files at nodes) or "sound:name". Empty for a text without a colon.
    std::function<void()> OnCallback(const std::string& command) const;

private:
    std::map<std::string, engine::Handle<engine::Node>> m_nodes;
};

// What the roots of all layouts, dialogs and widgets alike, share: named nodes and the table of bindings.
#pragma once

#include <optional>

#include "Classes/View/Framework/VQBindings.h"
#include "Classes/View/Framework/VQCCBNodeHelper.h"
#include "engine/layout/LayoutReader.h"

class VQLayoutOwner : public engine::LayoutOwner {
public:
    // Every named node of the layout, whether bound to a member or not.
    const VQCCBNodeHelper& GetNodeHelper() const { return m_nodes; }

    void bindMember(const std::string& name, engine::Node& node) final;
    engine::Button::Handler resolveSelector(const std::string& name) final;
    std::function<void()> resolveCallback(const std::string& name) final;
    void onLayoutLoaded() final;

protected:
    explicit VQLayoutOwner(engine::Node& node) : m_node(node) {}

    // Declares the members and handlers. A subclass of a class that has some calls that class's Bind() as well.
    virtual void Bind(VQBindings&) {}
    // The layout is complete and the members are filled.
    virtual void OnNodeLoaded() {}
    // The guard of taps.
    virtual bool AcceptsTaps() const = 0;
    // For keyframes that Bind() does not name.
    virtual std::function<void()> DefaultCallback(const std::string& name) { return m_nodes.OnCallback(name); }

    void HandleBackKey();

private:
    VQBindings& Bindings();

    engine::Node& m_node;
    VQCCBNodeHelper m_nodes;
    std::optional<VQBindings> m_bindings;
};

#include "Classes/View/Framework/VQLayoutOwner.h"

// Bind() is virtual, so it cannot be called while the owner is being constructed.
VQBindings& VQLayoutOwner::Bindings() {
    if (!m_bindings) Bind(m_bindings.emplace(m_node));
    return *m_bindings;
}

void VQLayoutOwner::bindMember(const std::string& name, engine::Node& node) {
    // A root that held itself would never be freed.
    if (&node != &m_node) m_nodes.OnVar(name, node);
}

engine::Button::Handler VQLayoutOwner::resolveSelector(const std::string& name) {
    const auto found = Bindings().m_taps.find(name);
    if (found == Bindings().m_taps.end()) return {};
    return engine::whileAlive(&m_node,
                              [this, &tap = found->second](engine::Button& sender) { tap.Run(sender, AcceptsTaps()); });
}

std::function<void()> VQLayoutOwner::resolveCallback(const std::string& name) {
    const auto found = Bindings().m_callbacks.find(name);
    return found == Bindings().m_callbacks.end() ? DefaultCallback(name) : engine::whileAlive(&m_node, found->second);
}

void VQLayoutOwner::onLayoutLoaded() {
    Bindings().FillMembers(m_nodes);
    OnNodeLoaded();
}

void VQLayoutOwner::HandleBackKey() {
    // The key is no button, so a handler that looks at its sender gets a blank one.
    if (const auto handler = resolveSelector(VQBindings::kBackKey)) handler(*engine::make<engine::Button>());
}

/*
 * Collects a layout's nodes by name and turns the command texts of its keyframes into function
 * objects. Names are looked up when OnCallback() is called, not when the keyframe runs, so the
 * nodes of a command must have passed through OnVar() before. The function objects hold handles to
 * what they found and never refer back to the helper.
 */
#include "Classes/View/Framework/VQCCBNodeHelper.h"

#include "Classes/BrushCore/Runtime/Assert.h"
#include "Classes/BrushCore/Runtime/VQUtil.h"
#include "Classes/View/Framework/VQParticleMan.h"
#include "Classes/View/Framework/VQViewDef.h"
#include "engine/graphics/ParticleSystem.h"
#include "libKelSDK/core/KelLog.h"

using engine::Handle;
using engine::Node;
using engine::ParticleSystem;

namespace {

using Particles = std::vector<Handle<ParticleSystem>>;

// Turns "a,b" into two handles. A missing name and a node of another kind both end up as null here
// and fail the same check, which reports the whole list.
Particles FindParticles(const VQCCBNodeHelper& nodes, const std::string& names) {
    Particles found;
    for (const std::string& name : SplitString(names, ',')) {
        auto* particles = dynamic_cast<ParticleSystem*>(nodes.TryGetVar(name));
        VQ_CHECK_LAYOUT(particles, "strName", names, "empty particle");
        found.push_back(particles);
    }
    return found;
}

struct VQPlayParticleClosure {
    VQPlayParticleClosure(const VQCCBNodeHelper& nodes, const std::string& names)
        : systems(FindParticles(nodes, names)) {
        for (const std::string& name : SplitString(names, ',')) KelLog("Play Particle %s\r\n", name.c_str());
    }
    void operator()() const {
        for (const auto& system : systems) {
            // OnVar() may have hidden the system, so a restart alone would not bring it into view.
            system->setVisible(true);
            system->restart();
        }
    }

    Particles systems;
};

struct VQStopParticleClosure {
    void operator()() const {
        for (const auto& system : systems) {
            // Stopping leaves the system visible, whereas OnVar() stops and hides it.
            system->setVisible(true);
            system->stop();
        }
    }

    Particles systems;
};

struct VQPlayParticleFileClosure {
    VQPlayParticleFileClosure(const VQCCBNodeHelper& nodes, const std::string& pairs) {
        const std::vector<std::string> items = SplitString(pairs, ',');
        // Takes the items two by two: "f,a,g,b" gives the pairs f at a and g at b, while a last
        // item without a partner is ignored. Adding to i, rather than subtracting from the
        // unsigned size, keeps an empty list from wrapping round.
        for (std::size_t i = 0; i + 1 < items.size(); i += 2) files.emplace_back(items[i], nodes.GetVar(items[i + 1]));
    }
    void operator()() const {
        for (const auto& [file, anchor] : files) {
            // The position is read on each run and counts in the parent's space, so the particles
            // become a sibling of the anchor and appear where it is at that moment.
            VQParticleMan::LoadParticle(file, anchor->parent(), anchor->position(), true);
        }
    }

    std::vector<std::pair<std::string, Handle<Node>>> files;
};

struct VQPlaySoundClosure {
    void operator()() const { PlayInterfaceSound(name); }

    std::string name;
};

}  // namespace

void VQCCBNodeHelper::OnVar(const std::string& name, Node& node) {
    if (name.empty()) return;
    VQ_CHECK_LAYOUT(!VarExists(name), "szName", name, "duplicate var name");
    m_nodes[name] = &node;

    auto* particles = dynamic_cast<ParticleSystem*>(&node);
    // A negative duration means a system without an end, which is left playing.
    if (particles && particles->duration() >= 0) {
        particles->stop();
        particles->setVisible(false);
    }
}

Node* VQCCBNodeHelper::GetVar(const std::string& name) const {
    VQ_CHECK_LAYOUT(VarExists(name), "szName", name, "miss var");
    return TryGetVar(name);
}

Node* VQCCBNodeHelper::TryGetVar(const std::string& name) const {
    const auto found = m_nodes.find(name);
    return found == m_nodes.end() ? nullptr : found->second.get();
}

void VQCCBNodeHelper::SetLabelText(const std::string& name, const std::string& text) const {
    SetLabelTxt(GetVar(name), text);
}

std::function<void()> VQCCBNodeHelper::OnCallback(const std::string& command) const {
    // Only the first colon separates: "sound:a:b" has the verb "sound" and the argument "a:b".
    const std::size_t colon = command.find(':');
    if (colon == std::string::npos) return {};
    const std::string verb = command.substr(0, colon);
    const std::string arguments = command.substr(colon + 1);

    if (verb == "p") return VQPlayParticleClosure(*this, arguments);
    if (verb == "sp") return VQStopParticleClosure{FindParticles(*this, arguments)};
    if (verb == "pf") return VQPlayParticleFileClosure(*this, arguments);
    if (verb == "sound") return VQPlaySoundClosure{arguments};
    // Names the whole command before the process ends, as the message below does not contain it.
    VQPrintFault("szName", command);
    VQ_FATAL("unknown command");
}

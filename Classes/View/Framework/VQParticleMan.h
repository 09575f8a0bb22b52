// Particle effects by file name. Each file is read once and serves as a template from then on.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {
class ParticleSystem;
}

// A file is a property list, or a layout whose root, or only child, is a particle system. Any other ends the process.
class VQParticleMan {
public:
    static void Initialize() {}
    // `parent` may be null.
    static engine::Handle<engine::ParticleSystem> LoadParticle(const std::string& file, engine::Node* parent,
                                                               engine::Vec2 position, bool removeWhenFinished);
    static void PreLoad(const std::string& file);
    static void Clear();
};

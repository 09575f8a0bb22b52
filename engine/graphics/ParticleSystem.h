// Emits, moves and draws many small copies of one picture.
#pragma once

#include <random>

#include "engine/graphics/ParticleSettings.h"

namespace engine {

// It emits from the moment it is in the scene. A copy of a template is make<ParticleSystem>(other.settings()).
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(ParticleSettings settings = {});

    const ParticleSettings& settings() const { return m_settings; }
    // Whether particles stay behind when the system moves.
    void setFree(bool free) { m_settings.free = free; }
    // Negative when endless.
    float duration() const { return m_settings.duration; }

    // Drops the living particles and emits from the start.
    void restart();
    // Ends the emission; the living particles go on.
    void stop() { m_emitting = false; }
    bool isEmitting() const { return m_emitting; }
    int particleCount() const { return static_cast<int>(m_particles.size()); }
    // Leaves its parent once the emission has ended and the last particle has died.
    void setRemoveWhenFinished(bool remove);
    bool removesWhenFinished() const { return m_removeWhenFinished; }

    bool setProperty(std::string_view name, const Property& value) override;

protected:
    void update(float dt) override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Particle {
        Vec2 birthplace;  // the system's origin in world space at the time
        Vec2 position, velocity;
        float age, life;
        float startSize, endSize;
        float rotation, spin;
        Color tint;
    };

    float pick(ParticleSettings::Range range);
    int takeDueCount(float dt);
    void emit(int count);
    void advance(float dt);
    Color colorOf(const Particle& particle) const;

    ParticleSettings m_settings;
    std::vector<Particle> m_particles;
    std::minstd_rand m_random;
    float m_elapsed = 0;
    float m_due = 0;
    bool m_emitting = true;
    bool m_removeWhenFinished = false;
};

}  // namespace engine

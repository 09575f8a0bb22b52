/*
 * Simulates particles update by update and draws each as a quad. An update first ages and moves
 * the living, then emits what has come due, so newborns start unmoved at age 0. m_elapsed and
 * m_due carry the emission from one update to the next, and restart() sets both back. Size and
 * colour are worked out in draw() from the share of life that has passed.
 */
#include "engine/graphics/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Renderer.h"
#include "engine/layout/Property.h"

namespace engine {
namespace {

// Lives are raised to this, since rates and shares of life are divided by them.
constexpr float kShortestLife = 0.01f;

// Systems differ from each other, yet a run of the game repeats, and the game's own generator is left alone.
unsigned nextSeed() {
    static std::mt19937 seeds;
    return static_cast<unsigned>(seeds());
}

Vec2 direction(float degrees) {
    return {std::cos(radians(degrees)), std::sin(radians(degrees))};
}

Color blended(Color from, Color to, float t) {
    const auto channel = [t](float a, float b) { return static_cast<std::uint8_t>(lerp(a, b, t) + 0.5f); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings) : m_settings(std::move(settings)), m_random(nextSeed()) {
    setUpdateEnabled(true);
}

void ParticleSystem::restart() {
    if (!m_particles.empty()) invalidate();
    m_particles.clear();
    m_elapsed = m_due = 0;
    m_emitting = true;
}

void ParticleSystem::setRemoveWhenFinished(bool remove) {
    m_removeWhenFinished = remove;
}

bool ParticleSystem::setProperty(std::string_view name, const Property& value) {
    if (name != "remove-when-finished") return m_settings.set(name, value) || Node::setProperty(name, value);
    setRemoveWhenFinished(value.boolean());
    return true;
}

void ParticleSystem::update(float dt) {
    // Noted before advance(), so that the update in which the last particle dies still invalidates
    // and wipes it away. Removal waits for an update that begins and ends with none.
    const bool hadParticles = !m_particles.empty();
    advance(dt);
    // What exceeds the room left is dropped, not made up for later. With more alive than a lowered
    // `count`, the number is negative and emit() does nothing.
    if (m_emitting) emit(std::min(takeDueCount(dt), m_settings.count - particleCount()));
    if (hadParticles || !m_particles.empty()) {
        invalidate();
    } else if (!m_emitting && m_removeWhenFinished) {
        removeFromParent();
    }
}

float ParticleSystem::pick(ParticleSettings::Range range) {
    return range.mean + range.spread * std::uniform_real_distribution<float>(-1, 1)(m_random);
}

int ParticleSystem::takeDueCount(float dt) {
    const ParticleSettings& s = m_settings;
    const bool endless = s.duration < 0;
    const float time = endless ? dt : std::min(dt, s.duration - m_elapsed);
    m_elapsed += dt;
    m_emitting = endless || m_elapsed < s.duration;
    // A burst is due at once, and m_emitting is already false. Going on with a rate of 0 would
    // divide by zero.
    if (s.duration == 0) return s.count;

    const float life = std::max(kShortestLife, s.life.mean);
    // 30 particles that live 2 seconds give 15 a second when endless, but 60 with a duration of
    // 0.5.
    m_due += time * (s.rate > 0 ? s.rate : s.count / (endless ? life : std::min(life, s.duration)));
    // Rounding lets m_due fall below 0: at 0.25 an update, the second update emits one and leaves
    // -0.5, and the next particle comes four updates later.
    const float due = std::round(m_due);
    m_due -= due;
    return static_cast<int>(due);
}

void ParticleSystem::emit(int count) {
    const ParticleSettings& s = m_settings;
    for (int i = 0; i < count; ++i) {
        const Vec2 heading = direction(pick(s.angle));
        // Value-initialised, so the age is 0, and the birthplace stays at the origin unless the
        // system is free.
        Particle& p = m_particles.emplace_back();
        if (s.free) p.birthplace = toWorld({});
        p.position = Vec2{pick({0, s.area.width / 2}), pick({0, s.area.height / 2})} + heading * pick(s.radius);
        p.velocity = heading * pick(s.speed);
        p.life = std::max(kShortestLife, pick(s.life));
        p.startSize = std::max(0.0f, pick(s.startSize));
        p.endSize = s.endSize ? std::max(0.0f, pick(*s.endSize)) : p.startSize;
        p.rotation = pick(s.startRotation);
        p.spin = pick(s.spin);
        if (!s.colors.empty()) p.tint = s.colors[m_random() % s.colors.size()];
    }
}

void ParticleSystem::advance(float dt) {
    // This decay does not depend on the frame rate: two half steps slow a particle as much as one
    // whole.
    const float kept = std::exp(-m_settings.drag * dt);
    for (Particle& p : m_particles) {
        p.age += dt;
        p.velocity = p.velocity * kept + m_settings.gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    const auto dead = [](const Particle& p) { return p.age >= p.life; };
    m_particles.erase(std::remove_if(m_particles.begin(), m_particles.end(), dead), m_particles.end());
}

Color ParticleSystem::colorOf(const Particle& particle) const {
    const float t = particle.age / particle.life;
    Color color = blended(m_settings.startColor, m_settings.endColor, t) * particle.tint;
    // With a fade-in of 0.2, a particle at 0.1 of its life has half its alpha. A fade-in of 0 does
    // not get here, so it never divides.
    if (t < m_settings.fadeIn) color.a = static_cast<std::uint8_t>(color.a * t / m_settings.fadeIn);
    return color;
}

void ParticleSystem::draw(Renderer& renderer, const DrawState& state) {
    if (m_particles.empty()) return;
    const Handle<Image>& image = m_settings.image;
    const Size natural = image ? image->size() : Size{1, 1};
    const float widest = std::max(m_settings.startSize.mean, m_settings.endSize.value_or(m_settings.startSize).mean);
    // Pixels for each point of the picture at the widest mean size: 24 points at 2 pixels a point,
    // from a picture 48 wide, give 1.
    const float density = renderer.pixelScale(state.transform) * widest / natural.width;
    const TextureRegion region = image ? image->texture(density).region() : renderer.white();
    // Birthplaces are in world space but corners in the system's own, so a free particle's is led
    // back through the system's present transform.
    const Transform toLocal = m_settings.free ? toWorldTransform().inverse() : Transform{};

    for (const Particle& p : m_particles) {
        const Vec2 center = toLocal.apply(p.birthplace) + p.position;
        // Half the width. The minus makes a positive rotation turn clockwise, as direction()
        // counts anticlockwise.
        const Vec2 right = direction(-p.rotation) * (lerp(p.startSize, p.endSize, p.age / p.life) / 2);
        const Vec2 up = Vec2{-right.y, right.x} * (natural.height / natural.width);
        const Quad::Corners corners{center - right + up, center - right - up, center + right + up, center + right - up};
        renderer.draw({{state.transform, state.color * colorOf(p)}, corners, region, m_settings.blend});
    }
}

}  // namespace engine

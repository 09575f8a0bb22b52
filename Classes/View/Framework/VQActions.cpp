/*
 * Carries out the actions that need more than a line: effects that happen at once, and motions
 * computed from a progress that reaches 1 at the end. The motions note their starting state in
 * onStart() and derive each position or angle from it, not from the previous step, so uneven
 * frames add up no error.
 */
#include "Classes/View/Framework/VQActions.h"

#include <cmath>

#include "Classes/Audio/VQAudioManager.h"
#include "Classes/View/Framework/VQProjectorComp.h"
#include "Classes/View/Framework/VQViewDef.h"
#include "libKelSDK/core/KelLog.h"

using namespace engine;

VQPlayParticle::VQPlayParticle(Node* parent, Handle<Node> particles)
    : m_parent(parent), m_particles(std::move(particles)) {}

void VQPlayParticle::apply(float) {
    // The parent is held weakly. If it is gone by now, the particles are not added.
    if (Node* parent = m_parent.get()) parent->addChild(m_particles);
}

VQPlaySound::VQPlaySound(std::string name) : VQPlaySound(std::move(name), VQAudioManager::kInterfaceInterval) {}

VQPlaySound::VQPlaySound(std::string name, float minInterval) : m_name(std::move(name)), m_minInterval(minInterval) {}

VQPlaySound::~VQPlaySound() {
    if (!m_played) Play();
}

void VQPlaySound::Play() {
    VQAudioManager::PlaySoundFile(m_name, m_minInterval);
    // Keeps the destructor from playing the sound a second time.
    m_played = true;
}

void VQPlayCCBAnimation::apply(float) {
    KelLog("Play ccb anim: %s\r\n", m_name.c_str());
    if (Node* node = m_node.get()) PlayCCBAnimation(node, m_name);
}

void VQProjectRotate::onStart() {
    m_startAngle = m_projector.GetAngle();
}

void VQProjectRotate::apply(float progress) {
    // A plain interpolation that does not look for the shorter way round: from 350 to 10, the
    // middle is 180.
    m_projector.SetAngle(lerp(m_startAngle, m_endAngle, progress));
}

VQGravityDrop::VQGravityDrop(float seconds, Vec2 velocity, Vec2 gravity, std::optional<Vec2> displacement)
    : VQAction(seconds), m_velocity(velocity), m_gravity(gravity) {
    // Calling this here is sound because the base has its duration, and velocity and gravity are
    // set, before the body runs. Without a wanted displacement the throw keeps its natural end.
    m_displacement = displacement.value_or(NaturalDisplacement(1));
}

Vec2 VQGravityDrop::NaturalDisplacement(float progress) const {
    // With velocity 20, gravity -10 and 2 seconds, the end lies at -10 * 4 / 2 + 40 = 20, and
    // half-way gives -5 + 20 = 15.
    const float time = progress * duration();
    return m_gravity * (time * time / 2) + m_velocity * time;
}

void VQGravityDrop::apply(float progress) {
    // A parabola that ends where it began cannot be stretched, so it drifts to the wanted end instead.
    const auto along = [&](float Vec2::*axis) {
        const float now = NaturalDisplacement(progress).*axis;
        const float end = NaturalDisplacement(1).*axis;
        // If that throw is to end at 40, its half-way point becomes 15 * 40 / 20 = 30. With
        // velocity 10 the natural end is 0; for a wanted end of 6, half-way is then 5 + 3 = 8.
        return end == 0 ? now + m_displacement.*axis * progress : now * m_displacement.*axis / end;
    };
    target().setPosition(m_start + Vec2{along(&Vec2::x), along(&Vec2::y)});
}

void VQRoundAlong::onStart() {
    // The circle's radius and first angle come from where the node stands, so there is no jump at
    // the start. A node on the centre has radius 0 and stays there.
    const Vec2 arm = target().position() - m_center;
    m_radius = arm.length();
    m_startAngle = std::atan2(arm.y, arm.x);
}

void VQRoundAlong::apply(float progress) {
    const float angle = m_startAngle + progress * m_span;
    target().setPosition(m_center + Vec2{std::cos(angle), std::sin(angle)} * m_radius);
}

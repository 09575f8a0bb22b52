// The game's own actions, to be mixed with those of engine/actions/Actions.h.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

class VQProjectorComp;

// Gives an action its factory: VQPlaySound::create("13_wheel").
template <class Self>
class VQAction : public engine::Action {
public:
    using engine::Action::Action;

    // Passes its arguments on to a constructor of Self, but returns the handle as a plain Action,
    // so that it fits wherever the engine's own actions do.
    template <class... Args>
    static engine::Handle<engine::Action> create(Args&&... args) {
        return engine::make<Self>(std::forward<Args>(args)...);
    }
};

// Fills a place where an action is required but nothing should happen.
class VQDoNothing : public VQAction<VQDoNothing> {
public:
    engine::Handle<engine::Action> reverse() const { return create(); }

protected:
    void apply(float) override {}
};

// Adds a particle system to `parent`.
class VQPlayParticle : public VQAction<VQPlayParticle> {
public:
    // Only the particles are kept alive by the action. The parent is not, and may go before the
    // action has its turn.
    VQPlayParticle(engine::Node* parent, engine::Handle<engine::Node> particles);

protected:
    void apply(float) override;

private:
    engine::Weak<engine::Node> m_parent;
    engine::Handle<engine::Node> m_particles;
};

// Changes the order at its turn and does not remember the former one, so it cannot restore it.
class VQSetZOrder : public VQAction<VQSetZOrder> {
public:
    explicit VQSetZOrder(int zOrder) : m_zOrder(zOrder) {}

protected:
    void apply(float) override { target().setZOrder(m_zOrder); }

private:
    int m_zOrder;
};

// The sound plays even when the action is dropped before its turn.
class VQPlaySound : public VQAction<VQPlaySound> {
public:
    explicit VQPlaySound(std::string name);
    // `minInterval` is handed to the audio manager with the name; the shorter constructor passes
    // the manager's interval for interface sounds.
    VQPlaySound(std::string name, float minInterval);
    ~VQPlaySound() override;

protected:
    void apply(float) override { Play(); }

private:
    void Play();

    std::string m_name;
    float m_minInterval;
    // Set by Play() and read by the destructor, which plays the sound if this is still false.
    bool m_played = false;
};

// Plays a timeline on the node given here, which need not be the node that runs the action. If
// that node is gone, only the log line remains.
class VQPlayCCBAnimation : public VQAction<VQPlayCCBAnimation> {
public:
    VQPlayCCBAnimation(engine::Node* node, std::string name) : m_node(node), m_name(std::move(name)) {}

protected:
    void apply(float) override;

private:
    engine::Weak<engine::Node> m_node;
    std::string m_name;
};

// The callback receives the action itself, and target() is made public for it, so one callback can
// serve whichever node runs the action. What the callback captures lives as long as the action
// does.
class VQCallFuncAction : public VQAction<VQCallFuncAction> {
public:
    explicit VQCallFuncAction(std::function<void(VQCallFuncAction&)> callback) : m_callback(std::move(callback)) {}

    using engine::Action::target;

protected:
    void apply(float) override { m_callback(*this); }

private:
    std::function<void(VQCallFuncAction&)> m_callback;
};

// Calls back with the progress, not with seconds, so the callback does not depend on the length.
// Use it to animate a value that has no action of its own.
class VQProgressCallback : public VQAction<VQProgressCallback> {
public:
    VQProgressCallback(float seconds, std::function<void(float)> callback)
        : VQAction(seconds), m_callback(std::move(callback)) {}

protected:
    void apply(float progress) override { m_callback(progress); }

private:
    std::function<void(float)> m_callback;
};

// Turns a projector, which must outlive the action, from its present angle to `endAngle`.
class VQProjectRotate : public VQAction<VQProjectRotate> {
public:
    VQProjectRotate(float seconds, VQProjectorComp& projector, float endAngle)
        : VQAction(seconds), m_projector(projector), m_endAngle(endAngle) {}

protected:
    void onStart() override;
    void apply(float progress) override;

private:
    VQProjectorComp& m_projector;
    // Read in onStart(), not in the constructor, so an action waiting in a sequence begins from
    // the angle that the earlier ones left.
    float m_startAngle = 0;
    float m_endAngle;
};

// A throw. With `displacement` its parabola is stretched, axis by axis, to end exactly that far away.
class VQGravityDrop : public VQAction<VQGravityDrop> {
public:
    VQGravityDrop(float seconds, engine::Vec2 velocity, engine::Vec2 gravity,
                  std::optional<engine::Vec2> displacement = {});

protected:
    void onStart() override { m_start = target().position(); }
    void apply(float progress) override;

private:
    // The offset from the start that velocity and gravity alone would give at `progress`, before
    // any stretching.
    engine::Vec2 NaturalDisplacement(float progress) const;

    engine::Vec2 m_velocity;
    engine::Vec2 m_gravity;
    // An offset from m_start, not a position in the parent. It is the natural displacement if the
    // caller gave none.
    engine::Vec2 m_displacement;
    engine::Vec2 m_start;
};

// Circles `center` by `span` radians, counter-clockwise.
class VQRoundAlong : public VQAction<VQRoundAlong> {
public:
    VQRoundAlong(float seconds, engine::Vec2 center, float span) : VQAction(seconds), m_center(center), m_span(span) {}

    // The start angle is not carried over but is taken from the node when the reverse begins. Run
    // after the original, it goes back along the same arc: from 0 to 1 radian, then from 1 to 0.
    engine::Handle<engine::Action> reverse() const { return create(duration(), m_center, -m_span); }

protected:
    void onStart() override;
    void apply(float progress) override;

private:
    // In the coordinates of the target's parent, since it is compared with the target's
    // position().
    engine::Vec2 m_center;
    float m_span;
    float m_radius = 0;
    float m_startAngle = 0;
};

// The actions that are made of other actions.
#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"

namespace engine::act {
namespace {

// Parts that each begin at a time of their own. Every part starts and ends exactly once, however long a frame is.
class Schedule : public Action {
public:
    // `begin` is in seconds from the start of the schedule. The flags hold for one run.
    struct Part {
        Handle<Action> action;
        float begin = 0;
        bool started = false;
        bool ended = false;
    };

    Schedule(std::vector<Part> parts, float duration) : Action(duration), m_parts(std::move(parts)) {}

private:
    void onStart() override {
        // Without this, a schedule run again would skip its parts as already ended.
        for (Part& part : m_parts) part.started = part.ended = false;
    }

    void apply(float progress) override {
        // An ease may dip below 0, which counts as the very beginning.
        const float time = std::max(progress, 0.0f) * duration();
        for (Part& part : m_parts) {
            // Begins never decrease along the list, so the first part not yet due ends the loop.
            // Asked before each part, since the one just applied may have stopped the whole
            // action.
            if (isStopped() || part.begin > time) return;
            if (part.ended) continue;
            if (!std::exchange(part.started, true)) startPart(*part.action);
            // One long frame may finish several parts. With steps of 1, 0 and 2 seconds and a time
            // of 1.5, the first two end and the third gets (1.5 - 1) / 2 = 0.25. A part of
            // duration 0 ends at once and is never divided by.
            part.ended = time >= part.begin + part.action->duration();
            applyPart(*part.action, part.ended ? 1 : (time - part.begin) / part.action->duration());
        }
    }

    std::vector<Part> m_parts;
};

Handle<Action> schedule(std::vector<Handle<Action>> actions, bool oneAfterAnother) {
    std::vector<Schedule::Part> parts;
    float end = 0;
    for (Handle<Action>& action : actions) {
        if (!action) continue;
        // Steps of 1, 0 and 2 seconds begin at 0, 1 and 1 and last 3 in all; together they all
        // begin at 0 and last 2.
        const float begin = oneAfterAnother ? end : 0;
        end = std::max(end, begin + action->duration());
        parts.push_back({std::move(action), begin});
    }
    return make<Schedule>(std::move(parts), end);
}

class Forever : public Action {
public:
    explicit Forever(Handle<Action> action) : m_action(std::move(action)) {}

private:
    void onStart() override {
        m_time = 0;
        startPart(*m_action);
    }

    void apply(float progress) override { applyPart(*m_action, progress); }

    // Replaces the base's clock, as there is no end to reach: progress is that of the current
    // round.
    bool step(float dt) override {
        const float period = m_action->duration();
        m_time += dt;
        if (m_time >= period) {
            apply(1);
            // What is left over goes into the next round. With a period of 2, a time of 5 ends one
            // round and goes on at 1; the round skipped in between is not played.
            m_time = period > 0 ? std::fmod(m_time, period) : 0;
            startPart(*m_action);
        }
        if (period > 0 && !isStopped()) apply(m_time / period);
        return false;
    }

    Handle<Action> m_action;
    float m_time = 0;
};

class Eased : public Action {
public:
    // `action` must not be null. The base is initialized first, so the duration is read before the
    // handle is moved away.
    Eased(Handle<Action> action, Ease ease)
        : Action(action->duration()), m_action(std::move(action)), m_ease(std::move(ease)) {}

private:
    void onStart() override { startPart(*m_action); }
    // The final 1 bypasses the curve, whose rounding could fall short of it and leave the last
    // part of a schedule unended.
    void apply(float progress) override { applyPart(*m_action, progress == 1 ? 1 : m_ease(progress)); }

    Handle<Action> m_action;
    Ease m_ease;
};

}  // namespace

Handle<Action> sequence(std::vector<Handle<Action>> steps) {
    return schedule(std::move(steps), true);
}

Handle<Action> together(std::vector<Handle<Action>> parts) {
    return schedule(std::move(parts), false);
}

Handle<Action> repeat(Handle<Action> action, int times) {
    // All entries share one object, which works because each ends before the next restarts it.
    return sequence(std::vector(std::max(times, 0), action));
}

Handle<Action> forever(Handle<Action> action) {
    return make<Forever>(std::move(action));
}

Handle<Action> eased(Handle<Action> action, Ease ease) {
    return make<Eased>(std::move(action), std::move(ease));
}

}  // namespace engine::act

/*
 * Keeps an action's clock: start() rewinds it, and step() turns the time gone by into progress.
 */
#include "engine/actions/Action.h"

namespace engine {

bool Action::step(float dt) {
    m_elapsed += dt;
    const bool over = m_elapsed >= m_duration;
    // A duration of 0 is over at the first step, so nothing is divided by 0.
    apply(over ? 1 : m_elapsed / m_duration);
    return over;
}

void Action::startPart(Action& part) const {
    part.start(*m_target, *m_whole);
}

void Action::start(Node& target, const Action& whole) {
    m_target = &target;
    m_whole = &whole;
    m_elapsed = 0;
    m_stopped = false;
    onStart();
}

}  // namespace engine

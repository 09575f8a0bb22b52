/*
 * Ages the timers each frame, runs the update, then calls the timers that fell due, unless paused.
 */
#include "Classes/Logic/VQLogicBase.h"

#include <algorithm>

#include "engine/scene/Director.h"

VQLogicBase::VQLogicBase()
    : m_frames(engine::Director::instance().scheduler().everyFrame(
          engine::whileAlive(this, [this](float dt) { Step(dt); }))) {}

void VQLogicBase::Step(float dt) {
    if (m_paused) return;
    for (Timer& timer : m_timers) {
        timer.secondsLeft -= dt;
        // Marked before anything is called, so a timer set during this frame waits for a later
        // one, even with no delay.
        timer.due = timer.secondsLeft <= 0;
    }
    if (m_updateScheduled) LogicUpdate(dt);

    // A callback may set and remove timers, so the search starts afresh after each.
    while (!m_paused) {
        const auto due = std::find_if(m_timers.begin(), m_timers.end(), [](const Timer& timer) { return timer.due; });
        if (due == m_timers.end()) return;
        // Copied and erased before the call, so the member can schedule itself again.
        const Member member = due->member;
        m_timers.erase(due);
        (this->*member)(dt);
    }
}

void VQLogicBase::RemoveTimer(Member member) {
    const auto calls = [member](const Timer& timer) { return timer.member == member; };
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(), calls), m_timers.end());
}

// The base of a logic object that is not a node but runs every frame and sets timers.
#pragma once

#include <vector>

#include "engine/base/Callbacks.h"
#include "engine/base/Handle.h"

class VQLogicBase : public engine::Object {
public:
    VQLogicBase();

    virtual void LogicUpdate(float /*dt*/) {}
    void ScheduleUpdate() { m_updateScheduled = true; }
    void UnScheduleUpdate() { m_updateScheduled = false; }

    // Calls the member once, `delay` seconds from now. A member that is already waiting starts its wait again.
    template <typename Logic>
    void ScheduleOnce(void (Logic::*member)(float), float delay) {
        UnSchedule(member);
        m_timers.push_back({static_cast<Member>(member), delay});
    }

    template <typename Logic>
    void UnSchedule(void (Logic::*member)(float)) {
        RemoveTimer(static_cast<Member>(member));
    }

    // Holds the update and the timers.
    void Pause() { m_paused = true; }
    void Resume() { m_paused = false; }

private:
    using Member = void (VQLogicBase::*)(float);

    struct Timer {
        Member member;
        float secondsLeft;
        bool due = false;
    };

    void Step(float dt);
    void RemoveTimer(Member member);

    std::vector<Timer> m_timers;
    bool m_updateScheduled = false;
    bool m_paused = false;
    engine::Subscription m_frames;
};

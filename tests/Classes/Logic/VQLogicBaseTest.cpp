/*
 * Tests of the per-frame update and the timers of VQLogicBase, with a probe that writes one
 * character for each call it gets.
 */
#include <gtest/gtest.h>

#include "Classes/Logic/VQLogicBase.h"
#include "tests/support/Stage.h"

namespace {

struct Probe : VQLogicBase {
    explicit Probe(std::string& calls) : calls(calls) {}

    void LogicUpdate(float) override { calls += 'u'; }
    void First(float) {
        calls += '1';
        UnSchedule(&Probe::Second);
        ScheduleOnce(&Probe::First, 0);
    }
    void Second(float) { calls += '2'; }

    std::string& calls;
};

class LogicBase : public testing::Test {
protected:
    std::string frame() {
        calls.clear();
        stage.director.update(0.0625F);
        return calls;
    }

    // The probe writes to calls and runs on the stage, so it is declared last and destroyed first.
    test::Stage stage;
    std::string calls;
    engine::Handle<Probe> logic = engine::make<Probe>(calls);
};

TEST_F(LogicBase, PausingHoldsTheUpdateAndTheTimers) {
    logic->ScheduleUpdate();
    logic->ScheduleOnce(&Probe::Second, 0.01F);
    // This replaces the timer set above, which would have fired in the first frame. Paused time
    // doesn't count: 0.0625 seconds after Resume are too few, 0.125 are enough.
    logic->ScheduleOnce(&Probe::Second, 0.1F);
    logic->Pause();
    EXPECT_EQ(frame(), "");
    logic->Resume();
    EXPECT_EQ(frame(), "u");
    EXPECT_EQ(frame(), "u2");
    EXPECT_EQ(frame(), "u");
    logic = nullptr;
    EXPECT_EQ(frame(), "");
}

TEST_F(LogicBase, ATimerMaySetAndRemoveTimers) {
    logic->ScheduleOnce(&Probe::First, 0);
    logic->ScheduleOnce(&Probe::Second, 0);
    // First removes Second before its turn in the same frame, and its own new timer waits for the
    // next.
    EXPECT_EQ(frame(), "1");
    EXPECT_EQ(frame(), "1");
}

}  // namespace

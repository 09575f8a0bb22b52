// Brings a quest reward, which the profile already has, to the counters.
#pragma once

#include "Classes/Logic/VQTaskData.h"

namespace engine {
class Node;
}

// Where each token takes off.
struct VQTaskRewardOrigins {
    const engine::Node& chips;
    const engine::Node& gold;
    const engine::Node& exp;
};

void CountUpTaskReward(const TASK_REWARD& reward, const VQTaskRewardOrigins& from);

// The layer above all dialogs, and the notices that appear when the player comes back to the start screen.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Node.h"

struct PopUpData {
    enum Kind { TaskProgress = 1, TaskLastReward = 2 };

    Kind kind;
    int order;
};

class VQPopupManager {
public:
    VQPopupManager();

    void RegisterDefault();
    void Clear() { m_popUps.clear(); }
    void Init(engine::Node& root);
    void ChangeOrientation(bool landscape);

    void PopUpWhenEnterHome();
    void PopUpWhenCollectBonusDone();
    void ShowTaskProgress();
    void ShowTaskLastReward();

private:
    std::vector<std::shared_ptr<PopUpData>> m_popUps;
    engine::Handle<engine::Node> m_node;
};

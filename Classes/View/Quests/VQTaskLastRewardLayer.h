// Hands over what the quests of earlier days had earned and the player did not claim.
#pragma once

#include "Classes/Logic/VQTaskData.h"
#include "Classes/View/Framework/VQCCBDialog.h"
#include "Classes/View/Framework/VQLabel.h"

class VQTaskLastRewardLayer : public VQCCBDialog {
public:
    VQTaskLastRewardLayer() : VQCCBDialog(kRemoveOnDisappear | kPortraitBanner) {}

    // The profile has the reward already. A dialog that is still open adds it to what it shows.
    void Init(const TASK_REWARD& reward);

private:
    void Bind(VQBindings& bind) override;
    // The counters catch up however the dialog leaves.
    void OnPopStack() override;

    engine::Handle<engine::Node> m_pChipNode;
    engine::Handle<engine::Node> m_pExpNode;
    engine::Handle<engine::Node> m_pCrystalNode;
    engine::Handle<VQLabel> m_pChipNum;
    engine::Handle<VQLabel> m_pExpNum;
    engine::Handle<VQLabel> m_pCrystalNum;
    TASK_REWARD m_reward;
};

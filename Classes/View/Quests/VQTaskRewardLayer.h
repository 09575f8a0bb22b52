// The chest's contents: a preview that keeps one amount secret, or the reward itself, which any touch collects.
#pragma once

#include "Classes/Logic/VQTaskData.h"
#include "Classes/View/Framework/VQCCBDialog.h"
#include "Classes/View/Quests/VQCCBResource.h"

class VQTaskRewardLayer : public VQCCBDialog {
public:
    VQTaskRewardLayer() : VQCCBDialog(kRemoveOnDisappear | kPortraitBanner) {}

    void InitUI(bool claimMode, const TASK_REWARD& reward);

private:
    void Bind(VQBindings& bind) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    // The counters catch up however the dialog leaves.
    void OnPopStack() override;

    engine::Handle<VQCCBResource> m_pResItem1;
    engine::Handle<VQCCBResource> m_pResItem2;
    engine::Handle<VQCCBResource> m_pResItem3;
    engine::Handle<VQLabel> m_valueChip;
    engine::Handle<VQLabel> m_valueExp;
    engine::Handle<VQLabel> m_valueGem;
    engine::Handle<engine::Node> m_pDisplayNode;
    engine::Handle<engine::Node> m_pClaimNode;
    TASK_REWARD m_reward;
    bool m_claimMode = true;
};

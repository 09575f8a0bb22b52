// Shows the reward for a video that was watched to its end, and pays it on closing.
#pragma once

#include "Classes/View/Dialogs/VQRewardedVideoDialog.h"
#include "Classes/View/Framework/VQLabel.h"

class VQRewardedVideoCollectLayer : public VQRewardedVideoDialog {
public:
    void OnLoad() override;
    // Paying here keeps the reward from being lost when the dialog is swept away.
    void OnPopStack() override { GiveReward(); }

private:
    void Bind(VQBindings& bind) override;
    void onCollect();
    void GiveReward();

    engine::Handle<engine::Node> m_pCrystalNode;
    engine::Handle<engine::Node> m_pChipNode;
    engine::Handle<VQLabel> m_pNum;
};

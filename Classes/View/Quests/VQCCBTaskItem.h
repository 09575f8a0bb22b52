// One quest as a row of the list or of the toast: its name, reward and progress, and the button that claims it.
#pragma once

#include <memory>

#include "Classes/View/Framework/VQCCBAnimNode.h"
#include "Classes/View/Framework/VQLabel.h"

class VQTaskItem;
class VQTaskLayerLogic;

class VQCCBTaskItem : public VQCCBAnimNode {
public:
    // Does nothing when either is null.
    void InitItem(std::shared_ptr<VQTaskItem> quest, std::shared_ptr<VQTaskLayerLogic> layerLogic);
    // As a hint it always shows the progress, and cannot be claimed.
    void InitWitTaskItem(const VQTaskItem& quest, bool hint);

private:
    void Bind(VQBindings& bind) override;
    void ShowReward(const VQTaskItem& quest);
    void ShowProgress(const VQTaskItem& quest);
    void onClaim();

    engine::Handle<VQLabel> m_pTaskName;
    engine::Handle<VQLabel> m_pTaskCount;
    engine::Handle<VQLabel> m_pRewardNum;
    engine::Handle<engine::Node> m_pTaskCountNode;
    engine::Handle<engine::Node> m_pProgressBar;
    engine::Handle<engine::Node> m_pChipIcon;
    engine::Handle<engine::Node> m_pExpIcon;
    engine::Handle<engine::Node> m_pGoldIcon;
    engine::Handle<engine::Node> m_pClaimNode;
    engine::Handle<engine::Node> m_pTickNode;
    engine::Handle<engine::Node> m_pVegasNode;
    std::shared_ptr<VQTaskLayerLogic> m_layerLogic;
    std::shared_ptr<VQTaskItem> m_quest;
};

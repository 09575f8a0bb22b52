// The quest list: the day's quests, a star for each one claimed, and the chest that the last star opens.
#pragma once

#include <array>
#include <memory>

#include "Classes/View/Framework/VQCCBDialog.h"
#include "Classes/View/Framework/VQLabel.h"
#include "Classes/View/Quests/VQCCBTaskItem.h"
#include "libKelSDK/core/KelEventListener.h"

class VQTaskLayer : public VQCCBDialog, public KelEventListener {
public:
    VQTaskLayer();

    // A row has paid its quest's reward.
    void ClaimTask(int id);

private:
    static constexpr int kRowCount = 3;

    void Bind(VQBindings& bind) override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void Init();
    void LightStar(int index);
    void OpenChest();
    void onReward();

    std::array<engine::Handle<VQCCBTaskItem>, kRowCount> m_rows;
    std::array<engine::Handle<VQCCBAnimNode>, kRowCount> m_stars;
    engine::Handle<VQCCBAnimNode> m_pLockNode;
    engine::Handle<VQLabel> m_pRefreshTime;
    std::shared_ptr<VQTaskLayerLogic> m_layerLogic;
    int m_claimedCount = 0;
};

// The offer of the one-off pack of chips and gold, with the time that is left to take it.
#pragma once

#include <memory>

#include "Classes/View/Framework/VQCCBDialog.h"
#include "Classes/View/Framework/VQLabel.h"

class StarterPackEntry;

// The starter-pack table must hold the row.
class VQStarterPackLayer : public VQCCBDialog {
public:
    VQStarterPackLayer();

    void AfterCreate() override;
    void OnPushStack() override;

private:
    void Bind(VQBindings& bind) override;
    void update(float dt) override;
    void updateCoolDownTime();
    void OnBuy(const engine::Button& sender);

    std::shared_ptr<const StarterPackEntry> m_pack;
    engine::Handle<VQLabel> m_pCoolDownTime;
    engine::Handle<VQLabel> m_pOffPercent;
    engine::Handle<VQLabel> m_pCurrentPrize;
    engine::Handle<VQLabel> m_pOriginalPrize;
    engine::Handle<VQLabel> m_pChips;
    engine::Handle<VQLabel> m_pGolds;
    engine::Handle<engine::Node> m_pTestStoreNote;
};

// The daily bonus in one dialog for all its states, which outside the upgrade period shows what the upgrade would pay.
#pragma once

#include "Classes/View/BonusGames/VQBonusStateDialog.h"

class VQBonusCollectLayer : public VQBonusStateDialog {
public:
    VQBonusCollectLayer() : VQBonusStateDialog(kPortraitBanner | kLandscapeBanner) {}

private:
    void Bind(VQBindings& bind) override;
    BonusCollectLayerState GetWantedState() const override;
    void UpdateBounsValue() override;

    AmountLabels m_upgraded;
    engine::Handle<engine::Node> m_pNodeUpgrademark;
    engine::Handle<engine::Node> m_pParticleCollectBonus;
};

// The daily bonus during the upgrade period.
#pragma once

#include "Classes/View/BonusGames/VQBonusStateDialog.h"

class VQBonusUpgradeCollectLayer : public VQBonusStateDialog {
private:
    BonusCollectLayerState GetWantedState() const override;
    void UpdateBounsValue() override { m_normal.Show(VQDailyBonus::UpgradedAmounts()); }
    void update(float dt) override;
};

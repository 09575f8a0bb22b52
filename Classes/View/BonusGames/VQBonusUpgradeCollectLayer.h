// The daily bonus during the upgrade period.
#pragma once

#include "Classes/View/BonusGames/VQBonusStateDialog.h"

using BonusUpgradeCollectLayerState = BonusCollectLayerState;

class VQBonusUpgradeCollectLayer : public VQBonusStateDialog {
private:
    BonusUpgradeCollectLayerState GetWantedState() const override;
    // Shows the upgraded amounts without asking for the period, since update stops refreshing once
    // that is over.
    void UpdateBounsValue() override { m_normal.Show(VQDailyBonus::UpgradedAmounts()); }
    void update(float dt) override;
};

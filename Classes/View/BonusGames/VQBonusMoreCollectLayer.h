// The daily bonus when it is ready to be claimed.
#pragma once

#include "Classes/View/BonusGames/VQBonusDialog.h"

class VQBonusMoreCollectLayer : public VQBonusDialog {
private:
    void Bind(VQBindings& bind) override {
        VQBonusDialog::Bind(bind);
        BindClaim(bind);
        BindUpgrade(bind);
    }

    void Refresh() override { m_normal.Show(VQDailyBonus::CurrentAmounts()); }
};

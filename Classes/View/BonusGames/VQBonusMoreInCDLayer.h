// The daily bonus while it cools down. It gives way to the fitting dialog as soon as that is over.
#pragma once

#include "Classes/View/BonusGames/VQBonusDialog.h"

class VQBonusMoreInCDLayer : public VQBonusDialog {
private:
    void Bind(VQBindings& bind) override;
    void Refresh() override;
    void update(float dt) override;

    engine::Handle<VQLabel> m_pLableNextCoolDown;
};

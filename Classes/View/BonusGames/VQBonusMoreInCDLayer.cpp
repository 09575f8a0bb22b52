/*
 * Shows the amounts and the time left, and checks in every frame whether its layout is still the
 * fitting one.
 */
#include "Classes/View/BonusGames/VQBonusMoreInCDLayer.h"

using namespace VQDailyBonus;

void VQBonusMoreInCDLayer::Bind(VQBindings& bind) {
    VQBonusDialog::Bind(bind);
    BindUpgrade(bind);
    bind.Member("m_pLableNextCoolDown", m_pLableNextCoolDown);
}

void VQBonusMoreInCDLayer::Refresh() {
    m_normal.Show(CurrentAmounts());
    if (IsCoolingDown()) m_pLableNextCoolDown->setString(CountdownText());
}

void VQBonusMoreInCDLayer::update(float) {
    // Returns at once, as the dialog may be gone.
    if (GetLayoutPath() != CurrentLayout()) return GiveWayTo(CurrentLayout());
    Refresh();
}

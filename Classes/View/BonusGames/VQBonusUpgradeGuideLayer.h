// Presents the upgrade of the daily bonus, and sells it.
#pragma once

#include <memory>

#include "Classes/View/BonusGames/VQBonusDialog.h"

struct SHOP_OFFER_ENTRY;

class VQBonusUpgradeGuideLayer : public VQBonusDialog {
private:
    void Bind(VQBindings& bind) override;
    void OnPushStack() override;
    void Refresh() override;
    void OnUpgrade();

    // Null when the shop's table has none.
    std::shared_ptr<const SHOP_OFFER_ENTRY> m_offer;
    AmountLabels m_upgradedOnce;
    AmountLabels m_upgradedInAll;
    engine::Handle<engine::Node> m_pFirstPurchaseHint;
    engine::Handle<engine::Node> m_pTestStoreNote;
    engine::Handle<engine::Node> m_pBuyButton;
    engine::Handle<VQLabel> m_pLabelPrice;
};

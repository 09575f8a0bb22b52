/*
 * Compares the normal bonus with the upgraded one, taken once and seven times over, and starts the
 * purchase. The offer is looked up at each opening, and the price and the buy button follow from
 * it. The amounts are refreshed in every frame, so a change in the logic shows while the dialog is
 * open.
 */
#include "Classes/View/BonusGames/VQBonusUpgradeGuideLayer.h"

#include "Classes/BrushCore/Player/VQUserData.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/Logic/VQLogicRewardLogic.h"
#include "Classes/Platform/VQPlatformUtil.h"
#include "Classes/Tables/VQShopTable.h"
#include "Classes/View/Dialogs/VQPurchase.h"

using namespace VQDailyBonus;

namespace {

constexpr int kUpgradeDays = 7;

}  // namespace

void VQBonusUpgradeGuideLayer::Bind(VQBindings& bind) {
    VQBonusDialog::Bind(bind);
    m_upgradedOnce.Bind(bind, "UpOnce");
    m_upgradedInAll.Bind(bind, "Upgrade");
    bind.Member("m_pFirstPurchaseHint", m_pFirstPurchaseHint);
    bind.Member("m_pTestStoreNote", m_pTestStoreNote);
    bind.Member("m_pBuyButton", m_pBuyButton);
    bind.Member("m_pLabelPrice", m_pLabelPrice);
    bind.Tap("onUpgrade", &VQBonusUpgradeGuideLayer::OnUpgrade);
}

void VQBonusUpgradeGuideLayer::OnPushStack() {
    VQBonusDialog::OnPushStack();
    const VQGameRuntime& runtime = *VQGameRuntime::GetInstance();
    const auto offers = runtime.GetShopTable()->GetOffers(VQ_SHOP_GOODS_BONUS_UPGRADE);
    // The first offer counts; with none the buy button is hidden and the price stays untouched.
    m_offer = offers.empty() ? nullptr : offers.front();
    m_pBuyButton->setVisible(m_offer != nullptr);
    if (m_offer) m_pLabelPrice->setString(m_offer->price);
    m_pFirstPurchaseHint->setVisible(!runtime.GetUserData()->GetIsPaid());
    m_pTestStoreNote->setVisible(VQPlatformUtil::IsTestStore());
}

void VQBonusUpgradeGuideLayer::Refresh() {
    m_normal.Show(NormalAmounts());
    m_upgradedOnce.Show(UpgradedAmounts());
    // 500 chips a day come out as 3500.
    m_upgradedInAll.Show(UpgradedAmounts(), kUpgradeDays);
}

void VQBonusUpgradeGuideLayer::OnUpgrade() {
    // Nothing is bought while an upgrade is still running.
    if (!Logic().IsInUpgradeTime()) VQPurchase::Buy(*m_offer, *m_pBuyButton);
}

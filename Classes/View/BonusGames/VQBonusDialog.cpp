/*
 * Holds what the daily bonus's dialogs have in common. Opening one turns on its updates and
 * refreshes it at once; from then on the default update refreshes it in every frame. A tap on the
 * claim button goes through an ad to the claim in the reward logic, and only when that succeeds do
 * the icons fly and the dialog close. The dialog may go during the ad, so the claim itself uses
 * none of its members.
 */
#include "Classes/View/BonusGames/VQBonusDialog.h"

#include "Classes/BrushCore/Runtime/VQAdPlacements.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/Logic/VQLogicRewardLogic.h"
#include "Classes/View/VQViewManager.h"

using namespace VQDailyBonus;

namespace {

// The icons fly from the two world points.
bool Claim(engine::Vec2 chip, engine::Vec2 gem) {
    if (!Logic().ClaimBonus()) return false;
    const Amounts paid = CurrentAmounts();
    VQViewManager& navigator = *VQViewManager::GetInstance();
    navigator.DeltaViewChips(paid.chips, static_cast<int>(chip.x), static_cast<int>(chip.y));
    navigator.DeltaViewGold(paid.gold, static_cast<int>(gem.x), static_cast<int>(gem.y));
    return true;
}

}  // namespace

void VQBonusDialog::AmountLabels::Bind(VQBindings& bind, const std::string& kind) {
    bind.Member("m_pLabel" + kind + "Chips", chips);
    bind.Member("m_pLabel" + kind + "Gems", gems);
}

void VQBonusDialog::AmountLabels::Show(Amounts amounts, int times) const {
    // Widened before multiplying, as 400,000,000 times 7 is 2,800,000,000, too much for a 32-bit
    // int.
    chips->setString(std::to_string(std::int64_t{amounts.chips} * times));
    gems->setString(std::to_string(std::int64_t{amounts.gold} * times));
}

void VQBonusDialog::Bind(VQBindings& bind) {
    m_normal.Bind(bind, "Normal");
    bind.Tap("onClose", &VQBonusDialog::closeImplementation);
}

void VQBonusDialog::BindClaim(VQBindings& bind) {
    bind.Member("m_pChipNode", m_pChipNode);
    bind.Member("m_pGemNode", m_pGemNode);
    bind.Tap("onClaim", &VQBonusDialog::OnClaim);
}

void VQBonusDialog::BindUpgrade(VQBindings& bind) {
    bind.Tap("onUpgrade", [] { Push(kUpgradeGuideLayout); }).Unguarded().Silent();
}

void VQBonusDialog::OnPushStack() {
    setUpdateEnabled(true);
    PlayAnimation(kAppear);
    Refresh();
}

void VQBonusDialog::GiveWayTo(const char* layout) {
    VQViewManager::GetInstance()->PopAndRemoveTillOne();
    Push(layout);
}

// The claim stands even when the dialog has gone by the end of the ad.
void VQBonusDialog::OnClaim() {
    // The positions are read at the tap, while the nodes exist. The ad's outcome is ignored.
    const auto afterAd = [chip = m_pChipNode->worldPosition(), gem = m_pGemNode->worldPosition(),
                          close = WhileOpen([this] { closeImplementation(); })](bool) {
        if (Claim(chip, gem)) close();
    };
    VQGameRuntime::GetInstance()->TryShowAd(false, VQAdPlacement::kCollectBonus, afterAd);
}

/*
 * Carries a bonus game from the round's win to its payout. InitGame takes the current round and
 * the base win, a subclass supplies the multiplier and shows it, and Conclude then either
 * continues or offers the buttons. The payout goes to the round, and m_round doubles as the mark
 * that it is still due: whoever pays moves it out first, so a second attempt finds it null. A
 * dialog that takes over from another takes the round with it.
 */
#include "Classes/View/BonusGames/VQBonusGameLayer.h"

#include <utility>

#include "Classes/BrushCore/Runtime/Saturating.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/Platform/VQVersionConfig.h"
#include "Classes/Rounds/VQPokerLevel.h"
#include "Classes/View/Framework/VQViewDef.h"
#include "Classes/View/VQViewManager.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

// From here on a count-up shows the exact total, which floating point might miss.
constexpr float kCountedUp = 0.99f;

}  // namespace

bool VQBonusGameLayer::OffersSpinAgain() {
    return VQVersionConfig::s_config.spinAgain;
}

void VQBonusGameLayer::Bind(VQBindings& bind) {
    bind.Member("m_pLabelSpinAgainPrice", m_pLabelSpinAgainPrice);
    bind.Member("m_pSpinAgainButton", m_pSpinAgainButton);
    bind.Member("m_pContinueButton", m_pContinueButton);
    bind.Tap("onSpinAgain", &VQBonusGameLayer::OnSpinAgain);
    bind.Tap("onContinue", &VQBonusGameLayer::OnContinue);
}

void VQBonusGameLayer::AfterCreate() {
    // Without the further go only the continue button is left, and it moves to the origin of its
    // parent.
    if (OffersSpinAgain()) return;
    m_pSpinAgainButton->setVisible(false);
    m_pContinueButton->setPosition({});
}

void VQBonusGameLayer::InitGame(VQMinGameType type, std::int64_t baseWin) {
    m_round = VQGameRuntime::GetInstance()->GetCurrentLevel();
    m_group = m_round ? m_round->GetMinGameGroup(type) : 0;
    m_baseWin = baseWin;
}

void VQBonusGameLayer::InitWithLastDialog(VQCCBDialog& last) {
    auto& game = dynamic_cast<VQBonusGameLayer&>(last);
    // Moved, not copied, so that the old dialog pays nothing when it is popped.
    m_round = std::move(game.m_round);
    m_group = game.m_group;
    m_baseWin = game.m_baseWin;
}

std::int64_t VQBonusGameLayer::GetTotalWin() const {
    return SaturatingMultiply<std::int64_t>(m_baseWin, GetMultiplier());
}

std::int64_t VQBonusGameLayer::GetSpinAgainPrice() const {
    return m_round->GetItemPrice(VQ_MERCHANDISE_SPIN_AGAIN);
}

Handle<Action> VQBonusGameLayer::CountUp(float seconds) {
    const auto show = [this, total = GetTotalWin()](float progress) {
        // From 100 to 300, a progress of 0.5 shows 200, and from 0.99 on exactly 300.
        const double gained = static_cast<double>(total - m_baseWin) * progress;
        ShowWin(progress < kCountedUp ? m_baseWin + static_cast<std::int64_t>(gained) : total);
    };
    return act::sequence(
        {act::call([] { PlayInterfaceSound("31_scratcher_coins_rush"); }), act::progress(seconds, show)});
}

void VQBonusGameLayer::Conclude(Going going) {
    if (OffersSpinAgain() || !IsCanOperate()) return ShowButtons();
    if (going == Going::WithClick) OnButtonClick();
    OnContinue();
}

void VQBonusGameLayer::ShowButtons() {
    if (IsInActiveStack()) PlayAnimation("Buttonappear");
}

void VQBonusGameLayer::OnSpinAgain() {
    if (!HasResult()) return;
    // When the purchase fails, the shop opens and the drawn result stays due.
    if (!m_round->BuySpinAgain()) return VQViewManager::GetInstance()->ShowShop(false);
    m_round->AfterUseItem(VQ_MERCHANDISE_SPIN_AGAIN, true);
    PlayAnimation("Buttondisappear");
    PlayAgain();
}

void VQBonusGameLayer::OnContinue() {
    if (!m_round || !HasResult()) return;
    // Taken out before the dialog closes, or OnPopStack could pay the same win again.
    const auto round = std::move(m_round);
    FadeOut();
    round->AcceptMinGameMult(GetMultiplier());
}

// A game that is swept off the stack still pays what it has drawn.
void VQBonusGameLayer::OnPopStack() {
    if (const auto round = std::move(m_round)) round->AcceptMinGameMult(GetMultiplier());
}

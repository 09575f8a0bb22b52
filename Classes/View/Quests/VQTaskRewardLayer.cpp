/*
 * Shows the all-clear prize in one of two modes: a claim, which closes on a touch and runs up the
 * counters as it leaves, or a preview, which can keep an amount secret. InitUI fills the amounts
 * for both and makes one of the two nodes visible. It also stores the mode and the reward for
 * OnPopStack, so it has to run before the dialog closes.
 */
#include "Classes/View/Quests/VQTaskRewardLayer.h"

#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/Logic/VQTaskLogic.h"
#include "Classes/View/Quests/VQTaskRewardView.h"

namespace {

// The values of GetHideIndex that hide an amount in the preview; with another value both are
// shown.
constexpr int kHideGold = 0;
constexpr int kHideChips = 1;

void ShowPrize(VQCCBResource& item, VQCCBResource::VQ_RES_TYPE type, std::int64_t amount) {
    // A reward of 0 hides its item altogether.
    item.setVisible(amount > 0);
    item.InitValue(type, amount);
}

std::string PreviewText(std::int64_t amount, bool secret) {
    return secret ? "+???" : "+" + std::to_string(amount);
}

}  // namespace

void VQTaskRewardLayer::Bind(VQBindings& bind) {
    bind.Member("m_pResItem1", m_pResItem1);
    bind.Member("m_pResItem2", m_pResItem2);
    bind.Member("m_pResItem3", m_pResItem3);
    bind.Member("m_valueChip", m_valueChip);
    bind.Member("m_valueExp", m_valueExp);
    bind.Member("m_valueGem", m_valueGem);
    bind.Member("m_pDisplayNode", m_pDisplayNode);
    bind.Member("m_pClaimNode", m_pClaimNode);
    bind.Tap("onOK", &VQTaskRewardLayer::Close);
}

void VQTaskRewardLayer::InitUI(bool claimMode, const TASK_REWARD& reward) {
    m_claimMode = claimMode;
    m_reward = reward;
    // A preview takes no touches of its own and is closed by the onOK button.
    setTouchEnabled(claimMode);
    m_pDisplayNode->setVisible(!claimMode);
    m_pClaimNode->setVisible(claimMode);

    ShowPrize(*m_pResItem1, VQCCBResource::VQ_RES_TYPE_EXP, reward.exp);
    ShowPrize(*m_pResItem2, VQCCBResource::VQ_RES_TYPE_GEM, reward.crystal);
    ShowPrize(*m_pResItem3, VQCCBResource::VQ_RES_TYPE_CHIP, reward.chip);

    const int hidden = VQGameRuntime::GetInstance()->GetTaskLogic()->GetHideIndex();
    // Experience is never secret; only gold or chips can be.
    m_valueExp->setString(PreviewText(reward.exp, false));
    m_valueGem->setString(PreviewText(reward.crystal, hidden == kHideGold));
    m_valueChip->setString(PreviewText(reward.chip, hidden == kHideChips));
}

// Once closed it is no longer on top, so only the first touch counts.
bool VQTaskRewardLayer::onTouchBegan(const engine::Touch&) {
    if (!IsTopDialog()) return false;
    Close();
    return true;
}

void VQTaskRewardLayer::OnPopStack() {
    // Closing a preview must not move the counters, as it has paid nothing. The items go in the
    // order chips, gold, experience, hence 3, 2, 1.
    if (m_claimMode) CountUpTaskReward(m_reward, {*m_pResItem3, *m_pResItem2, *m_pResItem1});
}

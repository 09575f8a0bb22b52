/*
 * Closes on either answer and then runs the matching action from SetActions; in layouts that have
 * both labels, it also shows the moves and score of a classic level.
 */
#include "Classes/View/Dialogs/VQRemindLayer.h"

#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/Rounds/VQPokerClassicLevel.h"

void VQRemindLayer::Bind(VQBindings& bind) {
    bind.Optional("m_pScoreLabel", m_pScoreLabel);
    bind.Optional("m_pLeftMove", m_pLeftMove);
    bind.Tap("onYes", &VQRemindLayer::TapYes);
    bind.Tap("onNo", &VQRemindLayer::TapNo);
}

void VQRemindLayer::AfterCreate() {
    const auto level = std::dynamic_pointer_cast<VQPokerClassicLevel>(VQGameRuntime::GetInstance()->GetCurrentLevel());
    // The cast gives null for another kind of level as well as for none. With only one label
    // present, neither is filled.
    if (!level || !m_pScoreLabel || !m_pLeftMove) return;
    m_pLeftMove->setText(std::to_string(level->move));
    m_pScoreLabel->setText(std::to_string(level->GetScore()));
}

void VQRemindLayer::SetActions(std::function<void()> yes, std::function<void()> no) {
    m_yes = std::move(yes);
    m_no = std::move(no);
}

void VQRemindLayer::TapYes() {
    Close();
    if (m_yes) m_yes();
}

void VQRemindLayer::TapNo() {
    Close();
    if (m_no) m_no();
}

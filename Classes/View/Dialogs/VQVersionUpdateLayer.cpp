/*
 * Offers an update in one of two forms, a reminder or a forced one, and leads to the download or
 * records the refusal.
 */
#include "Classes/View/Dialogs/VQVersionUpdateLayer.h"

#include "Classes/BrushCore/Player/VQUserData.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/Platform/VQPlatformUtil.h"

void VQVersionUpdateLayer::Bind(VQBindings& bind) {
    bind.Member("m_pNodeRemind", m_pNodeRemind);
    bind.Member("m_pNodeForce", m_pNodeForce);
    bind.Tap("onUpdate", &VQVersionUpdateLayer::onUpdate);
    bind.Tap("onClose", &VQVersionUpdateLayer::onClose);
}

// Neither form shows until InitUI() has chosen one.
void VQVersionUpdateLayer::AfterCreate() {
    m_pNodeRemind->setVisible(false);
    m_pNodeForce->setVisible(false);
}

void VQVersionUpdateLayer::InitUI(bool force, std::string link) {
    m_link = std::move(link);
    m_pNodeRemind->setVisible(!force);
    m_pNodeForce->setVisible(force);
}

void VQVersionUpdateLayer::onUpdate() {
    // Without a link the button merely closes the dialog and records no refusal; with one, the
    // dialog stays open.
    if (m_link.empty()) return Close();
    VQPlatformUtil::GoUpdate(m_link);
}

void VQVersionUpdateLayer::onClose() {
    Close();
    // The refusal goes to the user data, not to a member of the dialog, so it can follow Close().
    VQGameRuntime::GetInstance()->GetUserData()->DenyUpdate();
}

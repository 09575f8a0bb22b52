/*
 * Loads a question from its layout, gives it a text and two actions, and takes it away before the
 * chosen action runs.
 */
#include "Classes/View/Dialogs/VQConfirmLayer.h"

void VQConfirmLayer::Ask(const std::string& textId, std::function<void()> yes, std::function<void()> no) {
    const Ref dialog = LoadFromFile("ConfirmLayer.ccbi", nullptr, false);
    const auto question = dialog.as<VQConfirmLayer>();
    // Without a dialog of this type nothing is pushed and neither action runs.
    if (!question) return;
    question->SetText(textId);
    question->m_yes = std::move(yes);
    question->m_no = std::move(no);
    PushDialog(dialog, true);
}

void VQConfirmLayer::Bind(VQBindings& bind) {
    // A layout may lack the text; SetText then does nothing.
    bind.Optional("m_pText", m_pText);
    bind.Tap("TapYes", &VQConfirmLayer::TapYes);
    bind.Tap("TapNo", &VQConfirmLayer::TapNo);
    bind.BackKey(&VQConfirmLayer::TapNo);
}

void VQConfirmLayer::SetText(const std::string& textId) {
    if (m_pText) SetLocalString(&m_pText->GetLabel(), textId);
}

void VQConfirmLayer::TapYes() {
    RemoveFromParentAndCache();
    if (m_yes) m_yes();
}

void VQConfirmLayer::TapNo() {
    RemoveFromParentAndCache();
    if (m_no) m_no();
}

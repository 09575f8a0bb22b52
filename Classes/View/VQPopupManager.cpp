/*
 * Keeps a node of its own at a high z-order under the root and decides which pop-ups come up on
 * entering the home screen and after a bonus is collected. Init has to be given the root before a
 * change of orientation has any effect. The list filled by the constructor says which task pop-ups
 * there are, and both PopUpWhen methods walk it in order.
 */
#include "Classes/View/VQPopupManager.h"

#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/View/Framework/VQCCBDialog.h"
#include "Classes/View/VQViewManager.h"

namespace {

constexpr int kPopupZ = 1000000;

}  // namespace

VQPopupManager::VQPopupManager() {
    RegisterDefault();
}

void VQPopupManager::RegisterDefault() {
    m_popUps.push_back(std::make_shared<PopUpData>(PopUpData{PopUpData::TaskProgress, 0}));
    m_popUps.push_back(std::make_shared<PopUpData>(PopUpData{PopUpData::TaskLastReward, 1}));
}

void VQPopupManager::Init(engine::Node& root) {
    m_node = engine::make<engine::Node>();
    m_node->setSize(root.size());
    root.addChildAt(m_node, kPopupZ);
}

void VQPopupManager::ChangeOrientation(bool) {
    if (!m_node || !m_node->parent()) return;
    m_node->setSize(m_node->parent()->size());
    for (const auto& child : m_node->children()) {
        // Children that are not dialogs keep the size they have.
        if (const auto dialog = child.as<VQCCBDialog>()) dialog->InitWithNewRootSize(m_node->size());
    }
}

void VQPopupManager::PopUpWhenEnterHome() {
    VQGameRuntime::GetInstance()->TryTaskAgain();
    const VQViewManager* navigator = VQViewManager::GetInstance();
    if (navigator->canShowStarterPackLayer(VQStarterPackLayer_FromSelectMode)) {
        navigator->showStarterPackLayer(VQStarterPackLayer_FromSelectMode);
    }
    for (const auto& popUp : m_popUps) {
        // The starter pack does not stop these: the task pop-ups are called for after it as well,
        // progress first.
        if (popUp->kind == PopUpData::TaskProgress) ShowTaskProgress();
        if (popUp->kind == PopUpData::TaskLastReward) ShowTaskLastReward();
    }
}

void VQPopupManager::PopUpWhenCollectBonusDone() {
    for (const auto& popUp : m_popUps) {
        if (popUp->kind == PopUpData::TaskProgress) ShowTaskProgress();
    }
}

// The navigator's operations for the card table.

#include "Classes/Rounds/VQPokerLevel.h"
#include "Classes/View/Table/VQBasicGameLayer.h"
#include "Classes/View/Table/VQGameLayerLogic.h"
#include "Classes/View/Table/VQTableSupport.h"
#include "Classes/View/Table/VQUseItemLayer.h"
#include "Classes/View/VQViewManager.h"

void VQViewManager::ShowGameLayer(std::shared_ptr<VQPokerLevel> level, bool animate) {
    VQCCBDialog::PopAndRemoveTillLevel(0);
    // The theme is read while this function still owns the level. It is moved into InitGameLayer()
    // below, and the pointer here is null from then on.
    const auto theme = GetThemeRow(level->deskTheme);
    // Cleared before the new table is pushed, so that nothing the table puts there is wiped.
    GetGameLayerLogic()->ClearData();
    const auto table = VQCCBDialog::Push<VQGameLayerBase>(theme->strMapLayerCCB, theme->strMapLayerLandscapeCCB);
    table->InitGameLayer(std::move(level));
    table->InitPoker(animate);
}

// Takes both layout names from the same theme row as ShowGameLayer(), so what is prepared is what
// that will push for this scheme.
void VQViewManager::PrepareGameLayer(VQDeskSchemeType scheme) {
    const auto theme = GetThemeRow(scheme);
    VQCCBDialog::Prepare(theme->strMapLayerCCB, theme->strMapLayerLandscapeCCB);
}

const std::shared_ptr<VQGameLayerLogic>& VQViewManager::GetGameLayerLogic() {
    if (!m_gameLayerLogic) m_gameLayerLogic = std::make_shared<VQGameLayerLogic>();
    return m_gameLayerLogic;
}

VQBasicGameLayer* VQViewManager::GetBasicGameLayer() const {
    // Creates nothing, unlike GetGameLayerLogic(). The result is null when there is no logic yet,
    // no layer, or a table of another kind.
    return m_gameLayerLogic ? dynamic_cast<VQBasicGameLayer*>(m_gameLayerLogic->GetLayer()) : nullptr;
}

void VQViewManager::GameLayerFlipX() {
    if (VQGameLayerBase* table = GetGameLayerLogic()->GetLayer()) table->switchBetweenLeftRight();
}

void VQViewManager::ShowUserItem(VQ_MERCHANDISE_TYPE item, std::function<void(bool)> callback) {
    VQCCBDialog::Push<VQUseItemLayer>("ItemHelp.ccbi")->InitUI(item, std::move(callback));
}

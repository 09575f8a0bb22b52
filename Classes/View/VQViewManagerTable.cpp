// The navigator's operations for the card table.

#include "Classes/View/VQViewManager.h"
#include "libKelSDK/core/KelLog.h"

void VQViewManager::ShowGameLayer(std::shared_ptr<VQPokerLevel>, bool) {
    KelLog("%s: screen not built", __func__);
}

const std::shared_ptr<VQGameLayerLogic>& VQViewManager::GetGameLayerLogic() {
    KelLog("%s: screen not built", __func__);
    return m_gameLayerLogic;
}

VQBasicGameLayer* VQViewManager::GetBasicGameLayer() const {
    KelLog("%s: screen not built", __func__);
    return nullptr;
}

void VQViewManager::GameLayerFlipX() {
    KelLog("%s: screen not built", __func__);
}

void VQViewManager::ShowUserItem(VQ_MERCHANDISE_TYPE, std::function<void(bool)>) {
    KelLog("%s: screen not built", __func__);
}

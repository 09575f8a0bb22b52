// The navigator's operations for the bonus games.

#include "Classes/View/VQViewManager.h"
#include "libKelSDK/core/KelLog.h"

void VQViewManager::ShowLottery(std::int64_t) {
    KelLog("%s: screen not built", __func__);
}

void VQViewManager::ShowScratcher(std::int64_t) {
    KelLog("%s: screen not built", __func__);
}

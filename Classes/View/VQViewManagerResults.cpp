// The navigator's operations for the results of a round.

#include "Classes/View/VQViewManager.h"
#include "libKelSDK/core/KelLog.h"

void VQViewManager::ShowSuccessLayer(std::int64_t, int, int, bool) {
    KelLog("%s: screen not built", __func__);
}

void VQViewManager::ShowBasicWinLayer(bool, int, int, int) {
    KelLog("%s: screen not built", __func__);
}

void VQViewManager::ShowScratcherWin(std::int64_t, int, int) {
    KelLog("%s: screen not built", __func__);
}

/*
 * Closes a result dialog once, after an ad if one can be shown, and sets the counters moving.
 * CloseMe leads to the subclass's CloseLayer, which is the place to call HandOver with the chips
 * and the nodes they fly from.
 */
#include "Classes/View/Table/VQResultLayer.h"

#include "Classes/BrushCore/Player/VQUserData.h"
#include "Classes/BrushCore/Runtime/VQAdPlacements.h"
#include "Classes/BrushCore/Runtime/VQGameEvent.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/View/VQViewManager.h"

void VQResultLayer::AutoTest() {
    if (!IsCanOperate()) return;
    OnButtonClick();
    OnCollect();
}

void VQResultLayer::CloseMe() {
    // A second tap, or one while the ad is up, ends here, so CloseLayer is not started twice.
    if (std::exchange(m_closing, true)) return;
    VQGameRuntime& runtime = *VQGameRuntime::GetInstance();
    if (!runtime.GetUserData()->CanShowAd()) return CloseLayer();
    runtime.TryShowAd(false, VQAdPlacement::kEndLevel, WhileOpen([this](bool) { CloseLayer(); }));
}

void VQResultLayer::HandOver(std::int64_t chips, const engine::Node& chipsFrom, const engine::Node& expFrom) {
    // Set before Close, so that OnPopStack does not refresh the counters that are about to count
    // up.
    m_handedOver = true;
    Close();
    VQViewManager& navigator = *VQViewManager::GetInstance();
    navigator.UpdateViewExpAndLevel(expFrom);
    if (chips > 0) navigator.DeltaViewChips(chips, chipsFrom);
    VQGameEvent(VQ_GAME_EVENT_ROUND_END_DONE).Dispatch();
}

// A result that is swept off the stack must not leave the counters behind the profile.
void VQResultLayer::OnPopStack() {
    if (!m_handedOver) VQViewManager::GetInstance()->RefreshViewValues();
}

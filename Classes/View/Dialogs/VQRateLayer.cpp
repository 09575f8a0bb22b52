/*
 * Either button closes the prompt and then records the answer in the user data; agreeing also
 * hands over to the platform's rating call.
 */
#include "Classes/View/Dialogs/VQRateLayer.h"

#include "Classes/BrushCore/Player/VQUserData.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/Platform/VQPlatformUtil.h"

void VQRateLayer::Bind(VQBindings& bind) {
    bind.Tap("onRate", &VQRateLayer::onRate);
    bind.Tap("onClose", &VQRateLayer::onClose);
}

void VQRateLayer::onRate() {
    CloseMe();
    VQGameRuntime::GetInstance()->SetTryingRate(true);
    VQGameRuntime::GetInstance()->GetUserData()->DoTryRate();
    VQPlatformUtil::RateApp();
}

void VQRateLayer::onClose() {
    CloseMe();
    VQGameRuntime::GetInstance()->GetUserData()->DenyRate();
}

void VQRateLayer::CloseMe() {
    Close();
    // Runs before the caller records the answer, so the callback cannot find it in the user data
    // yet.
    if (m_onClosed) m_onClosed(true);
}

/*
 * Starts the video only once the dialog has agreed to close, so a tap while it cannot operate does
 * nothing.
 */
#include "Classes/View/Dialogs/VQRewardedVideoLayer.h"

#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/Logic/VQRewardedVideoLogic.h"

void VQRewardedVideoLayer::Bind(VQBindings& bind) {
    VQRewardedVideoDialog::Bind(bind);
    bind.Tap("onOK", &VQRewardedVideoLayer::onOK).Unguarded();
}

void VQRewardedVideoLayer::onOK() {
    if (closeImplementation()) VQGameRuntime::GetInstance()->GetRewardedVideoLogic()->Show();
}

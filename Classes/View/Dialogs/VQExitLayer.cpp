#include "Classes/View/Dialogs/VQExitLayer.h"

#include "Classes/View/VQViewManager.h"
#include "engine/scene/Director.h"

void VQExitLayer::Bind(VQBindings& bind) {
    bind.Tap("TapYes", &VQExitLayer::TapYes);
    bind.Tap("TapNo", &VQExitLayer::TapNo);
    bind.BackKey(&VQExitLayer::TapNo);
}

void VQExitLayer::TapYes() {
    // A bonus game or a video's reward below this dialog pays as it leaves the stack.
    VQViewManager::GetInstance()->PopAndRemoveTillOne();
    engine::Director::instance().end();
}

void VQExitLayer::TapNo() {
    RemoveFromParentAndCache();
    VQViewManager::GetInstance()->unsetExitLayerShown();
}

/*
 * Switches the screen's input and its operate flag together: off when the first dialog is pushed,
 * on again when the stack is empty.
 */
#include "Classes/View/Framework/VQSceneLayerBase.h"

#include "Classes/BrushCore/Runtime/VQGameEvent.h"

VQSceneLayerBase::VQSceneLayerBase() {
    KelEventListener::ListenOnEvent(VQ_GAME_EVENT_DIALOG_STACK_EMPTY, [this](const KelEvent&) { SetBackToFront(); });
    KelEventListener::ListenOnEvent(VQ_GAME_EVENT_DIALOG_FIRST_PUSH, [this](const KelEvent&) { SetEnterBackground(); });
}

void VQSceneLayerBase::SetEnterBackground() {
    OnEnableInput(false);
    SetCanOperate(false);
}

void VQSceneLayerBase::SetBackToFront() {
    OnEnableInput(true);
    SetCanOperate(true);
}

void VQSceneLayerBase::onEnter() {
    // The events tell of changes, so an entering screen must read the stack itself.
    if (GetTopDialog()) {
        SetEnterBackground();
    } else {
        SetBackToFront();
    }
}

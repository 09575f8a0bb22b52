/*
 * Hands an event, as its base type, to the SDK's manager.
 */
#include "Classes/BrushCore/Runtime/VQGameEvent.h"

#include "libKelSDK/core/KelEventManager.h"

void VQGameEvent::Dispatch() const {
    KelEventManager::GetInstance()->DispatchEvent(*this);
}

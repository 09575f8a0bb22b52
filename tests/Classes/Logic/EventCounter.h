// Counts the dispatches of one event.
#pragma once

#include "Classes/BrushCore/Runtime/VQGameEvent.h"
#include "libKelSDK/core/KelEventListener.h"

namespace test {

struct EventCounter : KelEventListener {
    explicit EventCounter(VQ_GAME_EVENT id) {
        KelEventListener::ListenOnEvent(id, [this](const KelEvent&) { ++count; });
    }

    int count = 0;
};

}  // namespace test

// Runs SDK work in the engine's frames. Call it on the GL thread.
#pragma once

#include <functional>

class KelEngineAdapter {
public:
    // In every frame from now on.
    static void SetupCallbackOnFrame(std::function<void()> fn);
    // Once, in the next frame.
    static void AsyncCall(std::function<void()> fn);
};

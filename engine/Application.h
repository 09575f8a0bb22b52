// What a game implements to be started, sent to the background and brought back by the engine.
#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/TextStyle.h"

namespace engine {

class Application {
public:
    virtual ~Application() = default;

    // Starts loading, on threads of their own, the libraries that the first screen needs but the start does not. Called
    // as the library loads.
    static void preload();
    // Returns once they are loaded. A process must not end while a thread loads a library: what the library set up to
    // be undone at exit may be undone while it is still being done.
    static void finishPreload();
    // Keeps `application` for the life of the process and calls its onLaunch(). False when the launch failed.
    static bool run(std::unique_ptr<Application> application);
    // Null before run().
    static Application* current();

    virtual bool onLaunch() = 0;
    // The styles of most of its texts, whose fonts are found while it launches.
    virtual std::vector<TextStyle> usualTextStyles() const { return {}; }
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
    // The process is about to end in an orderly way. A phone may end it without this.
    virtual void onTerminate() {}
};

}  // namespace engine

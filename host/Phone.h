// Does to the library what a phone does, always by way of the Java classes.
#pragma once

#include <filesystem>
#include <future>

#include "host/JavaVm.h"

namespace host {

// Where the build put the product. Paths are absolute.
struct Installation {
    std::filesystem::path root;  // holds the jar and the assets
    std::filesystem::path library;
};

// As Renderer.java numbers them.
enum class Touch { Began, Moved, Ended, Cancelled };

// The thread that makes it is the GL thread. Sizes and positions are in pixels, from the top left corner.
class Phone {
public:
    // Starts Java, and on a thread of its own the activity, which readies the device's files while the window is
    // being made. Nothing here waits for it.
    Phone(const Installation& installation, const std::filesystem::path& dataFolder, JavaVm::Checks checks);

    // Waits for the activity, then loads the library unless it has already. Call it once the window has been made:
    // loading holds the dynamic loader's lock for long, which would hold up the window's driver as it loads. Throws
    // what the activity threw. Every call below loads the library first.
    void loadLibrary();
    JNIEnv* env() const { return m_vm.env(); }

    // Call with each new GL context current: the first, and any that replaces a lost one. A phone loses its context
    // when it is turned, and that is how the game learns of the turn.
    void surfaceCreated(int width, int height);
    void surfaceResized(int width, int height);

    // False once the game has asked to be closed.
    bool update(float seconds);
    // How long the game may go without an update, unless touched: zero while anything moves.
    float idleSeconds();
    // Draws when something changed since the last picture, or when `forced`, and says whether it did.
    bool draw(bool forced);

    void touch(Touch phase, float x, float y);
    void pressBack();
    void enterBackground();
    void enterForeground();
    // Goes through the background, and stops sound and network.
    void shutDown();

private:
    JavaVm& vm();

    Installation m_installation;
    std::filesystem::path m_dataFolder;
    JavaVm m_vm;
    std::shared_future<void> m_activity;  // shared, so that each wait throws what it threw
    bool m_loaded = false;
};

}  // namespace host

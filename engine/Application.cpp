#include "engine/Application.h"

#include <future>
#include <mutex>

#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextLayout.h"
#include "engine/platform/Audio.h"
#include "engine/platform/HttpClient.h"

namespace engine {
namespace {

std::unique_ptr<Application> g_application;

std::mutex g_preloadMutex;  // guards the next one
std::vector<std::shared_future<void>> g_preloads;

}  // namespace

// Both threads are made before either loads: making a thread waits while another one loads a library. The first
// request needs the network's library a few milliseconds in, and the first text the font library soon after.
void Application::preload() {
    std::promise<void> made;
    const TextLayout::Loading fonts = TextLayout::loadLibrary(made.get_future().share());
    const std::shared_future<void> network = HttpClient::instance().preload(fonts.configurationLoaded);
    made.set_value();
    const std::lock_guard lock(g_preloadMutex);
    g_preloads = {fonts.libraryLoaded, network};
}

void Application::finishPreload() {
    const std::lock_guard lock(g_preloadMutex);
    for (const std::shared_future<void>& loaded : g_preloads) loaded.wait();
}

bool Application::run(std::unique_ptr<Application> application) {
    TextLayout::prepareFonts(application->usualTextStyles());  // meanwhile the game opens its database
    Audio::instance().deferDevice();                           // until the first frame has been drawn
    g_application = std::move(application);
    const bool launched = g_application->onLaunch();
    // The login is on its way, and the first screen will wait for its reply and for the fonts.
    Renderer::instance().readyFirstDraw();
    return launched;
}

Application* Application::current() {
    return g_application.get();
}

}  // namespace engine

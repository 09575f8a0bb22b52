#include "engine/Application.h"

#include "engine/graphics/TextLayout.h"
#include "engine/platform/Audio.h"

namespace engine {
namespace {

std::unique_ptr<Application> g_application;

}  // namespace

bool Application::run(std::unique_ptr<Application> application) {
    TextLayout::prepareFonts(application->usualTextStyles());  // meanwhile the game opens its database
    Audio::instance().deferDevice();                           // until the first frame has been drawn
    g_application = std::move(application);
    return g_application->onLaunch();
}

Application* Application::current() {
    return g_application.get();
}

}  // namespace engine

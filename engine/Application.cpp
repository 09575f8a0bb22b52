#include "engine/Application.h"

namespace engine {
namespace {

std::unique_ptr<Application> g_application;

}  // namespace

bool Application::run(std::unique_ptr<Application> application) {
    g_application = std::move(application);
    return g_application->onLaunch();
}

Application* Application::current() {
    return g_application.get();
}

}  // namespace engine

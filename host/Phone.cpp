#include "host/Phone.h"

namespace host {
namespace {

constexpr const char* kLauncher = "com/quorvo/engine/Launcher";
constexpr const char* kRenderer = "com/quorvo/engine/Renderer";

}  // namespace

Phone::Phone(const Installation& installation, const std::filesystem::path& dataFolder, JavaVm::Checks checks)
    : m_vm(installation.root / "lib/solitaire.jar", checks) {
    m_vm.call(kLauncher, "start", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", installation.library,
              installation.root / "assets", dataFolder);
}

void Phone::surfaceCreated(int width, int height) {
    m_vm.call(kRenderer, "onSurfaceCreated", "(II)V", width, height);
}

void Phone::surfaceResized(int width, int height) {
    m_vm.call(kRenderer, "onSurfaceChanged", "(II)V", width, height);
}

bool Phone::update(float seconds) {
    return m_vm.call<bool>(kRenderer, "onUpdate", "(F)Z", seconds);
}

float Phone::idleSeconds() {
    return m_vm.call<float>(kRenderer, "onIdleSeconds", "()F");
}

bool Phone::draw(bool forced) {
    return m_vm.call<bool>(kRenderer, "onDraw", "(Z)Z", forced);
}

void Phone::touch(Touch phase, float x, float y) {
    m_vm.call(kRenderer, "onTouch", "(IFF)V", static_cast<int>(phase), x, y);
}

void Phone::pressBack() {
    m_vm.call(kRenderer, "onBackKey", "()V");
}

void Phone::enterBackground() {
    m_vm.call(kRenderer, "onPause", "()V");
}

void Phone::enterForeground() {
    m_vm.call(kRenderer, "onResume", "()V");
}

void Phone::shutDown() {
    m_vm.call(kRenderer, "onDestroy", "()V");
}

}  // namespace host

/*
 * Passes the host's calls on to static methods of two Java classes, one for starting and one for
 * the running game. The activity prepares the data folder on a thread of its own from construction
 * on, and the calls to the renderer go through vm(), which waits for that and starts the library
 * once.
 */
#include "host/Phone.h"

namespace host {
namespace {

constexpr const char* kLauncher = "com/quorvo/engine/Launcher";
constexpr const char* kRenderer = "com/quorvo/engine/Renderer";

std::filesystem::path jarOf(const Installation& installation) {
    return installation.root / "lib/solitaire.jar";
}

}  // namespace

// m_vm is declared before m_activity, so Java is already running when the new thread looks for it.
Phone::Phone(const Installation& installation, const std::filesystem::path& dataFolder, JavaVm::Checks checks)
    : m_installation(installation),
      m_dataFolder(dataFolder),
      m_vm(jarOf(installation), checks),
      m_activity(std::async(std::launch::async, [jar = jarOf(installation), dataFolder, checks] {
                     // A JNIEnv belongs to one thread, so this one needs its own JavaVm, which
                     // attaches it and detaches it at the end.
                     const JavaVm activity(jar, checks);
                     activity.call(kLauncher, "prepare", "(Ljava/lang/String;)V", dataFolder);
                 }).share()) {}

void Phone::loadLibrary() {
    if (m_loaded) return;
    m_activity.get();
    m_vm.call(kLauncher, "start", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", m_installation.library,
              m_installation.root / "assets", m_dataFolder);
    // Set last, so a failed start is not taken for a loaded library.
    m_loaded = true;
}

JavaVm& Phone::vm() {
    loadLibrary();
    return m_vm;
}

void Phone::surfaceCreated(int width, int height) {
    vm().call(kRenderer, "onSurfaceCreated", "(II)V", width, height);
}

void Phone::surfaceResized(int width, int height) {
    vm().call(kRenderer, "onSurfaceChanged", "(II)V", width, height);
}

bool Phone::update(float seconds) {
    return vm().call<bool>(kRenderer, "onUpdate", "(F)Z", seconds);
}

float Phone::idleSeconds() {
    return vm().call<float>(kRenderer, "onIdleSeconds", "()F");
}

bool Phone::draw(bool forced) {
    return vm().call<bool>(kRenderer, "onDraw", "(Z)Z", forced);
}

void Phone::touch(Touch phase, float x, float y) {
    // The enum's order is what Java receives: Began is 0, Cancelled is 3.
    vm().call(kRenderer, "onTouch", "(IFF)V", static_cast<int>(phase), x, y);
}

void Phone::pressBack() {
    vm().call(kRenderer, "onBackKey", "()V");
}

void Phone::enterBackground() {
    vm().call(kRenderer, "onPause", "()V");
}

void Phone::enterForeground() {
    vm().call(kRenderer, "onResume", "()V");
}

void Phone::shutDown() {
    vm().call(kRenderer, "onDestroy", "()V");
}

}  // namespace host

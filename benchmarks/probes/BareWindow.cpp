// The desktop program without the game: the same window, GL context and Java machine, presenting one cleared frame.

#include <GLES2/gl2.h>
#include <unistd.h>

#include "host/JavaVm.h"
#include "host/Options.h"
#include "host/Window.h"

int main(int argc, char** argv) {
    const auto root = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
    const host::Window::Display display(host::Window::Kind::OnScreen);
    const host::JavaVm java(root / "lib/solitaire.jar", host::JavaVm::Checks::Off);
    host::Window window(host::parseOptions({argv + 1, argv + argc}).size, host::Window::Kind::OnScreen);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    window.present();
    pause();
}

// The desktop program: a window, a Java machine and the game's library.

#include <cstdlib>
#include <iostream>

#include "host/DataFolderLock.h"
#include "host/MainLoop.h"
#include "host/Options.h"

namespace {

host::Installation findInstallation(const std::string& flavour) {
    const std::filesystem::path root = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
    return {root, root / "lib" / flavour / "libsolitaire.so"};
}

void play(const host::Options& options) {
    // Static, so that it is released only after the game has closed its database at exit.
    static const host::DataFolderLock lock(options.dataFolder);
    if (!options.serverUrl.empty()) setenv("SOLITAIRE_SERVER_URL", options.serverUrl.c_str(), 1);

    host::Window window(options.size, host::Window::Kind::OnScreen);
    host::Phone phone(findInstallation(options.flavour), options.dataFolder, host::JavaVm::Checks::Off);
    phone.surfaceCreated(window.pixelSize().width, window.pixelSize().height);
    host::MainLoop(window, phone).run();
    phone.shutDown();
}

}  // namespace

int main(int argc, char** argv) try {
    const host::Options options = host::parseOptions({argv + 1, argv + argc});
    if (options.help) {
        std::cout << host::kUsage;
    } else {
        play(options);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "solitaire: " << error.what() << '\n';
    return EXIT_FAILURE;
}

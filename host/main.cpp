// The desktop program: a window, a Java machine, the game's library and a server for it.

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "engine/base/Settings.h"
#include "host/DataFolderLock.h"
#include "host/MainLoop.h"
#include "host/Options.h"
#include "host/server/GameServer.h"
#include "host/server/LoopbackServer.h"

namespace {

host::Installation findInstallation(const std::string& flavour) {
    const std::filesystem::path root = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
    return {root, root / "lib" / flavour / "libsolitaire.so"};
}

// Returns the local server, or null when the option or the setting names another.
std::unique_ptr<host::LoopbackServer> chooseServer(const host::Options& options) {
    if (!options.serverUrl.empty()) host::pointGameAt(options.serverUrl);
    if (!engine::setting("SERVER_URL").empty()) return nullptr;

    const auto game = std::make_shared<host::GameServer>(options.dataFolder, [] { return std::time(nullptr); });
    auto server = std::make_unique<host::LoopbackServer>(
        [game](const std::string& path, const std::string& body) { return game->answer(path, body); });
    host::pointGameAt(server->url());
    return server;
}

void play(const host::Options& options) {
    // Static, so that it is released only after the game has closed its database at exit.
    static const host::DataFolderLock lock(options.dataFolder);
    const auto server = chooseServer(options);

    const host::Window::Display display(host::Window::Kind::OnScreen);  // before Java's threads
    host::Phone phone(findInstallation(options.flavour), options.dataFolder, host::JavaVm::Checks::Off);
    host::Window window(options.size, host::Window::Kind::OnScreen);  // while the activity readies the files
    phone.loadLibrary();
    phone.surfaceCreated(window.pixelSize().width, window.pixelSize().height);
    host::MainLoop(window, phone).run();
    phone.shutDown();
}

}  // namespace

int main(int argc, char** argv) try {
    // A log that goes to a file keeps its last lines through a crash.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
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

/*
 * Starts a game with its own folder and server, and holds the constructor until the first screen
 * is open. The surroundings are a base class listed before the device, so the server is ready when
 * the game launches and is destroyed only after the device.
 */
#include "tests/support/Game.h"

#include <cstdlib>
#include <stdexcept>

#include "Classes/BrushCore/Rules/VQRandom.h"
#include "Classes/Platform/VQVersionConfig.h"
#include "Classes/View/VQViewManager.h"
#include "engine/base/Clock.h"

namespace test {
namespace {

// Also sets the time, ahead of the server, which seeds its quests from it.
DeviceOptions prepareDevice(DeviceOptions options, const TempDir& ownFolder) {
    // Makes local times, and thus the day boundaries, independent of the machine.
    setenv("TZ", "UTC", /*overwrite=*/1);
    tzset();
    engine::Clock::freeze(options.wallClock);
    FixRandomSeeds(1);
    if (options.dataFolder.empty()) options.dataFolder = ownFolder.path();
    return options;
}

GameOptions inFolder(const std::filesystem::path& dataFolder) {
    GameOptions options;
    options.dataFolder = dataFolder;
    return options;
}

}  // namespace

GameSurroundings::GameSurroundings(const GameOptions& options)
    : deviceOptions(prepareDevice(options, ownFolder)), gameServer(deviceOptions.dataFolder) {
    if (options.prepareServer) options.prepareServer(gameServer);
}

Game::Game(const GameOptions& options) : GameSurroundings(options), Device(deviceOptions) {
    step();
    // With a path held, the first screen may never come, so the wait below is left out.
    if (gameServer.isHolding()) {
        // An online game logs in at once; an offline one asks nothing at its start.
        if (VQVersionConfig::s_config.online) gameServer.awaitHeldRequest();
        return;
    }
    if (!runUntil([] { return VQViewManager::GetInstance()->IsStarted(); })) {
        throw std::runtime_error("the first screen did not open");
    }
    step();
}

Game::Game(int width, int height) : Game(GameOptions{{width, height}}) {}

Game::Game(const std::filesystem::path& dataFolder) : Game(inFolder(dataFolder)) {}

Game::Game(std::function<void(Server&)> prepareServer) : Game(GameOptions{{}, std::move(prepareServer)}) {}

Server& Game::server() {
    // Lets the game's requests arrive before a test inspects the server.
    awaitReplies();
    return gameServer;
}

void Game::skip(double seconds) {
    awaitReplies();
    // One jump, then an ordinary frame: skip(10) moves the clock by 10 seconds and a sixtieth.
    engine::Clock::advance(seconds);
    step();
}

}  // namespace test

// The whole game on a test device with a server of its own: `test::Game game;` is a new player at the first screen.
#pragma once

#include "Classes/BrushCore/Player/VQSetting.h"
#include "Classes/BrushCore/Player/VQUserData.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/BrushCore/Storage/JsonFields.h"
#include "tests/support/Device.h"
#include "tests/support/Server.h"

namespace test {

struct GameOptions : DeviceOptions {
    // Runs before the game starts, to decide how its login is answered.
    std::function<void(Server&)> prepareServer;
};

// What must be there before the device is switched on.
struct GameSurroundings {
    explicit GameSurroundings(const GameOptions& options);

    TempDir ownFolder;
    DeviceOptions deviceOptions;
    Server gameServer;
};

// The clock is frozen and the shuffles are seeded, so the deals are the same in every run. To restart the game, play
// the earlier runs with inOwnProcess() (Process.h) on one data folder.
class Game : private GameSurroundings, public Device {
public:
    // Returns at the first screen, or on the loading screen while the server holds a path.
    explicit Game(const GameOptions& options = {});
    // In pixels.
    Game(int width, int height);
    explicit Game(const std::filesystem::path& dataFolder);
    explicit Game(std::function<void(Server&)> prepareServer);

    // First waits until it has all that the game has sent, unless it is holding a path.
    Server& server();

    VQGameRuntime& runtime() { return *VQGameRuntime::GetInstance(); }
    VQUserData& profile() { return *runtime().GetUserData(); }
    VQSetting& settings() { return *runtime().GetSetting(); }
    // There must be one.
    VQPokerLevel& level() { return *runtime().GetCurrentLevel(); }

    // Time passes without frames, as in the background; then one frame runs.
    void skip(double seconds);

private:
    bool waitsForNetwork() const override { return !gameServer.isHolding(); }
};

}  // namespace test

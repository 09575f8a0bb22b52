#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <thread>

#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/platform/Audio.h"
#include "engine/platform/Files.h"
#include "tests/support/Paths.h"
#include "tests/support/Process.h"
#include "tests/support/Text.h"

using testing::HasSubstr;
using testing::Not;

namespace {

constexpr const char* kNoDevice = "Warning: no sound device can be opened, so the game plays without sound\n";
constexpr const char* kLibraryMessage = "ALSA lib ";
constexpr const char* kUnknownDevice = "Unknown PCM default";

struct Streams {
    std::string output;
    std::string errors;
};

// Points standard output and standard error at files of `folder` while `work` runs.
void withStreamsIn(const std::filesystem::path& folder, const std::function<void()>& work) {
    std::fflush(nullptr);
    const int output = dup(STDOUT_FILENO);
    const int errors = dup(STDERR_FILENO);
    std::freopen((folder / "output").c_str(), "w", stdout);
    std::freopen((folder / "errors").c_str(), "w", stderr);
    work();
    std::fflush(nullptr);
    dup2(output, STDOUT_FILENO);
    dup2(errors, STDERR_FILENO);
}

// Runs `play` through the sound library, in a process of its own, where the library's settings define no device at
// all: as on a machine that has none.
Streams withoutADevice(const char* shown, const std::function<void(engine::Audio&)>& play) {
    const test::TempDir folder;
    const auto settings = folder.path() / "sound-library.conf";
    std::ofstream{settings};
    test::inOwnProcess([&] {
        setenv("SDL_AUDIODRIVER", "alsa", 1);
        setenv("ALSA_CONFIG_PATH", settings.c_str(), 1);
        shown ? setenv("SOLITAIRE_SOUND_MESSAGES", shown, 1) : unsetenv("SOLITAIRE_SOUND_MESSAGES");
        withStreamsIn(folder.path(), [&] { play(engine::Audio::instance()); });
        return std::string();
    });
    return {engine::Files::read(folder.path() / "output").value_or(""),
            engine::Files::read(folder.path() / "errors").value_or("")};
}

// Asks for a sound twice, closing the device in between.
Streams openWithoutADevice(const char* shown) {
    return withoutADevice(shown, [](engine::Audio& audio) {
        for (int time = 0; time < 2; ++time) {
            audio.playEffect("tone.ogg");
            audio.end();
            audio.waitUntilIdle();
        }
    });
}

TEST(SoundLibraryMessages, GoToTheLogAndTheTerminalHearsOneLineUnlessAskedForMore) {
    const struct {
        const char* shown;
        bool onTerminal;
    } cases[] = {{nullptr, false}, {"", false}, {"0", false}, {"1", true}};
    for (const auto& [shown, onTerminal] : cases) {
        SCOPED_TRACE(shown ? shown : "unset");
        const Streams streams = openWithoutADevice(shown);
        EXPECT_THAT(streams.output, HasSubstr(kUnknownDevice));
        EXPECT_THAT(streams.output, HasSubstr("the sound device cannot be opened: "));
        if (onTerminal) {
            EXPECT_THAT(streams.errors, HasSubstr(std::string(kLibraryMessage)));
            EXPECT_THAT(streams.errors, HasSubstr(kUnknownDevice));
            EXPECT_THAT(streams.errors, HasSubstr(kNoDevice));
        } else {
            EXPECT_EQ(streams.errors, kNoDevice);
        }
    }
}

// The device closes after a quiet spell and opens for the next sound; one that never opened is not probed again.
TEST(SoundLibraryMessages, AMissingDeviceIsLookedForOnceWhileSoundsComeAndGo) {
    constexpr double kShortQuiet = 0.01;
    const Streams streams = withoutADevice(nullptr, [](engine::Audio& audio) {
        audio.closeAfterQuiet(kShortQuiet);
        for (int time = 0; time < 3; ++time) {
            audio.playEffect("tone.ogg");
            audio.waitUntilIdle();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));  // well past the quiet spell
        }
        audio.waitUntilIdle();
    });
    EXPECT_EQ(test::countOf(streams.output, "the sound device cannot be opened: "), 1u);
    EXPECT_EQ(streams.errors, kNoDevice);
}

}  // namespace

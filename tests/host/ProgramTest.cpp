/*
 * Runs the solitaire program as a command and checks its exit code and output, then calls the
 * option parser directly to see the defaults.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "host/DataFolderLock.h"
#include "host/Options.h"
#include "tests/support/Command.h"
#include "tests/support/Paths.h"

using testing::HasSubstr;

namespace {

TEST(Program, ExplainsItsOptions) {
    const test::CommandResult result = test::runCommand("solitaire --help");
    EXPECT_EQ(result.exitCode, 0);
    for (const char* option : {"--flavour", "--size", "--data-dir", "--server"})
        EXPECT_THAT(result.output, HasSubstr(option));
}

TEST(Program, RefusesWithOneClearLine) {
    const test::TempDir free, taken;
    // Held by the test's process until the loop ends, so the started program finds the folder in
    // use.
    const host::DataFolderLock lock(taken.path());
    const std::pair<std::string, std::string> cases[] = {
        {"--colour red", "no option '--colour'"},
        {"--flavour ../lobby", "no flavour"},
        {"--size", "needs a value"},
        {"--size 640", "not a size"},
        {"--size=640x480x2", "not a size"},
        {"--size 10x10", "not a size"},
        {"--size 99999999999x480", "not a size"},
        {"--server ftp://host", "http://"},
        {"--data-dir /proc/solitaire", "cannot write in the data folder"},
        {"--data-dir " + taken.path().string(), "another copy"},
        {"--data-dir " + free.path().string(), "display"},
    };
    for (const auto& [arguments, complaint] : cases) {
        // With no display named, the last case gets through the options and the lock and stops at
        // the window; the others must stop sooner.
        const test::CommandResult result = test::runCommand(
            "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER solitaire " + arguments);
        EXPECT_EQ(result.exitCode, 1) << arguments;
        EXPECT_THAT(result.output, HasSubstr(complaint));
        // A single line break means one line of complaint and nothing after it.
        EXPECT_EQ(std::count(result.output.begin(), result.output.end(), '\n'), 1) << result.output;
    }
}

TEST(Program, DefaultsFollowTheFlavourAndTheXdgFolders) {
    setenv("HOME", "/home/ann", 1);
    // XDG holds a relative path to be invalid, so the folder falls back to .local/share under
    // HOME; with no flavour given it ends in lobby.
    setenv("XDG_DATA_HOME", "relative/and/so/ignored", 1);
    EXPECT_EQ(host::parseOptions({}).dataFolder, "/home/ann/.local/share/solitaire/lobby");

    setenv("XDG_DATA_HOME", "/data", 1);
    const host::Options options = host::parseOptions({"--flavour=basic-landscape"});
    EXPECT_EQ(options.dataFolder, "/data/solitaire/basic-landscape");
    EXPECT_GT(options.size.width, options.size.height);
}

}  // namespace

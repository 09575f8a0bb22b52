#include "tests/support/Process.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Classes/BrushCore/Storage/DiskThread.h"
#include "tests/support/Paths.h"

namespace test {
namespace {

// Never returns into the test, not even by an exception, and like a phone it gives the game no orderly exit.
// What the game handed to the disk is written, as on a phone that stops a game some time after it went to the
// background.
[[noreturn]] void runChild(const std::function<std::string()>& work, const std::filesystem::path& resultFile) noexcept {
    const std::string result = work();
    DiskThread::Drain();
    std::ofstream(resultFile) << result;
    std::fflush(nullptr);
    _exit(testing::Test::HasFailure() ? 1 : 0);
}

}  // namespace

std::string inOwnProcess(const std::function<std::string()>& work) {
    const TempDir folder;
    const std::filesystem::path resultFile = folder.path() / "result";
    std::fflush(nullptr);
    // The copy holds only this thread, and every lock as it was: one that another thread held, such as the sanitizer's
    // allocator while the disk's thread starts as the program loads, would stay taken for good. So that thread is let
    // come to rest first.
    DiskThread::Drain();
    const pid_t child = fork();
    if (child == 0) runChild(work, resultFile);

    int status = -1;
    if (child > 0) waitpid(child, &status, 0);
    EXPECT_EQ(status, 0) << "the other process failed";
    std::ostringstream result;
    result << std::ifstream(resultFile).rdbuf();
    return result.str();
}

}  // namespace test

/*
 * Starts a built program with its output and errors redirected, and kills it when the object goes.
 */
#include "tests/support/Spawned.h"

#include <csignal>
#include <stdexcept>

#include <spawn.h>
#include <sys/wait.h>

#include "tests/support/Paths.h"

namespace test {
namespace {

// The pointers lead into `texts`, which must outlive their use. posix_spawn finds the end of each
// list by the closing null.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

Spawned::Spawned(std::vector<std::string> words, std::vector<std::string> environment, int output, int errors) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors, STDERR_FILENO);

    const std::string path = buildDir() / "bin" / words.front();
    const int error =
        posix_spawn(&m_id, path.c_str(), &actions, nullptr, pointersTo(words).data(), pointersTo(environment).data());
    // Comes before the throw, so that a failed start frees the actions too.
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("cannot start " + path);
}

Spawned::~Spawned() {
    kill(m_id, SIGKILL);
    // Collects the exit status; without this the killed child would remain a zombie.
    waitpid(m_id, nullptr, 0);
}

}  // namespace test

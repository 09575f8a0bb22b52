/*
 * Starts the host's phone with the library that holds the game's exported functions, found by
 * asking the dynamic linker which file one of them came from.
 */
#include "tests/support/Jvm.h"

#include <stdexcept>

#include <dlfcn.h>

#include "engine/Application.h"

namespace test {
namespace {

// Which flavour that is depends on LD_LIBRARY_PATH.
std::filesystem::path linkedLibrary() {
    Dl_info info{};
    if (!dladdr(dlsym(RTLD_DEFAULT, "Java_com_quorvo_engine_Launcher_nativeSetFolders"), &info)) {
        throw std::runtime_error("the test is not linked with the game's library");
    }
    return std::filesystem::canonical(info.dli_fname);
}

}  // namespace

Jvm::Jvm() : Jvm(std::filesystem::path()) {}

Jvm::Jvm(const std::filesystem::path& dataFolder, host::JavaVm::Checks checks)
    : m_dataFolder(dataFolder.empty() ? m_sandbox.path() : dataFolder),
      m_phone({buildDir(), linkedLibrary()}, m_dataFolder, checks) {
    m_phone.loadLibrary();
}

Jvm::~Jvm() {
    engine::Application::finishPreload();
}

}  // namespace test

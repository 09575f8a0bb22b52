/*
 * Hands out the two folders fixed at build time, and makes temporary ones.
 */
#include "tests/support/Paths.h"

#include <cstdlib>
#include <stdexcept>

namespace test {

std::filesystem::path sourceDir() {
    return SOURCE_DIR;
}

std::filesystem::path buildDir() {
    return BUILD_DIR;
}

TempDir::TempDir() {
    std::string pattern = std::filesystem::temp_directory_path() / "solitaire-test-XXXXXX";
    // mkdtemp replaces the X's in the pattern itself, which is the real path afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    m_path = pattern;
}

TempDir::~TempDir() {
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace test

// Points the engine's files at the built assets and at a writable folder of the test's own.
#pragma once

#include "tests/support/Paths.h"

namespace test {

class Sandbox {
public:
    Sandbox();

    // The writable folder, which goes with this object.
    const std::filesystem::path& path() const { return m_folder.path(); }

private:
    TempDir m_folder;
};

}  // namespace test

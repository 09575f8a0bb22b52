// Where tests find the sources and the build's output, and a folder of their own to write in.
#pragma once

#include <filesystem>

namespace test {

std::filesystem::path sourceDir();
std::filesystem::path buildDir();

// A new, empty folder that goes with this object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

}  // namespace test

// Layouts that a test writes for itself.
#pragma once

#include <fstream>
#include <string>

#include "tests/support/Paths.h"

namespace test {

class LayoutFiles {
public:
    // Returns the path by which the layout is read.
    std::string write(const std::string& name, const std::string& root) const {
        const std::string path = m_folder.path() / (name + ".ccbi");
        std::ofstream(path) << "<layout>" << root << "</layout>";
        return path;
    }

private:
    TempDir m_folder;
};

}  // namespace test

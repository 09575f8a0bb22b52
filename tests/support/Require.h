// For helpers that find a fault deep inside a test: the exception ends the test and fails it.
#pragma once

#include <stdexcept>
#include <string>

namespace test {

inline void require(bool holds, const std::string& complaint) {
    if (!holds) throw std::runtime_error(complaint);
}

}  // namespace test

// What the tests ask of a text that the standard library does not answer in one call.
#pragma once

#include <cstddef>
#include <string>

namespace test {

// How often `part` stands in `text`, overlaps counted.
inline std::size_t countOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

}  // namespace test

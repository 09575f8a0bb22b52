// Lets whoever runs a seeded test by hand choose another seed or a longer run.
#pragma once

#include <cstdlib>
#include <string>

namespace test {

inline int numberFromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::stoi(text) : fallback;
}

}  // namespace test

// One of the built programs, running in a process of its own until this object goes.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/Spawned.h"

namespace bench {

// Its window is offscreen and its sound goes nowhere, so that every machine measures the same thing.
class Program {
public:
    // The name of the program, then its arguments.
    explicit Program(std::vector<std::string> words);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // These throw when the program ends first.
    void awaitLine(const std::string& start);
    void awaitFrame() { awaitLine("presented"); }

    pid_t id() const { return m_program->id(); }

private:
    std::unique_ptr<test::Spawned> m_program;
    std::FILE* m_output = nullptr;
};

double residentMegabytes(pid_t process);

}  // namespace bench

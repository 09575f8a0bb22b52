// One of the built programs, running in a process of its own until this object goes.
#pragma once

#include <string>
#include <vector>

#include <sys/types.h>
#include <unistd.h>

namespace test {

class Spawned {
public:
    // `words` are the name of a program in the build's bin/, then its arguments. `environment` is all that the program
    // sees of one. Its standard output goes to `output`, its errors to `errors`. Throws when it cannot start.
    Spawned(std::vector<std::string> words, std::vector<std::string> environment, int output,
            int errors = STDERR_FILENO);
    ~Spawned();
    Spawned(const Spawned&) = delete;
    Spawned& operator=(const Spawned&) = delete;

    pid_t id() const { return m_id; }

private:
    pid_t m_id = 0;
};

}  // namespace test

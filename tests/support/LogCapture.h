// Collects the lines of KelLog, from every thread, for as long as it lives.
#pragma once

#include <string>
#include <vector>

namespace test {

// One at a time.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const;
    // Only those of level 2.
    std::vector<std::string> errors() const;
};

}  // namespace test

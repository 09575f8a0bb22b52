// Measures real time, and tells our own share of it from the GL driver's.
#pragma once

#include <chrono>

namespace bench {

using Milliseconds = std::chrono::duration<double, std::milli>;

class Stopwatch {
public:
    Stopwatch();

    double milliseconds() const;
    // Less the time inside the GL driver. Waiting for the disk is ours.
    double ownMilliseconds() const;

private:
    std::chrono::steady_clock::time_point m_start;
    double m_inGlAtStart;
};

}  // namespace bench

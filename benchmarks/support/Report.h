// The report of ./bench: one line a figure, beside its goal. All other output goes to a log in the build folder.
#pragma once

#include <limits>
#include <string>

namespace bench {

struct Goal {
    double least = -std::numeric_limits<double>::infinity();
    double most = std::numeric_limits<double>::infinity();
};

Goal atMost(double most);
Goal atLeast(double least);

// A figure without a goal is there to explain its neighbours.
void report(const std::string& what, double value, const std::string& unit, Goal goal = {});

}  // namespace bench

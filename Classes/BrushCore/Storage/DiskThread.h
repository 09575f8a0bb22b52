// The thread on which the game's files are written, so that no frame waits for the disk.
#pragma once

#include <functional>
#include <string>

// Safe on any thread. Jobs run one at a time, in the order in which they were posted.
class DiskThread {
public:
    // A job posted under the name of one that has not yet begun takes its place: of a file written again and again,
    // only the latest text goes to the disk.
    static void Post(const std::string& name, std::function<void()> job);
    // Waits until every job posted so far has run.
    static void Drain();
};

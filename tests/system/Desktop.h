// A display of the test's own, on which the real program runs and is played with the mouse.
#pragma once

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

#include "engine/base/Geometry.h"

namespace test {

// A program that is killed with this object at the latest, and with the test's process.
class Child {
public:
    // Its output goes to `log`.
    Child(const std::vector<std::string>& command, const std::filesystem::path& log);
    ~Child() { stop(SIGKILL); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool isRunning();
    // Waits for its end, and tells whether it was the signal that ended it.
    bool stop(int signal);

private:
    pid_t m_id;
};

// The screen is as large as the game's window, so their pixels coincide.
class Desktop {
public:
    Desktop(const std::filesystem::path& folder, int width, int height);
    ~Desktop();

    // The command line that runs the game here, with its own server and without sound.
    std::vector<std::string> game(const std::string& flavour, const std::filesystem::path& dataFolder) const;

    // In pixels. These return when the display has the events, which the game may not have seen yet.
    void click(engine::Vec2 point) const;
    void drag(engine::Vec2 from, engine::Vec2 to) const;

private:
    void useMouse(const std::string& steps) const;

    std::string m_size;
    Child m_server;
    std::string m_display;
};

}  // namespace test

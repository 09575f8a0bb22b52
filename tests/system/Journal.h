// What a random run did last. It is printed when the run fails, even by a crash or a sanitizer's report.
#pragma once

#include <deque>
#include <string>

namespace test {

// One at a time. It silences the game's log.
class Journal {
public:
    // With `echo`, every line is printed at once, and so are the errors that the game logs.
    Journal(unsigned seed, bool echo);
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    // Numbers the lines that follow.
    void beginAction() { ++m_actions; }
    int actions() const { return m_actions; }
    // Adds the name of the top dialog.
    void note(const std::string& text);
    void print() const;

private:
    const unsigned m_seed;
    const bool m_echo;
    int m_actions = 0;
    std::deque<std::string> m_lines;
};

}  // namespace test

/*
 * Keeps the latest lines of a random run in memory and prints them to stderr when the process
 * aborts or the sanitizer ends it. The handlers capture nothing and reach the journal through
 * s_journal, so the constructor sets that pointer before installing them and the destructor clears
 * it after removing the log and signal handlers.
 */
#include "tests/system/Journal.h"

#include <csignal>
#include <cstdio>

#include <sanitizer/common_interface_defs.h>

#include "libKelSDK/core/KelLog.h"
#include "libKelSDK/core/KelString.h"
#include "tests/support/Screens.h"

namespace test {
namespace {

constexpr std::size_t kLinesKept = 40;

const Journal* s_journal = nullptr;

void printLastWords() {
    if (s_journal) s_journal->print();
}

}  // namespace

// The Java machine turns a bad access into an abort as well.
Journal::Journal(unsigned seed, bool echo) : m_seed(seed), m_echo(echo) {
    s_journal = this;
    // The handler returns, and abort() then ends the process all the same.
    std::signal(SIGABRT, [](int) { printLastWords(); });
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_set_death_callback(printLastWords);
#endif
    KelRedirectLog([](int level, const char* text) {
        if (level == KEL_LOG_ERROR && s_journal->m_echo) std::fprintf(stderr, "%s\n", text);
    });
}

Journal::~Journal() {
    KelRedirectLog(nullptr);
    std::signal(SIGABRT, SIG_DFL);
    s_journal = nullptr;
}

void Journal::note(const std::string& text) {
    m_lines.push_back(FormatStr("%7d  %-28s %s", m_actions, topLayout().c_str(), text.c_str()));
    if (m_echo) std::fprintf(stderr, "%s\n", m_lines.back().c_str());
    if (m_lines.size() > kLinesKept) m_lines.pop_front();
}

void Journal::print() const {
    for (const std::string& line : m_lines) std::fprintf(stderr, "%s\n", line.c_str());
    std::fprintf(stderr, "To repeat: RANDOM_PLAYER_SEED=%u RANDOM_PLAYER_ACTIONS=%d\n", m_seed, m_actions);
}

}  // namespace test

/*
 * Writes messages to the standard streams and passes warnings on to a single observer, which
 * g_mutex guards.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace engine {
namespace {

std::mutex g_mutex;
std::function<void(const std::string&)> g_observer;

}  // namespace

void note(const std::string& message) {
    std::fprintf(stdout, "%s\n", message.c_str());
}

void warn(const std::string& message) {
    std::fprintf(stderr, "Warning: %s\n", message.c_str());
    // Held while the observer runs, so the observer must not call warn() or observeWarnings()
    // itself.
    const std::lock_guard lock(g_mutex);
    if (g_observer) g_observer(message);
}

void fail(const std::string& message) {
    std::fprintf(stderr, "Error: %s\n", message.c_str());
    std::abort();
}

void observeWarnings(std::function<void(const std::string&)> observer) {
    const std::lock_guard lock(g_mutex);
    g_observer = std::move(observer);
}

}  // namespace engine

/*
 * Keeps a list of callbacks for each name, made when the name is first used.
 */
#include "engine/base/Notifications.h"

#include <map>

namespace engine {
namespace {

Callbacks<>& observersOf(const std::string& name) {
    static std::map<std::string, Callbacks<>> observers;
    // A map does not move its entries, so observers may bring in new names during post().
    return observers[name];
}

}  // namespace

Subscription Notifications::observe(const std::string& name, std::function<void()> observer) {
    return observersOf(name).add(std::move(observer));
}

void Notifications::post(const std::string& name) {
    observersOf(name).run();
}

}  // namespace engine

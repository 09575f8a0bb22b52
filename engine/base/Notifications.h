// The notification centre: named announcements without a payload. GL thread only.
#pragma once

#include <string>

#include "engine/base/Callbacks.h"

namespace engine {

class Notifications {
public:
    [[nodiscard]] static Subscription observe(const std::string& name, std::function<void()> observer);
    static void post(const std::string& name);
};

}  // namespace engine

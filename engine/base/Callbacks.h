// A list of callbacks that may be added and withdrawn at any time, even while it is being run.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Keeps a callback registered for as long as it is held. Assign {} to withdraw the callback.
using Subscription = std::shared_ptr<void>;

template <class... Args>
class Callbacks {
public:
    using Callback = std::function<void(Args...)>;

    [[nodiscard]] Subscription add(Callback callback) {
        auto held = std::make_shared<Callback>(std::move(callback));
        m_callbacks.push_back(held);
        return held;
    }

    // In the order of adding. One added meanwhile waits for the next run.
    void run(Args... args) {
        const auto withdrawn = [](const auto& callback) { return callback.expired(); };
        m_callbacks.erase(std::remove_if(m_callbacks.begin(), m_callbacks.end(), withdrawn), m_callbacks.end());
        for (const auto& weak : std::vector(m_callbacks)) {
            if (const auto callback = weak.lock()) (*callback)(args...);
        }
    }

private:
    std::vector<std::weak_ptr<Callback>> m_callbacks;
};

}  // namespace engine

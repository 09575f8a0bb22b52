#include "libKelSDK/core/thread/KelMessageQueue.h"

#include <algorithm>
#include <mutex>

#include "libKelSDK/core/KelLog.h"

void KelMessageQueue::AddMessage(std::shared_ptr<IKelMessage> message) {
    const int code = message->GetUniqueCode();
    const auto hasCode = [code](const auto& queued) { return queued->GetUniqueCode() == code; };
    const std::lock_guard lock(m_mutex);
    if (code != 0 && std::any_of(m_messages.begin(), m_messages.end(), hasCode)) {
        KelLog("Duplicate message: %d\r\n", code);
        return;
    }
    m_messages.push_back(std::move(message));
}

void KelMessageQueue::AddFunction(std::function<void()> fn) {
    AddMessage(std::make_shared<KelCustomMessage>(std::move(fn)));
}

void KelMessageQueue::HandleMessages() {
    for (Messages ready = TakeReady(); !ready.empty(); ready.pop_front()) ready.front()->Handle();
}

KelMessageQueue::Messages KelMessageQueue::TakeReady() {
    Messages ready;
    const std::lock_guard lock(m_mutex);
    for (auto next = m_messages.begin(); next != m_messages.end();) {
        const auto message = next++;
        if ((*message)->ReadyForHandle()) ready.splice(ready.end(), m_messages, message);
    }
    return ready;
}

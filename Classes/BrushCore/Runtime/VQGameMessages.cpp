/*
 * Collects messages under a lock and runs them in posting order, one batch per call.
 */
#include "Classes/BrushCore/Runtime/VQGameMessages.h"

#include <algorithm>
#include <mutex>

#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "libKelSDK/core/KelLog.h"

void VQCustomMessage::Handle() {
    if (m_work) m_work();
}

void VQChainMessage::Handle() {
    DoWork();
    // The running batch has already left the queue, so the next link waits for another call. A
    // null link ends the chain.
    if (m_next) VQGameRuntime::GetInstance()->GetMessages()->AddMessage(m_next);
}

void VQGameMessages::AddMessage(std::shared_ptr<IGameMessage> message) {
    const std::lock_guard lock(m_mutex);
    const int code = message->GetUniqueCode();
    const auto hasCode = [code](const auto& waiting) { return waiting->GetUniqueCode() == code; };
    // Only waiting messages count: once a batch is taken out, its codes are free again.
    if (code != 0 && std::any_of(m_messages.begin(), m_messages.end(), hasCode)) {
        KelLog("Duplicate message: %d\r\n", code);
        return;
    }
    KelLog("Add message\r\n");
    m_messages.push_back(std::move(message));
}

void VQGameMessages::HandleMessages() {
    std::vector<std::shared_ptr<IGameMessage>> messages;
    {
        const std::lock_guard lock(m_mutex);
        // Handlers run after the lock is released, since one that posts a message would otherwise
        // deadlock on this mutex.
        messages.swap(m_messages);
    }
    for (auto& message : messages) {
        message->Handle();
        message.reset();
    }
}

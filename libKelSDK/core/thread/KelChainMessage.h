// A message that does its own step and then queues another, for a later round of the SDK's queue.
#pragma once

#include "libKelSDK/core/KelSDKUtil.h"
#include "libKelSDK/core/thread/KelMessageQueue.h"

class KelChainMessage : public IKelMessage {
public:
    explicit KelChainMessage(std::shared_ptr<IKelMessage> next = nullptr) : m_next(std::move(next)) {}

    void Handle() override {
        doHandle();
        if (m_next) KelSDKUtil::getInstance()->GetMessageQueue()->AddMessage(m_next);
    }

protected:
    virtual void doHandle() = 0;

private:
    std::shared_ptr<IKelMessage> m_next;
};

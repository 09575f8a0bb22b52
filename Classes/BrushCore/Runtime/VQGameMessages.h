// The queue through which other threads hand work to the GL thread.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <boost/thread/mutex.hpp>

#include "libKelSDK/core/noncopyable.h"

class IGameMessage {
public:
    virtual ~IGameMessage() = default;

    virtual void Handle() = 0;

    // At most one message with a given code waits at a time; 0 is no code.
    virtual int GetUniqueCode() const { return m_uniqueCode; }
    virtual void SetUniqueCode(int code) { m_uniqueCode = code; }

private:
    int m_uniqueCode = 0;
};

class VQCustomMessage : public IGameMessage {
public:
    explicit VQCustomMessage(std::function<void()> work) : m_work(std::move(work)) {}

    void Handle() override;

private:
    std::function<void()> m_work;
};

// Does its own work, then posts the next message to the runtime's queue for the following frame.
class VQChainMessage : public IGameMessage {
public:
    explicit VQChainMessage(std::shared_ptr<IGameMessage> next) : m_next(std::move(next)) {}

    void Handle() override;

protected:
    virtual void DoWork() = 0;

private:
    std::shared_ptr<IGameMessage> m_next;
};

class VQGameMessages : kelsdk::noncopyable {
public:
    // From any thread.
    void AddMessage(std::shared_ptr<IGameMessage> message);

    // Once a frame on the GL thread. What is posted meanwhile waits for the next call.
    void HandleMessages();

private:
    boost::mutex m_mutex;
    std::vector<std::shared_ptr<IGameMessage>> m_messages;
};

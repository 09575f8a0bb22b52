// Hands work from any thread to the GL thread.
#pragma once

#include <list>

#include <boost/signals2/mutex.hpp>

#include "libKelSDK/core/noncopyable.h"
#include "libKelSDK/core/thread/IKelMessage.h"

class KelMessageQueue : public kelsdk::noncopyable {
public:
    // Drops a message whose unique code is already queued.
    void AddMessage(std::shared_ptr<IKelMessage> message);
    void AddFunction(std::function<void()> fn);

    // Handles the messages that are ready, in order. What they add waits for the next call.
    void HandleMessages();

private:
    using Messages = std::list<std::shared_ptr<IKelMessage>>;

    Messages TakeReady();

    Messages m_messages;
    boost::signals2::mutex m_mutex;
};

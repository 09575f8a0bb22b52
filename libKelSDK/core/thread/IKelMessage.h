// The units of work that wait in a KelMessageQueue.
#pragma once

#include <functional>
#include <memory>

class IKelMessage {
public:
    virtual ~IKelMessage() = default;

    virtual void Handle() = 0;

    // A queue holds one message of each code. 0 is no code.
    virtual int GetUniqueCode() { return m_uniqueCode; }
    virtual void SetUniqueCode(int code) { m_uniqueCode = code; }

    // Asked with the queue locked, so it must not use the queue.
    virtual bool ReadyForHandle() { return true; }

private:
    int m_uniqueCode = 0;
};

class KelCustomMessage : public IKelMessage {
public:
    explicit KelCustomMessage(std::function<void()> fn) : m_function(std::move(fn)) {}

    void Handle() override {
        if (m_function) m_function();
    }

private:
    std::function<void()> m_function;
};

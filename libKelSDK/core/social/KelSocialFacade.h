// What the process-wide facades of the social networks share: the instance, its implementation and its delegate.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <string>

#include "libKelSDK/core/KelImmortal.h"
#include "libKelSDK/core/KelJson.h"

using KelSocialParams = std::map<std::string, std::string>;

template <class Facade, class Impl, class Delegate>
class KelSocialFacade {
public:
    static Facade* GetInstance() { return &KelImmortal<Facade>(); }

    // Not owned. Results that arrive while there is none are dropped.
    void SetDelegate(Delegate* delegate) { m_delegate = delegate; }
    Delegate* GetDelegate() const { return m_delegate; }

protected:
    // Runs an operation that needs a login, and returns whether there is one.
    template <class Operation, class... Args>
    bool IfLogined(Operation operation, const Args&... args) {
        if (!static_cast<Facade*>(this)->IsLogined()) return false;
        (*m_impl.*operation)(args...);
        return true;
    }

    const std::unique_ptr<Impl> m_impl = Impl::Create();

private:
    std::atomic<Delegate*> m_delegate{nullptr};
};

/*
 * Wraps each function in a caller object that also holds its scheduler subscription, and keeps
 * these objects in lists that are never destroyed. Frame callers stay for good, while an async
 * caller is erased after its one run.
 */
#include "libKelSDK/core/KelEngineAdapter.h"

#include <list>

#include "engine/scene/Director.h"
#include "libKelSDK/core/KelImmortal.h"

namespace {

// Keeps a function registered with the scheduler for as long as it lives.
struct KelFrameCaller {
    void onCallback(float) const {
        if (function) function();
    }

    std::function<void()> function;
    engine::Subscription subscription;
};

// A distinct type gives the one-shot callers a list of their own.
struct KelAsyncCaller : KelFrameCaller {};

template <class Caller>
std::list<Caller>& Callers() {
    return KelImmortal<std::list<Caller>>();
}

}  // namespace

void KelEngineAdapter::SetupCallbackOnFrame(std::function<void()> fn) {
    // List elements never move, so this pointer stays good as more callers are added.
    KelFrameCaller* const caller = &Callers<KelFrameCaller>().emplace_back();
    caller->function = std::move(fn);
    caller->subscription =
        engine::Director::instance().scheduler().everyFrame([caller](float dt) { caller->onCallback(dt); });
}

void KelEngineAdapter::AsyncCall(std::function<void()> fn) {
    const auto caller = Callers<KelAsyncCaller>().emplace(Callers<KelAsyncCaller>().end());
    caller->function = std::move(fn);
    caller->subscription = engine::Director::instance().scheduler().after(0, [caller] {
        caller->onCallback(0);
        // Erasing destroys the function and its subscription, so it must come last.
        Callers<KelAsyncCaller>().erase(caller);
    });
}

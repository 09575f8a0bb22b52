// What the chips and gold counters share: a number that counts up to the navigator's value.
#pragma once

#include <cstdint>

#include "Classes/BrushCore/Runtime/VQGameEvent.h"
#include "Classes/View/Framework/VQCCBControl.h"

namespace engine {
class Label;
}
class VQViewManager;

class VQCCBUserAmount : public VQCCBControl {
public:
    void InitValue();
    void SetValue(std::int64_t value);
    void UpdateValue(std::int64_t target, float delay);

protected:
    // What sets one counter apart from another: its label, icon and sound, the event that starts a
    // count and the navigator's getter to read.
    struct Currency {
        const char* labelName;
        const char* icon;
        const char* sound;
        VQ_GAME_EVENT event;
        std::int64_t (VQViewManager::*viewValue)() const;
    };

    explicit VQCCBUserAmount(const Currency& currency) : m_currency(currency) {}

    void Bind(VQBindings& bind) override;
    // Bind() must have filled the label by now, because SetValue() uses it without a test.
    void OnNodeLoaded() override { InitValue(); }
    void onEnter() override;
    // The handlers capture this object, so they are dropped on leaving; onEnter() connects them
    // again.
    void onExit() override { ClearEventConnection(); }

private:
    std::int64_t ViewValue() const;

    const Currency m_currency;
    engine::Handle<engine::Label> m_label;
    // The number on the label, which lags behind the navigator's during a count.
    std::int64_t m_shown = 0;
};

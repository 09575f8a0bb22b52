/*
 * Shows an amount on a label and counts towards a new one when the currency's event arrives.
 * InitValue() jumps to the navigator's value, while UpdateValue() runs an action towards it. Both
 * write through SetValue(), which remembers the number shown as the start of the next count.
 */
#include "Classes/View/Widgets/VQCCBUserAmount.h"

#include <algorithm>

#include "Classes/BrushCore/Runtime/VQUtil.h"
#include "Classes/View/Framework/VQActions.h"
#include "Classes/View/Framework/VQViewDef.h"
#include "Classes/View/VQViewManager.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/Label.h"

using namespace engine;

namespace {

constexpr float kCountSeconds = 0.5f;
constexpr float kCountEase = 1.8f;

// Single precision rounds large amounts, so the result is kept between the two ends.
std::int64_t Between(std::int64_t start, std::int64_t target, float progress) {
    // Ordered first, so that a count downwards is held between its ends as well.
    const auto [low, high] = std::minmax(start, target);
    const auto from = static_cast<float>(start);
    const float value = from + (static_cast<float>(target) - from) * progress;
    if (value <= static_cast<float>(low)) return low;
    return value >= static_cast<float>(high) ? high : static_cast<std::int64_t>(value);
}

}  // namespace

void VQCCBUserAmount::Bind(VQBindings& bind) {
    bind.Member(m_currency.labelName, m_label);
}

void VQCCBUserAmount::onEnter() {
    // No events were heard while the counter was off the screen, so it catches up first.
    InitValue();
    ListenOnEvent(m_currency.event,
                  [this](const KelEvent& event) { UpdateValue(ViewValue(), FlyIconFor(event, m_currency.icon)); });
    ListenOnEvent(VQ_GAME_EVENT_VIEW_VALUES_REFRESH, [this](const KelEvent&) { InitValue(); });
}

std::int64_t VQCCBUserAmount::ViewValue() const {
    return (VQViewManager::GetInstance()->*m_currency.viewValue)();
}

void VQCCBUserAmount::InitValue() {
    // A count still running would overwrite the value on its next step.
    stopAllActions();
    SetValue(ViewValue());
}

void VQCCBUserAmount::SetValue(std::int64_t value) {
    m_shown = value;
    m_label->setText(NumberWithThousandSep(value));
}

void VQCCBUserAmount::UpdateValue(std::int64_t target, float delay) {
    // The start is the number on the label now. A count from 100 to 200 that is interrupted at 150
    // goes on from 150.
    const auto count = VQProgressCallback::create(kCountSeconds, [this, start = m_shown, target](float progress) {
        SetValue(progress < 1 ? Between(start, target, progress) : target);
    });
    PlayInterfaceSound(m_currency.sound);
    stopAllActions();
    run(act::sequence({act::delay(delay), act::eased(count, ease::out(kCountEase))}));
}

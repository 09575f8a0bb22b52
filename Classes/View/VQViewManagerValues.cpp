// The values that the counters show, and the rule for offering the starter pack.

#include "Classes/BrushCore/Player/VQUserData.h"
#include "Classes/BrushCore/Runtime/VQGameEvent.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/BrushCore/Runtime/VQUtil.h"
#include "Classes/Tables/VQStarterPackTable.h"
#include "Classes/View/VQViewManager.h"
#include "engine/base/Clock.h"
#include "engine/scene/Node.h"

namespace {

constexpr int kRoundsBeforeOffer = 5;
constexpr int kOfferPeriod = 26 * kSecondsPerHour;

VQUserData& Profile() {
    return *VQGameRuntime::GetInstance()->GetUserData();
}

std::pair<int, int> PointOf(const engine::Node& node) {
    return {static_cast<int>(node.worldPosition().x), static_cast<int>(node.worldPosition().y)};
}

bool WasOfferedFrom(VQStarterPackLayer_FromWhere where) {
    switch (where) {
        case VQStarterPackLayer_FromSelectMode: return Profile().getStarterPackOpenFromSelectMode();
        case VQStarterPackLayer_FromShortOfChips: return Profile().getStarterPackOpenFromShortOfChips();
        case VQStarterPackLayer_FromShortOfGolds: return Profile().getStarterPackOpenFromShortOfGolds();
        default: return false;
    }
}

void RecordOffer(VQStarterPackLayer_FromWhere where) {
    const bool windowOpen = WasOfferedFrom(VQStarterPackLayer_FromSelectMode) ||
                            WasOfferedFrom(VQStarterPackLayer_FromShortOfChips) ||
                            WasOfferedFrom(VQStarterPackLayer_FromShortOfGolds);
    if (!windowOpen) Profile().setStarterPackStartTime(engine::Clock::wallSeconds());
    if (where == VQStarterPackLayer_FromSelectMode) Profile().setStarterPackOpenFromSelectMode();
    if (where == VQStarterPackLayer_FromShortOfChips) Profile().setStarterPackOpenFromShortOfChips();
    if (where == VQStarterPackLayer_FromShortOfGolds) Profile().setStarterPackOpenFromShortOfGolds();
}

}  // namespace

void VQViewManager::CopyValuesFromProfile() {
    m_viewChips = Profile().GetChips();
    m_viewGold = Profile().GetGold();
    CopyLevelFromProfile();
}

void VQViewManager::CopyLevelFromProfile() {
    m_viewLevel = Profile().GetCurrentLevel();
    m_viewExp = Profile().GetCurrentExp();
}

void VQViewManager::RefreshViewValues() {
    CopyValuesFromProfile();
    VQGameEvent(VQ_GAME_EVENT_VIEW_VALUES_REFRESH).Dispatch();
}

// A sum that overflows or leaves nothing shows that the two have drifted apart, and the profile is believed.
void VQViewManager::defenseDataChange(std::int64_t delta, bool chips) {
    std::int64_t& value = chips ? m_viewChips : m_viewGold;
    if (__builtin_add_overflow(value, delta, &value) || value <= 0) {
        value = chips ? Profile().GetChips() : Profile().GetGold();
    }
}

void VQViewManager::DeltaViewChips(std::int64_t delta) {
    defenseDataChange(delta, true);
    VQViewChipsAddEvent(delta).Dispatch();
}

void VQViewManager::DeltaViewChips(std::int64_t delta, int x, int y) {
    defenseDataChange(delta, true);
    VQViewChipsAddEvent(delta, x, y).Dispatch();
}

void VQViewManager::DeltaViewChips(std::int64_t delta, const engine::Node& from) {
    const auto [x, y] = PointOf(from);
    DeltaViewChips(delta, x, y);
}

void VQViewManager::DeltaViewGold(std::int64_t delta) {
    defenseDataChange(delta, false);
    VQViewGoldAddEvent(delta).Dispatch();
}

void VQViewManager::DeltaViewGold(std::int64_t delta, int x, int y) {
    defenseDataChange(delta, false);
    VQViewGoldAddEvent(delta, x, y).Dispatch();
}

void VQViewManager::DeltaViewGold(std::int64_t delta, const engine::Node& from) {
    const auto [x, y] = PointOf(from);
    DeltaViewGold(delta, x, y);
}

void VQViewManager::UpdateViewExpAndLevel() {
    CopyLevelFromProfile();
    VQViewUpdateExpAndLevelEvent().Dispatch();
}

void VQViewManager::UpdateViewExpAndLevel(int x, int y) {
    CopyLevelFromProfile();
    VQViewUpdateExpAndLevelEvent(x, y).Dispatch();
}

void VQViewManager::UpdateViewExpAndLevel(const engine::Node& from) {
    const auto [x, y] = PointOf(from);
    UpdateViewExpAndLevel(x, y);
}

// The first showing opens a window in which each place may offer the pack once. A period later all begins again.
bool VQViewManager::canShowStarterPackLayer(VQStarterPackLayer_FromWhere where) const {
    if (!VQGameRuntime::GetInstance()->getStarterPackEntry()) return false;
    VQUserData& profile = Profile();
    if (profile.GetIsPaid() || profile.getStarterPackPurchased()) return false;
    if (profile.GetNewRoundCount() < kRoundsBeforeOffer) return false;
    if (profile.getStarterPackStartTime() == 0 || where == VQStarterPackLayer_FromIcon) return true;

    const std::time_t elapsed = engine::Clock::wallSeconds() - profile.getStarterPackStartTime();
    if (elapsed >= kOfferPeriod) {
        profile.resetStarterPackOpen();
        return true;
    }
    return elapsed >= 0 && elapsed < StarterPackEntry::kOfferSeconds && !WasOfferedFrom(where);
}

void VQViewManager::showStarterPackLayer(VQStarterPackLayer_FromWhere where) const {
    if (where != VQStarterPackLayer_FromIcon) RecordOffer(where);
    PushStarterPackLayer();
}

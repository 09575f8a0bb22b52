// The values that the counters show, and the rule for offering the starter pack.

#include "Classes/BrushCore/Player/VQUserData.h"
#include "Classes/BrushCore/Runtime/VQGameEvent.h"
#include "Classes/BrushCore/Runtime/VQGameMessages.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/BrushCore/Runtime/VQUtil.h"
#include "Classes/Tables/VQStarterPackTable.h"
#include "Classes/View/Table/VQGameLayerBase.h"
#include "Classes/View/VQViewManager.h"
#include "engine/base/Clock.h"
#include "engine/scene/Node.h"

namespace {

constexpr int kRoundsBeforeOffer = 5;
constexpr int kOfferPeriod = 26 * kSecondsPerHour;

VQUserData& Profile() {
    return *VQGameRuntime::GetInstance()->GetUserData();
}

// The casts cut towards zero, so 10.9 becomes 10 and -0.5 becomes 0.
std::pair<int, int> PointOf(const engine::Node& node) {
    return {static_cast<int>(node.worldPosition().x), static_cast<int>(node.worldPosition().y)};
}

// Places without a flag of their own, such as the icon, fall to the default and never count as
// used up.
bool WasOfferedFrom(VQStarterPackLayer_FromWhere where) {
    switch (where) {
        case VQStarterPackLayer_FromSelectMode: return Profile().getStarterPackOpenFromSelectMode();
        case VQStarterPackLayer_FromShortOfChips: return Profile().getStarterPackOpenFromShortOfChips();
        case VQStarterPackLayer_FromShortOfGolds: return Profile().getStarterPackOpenFromShortOfGolds();
        default: return false;
    }
}

void RecordOffer(VQStarterPackLayer_FromWhere where) {
    // Read before the flags are set below, or the new flag would make the window look open and its
    // start would never be stored. A first offer from mode selection stores the time; one for lack
    // of chips an hour later sets its own flag and leaves the time alone.
    const bool windowOpen = WasOfferedFrom(VQStarterPackLayer_FromSelectMode) ||
                            WasOfferedFrom(VQStarterPackLayer_FromShortOfChips) ||
                            WasOfferedFrom(VQStarterPackLayer_FromShortOfGolds);
    if (!windowOpen) Profile().setStarterPackStartTime(engine::Clock::wallSeconds());
    if (where == VQStarterPackLayer_FromSelectMode) Profile().setStarterPackOpenFromSelectMode();
    if (where == VQStarterPackLayer_FromShortOfChips) Profile().setStarterPackOpenFromShortOfChips();
    if (where == VQStarterPackLayer_FromShortOfGolds) Profile().setStarterPackOpenFromShortOfGolds();
}

}  // namespace

// Copies silently. Counters that are already on screen learn of it through the event that
// RefreshViewValues() sends.
void VQViewManager::CopyValuesFromProfile() {
    m_viewChips = Profile().GetChips();
    m_viewGold = Profile().GetGold();
    CopyLevelFromProfile();
}

void VQViewManager::CopyLevelFromProfile() {
    m_viewLevel = Profile().GetCurrentLevel();
    m_viewExp = Profile().GetCurrentExp();
}

// The growing bar opens the level-up dialogs, but the table has no bar.
void VQViewManager::AdvanceViewLevel() {
    // Kept before the copy overwrites it. With 4 shown and 6 in the profile, the dialogs for 5 and
    // 6 are due.
    const int shown = m_viewLevel;
    CopyLevelFromProfile();
    const auto& stack = VQCCBDialog::GetDialogStack();
    // The test for an empty stack must come first, as front() on an empty container is undefined.
    if (!stack.empty() && stack.front().as<VQGameLayerBase>()) ShowLevelUpsAbove(shown);
}

void VQViewManager::ShowLevelUpsAbove(int level) {
    while (level < m_viewLevel) {
        // The increment in the capture both advances the loop and fixes the number for this
        // message: from 4 to 6 it queues 5, then 6. The dialogs open when the messages run, so the
        // navigator must still exist then.
        const auto show = [this, passed = ++level] { ShowLevelUp(passed); };
        VQGameRuntime::GetInstance()->GetMessages()->AddMessage(std::make_shared<VQCustomMessage>(show));
    }
}

void VQViewManager::RefreshViewValues() {
    CopyValuesFromProfile();
    VQGameEvent(VQ_GAME_EVENT_VIEW_VALUES_REFRESH).Dispatch();
}

// A sum that overflows, leaves nothing or passes the profile shows that the two have drifted apart, and the profile is
// believed. A late login, say, refreshes the counters while a dialog still holds a reward that they then include.
void VQViewManager::defenseDataChange(std::int64_t delta, bool chips) {
    // A reference to the member, so the sum and the correction below are written straight into the
    // counter's value.
    std::int64_t& value = chips ? m_viewChips : m_viewGold;
    const std::int64_t owned = chips ? Profile().GetChips() : Profile().GetGold();
    // The builtin stores a wrapped sum even when it overflows, and the assignment then replaces
    // it. With 500 shown and 800 owned, +200 gives 700, which stays; +400 gives 900 and -500 gives
    // 0, and both become 800.
    if (__builtin_add_overflow(value, delta, &value) || value <= 0 || value > owned) value = owned;
}

// The value is settled before the event goes out, because the counters read it back when they hear
// the event. The event carries the delta as given, even if the profile's amount was taken instead.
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

// The level and experience are copied first, since the bar reads them from the navigator when the
// event reaches it.
void VQViewManager::UpdateViewExpAndLevel() {
    AdvanceViewLevel();
    VQViewUpdateExpAndLevelEvent().Dispatch();
}

void VQViewManager::UpdateViewExpAndLevel(int x, int y) {
    AdvanceViewLevel();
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
    // A start time of zero means that no window was ever recorded. The icon is free of the timing
    // rules below, but not of the checks above.
    if (profile.getStarterPackStartTime() == 0 || where == VQStarterPackLayer_FromIcon) return true;

    const std::time_t elapsed = engine::Clock::wallSeconds() - profile.getStarterPackStartTime();
    if (elapsed >= kOfferPeriod) {
        // Although const, this query changes the profile once the period is over. RecordOffer()
        // stores a new start time only when all three flags read false.
        profile.resetStarterPackOpen();
        return true;
    }
    // A clock that was set back makes the elapsed time negative, and then nothing is offered.
    // Within the offer time each place gets its one turn; after that only the icon passes until
    // the period ends.
    return elapsed >= 0 && elapsed < StarterPackEntry::kOfferSeconds && !WasOfferedFrom(where);
}

void VQViewManager::showStarterPackLayer(VQStarterPackLayer_FromWhere where) const {
    // Opening by the icon neither starts a window nor uses up a place's turn. The rule in
    // canShowStarterPackLayer() is not asked here; that is left to the caller.
    if (where != VQStarterPackLayer_FromIcon) RecordOffer(where);
    PushStarterPackLayer();
}

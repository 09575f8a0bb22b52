/*
 * Runs the wheel: the segments are loaded for the round's group, a row is drawn, and only then
 * does the disk turn towards it, so the animation shows a result that is already settled. The
 * disk's own actions turn it, while a separate timer node sets the state, counts up the win and
 * concludes. Both start together in RollLottery and must agree on the time constants. A dialog
 * that takes over keeps the rows and the draw; it shows a finished result at once and spins an
 * unfinished one from the start.
 */
#include "Classes/View/BonusGames/VQLotteryLayer.h"

#include <algorithm>
#include <cmath>

#include "Classes/BrushCore/Rules/VQLevelFactory.h"
#include "Classes/BrushCore/Runtime/Assert.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/BrushCore/Runtime/VQUtil.h"
#include "Classes/View/Framework/VQViewDef.h"
#include "engine/actions/Actions.h"
#include "libKelSDK/core/KelLog.h"

using namespace engine;

namespace {

constexpr const char* kShowDisk = "ShowDisk";
constexpr const char* kShowPower = "ShowPower";

constexpr float kWindUpSeconds = 0.7f;
constexpr float kSpinSeconds = 8;
// The disk stops at 8.7 seconds, the count-up runs from 9.5 to 10.2, and the game concludes at
// 11.1.
constexpr float kCountUpStart = kWindUpSeconds + kSpinSeconds + 0.8f;
constexpr float kCountUpSeconds = 0.7f;
constexpr float kConcludeAt = kWindUpSeconds + kSpinSeconds + 2.4f;
constexpr float kSpinEaseRate = 2;

constexpr float kFiveTurns = 1800;
constexpr float kSegmentDegrees = 360.0f / VQWheelTable::kSegmentCount;
// A pin that comes this close pushes the pointer aside.
constexpr float kPinReachDegrees = 8;
constexpr float kPointerTiltDegrees = -24;

// The layout centres a multiplier of this width with its sign.
constexpr float kCentredMultiplierWidth = 140;

}  // namespace

void VQLotteryLayer::Bind(VQBindings& bind) {
    VQBonusGameLayer::Bind(bind);
    bind.Member("m_pDisk", m_pDisk, "No disk");
    bind.Member("m_pPointer", m_pPointer);
    bind.Member("m_pX", m_pX);
    bind.Member("m_pPower", m_pPower);
    bind.Member("m_pBaseWon", m_pBaseWon);
    bind.Members("m_pSegment%d", m_pSegments);
    bind.Members("m_pValue%d", m_pValues);
}

void VQLotteryLayer::AfterCreate() {
    VQBonusGameLayer::AfterCreate();
    m_timer = make<Node>();
    addChild(m_timer);
}

void VQLotteryLayer::InitLottery(std::int64_t baseWin, bool start) {
    InitGame(VQ_MIN_GAME_WHEEL, baseWin);
    LoadSegments();
    if (!start) return;
    PlayAnimation(kShowDisk);
    // Before the roll, which takes its target from the drawn row.
    RandonWheel();
    RollLottery();
}

void VQLotteryLayer::InitWithLastDialog(VQCCBDialog& last) {
    // First, as the price and the total below need the round and the base win.
    VQBonusGameLayer::InitWithLastDialog(last);
    const auto& wheel = dynamic_cast<VQLotteryLayer&>(last);
    m_state = wheel.m_state;
    m_rows = wheel.m_rows;
    m_drawn = wheel.m_drawn;
    ShowWheel();
    if (HasResult()) {
        ShowButtons();
        TurnDiskTo(GetTargetAngle());
        ShowMultiplier();
        ShowWin(GetTotalWin());
    } else {
        PlayAnimation(kShowDisk);
        RollLottery();
    }
}

void VQLotteryLayer::PlayAgain() {
    LoadSegments();
    RandonWheel();
    RollLottery();
}

void VQLotteryLayer::LoadSegments() {
    // A save or the server may name no group, which then counts like any unknown one.
    if (GetGroup() == 0) KelLog(KEL_LOG_ERROR, "No wheel group found!");
    const VQWheelTable& table = *VQGameRuntime::GetInstance()->GetWheelTable();
    m_rows = table.GetGroupFactors(GetGroup());
    if (m_rows.empty()) m_rows = table.GetGroupFactors(VQWheelTable::kFallbackGroup);
    // ShowWheel indexes the labels by row, so the counts must match.
    VQ_CHECK(m_rows.size() == m_pValues.size(), "Wheel segment error");
    ShowWheel();
}

void VQLotteryLayer::ShowWheel() {
    for (size_t i = 0; i < m_rows.size(); ++i) m_pValues[i]->setString(std::to_string(m_rows[i]->multiplier));
    if (OffersSpinAgain()) m_pLabelSpinAgainPrice->setString(NumberOnlyTopValue(GetSpinAgainPrice()));
}

void VQLotteryLayer::RandonWheel() {
    m_drawn = VQGameRuntime::GetInstance()->GetLevelFactory()->RandomWheelWithAdjust(GetGroup());
    KelLog("wheel group: %d id: %d", GetGroup(), m_drawn->id);
}

void VQLotteryLayer::RollLottery() {
    m_state = State::Spinning;
    ShowMultiplier();
    ShowWin(GetBaseWin());

    const auto turn = [this, target = GetTargetAngle()](float progress) { TurnDiskTo(target * progress); };
    m_pDisk->stopAllActions();
    TurnDiskTo(0);
    m_pDisk->run(act::sequence({act::after(kWindUpSeconds, [] { PlayInterfaceSound("13_wheel"); }),
                                act::eased(act::progress(kSpinSeconds, turn), ease::inOut(kSpinEaseRate)),
                                act::call(WhileOpen([this] { PlayAnimation(kShowPower); }))}));

    // Drops what is left of an earlier roll, whose conclusion would otherwise fall into this one.
    m_timer->stopAllActions();
    m_timer->run(
        act::sequence({act::after(kCountUpStart, [this] { m_state = State::ResultShown; }), CountUp(kCountUpSeconds)}));
    m_timer->run(act::after(kConcludeAt, [this] { Conclude(Going::Quietly); }));
}

void VQLotteryLayer::ShowMultiplier() {
    m_pPower->setString(std::to_string(GetMultiplier()));
    // A width of 200 gives a shift of (200 - 140) / 2 = 30 to the left. If the next is 160 wide,
    // its shift is 10, and the labels move 30 - 10 = 20 back to the right. Anything narrower than
    // 140 is not shifted.
    const int shift = std::max(static_cast<int>((m_pPower->size().width - kCentredMultiplierWidth) / 2), 0);
    for (VQLabel* label : {m_pPower.get(), m_pX.get()}) {
        label->setX(label->position().x + static_cast<float>(m_multiplierShift - shift));
    }
    m_multiplierShift = shift;
}

void VQLotteryLayer::ShowWin(std::int64_t chips) {
    m_pBaseWon->setString(NumberWithThousandSep(chips));
}

float VQLotteryLayer::GetTargetAngle() const {
    const auto row = std::find(m_rows.begin(), m_rows.end(), m_drawn);
    // A segment rotated by 45 degrees gives 1800 - 45 = 1755, which its own rotation makes up to
    // five whole turns. A row that is not on the wheel leaves the disk at 0.
    return row == m_rows.end() ? 0 : kFiveTurns - m_pSegments[row - m_rows.begin()]->rotation();
}

void VQLotteryLayer::TurnDiskTo(float degrees) {
    m_pDisk->setRotation(degrees);
    // The pins lie halfway through a segment's span. On a pin the pointer tilts by -24 degrees, 4
    // degrees away by -12, and from 8 on not at all.
    const float toPin = std::abs(std::fmod(degrees, kSegmentDegrees) - kSegmentDegrees / 2);
    m_pPointer->setRotation(kPointerTiltDegrees * std::max(1 - toPin / kPinReachDegrees, 0.0f));
}

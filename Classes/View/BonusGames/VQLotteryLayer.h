// The lottery wheel, which spins to the multiplier of a won round.
#pragma once

#include <array>

#include "Classes/Tables/VQWheelTable.h"
#include "Classes/View/BonusGames/VQBonusGameLayer.h"

class VQLotteryLayer : public VQBonusGameLayer {
public:
    void InitLottery(std::int64_t baseWin, bool start);

    void AutoTest() override {}

private:
    enum class State { Created, Spinning, ResultShown };

    void Bind(VQBindings& bind) override;
    void AfterCreate() override;
    void InitWithLastDialog(VQCCBDialog& last) override;

    int GetMultiplier() const override { return m_drawn ? m_drawn->multiplier : 1; }
    bool HasResult() const override { return m_state == State::ResultShown; }
    void ShowWin(std::int64_t chips) override;
    void PlayAgain() override;

    void LoadSegments();
    void ShowWheel();
    void RandonWheel();
    void RollLottery();
    void ShowMultiplier();
    float GetTargetAngle() const;
    void TurnDiskTo(float degrees);

    State m_state = State::Created;
    // The server may replace the table during a spin, so the rows on the disk are kept with the one drawn from them.
    VQWheelTable::Rows m_rows;
    std::shared_ptr<const WHEEL_TABLE_ENTRY> m_drawn;
    int m_multiplierShift = 0;

    engine::Handle<engine::Node> m_timer;
    engine::Handle<engine::Node> m_pDisk;
    engine::Handle<engine::Node> m_pPointer;
    engine::Handle<VQLabel> m_pX;
    engine::Handle<VQLabel> m_pPower;
    engine::Handle<VQLabel> m_pBaseWon;
    std::array<engine::Handle<engine::Node>, VQWheelTable::kSegmentCount> m_pSegments;
    std::array<engine::Handle<VQLabel>, VQWheelTable::kSegmentCount> m_pValues;
};

// The clock of the card table: it locks piles while cards fly, paces collect-all and runs the end of a round.
#pragma once

#include <array>
#include <memory>

#include "Classes/BrushCore/Rules/VQPokerListPosition.h"
#include "Classes/Logic/VQLogicBase.h"
#include "Classes/Tables/VQGameTypes.h"

class VQGameLayerBase;
class VQPokerLevel;

// The navigator owns it, so it goes on through a turn of the device, which replaces the layer.
class VQGameLayerLogic : public VQLogicBase {
public:
    static constexpr int kSilentLevel = -1;
    static constexpr int kLoopSoundLevel = 100;

    VQGameLayerLogic() { ScheduleUpdate(); }

    void SetLayer(VQGameLayerBase* layer);
    // Null between tables.
    VQGameLayerBase* GetLayer() const { return m_layer.get(); }
    void SetLevel(std::shared_ptr<VQPokerLevel> level) { m_level = std::move(level); }
    // Readies it for a new deal.
    void ClearData();
    void LogicUpdate(float dt) override;

    // ---- Locks

    // Neither collecting all nor celebrating.
    bool IsPlaying() const { return m_state == State::Playing; }
    bool CanOperation() const { return IsPlaying() && m_tableLock <= 0; }
    // Some lock has not yet been seen to run out.
    bool IsLocked() const { return m_locked; }
    bool IsPositionLocked(VQPokerListPosition pile, float seconds) const { return m_pileLocks[pile] > seconds; }
    void LockPosition(VQPokerListPosition pile, float seconds);
    void LockAll(float seconds);
    // LockAll, with the round's timer held for as long.
    void LockForDeal(float seconds);
    bool IsDealing() const { return m_dealing; }

    // ---- The end of a round

    bool CanShowAutoComplete() const;
    // Celebrates a cleared desk, or else collects all cards first if that can be done.
    void StartEndGameSequence();
    // Ends the table at once, won or not.
    void EndGame(float dt = 0);

    // ---- The collect sound, whose pitch rises while cards go home in quick succession

    void AddSoundLevel();
    int GetSoundLevel();
    bool IsInLoopSound();

    // The item dialog has closed; with `used` the item is paid for.
    void OnUseItem(VQ_MERCHANDISE_TYPE item, bool used);

private:
    enum class State { Playing, AutoCompleting, Ended };

    void RunLocksDown(float dt);
    void AutoCompleteCore();
    void DrawCircle(float dt = 0);
    void ShowAllClear(float dt);
    void CancelEndGameSequence();
    void DirtyUpdateSoudLevel();

    engine::Weak<VQGameLayerBase> m_layer;
    std::shared_ptr<VQPokerLevel> m_level;
    State m_state = State::Playing;
    std::array<float, kPileCount> m_pileLocks{};
    float m_tableLock = 0;
    float m_autoCompleteClock = 0;
    bool m_locked = false;
    bool m_dealing = false;
    int m_soundLevel = 0;
    float m_comboTimer = 0;  // until the sound level falls back
    float m_comboGate = 0;   // until it may rise again during collect-all
};

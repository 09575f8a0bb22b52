/*
 * Keeps the time of a table: which piles are locked, how auto-complete and the win sequence
 * proceed, how high the collect sound has climbed, and when a used item takes effect. LogicUpdate
 * drives the clocks, and the shared state decides whether it plays automatic steps, runs the locks
 * down or leaves both alone. Steps set locks, and once all have run out the table is told to look
 * at the desk. A finished round passes through scheduled calls, from DrawCircle to EndGame, which
 * must be cancelled before another round starts.
 */
#include "Classes/View/Table/VQGameLayerLogic.h"

#include "Classes/BrushCore/Rules/VQLevelFactory.h"
#include "Classes/BrushCore/Runtime/Assert.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/Rounds/VQPokerVegasLevel.h"
#include "Classes/View/Table/VQGameLayer.h"

namespace {

constexpr float kAutoCompleteInterval = 0.18f;
constexpr float kLastCardSeconds = 0.5f;  // from the last collected card to the win animation
constexpr float kBasicWinPause = 1.1f;
constexpr float kComboSeconds = 10;
constexpr float kComboGateSeconds = 0.3f;
constexpr int kHighestSoundLevel = 9;

// Whether the clock was still running.
bool RunDown(float& secondsLeft, float dt) {
    // The call that uses up the rest still returns true: 0.01 seconds less a frame of 0.016 is
    // below zero, but the end is noticed in the next update.
    if (secondsLeft <= 0) return false;
    secondsLeft -= dt;
    return true;
}

// By the round, not by the profile's playing mode, which the server's copy may have replaced since the deal.
VQPokerList NewLayout(const VQPokerLevel& level) {
    const VQGameMode mode = level.levelType == VQ_POKER_LEVEL_VEGAS ? VQ_GAME_MODE_VEGAS : VQ_GAME_MODE_CLASSIC;
    VQPokerList layout;
    VQGameRuntime::GetInstance()->GetLevelFactory()->GenInitPokerWithMod(mode, layout);
    return layout;
}

void ApplyItem(VQ_MERCHANDISE_TYPE item, VQPokerLevel& level, VQGameLayer& table) {
    if (item == VQ_MERCHANDISE_ADD_FLIP) {
        const auto vegas = level.GetAsVegasLevel();
        // The effect plays only if the round really added a flip. Cards in flight are left alone,
        // as none changes its place.
        if (vegas && vegas->AddFlipCount()) table.DoAddFlip();
        return;
    }
    // Must come before the round changes. It puts the cards where the round has them, and
    // afterwards they would jump straight to their new places with nothing left to animate.
    table.SettleCards();
    if (item == VQ_MERCHANDISE_SHUFFLE) table.DoShuffle(level.ShuffleByItem());
    if (item == VQ_MERCHANDISE_SHUFFLE_ALL) table.DoReShuffle(level.ReShuffleByItem(NewLayout(level)));
    if (item == VQ_MERCHANDISE_FREE_CARD) {
        const VQPokerMoveStep move = level.FreeCard();
        VQ_CHECK(move.IsValid(), "Invaild move!");
        table.DoFreeCardStep(move);
    }
}

}  // namespace

void VQGameLayerLogic::SetLayer(VQGameLayerBase* layer) {
    m_layer = layer;
    if (!layer) ClearData();
}

void VQGameLayerLogic::ClearData() {
    // A scheduled win animation or ending of the old round would otherwise strike the next one.
    CancelEndGameSequence();
    m_state = State::Playing;
    m_pileLocks = {};
    m_tableLock = m_autoCompleteClock = m_comboTimer = m_comboGate = 0;
    m_locked = m_dealing = false;
    m_soundLevel = 0;
    // EndGame stops the updates, so they have to be started again for the next round.
    ScheduleUpdate();
}

void VQGameLayerLogic::LogicUpdate(float dt) {
    RunDown(m_comboTimer, dt);
    RunDown(m_comboGate, dt);
    if (!GetLayer()) return;
    if (m_state == State::AutoCompleting) {
        m_autoCompleteClock += dt;
        if (m_autoCompleteClock < kAutoCompleteInterval) return;
        // The excess is kept, so the pace does not depend on the frame rate: at 0.20 seconds a
        // step is played and 0.02 count towards the next.
        m_autoCompleteClock -= kAutoCompleteInterval;
        AutoCompleteCore();
    } else if (IsPlaying() && m_locked) {
        // During auto-complete and after the end the locks stand still; they go on if the state
        // returns to Playing.
        RunLocksDown(dt);
    }
}

// ---- Locks

void VQGameLayerLogic::LockPosition(VQPokerListPosition pile, float seconds) {
    // The new time replaces the rest of the old one. Even 0 seconds set m_locked, so the next
    // update finds the lock run out and has the desk looked at.
    m_pileLocks[pile] = seconds;
    m_locked = true;
}

void VQGameLayerLogic::LockAll(float seconds) {
    m_tableLock = seconds;
    m_locked = true;
}

void VQGameLayerLogic::LockForDeal(float seconds) {
    LockAll(seconds);
    m_dealing = true;
}

void VQGameLayerLogic::RunLocksDown(float dt) {
    bool running = RunDown(m_tableLock, dt);
    // With |= every lock is run down; a short-circuiting || would stop at the first that is still
    // running.
    for (float& lock : m_pileLocks) running |= RunDown(lock, dt);
    // The round's timer starts once, as soon as the deal's own lock is over, even if single piles
    // are still locked.
    if (m_tableLock <= 0 && std::exchange(m_dealing, false)) GetLayer()->ResumeLevel();
    if (running) return;
    // Cleared before the call, so that a lock set from inside it is not lost.
    m_locked = false;
    GetLayer()->ResetTouchingNode();
}

// ---- The end of a round

bool VQGameLayerLogic::CanShowAutoComplete() const {
    return m_state != State::AutoCompleting && m_level && !m_level->IsFinished() && m_level->CanAutoComplete();
}

void VQGameLayerLogic::StartEndGameSequence() {
    if (!IsPlaying() || !GetLayer() || !m_level->isInGame) return;
    if (!m_level->IsFinished() && !m_level->CanAutoComplete()) return;
    // Held cards go back first, since from here on no finger moves the cards.
    GetLayer()->CancelTouch();
    m_level->Pause();
    if (m_level->IsFinished()) return DrawCircle();
    m_state = State::AutoCompleting;
    // The first card goes at once instead of waiting for an interval.
    AutoCompleteCore();
}

void VQGameLayerLogic::AutoCompleteCore() {
    VQPokerStep step = m_level->GetAutoCompleteHintStep();
    if (step.IsValid() && m_level->MoveTo(step)) {
        GetLayer()->MoveStep(step, false, true);
    } else if (m_level->IsFinished()) {
        // Ended keeps LogicUpdate from coming back here and scheduling the win animation again
        // while the last card flies.
        m_state = State::Ended;
        ScheduleOnce(&VQGameLayerLogic::DrawCircle, kLastCardSeconds);
    } else {
        // Stuck with the round unfinished: the player gets the table and the timer back.
        m_state = State::Playing;
        GetLayer()->ResumeLevel();
    }
}

void VQGameLayerLogic::DrawCircle(float) {
    m_state = State::Ended;
    const float seconds = GetLayer()->DrawCircle();
    if (m_level->levelType == VQ_POKER_LEVEL_BASIC) {
        // A basic round skips ShowAllClear and ends 1.1 seconds after the circle: a circle of 2
        // seconds gives 3.1.
        ScheduleOnce(&VQGameLayerLogic::EndGame, seconds + kBasicWinPause);
    } else {
        ScheduleOnce(&VQGameLayerLogic::ShowAllClear, seconds);
    }
}

void VQGameLayerLogic::ShowAllClear(float) {
    auto* table = dynamic_cast<VQGameLayer*>(GetLayer());
    ScheduleOnce(&VQGameLayerLogic::EndGame, table ? table->ShowAllClear() : 0);
}

void VQGameLayerLogic::EndGame(float) {
    // If the end comes early, the steps still scheduled must not run after it.
    CancelEndGameSequence();
    m_state = State::Ended;
    UnScheduleUpdate();
    if (const auto layer = m_layer.lock()) layer->EndGameCallBack();
}

void VQGameLayerLogic::CancelEndGameSequence() {
    UnSchedule(&VQGameLayerLogic::DrawCircle);
    UnSchedule(&VQGameLayerLogic::ShowAllClear);
    UnSchedule(&VQGameLayerLogic::EndGame);
}

// ---- The collect sound

void VQGameLayerLogic::DirtyUpdateSoudLevel() {
    // The series breaks when no card has been collected for ten seconds, and the next one starts
    // from 0 again. This is checked on use, not when the clock runs out.
    if (m_comboTimer <= 0) m_soundLevel = 0;
}

void VQGameLayerLogic::AddSoundLevel() {
    DirtyUpdateSoudLevel();
    m_comboTimer = kComboSeconds;
    if (m_state == State::AutoCompleting) {
        // Automatic cards come 0.18 seconds apart and the gate stays shut for 0.3. So the card at
        // 0 raises the level, the one at 0.18 does not, and the one at 0.36 does again.
        if (m_comboGate > 0) return;
        m_comboGate = kComboGateSeconds;
    }
    ++m_soundLevel;
}

int VQGameLayerLogic::GetSoundLevel() {
    DirtyUpdateSoudLevel();
    return m_state == State::AutoCompleting && m_comboGate > 0 ? kSilentLevel : m_soundLevel;
}

bool VQGameLayerLogic::IsInLoopSound() {
    DirtyUpdateSoudLevel();
    // Past level 9 auto-complete changes to the loop sound; a player's own moves do not.
    return m_state == State::AutoCompleting && m_soundLevel > kHighestSoundLevel;
}

// ---- Items

void VQGameLayerLogic::OnUseItem(VQ_MERCHANDISE_TYPE item, bool used) {
    auto* table = dynamic_cast<VQGameLayer*>(GetLayer());
    VQ_CHECK(m_level, "No poker level");
    VQ_CHECK(table, "No game layer");
    // The round hears of a declined item too, so this stands before the return.
    m_level->AfterUseItem(item, used);
    if (!used) return;
    ApplyItem(item, *m_level, *table);
    // The gold is spent and stored, so its effect must survive the process too.
    m_level->Save();
}

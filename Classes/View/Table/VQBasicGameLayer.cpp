/*
 * Runs the table of a basic game: each frame copies moves, time and score from the level to the
 * bottom bar, and the hooks after a layout or a move refresh the auto-complete button. The three
 * Do methods share one path: clear the logic's data, let a prompt or an ad take its turn, then
 * have DealNow start the level through a member pointer and lay out the cards. The deal is static
 * and carries no table along, because that wait may outlast the table that asked.
 */
#include "Classes/View/Table/VQBasicGameLayer.h"

#include "Classes/BrushCore/Rules/VQLevelFactory.h"
#include "Classes/BrushCore/Runtime/VQAdPlacements.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/Platform/VQVersionConfig.h"
#include "Classes/Rounds/VQPokerBasicLevel.h"
#include "Classes/View/Framework/VQLabel.h"
#include "Classes/View/Framework/VQViewDef.h"
#include "Classes/View/Table/VQGameLayerLogic.h"
#include "Classes/View/Table/VQPokerBarLayer.h"
#include "Classes/View/VQViewManager.h"
#include "libKelSDK/core/KelLog.h"
#include "libKelSDK/core/KelString.h"

VQBasicGameLayer::VQBasicGameLayer() = default;
VQBasicGameLayer::~VQBasicGameLayer() = default;

void VQBasicGameLayer::Bind(VQBindings& bind) {
    VQGameLayerBase::Bind(bind);
    bind.Member("m_pBottomBarNode", m_pBottomBarNode);
    bind.Member("m_pTopBarNode", m_pTopBarNode);
    bind.Member("m_pCloseO", m_pCloseO);
    bind.Member("m_pCloseX", m_pCloseX);
    bind.Member("m_pDebugLabel", m_pDebugLabel);
}

void VQBasicGameLayer::AfterCreate() {
    VQGameLayerBase::AfterCreate();
    m_pBottomBarNode->AfterCreate();
    ResetTimeMode();
    m_pTopBarNode->setVisible(false);
    setBackKeyEnabled(true);
    m_pDebugLabel->setVisible(false);
    ShowPassRate();
}

void VQBasicGameLayer::InitWithLastDialog(VQCCBDialog& last) {
    // The cast is to a reference, so a last dialog of another kind throws std::bad_cast instead of
    // giving null.
    const auto& previous = dynamic_cast<VQBasicGameLayer&>(last);
    InitGameLayer(previous.GetLevel());
    // Also behind the result of a won round, where a table without cards would look broken.
    InitPoker(false);
    // Has to follow InitGameLayer, which sets the m_logic that MayTimerRun reads.
    ResumeLevel();
    // The new table has a bar of its own, so a hidden state must be carried over by hand.
    if (previous.m_pBottomBarNode->IsHidden()) m_pBottomBarNode->InitBarStatue(true);
}

void VQBasicGameLayer::update(float dt) {
    VQGameLayerBase::update(dt);
    const auto level = m_pLevel ? m_pLevel->GetAsBasicLevel() : nullptr;
    if (!level) return;
    m_pBottomBarNode->SetMoves(level->move);
    m_pBottomBarNode->SetTime(level->GetTime());
    // Once the round has ended, a carried Vegas total holds its score already, and would count it twice.
    if (level->isInGame) m_pBottomBarNode->SetScore(level->GetScore(), level->vegas);
    m_pCloseO->setVisible(level->CanFlipCard());
    m_pCloseX->setVisible(!level->CanFlipCard());
}

void VQBasicGameLayer::ResetTimeMode() {
    m_pBottomBarNode->ResetTimeMode();
}

void VQBasicGameLayer::ShowDebugInfo(const std::string& text) {
    m_pDebugLabel->setString(text);
}

void VQBasicGameLayer::ShowPassRate() {
    // The doubled percent sign prints one: a rate of 42 reads "PassRate: 42%".
    ShowDebugInfo(FormatStr("PassRate: %d%%", VQGameRuntime::GetInstance()->GetLevelFactory()->GetClassicPassRate()));
}

// ---- Play

void VQBasicGameLayer::AfterInitPoker(bool deal) {
    VQGameLayerBase::AfterInitPoker(deal);
    UpdateAutoCompleteButton();
}

void VQBasicGameLayer::AfterMove(float seconds, const VQPokerMoveBase& move) {
    VQGameLayerBase::AfterMove(seconds, move);
    UpdateAutoCompleteButton();
}

void VQBasicGameLayer::UpdateAutoCompleteButton() {
    m_pBottomBarNode->ShowAutoComplete(m_logic->CanShowAutoComplete());
}

bool VQBasicGameLayer::TryFlip() {
    // A refusal changes nothing on the table; it just sounds and returns false.
    if (m_pLevel->CanFlipCard()) return true;
    PlayInterfaceSound("14_fail");
    return false;
}

void VQBasicGameLayer::TouchDesk(const engine::Touch& touch) {
    if (!m_pBottomBarNode->TouchInBar(touch)) m_pBottomBarNode->TapDesk();
}

void VQBasicGameLayer::onBackKey() {
    KelLog("The back key was pressed");
    if (IsCanOperate() && isBasic()) VQViewManager::GetInstance()->showExitLayer();
}

void VQBasicGameLayer::EndGameCallBack() {
    // The base class ends the level first, so the result below reads the level after its EndGame.
    // It takes GetFinalScore, not the running GetScore that update shows.
    VQGameLayerBase::EndGameCallBack();
    const auto level = m_pLevel->GetAsBasicLevel();
    VQViewManager::GetInstance()->ShowBasicWinLayer(level->vegas, level->GetTime(),
                                                    static_cast<int>(level->GetFinalScore()), level->move);
}

// ---- The next deal

void VQBasicGameLayer::DoNewGame() {
    m_logic->ClearData();
    VQViewManager::GetInstance()->TryShowRate([](bool prompted) {
        // A player who got the rate prompt is dealt to at once; otherwise the ad comes before the
        // deal.
        if (prompted) return DealNow(&VQPokerLevel::StartGame);
        DealAfterAd(VQAdPlacement::kNewLevel, &VQPokerLevel::StartGame);
    });
}

void VQBasicGameLayer::DoReplay() {
    m_logic->ClearData();
    DealAfterAd(VQAdPlacement::kReplayLevel, &VQPokerLevel::Replay);
}

void VQBasicGameLayer::DoWinningDeal() {
    m_logic->ClearData();
    DealAfterAd(VQAdPlacement::kWinningDeal, &VQPokerLevel::WinningDeal);
}

void VQBasicGameLayer::DealAfterAd(const char* placement, Start start) {
    // The bool handed to the callback is dropped, so the deal does not depend on how the ad went.
    VQGameRuntime::GetInstance()->TryShowAd(false, placement, [start](bool) { DealNow(start); });
}

// The table is looked up anew, since a turn of the device may have replaced the one that asked.
void VQBasicGameLayer::DealNow(Start start) {
    VQBasicGameLayer* table = VQViewManager::GetInstance()->GetBasicGameLayer();
    // With no basic table left, the deal is dropped.
    if (!table) return;
    // The old round may have been played on, even to its end, while the ad was loading.
    table->m_logic->ClearData();
    // Ends a drag that may have begun during the wait, before the level changes the piles under
    // it.
    table->CancelTouch();
    (*table->m_pLevel.*start)();
    table->InitPoker(true);
    table->ShowPassRate();
}

/*
 * Shows the round's figures in twin rows of labels and turns taps on the bar into calls on the
 * table. The setters write both rows, so the row that AfterCreate hides holds the same numbers as
 * the visible one. Handlers reach the table through Table(), which relies on CanOperationByGame
 * having found a layer first. Most of them go through TipOrOperate, and those that open a dialog
 * with PauseAndOpen or OpenOptions pause the round before the push.
 */
#include "Classes/View/Table/VQPokerBarLayer.h"

#include "Classes/BrushCore/Player/VQDynConfig.h"
#include "Classes/BrushCore/Player/VQSetting.h"
#include "Classes/BrushCore/Runtime/Assert.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/BrushCore/Runtime/VQUtil.h"
#include "Classes/Rounds/VQPokerLevel.h"
#include "Classes/View/Dialogs/VQPokerOptionLayer.h"
#include "Classes/View/Table/VQBasicGameLayer.h"
#include "Classes/View/Table/VQGameLayerLogic.h"
#include "Classes/View/Table/VQOperation.h"
#include "Classes/View/VQViewManager.h"

using engine::Button;

namespace {

// Only for a tap that the bar has accepted.
VQBasicGameLayer& Table() {
    return *VQViewManager::GetInstance()->GetBasicGameLayer();
}

void OpenOptions() {
    Table().GetLevel()->Pause();
    const auto options = VQCCBDialog::Push("Option.ccbi", "Option_w.ccbi");
    // The push itself does not prove the type; this catches a layout whose root is not the option
    // layer.
    VQ_CHECK(options.as<VQPokerOptionLayer>(), "option layer load fail");
}

void PauseAndOpen(const char* layout) {
    Table().GetLevel()->Pause();
    VQCCBDialog::Push(layout);
}

}  // namespace

void VQPokerBarLayer::Bind(VQBindings& bind) {
    bind.Member("BarBackground", m_background);
    bind.Member("AutoComplete", m_autoComplete);
    bind.Member("m_pTopNode", m_pTopNode);
    bind.Member("m_pBottomNode", m_pBottomNode);
    bind.Member("m_pMoveBottomTitle", m_pMoveBottomTitle);
    bind.Member("m_pMovesTopLabel", m_moves[0]);
    bind.Member("m_pMovesBottomLabel", m_moves[1]);
    bind.Member("m_pScoreTopLabel", m_score[0]);
    bind.Member("m_pScoreBottomLabel", m_score[1]);
    bind.Member("m_pTimeTopLabel", m_time[0]);
    bind.Member("m_pTimeBottomLabel", m_time[1]);

    bind.Tap("TapButtonOption", &VQPokerBarLayer::onTapOption);
    bind.Tap("TapButtonScore", &VQPokerBarLayer::onTapScore);
    bind.Tap("TapButtonHelp", &VQPokerBarLayer::onTapHelp);
    bind.Tap("TapButtonGame", &VQPokerBarLayer::onTapGame);
    bind.Tap("TapButtonHint", &VQPokerBarLayer::onTapHint);
    bind.Tap("TapButtonUndo", &VQPokerBarLayer::onTapUndo);
    bind.Tap("TapButtonInfo", &VQPokerBarLayer::onTapInfo);
    bind.Tap("TapButtonAutoComplete", &VQPokerBarLayer::onTapAutoComplete);
    // The handler only flips the bar's own state and never calls Table(), so it needs neither a
    // layer nor an unlocked table.
    bind.Tap("TapButtonHideBar", &VQPokerBarLayer::onTapHideBar).Unguarded().Silent();
}

void VQPokerBarLayer::AfterCreate() {
    const bool top = VQGameRuntime::GetInstance()->GetDynConfig()->GetBasicLevelInforTop();
    m_pTopNode->setVisible(top);
    m_pBottomNode->setVisible(!top);
}

// ---- Figures

void VQPokerBarLayer::ResetTimeMode() {
    const bool timed = VQGameRuntime::GetInstance()->GetSetting()->timerMode;
    // The score is left out on purpose of this list, so it stays visible with the timer setting on
    // or off.
    for (const auto& label : {m_pMoveBottomTitle, m_moves[0], m_moves[1], m_time[0], m_time[1]}) {
        label->setVisible(timed);
    }
}

void VQPokerBarLayer::SetFigure(const Figure& figure, const char* textId, const std::string& number) {
    for (const auto& label : figure) SetLocalString(label.get(), textId, {{"num", number}});
}

void VQPokerBarLayer::SetMoves(int moves) {
    SetFigure(m_moves, "TID_GAME_MOVES", std::to_string(moves));
}

void VQPokerBarLayer::SetScore(int64_t score, bool vegas) {
    SetFigure(m_score, "TID_GAME_SCORE", ScoreToString(score, vegas));
}

void VQPokerBarLayer::SetTime(int seconds) {
    for (const auto& label : m_time) label->setText(SecondsToTimeString(seconds));
}

// ---- Collapsing

void VQPokerBarLayer::InitBarStatue(bool hidden) {
    // The flag changes before the animation has run, so TouchInBar stops claiming touches as soon
    // as hiding begins.
    m_hidden = hidden;
    PlayAnimation(hidden ? "Hide" : "Show");
}

bool VQPokerBarLayer::TouchInBar(const engine::Touch& touch) const {
    return !m_hidden && m_background->containsWorldPoint(touch.location);
}

// ---- Buttons

bool VQPokerBarLayer::CanOperationByGame() {
    VQViewManager& navigator = *VQViewManager::GetInstance();
    // The order matters: with no layer the test ends here, before Table() below would dereference
    // null.
    if (!navigator.GetBasicGameLayer() || !navigator.GetGameLayerLogic()->CanOperation()) return false;
    // While the last card flies the win is not on record yet, and a new deal from the menu would lose it.
    const VQPokerLevel& level = *Table().GetLevel();
    // Both halves are needed. A finished desk blocks taps only while isInGame still holds; once
    // that is cleared, the bar answers again.
    return !(level.isInGame && level.IsFinished());
}

void VQPokerBarLayer::onTapOption(Button& sender) {
    TipOrOperate(sender, "option", "option", OpenOptions);
}

void VQPokerBarLayer::onTapScore(Button& sender) {
    // Here the tip key and the logged name differ, so they cannot be merged into one argument.
    TipOrOperate(sender, "high score", "scores", [] { VQViewManager::GetInstance()->ShowBasicLeaderboard(); });
}

void VQPokerBarLayer::onTapHelp(Button& sender) {
    TipOrOperate(sender, "help", "help", [] { VQViewManager::GetInstance()->ShowHelp(); });
}

void VQPokerBarLayer::onTapGame(Button& sender) {
    TipOrOperate(sender, "game", "game", [] { PauseAndOpen("game.ccbi"); });
}

void VQPokerBarLayer::onTapHint(Button& sender) {
    TipOrOperate(sender, "hint", "hint", [] { Table().DoHint(); });
}

void VQPokerBarLayer::onTapUndo(Button& sender) {
    TipOrOperate(sender, "undo", "undo", [] { Table().DoUndo(); });
}

// Does not go through TipOrOperate, so this button opens at the first press, with no tip and no
// operation record.
void VQPokerBarLayer::onTapInfo() {
    PauseAndOpen("info.ccbi");
}

void VQPokerBarLayer::onTapAutoComplete() {
    // Hidden before the call, so whatever AutoComplete does to the button afterwards has the last
    // word.
    ShowAutoComplete(false);
    Table().AutoComplete();
}

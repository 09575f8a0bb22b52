/*
 * Runs the menu over a table, from which the player starts another deal, opens the statistics or
 * goes back to the round. Bind ties the layout's names to the handlers, and AfterCreate then sets
 * the two winning-deal buttons by the Vegas setting. Deals and statistics pass TipOrOperate a
 * closure that does the work, while Done acts at once. CloseAndDeal is the common end of the three
 * deals.
 */
#include "Classes/View/Table/VQPokerGameOptionLayer.h"

#include "Classes/BrushCore/Player/VQSetting.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/View/Dialogs/VQHelpTextLayer.h"
#include "Classes/View/Table/VQBasicGameLayer.h"
#include "Classes/View/Table/VQOperation.h"
#include "Classes/View/VQViewManager.h"

using engine::Button;

namespace {

bool IsVegasChosen() {
    return VQGameRuntime::GetInstance()->GetSetting()->vegas;
}

}  // namespace

void VQPokerGameOptionLayer::Bind(VQBindings& bind) {
    bind.Member("m_pWinDealButton", m_pWinDealButton);
    bind.Member("m_pNoWinDealButton", m_pNoWinDealButton);
    bind.Tap("StartNewGame", &VQPokerGameOptionLayer::TapStartNewGame);
    bind.Tap("ReplayThisGame", &VQPokerGameOptionLayer::TapReplayThisGame);
    bind.Tap("onWinningDeal", &VQPokerGameOptionLayer::TapWinningDeal);
    bind.Tap("Statistics", &VQPokerGameOptionLayer::Statistics);
    bind.Tap("Done", &VQPokerGameOptionLayer::TapDone);
    // The back key means Done, so it too logs that the round goes on.
    bind.BackKey(&VQPokerGameOptionLayer::TapDone);
}

void VQPokerGameOptionLayer::AfterCreate() {
    m_pWinDealButton->setEnabled(!IsVegasChosen());
    m_pNoWinDealButton->setVisible(IsVegasChosen());
}

void VQPokerGameOptionLayer::TapStartNewGame(Button& sender) {
    TipOrOperate(sender, "game.newgame", "game.newgame", [this] { CloseAndDeal(&VQBasicGameLayer::DoNewGame); });
}

void VQPokerGameOptionLayer::TapReplayThisGame(Button& sender) {
    TipOrOperate(sender, "game.replay", "game.replay", [this] { CloseAndDeal(&VQBasicGameLayer::DoReplay); });
}

void VQPokerGameOptionLayer::TapWinningDeal(Button& sender) {
    // Asked again at the tap instead of relying on the button's state from AfterCreate; under
    // Vegas scoring the tap ends in the help text and no deal starts.
    if (IsVegasChosen()) {
        VQHelpTextLayer::Show("game.nowinningdeal", sender, false);
        return;
    }
    TipOrOperate(sender, "game.winningdeal", "game.winningdeal", [this] {
        CloseAndDeal(&VQBasicGameLayer::DoWinningDeal);
        // It clicks twice, though the second falls within the repeat interval of the first.
        OnButtonClick();
    });
}

void VQPokerGameOptionLayer::Statistics(Button& sender) {
    TipOrOperate(sender, "game.statist", "game.statistics", [this] {
        RemoveFromParentAndCache();
        Push("Statistics.ccbi");
    });
}

void VQPokerGameOptionLayer::TapDone() {
    RemoveFromParentAndCache();
    LogOperation("game.resume");
}

// Takes the deal as a member pointer so that the menu is removed before the deal starts. Without a
// basic game layer the menu still closes and nothing is dealt.
void VQPokerGameOptionLayer::CloseAndDeal(void (VQBasicGameLayer::*deal)()) {
    RemoveFromParentAndCache();
    if (VQBasicGameLayer* table = VQViewManager::GetInstance()->GetBasicGameLayer()) (table->*deal)();
}

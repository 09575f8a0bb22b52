/*
 * Fills three labels with a finished round's time, score and moves; the Vegas flag goes to the
 * score's formatting. TapScore leads to the leaderboard, and TapNewGame removes the result and
 * asks the table for the next deal, as AutoTest does once the dialog can be operated.
 */
#include "Classes/View/Table/VQBasicWinLayer.h"

#include "Classes/BrushCore/Runtime/VQUtil.h"
#include "Classes/View/Framework/VQLabel.h"
#include "Classes/View/Table/VQBasicGameLayer.h"
#include "Classes/View/VQViewManager.h"
#include "libKelSDK/core/KelString.h"

void VQBasicWinLayer::Bind(VQBindings& bind) {
    bind.Member("LabelTime", m_labelTime);
    bind.Member("LabelScore", m_labelScore);
    bind.Member("LabelMove", m_labelMove);
    bind.Tap("TapScore", &VQBasicWinLayer::TapScore);
    bind.Tap("TapNewGame", &VQBasicWinLayer::TapNewGame);
}

void VQBasicWinLayer::InitUI(bool vegasScore, int seconds, int score, int moves) {
    m_labelTime->setString(SecondsToString(seconds));
    m_labelScore->setString(ScoreToString(score, vegasScore));
    m_labelMove->setString(NumberWithThousandSep(moves));
}

void VQBasicWinLayer::TapScore() {
    VQViewManager::GetInstance()->ShowBasicLeaderboard();
}

void VQBasicWinLayer::TapNewGame() {
    RemoveFromParentAndCache();
    // After the removal no member is used: the table comes from the view manager, and may be null.
    if (VQBasicGameLayer* table = VQViewManager::GetInstance()->GetBasicGameLayer()) table->DoNewGame();
}

void VQBasicWinLayer::AutoTest() {
    if (IsCanOperate()) TapNewGame();
}

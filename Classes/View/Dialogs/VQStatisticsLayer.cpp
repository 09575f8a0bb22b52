/*
 * Turns the counters kept in the player's user data into the texts of the statistics dialog.
 * UpdateUI() reads the counters afresh whenever it runs and keeps no copy, so calling it again is
 * all that a change of the data needs. The reset asks for confirmation first, then clears the data
 * and redraws.
 */
#include "Classes/View/Dialogs/VQStatisticsLayer.h"

#include "Classes/BrushCore/Player/VQUserData.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/View/Dialogs/VQConfirmLayer.h"
#include "libKelSDK/core/KelString.h"

void VQStatisticsLayer::Bind(VQBindings& bind) {
    bind.Member("m_pTotalScore", m_pTotalScore);
    bind.Member("m_pGamesPlayed", m_pGamesPlayed);
    bind.Member("m_pGamesWon", m_pGamesWon);
    bind.Member("m_pWinRate", m_pWinRate);
    bind.Member("m_pTotalTime", m_pTotalTime);
    bind.Member("m_pTotalMoves", m_pTotalMoves);
    bind.Member("m_pAverageTime", m_pAverageTime);
    bind.Member("m_pAverageMoves", m_pAverageMoves);
    bind.Tap("onReset", &VQStatisticsLayer::onReset);
    bind.Tap("Done", &VQStatisticsLayer::TapDone);
    bind.BackKey(&VQStatisticsLayer::TapDone);
}

void VQStatisticsLayer::UpdateUI() {
    const VQUserData& profile = *VQGameRuntime::GetInstance()->GetUserData();
    const int played = profile.GetPlayedRoundNum();
    // With no game played the result is 0 instead of a division by zero, so the rate and both
    // averages show zero after a reset of the played count.
    const auto perGame = [played](double total) { return played > 0 ? total / played : 0; };

    m_pTotalScore->setString(std::to_string(profile.GetTotalScore()));
    m_pGamesPlayed->setString(std::to_string(played));
    m_pGamesWon->setString(std::to_string(profile.GetWonRoundNum()));
    // Three wins in seven games give 300 / 7 = 42.857, shown as "42.86%".
    m_pWinRate->setString(FormatStr("%4.2f%%", perGame(profile.GetWonRoundNum() * 100.0)));
    m_pTotalTime->setString(SecondsToString(profile.GetTotalTime()));
    m_pTotalMoves->setString(std::to_string(profile.GetTotalMoves()));
    // The cast drops the fraction: 25 seconds over 2 games show as 12.
    m_pAverageTime->setString(SecondsToString(static_cast<int>(perGame(profile.GetTotalTime()))));
    // The added half rounds to the nearest whole move: 25 moves over 2 games are 12.5 and show as
    // 13. Without games, 0.5 is cut to 0.
    m_pAverageMoves->setString(std::to_string(static_cast<int>(perGame(profile.GetTotalMoves()) + 0.5)));
}

void VQStatisticsLayer::onReset() {
    // Only the redraw is wrapped in WhileOpen(), because it needs this dialog; the reset touches
    // nothing but the user data. The reset must come first, or the labels would show the old
    // numbers.
    VQConfirmLayer::Ask("TID_UI_DO YOU REALLY WANT TO RESET STATISTICS", [refresh = WhileOpen([this] { UpdateUI(); })] {
        VQGameRuntime::GetInstance()->GetUserData()->ResetStatistics();
        refresh();
    });
}

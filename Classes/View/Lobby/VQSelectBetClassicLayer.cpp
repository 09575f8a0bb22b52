/*
 * Starts a classic round with the chosen stake, after checking that the entry comes from the
 * classic table.
 */
#include "Classes/View/Lobby/VQSelectBetClassicLayer.h"

#include "Classes/BrushCore/Runtime/Assert.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/Tables/BetEntry.h"

void VQSelectBetClassicLayer::StartGame(const BetEntry& stake) {
    VQ_CHECK(stake.IsClassicTableEntry(), "Entry is not a classic entry!");
    VQGameRuntime::GetInstance()->StartClassicGame(m_themeId, stake.GetAsClassicEntry(), m_scheme, m_fromIcon);
}

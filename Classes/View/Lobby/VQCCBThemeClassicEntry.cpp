/*
 * Draws a home-screen tile from whichever theme table it belongs to. InitEntry settles the scheme
 * and the unlocked flag, has the base class draw the common parts from them, then adds the stake
 * and, on a locked tile, the marks of its unlock method.
 */
#include "Classes/View/Lobby/VQCCBThemeClassicEntry.h"

#include "Classes/BrushCore/Runtime/Assert.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/BrushCore/Runtime/VQLogError.h"
#include "Classes/Tables/VQThemeClassicTable.h"

void VQCCBThemeClassicEntry::InitEntry() {
    VQ_CHECK(m_pBetFromNode, m_vegas ? "No m_pBetFromNode" : "No m_pCostNode");
    const auto row = Row(m_vegas);
    const VQGameRuntime& runtime = *VQGameRuntime::GetInstance();
    // Both fields must be set before ShowTheme and ShowStake, which read them instead of taking
    // them as arguments.
    m_scheme = runtime.getSchemeFromIndex(m_vegas, m_themeId);
    m_unlocked = runtime.isThemeUnlocked(m_vegas, m_scheme);

    ShowTheme(*row, true);
    m_vegas ? ShowStake(true, row->minBet) : ShowClassicStake();
    if (!m_unlocked) ShowUnlockMethod(*row);
}

void VQCCBThemeClassicEntry::ShowClassicStake() {
    const auto row = VQGameRuntime::GetInstance()->GetThemeClassicTable()->GetThemeData(m_themeId);
    // A negative enterBet means that the player picks the stake, so the lowest one is shown as
    // "From"; otherwise the fixed one is shown as "Cost".
    const bool chosen = row->enterBet < 0;
    m_pBetFromNode->SetLabelText("m_pBetFromTitle", chosen ? "From" : "Cost");
    ShowStake(false, chosen ? row->minBet : row->enterBet);
}

void VQCCBThemeClassicEntry::ShowUnlockMethod(const THEME_DATA_ENTRY& row) {
    if (row.condition < VQ_THEME_UNLOCK_BY_CRYSTAL || row.condition > VQ_THEME_UNLOCK_BY_EITHER) {
        VQ_LOG_ERROR("incorrect unlocking method.");
        return;
    }
    const VQCCBNodeHelper& lock = m_pLockNode->GetNodeHelper();
    // The level label goes away only when crystals are the sole way. For either way, the label and
    // the top crystal show together.
    lock.GetVar("m_pLockLabel")->setVisible(row.condition != VQ_THEME_UNLOCK_BY_CRYSTAL);
    lock.GetVar("m_pTopCrystal")->setVisible(row.condition == VQ_THEME_UNLOCK_BY_EITHER);
    lock.GetVar("m_pBottomCrystal")->setVisible(row.condition == VQ_THEME_UNLOCK_BY_CRYSTAL);
}

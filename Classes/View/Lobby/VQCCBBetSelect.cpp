/*
 * Keeps the chosen index within the playable boards and stores it in the settings, separately for
 * each of the two tables. SetMinBet must run before any selection, since it sets the lower bound,
 * the table and the stakes that the clamping relies on.
 */
#include "Classes/View/Lobby/VQCCBBetSelect.h"

#include <algorithm>

#include "Classes/BrushCore/Player/VQSetting.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"

void VQCCBBetSelectBase::Bind(VQBindings& bind) {
    bind.Member("m_pHotPoint", m_pHotPoint);
    bind.Member("m_pNodeCircle", m_pNodeCircle);
    bind.Members("m_pBetBoard%d", m_boards, 1, "No board");
}

void VQCCBBetSelectBase::SetMinBet(int minIndex, bool vegas) {
    m_minIndex = std::max(minIndex, 0);
    m_vegas = vegas;
    for (int i = 0; i < kBoardCount; ++i) {
        // Visibility goes first because InitBoard hides a board without a stake, and the reverse
        // order would show it again.
        m_boards[i]->setVisible(i >= m_minIndex || i == kSpecialIndex);
        m_boards[i]->InitBoard(vegas);
    }
}

int VQCCBBetSelectBase::LastIndex() const {
    return m_boards[kSpecialIndex]->GetBetEntry() ? kSpecialIndex : kSpecialIndex - 1;
}

int VQCCBBetSelectBase::FormateIndex(int index) const {
    // The upper bound is applied last, so it wins if the minimum lies above it.
    return std::min(std::max(index, m_minIndex), LastIndex());
}

int& VQCCBBetSelectBase::SavedIndex() const {
    VQSetting& settings = *VQGameRuntime::GetInstance()->GetSetting();
    return m_vegas ? settings.currentBetListIndex : settings.currentClassicBetListIndex;
}

void VQCCBBetSelectBase::SelectIndex(int index, bool) {
    SavedIndex() = m_index = FormateIndex(index);
    VQGameRuntime::GetInstance()->GetSetting()->Save();
}

void VQCCBBetSelectBase::SelectID(int betId) {
    int index = kBoardCount - 1;
    while (index > 0 && m_boards[index]->GetBetID() != betId) --index;
    // An unknown id ends the search at 0, which SelectIndex raises to the minimum.
    SelectIndex(index, false);
}

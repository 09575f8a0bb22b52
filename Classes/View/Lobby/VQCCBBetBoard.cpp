/*
 * Finds the stake for the board's id in the chosen table and shows it, dimmed until a selector
 * unmasks it.
 */
#include "Classes/View/Lobby/VQCCBBetBoard.h"

#include "Classes/BrushCore/Runtime/VQTableLookup.h"
#include "Classes/View/Framework/VQLabel.h"
#include "engine/layout/Property.h"

void VQCCBBetBoard::Bind(VQBindings& bind) {
    bind.Member("m_pBetChips", m_pBetChips);
    bind.Optional("m_pMask", m_pMask);
}

bool VQCCBBetBoard::setProperty(std::string_view name, const engine::Property& value) {
    if (name != "m_iBetID") return VQCCBAnimNode::setProperty(name, value);
    m_iBetID = value.integer();
    return true;
}

void VQCCBBetBoard::InitBoard(bool vegas) {
    m_entry = FindStake(vegas, m_iBetID);
    // This can hide a board but never shows one, so the caller sets visibility beforehand.
    m_entry ? InitUI() : setVisible(false);
}

void VQCCBBetBoard::InitUI() {
    constexpr std::int64_t kLargestInFull = 2000;
    // A practise stake leaves the label's text untouched.
    if (!m_entry->IsPractiseMode()) {
        const std::int64_t stake = m_entry->getBetCount();
        // 2000 is written in full and 5000 as "5K"; whole division drops what is below a thousand.
        m_pBetChips->setString(stake > kLargestInFull ? std::to_string(stake / 1000) + "K" : std::to_string(stake));
    }
    setMask();
}

void VQCCBBetBoard::ShowMask(bool shown) {
    if (m_pMask) m_pMask->setVisible(shown);
}

/*
 * Shows a scratch card's base, multiplier and product, and keeps the product in m_total for
 * HandOver when the dialog closes.
 */
#include "Classes/View/Table/VQScratcherWinLayer.h"

#include "Classes/View/Framework/VQLabel.h"
#include "libKelSDK/core/KelString.h"

void VQScratcherWinLayer::Bind(VQBindings& bind) {
    bind.Member("m_pBaseChip", m_pBaseChip);
    bind.Member("m_pMultiplier", m_pMultiplier);
    bind.Member("m_pTotleChip", m_pTotleChip);
    bind.Tap("onCollect", &VQScratcherWinLayer::OnCollect);
}

void VQScratcherWinLayer::InitUI(int base, int /*exp*/, int multiplier) {
    // Widened before multiplying: 3,000,000 times 1,000 is 3,000,000,000, more than a 32-bit int
    // holds.
    m_total = std::int64_t{base} * multiplier;
    m_pBaseChip->setString(std::to_string(base));
    m_pMultiplier->setString(FormatStr("x%d", multiplier));
    m_pTotleChip->setString(std::to_string(m_total));
}

void VQScratcherWinLayer::CloseLayer() {
    HandOver(m_total, m_pTotleChip->GetLabel(), m_pTotleChip->GetLabel());
}

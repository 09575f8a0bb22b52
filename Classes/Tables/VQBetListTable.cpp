/*
 * Serves stakes by id from an index that Rebuild fills. The special stake is not a row: it is
 * worked out at each request from the row with the largest id and the terms given. The subclass
 * supplies the rule for it through GetSpecialBet.
 */
#include "Classes/Tables/VQBetListTable.h"

#include "Classes/Tables/VQTableRows.h"

template <typename Entry>
std::shared_ptr<const Entry> VQBetListTable<Entry>::GetEntry(int id) const {
    return id == VQ_BET_ID_SPECIAL ? GetSpecialEntry() : table_rows::Find(m_entries, id);
}

template <typename Entry>
std::shared_ptr<const Entry> VQBetListTable<Entry>::GetSpecialEntry(const VQSpecialBetTerms& terms) const {
    // The second test matters when the threshold is 0 or less: the rules behind GetSpecialBet need
    // at least one chip.
    if (terms.chips < terms.threshold || terms.chips <= 0) return nullptr;
    const auto base = table_rows::Find(m_entries, GetMaxId());
    // ScaledTo pays in proportion to this row's bet, so the bet must not be 0.
    if (!base || base->getBetCount() == 0) return nullptr;
    const VQSpecialBet special = GetSpecialBet(terms);
    return base->ScaledTo(special.bet, special.exp);
}

template <typename Entry>
Json::Value VQBetListTable<Entry>::toJSON() const {
    return table_rows::WriteIndex(m_entries);
}

template <typename Entry>
bool VQBetListTable<Entry>::Rebuild(const Json::Value& rows) {
    return table_rows::ReadIndex(rows, m_entries, &Entry::getId);
}

// The template bodies are visible only here, so another entry type needs its own line.
template class VQBetListTable<BetEntryVegas>;
template class VQBetListTable<BetEntryClassic>;

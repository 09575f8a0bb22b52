/*
 * Reads the stakes through the base, then keeps a copy of the practice stake under the
 * classic-mode id.
 */
#include "Classes/Tables/VQBetListVegasTable.h"

bool VQBetListVegasTable::Rebuild(const Json::Value& rows) {
    if (!VQBetListTable::Rebuild(rows)) return false;
    if (const auto practice = GetEntry(VQ_BET_ID_PRACTISE)) {
        // A copy, because the indexed row is const and must keep id 0.
        auto entry = std::make_shared<BetEntryVegas>(*practice);
        entry->setId(VQ_BET_ID_CLASSIC_MODE);
        m_classicModeEntry = std::move(entry);
    }
    return true;
}

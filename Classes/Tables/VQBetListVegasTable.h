// The stakes of Vegas rounds ("bet_list.json").
#pragma once

#include "Classes/Tables/VQBetListTable.h"

class VQBetListVegasTable : public VQBetListTable<BetEntryVegas> {
public:
    // The practice stake under the id VQ_BET_ID_CLASSIC_MODE; a fresh row until the table has been read.
    std::shared_ptr<const BetEntryVegas> GetClassicModeEntry() const { return m_classicModeEntry; }

private:
    bool Rebuild(const Json::Value& rows) override;
    VQSpecialBet GetSpecialBet(const VQSpecialBetTerms& terms) const override { return VQSpecialBet::ForVegas(terms); }

    std::shared_ptr<const BetEntryVegas> m_classicModeEntry = BetEntryVegas::create();
};

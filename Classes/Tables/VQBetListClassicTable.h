// The stakes of classic rounds ("bet_list_classic.json").
#pragma once

#include "Classes/Tables/VQBetListTable.h"

class VQBetListClassicTable : public VQBetListTable<BetEntryClassic> {
private:
    VQSpecialBet GetSpecialBet(const VQSpecialBetTerms& terms) const override {
        return VQSpecialBet::ForClassic(terms);
    }
};

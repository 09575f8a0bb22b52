// What the two lists of stakes share.
#pragma once

#include <map>
#include <optional>

#include "Classes/Tables/BetEntry.h"
#include "Classes/Tables/VQSerializableTable.h"
#include "Classes/Tables/VQSpecialBet.h"

template <typename Entry>
class VQBetListTable : public VQSerializableTable {
public:
    // Null when there is no such stake. VQ_BET_ID_SPECIAL gives GetSpecialEntry().
    std::shared_ptr<const Entry> GetEntry(int id) const;
    // The largest id; 0 while the table is empty.
    int GetMaxId() const { return m_entries.empty() ? 0 : m_entries.rbegin()->first; }

    // The stake for a player who has outgrown the list; null for anyone else.
    std::shared_ptr<const Entry> GetSpecialEntry() const { return GetSpecialEntry(VQSpecialBetTerms::Current()); }
    std::shared_ptr<const Entry> GetSpecialEntry(const VQSpecialBetTerms& terms) const;
    bool HasSpecialEntry() const { return GetSpecialEntry() != nullptr; }

    Json::Value toJSON() const override;

protected:
    bool Rebuild(const Json::Value& rows) override;
    virtual VQSpecialBet GetSpecialBet(const VQSpecialBetTerms& terms) const = 0;

private:
    std::map<int, std::shared_ptr<const Entry>> m_entries;
};

extern template class VQBetListTable<BetEntryVegas>;
extern template class VQBetListTable<BetEntryClassic>;

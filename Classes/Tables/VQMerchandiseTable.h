// The items that gold buys ("merchandise.json"); their prices belong to the stake.
#pragma once

#include <map>

#include "Classes/Tables/VQGameTypes.h"
#include "Classes/Tables/VQReadOnlyRow.h"
#include "Classes/Tables/VQTableBase.h"

struct MERCHANDISE_TABLE_ENTRY : VQReadOnlyRow {
    void Fields(JsonFields& field) override;

    VQ_MERCHANDISE_TYPE id = VQ_MERCHANDISE_NONE;
    std::string name;
    int unlockLevel = 1;
    std::string title;
    std::string effect;
};

class VQMerchandiseTable : public VQTableBase {
public:
    // Null for an unknown item.
    std::shared_ptr<const MERCHANDISE_TABLE_ENTRY> GetMerchandiseEntry(VQ_MERCHANDISE_TYPE type) const;

private:
    bool Rebuild(const Json::Value& rows) override;

    std::map<int, std::shared_ptr<const MERCHANDISE_TABLE_ENTRY>> m_byId;
};

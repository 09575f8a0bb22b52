// The translated texts ("string.json").
#pragma once

#include <map>

#include "Classes/Tables/VQReadOnlyRow.h"
#include "Classes/Tables/VQSerializableTable.h"

struct STRING_TABLE_ENTRY : VQReadOnlyRow {
    void Fields(JsonFields& field) override;

    // Empty when there is no text in that language.
    std::string GetLanguageStr(const std::string& language) const;

    std::string id;
    std::map<std::string, std::string> texts;  // by language code, in lower case
};

class VQStringTable : public VQSerializableTable {
public:
    // Whether this is one of the language codes, in any letter case.
    static bool IsLanguageSupport(const std::string& language);

    // Null for an unknown id.
    std::shared_ptr<const STRING_TABLE_ENTRY> GetEntry(const std::string& id) const;

    // Null, like its rows.
    Json::Value toJSON() const override;

private:
    bool Rebuild(const Json::Value& rows) override;

    std::map<std::string, std::shared_ptr<const STRING_TABLE_ENTRY>> m_byId;
};

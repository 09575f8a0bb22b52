/*
 * Reads the translated texts and finds them by id and language code. Each row gets one text for
 * each code in kLanguages, and queries are put in lower case before they are matched.
 */
#include "Classes/Tables/VQStringTable.h"

#include <algorithm>
#include <array>

#include "Classes/BrushCore/Runtime/VQUtil.h"
#include "Classes/Tables/VQTableRows.h"

namespace {

// These codes are both the JSON members and the keys of texts. A new one must be in lower case, or
// no lookup would match it.
constexpr std::array kLanguages{"en", "chs", "cht", "de", "kr", "tr", "ru", "fr",
                                "es", "pt",  "nl",  "it", "jp", "ar", "in"};

// Not std::tolower, whose answer depends on the locale.
std::string ToLower(std::string text) {
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return text;
}

}  // namespace

void STRING_TABLE_ENTRY::Fields(JsonFields& field) {
    field("id", id);
    for (const char* language : kLanguages) {
        // A fresh text for each language, so that one the row lacks cannot take over the text read
        // before it.
        std::string text;
        field(language, text);
        texts[language] = ParseEscapeString(text);
    }
}

std::string STRING_TABLE_ENTRY::GetLanguageStr(const std::string& language) const {
    const auto found = texts.find(ToLower(language));
    return found == texts.end() ? std::string() : found->second;
}

bool VQStringTable::IsLanguageSupport(const std::string& language) {
    return std::find(kLanguages.begin(), kLanguages.end(), ToLower(language)) != kLanguages.end();
}

std::shared_ptr<const STRING_TABLE_ENTRY> VQStringTable::GetEntry(const std::string& id) const {
    return table_rows::Find(m_byId, id);
}

Json::Value VQStringTable::toJSON() const {
    return {};
}

bool VQStringTable::Rebuild(const Json::Value& rows) {
    return table_rows::ReadIndex(rows, m_byId, &STRING_TABLE_ENTRY::id);
}

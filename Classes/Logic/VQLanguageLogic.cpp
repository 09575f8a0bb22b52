/*
 * Answers language questions from the string table and the player's setting, both shared and
 * handed over in Init(). Before that, texts come out empty, no language is supported and the
 * current one is English.
 */
#include "Classes/Logic/VQLanguageLogic.h"

#include "Classes/BrushCore/Player/VQSetting.h"
#include "Classes/Tables/VQStringTable.h"

namespace {

constexpr const char* kEnglish = "En";

}  // namespace

bool VQLanguageLogic::Init(std::shared_ptr<const VQStringTable> strings, std::shared_ptr<const VQSetting> setting) {
    m_strings = std::move(strings);
    m_setting = std::move(setting);
    return true;
}

std::string VQLanguageLogic::TranslateTID(const std::string& textId, const std::string& language) const {
    const auto row = m_strings ? m_strings->GetEntry(textId) : nullptr;
    if (!row) return {};
    const std::string text = row->GetLanguageStr(language);
    // A row may lack a text in one language: an empty "Fr" gives the "En" text, which may be empty
    // as well.
    return text.empty() ? row->GetLanguageStr(kEnglish) : text;
}

bool VQLanguageLogic::IsLanguageSupport(const std::string& language) const {
    return m_strings && VQStringTable::IsLanguageSupport(language);
}

std::string VQLanguageLogic::GetCurrentLanguage() const {
    return m_setting ? m_setting->GetLanguage() : kEnglish;
}

// Looks up texts in the player's language.
#pragma once

#include <memory>
#include <string>

#include "libKelSDK/core/noncopyable.h"

class VQSetting;
class VQStringTable;

class VQLanguageLogic : private kelsdk::noncopyable {
public:
    bool Init(std::shared_ptr<const VQStringTable> strings, std::shared_ptr<const VQSetting> setting);

    // Falls back on English; empty for an unknown id.
    std::string TranslateTID(const std::string& textId, const std::string& language) const;
    bool IsLanguageSupport(const std::string& language) const;
    std::string GetCurrentLanguage() const;

private:
    std::shared_ptr<const VQStringTable> m_strings;
    std::shared_ptr<const VQSetting> m_setting;
};

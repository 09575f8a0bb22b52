/*
 * Marks the language in use with a ticker and, on a tap, stores the chosen code, retranslates the
 * views and closes. Codes, nodes and button tags are tied together by one index into kLanguages.
 */
#include "Classes/View/Dialogs/VQLanguageLayer.h"

#include "Classes/BrushCore/Player/VQSetting.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/View/VQViewManager.h"

namespace {

constexpr int kTickZ = 10;

void ChooseLanguage(const std::string& code) {
    VQSetting& setting = *VQGameRuntime::GetInstance()->GetSetting();
    // While the setting still counts as the default one, a tap on the very language in use goes
    // through and is saved.
    if (!setting.IsDefaultLanguage() && setting.GetLanguage() == code) return;
    setting.language = code;
    setting.Save();
    VQViewManager::GetInstance()->TranslateToLanguage(code);
}

}  // namespace

void VQLanguageLayer::Bind(VQBindings& bind) {
    bind.Member("m_pTicker", m_pTicker);
    for (size_t i = 0; i < kLanguages.size(); ++i) bind.Member(kLanguages[i].member, m_languageNodes[i]);
    bind.Tap("onLanguage", &VQLanguageLayer::onLanguage);
    bind.Tap("onClose", &VQLanguageLayer::onClose);
}

void VQLanguageLayer::AfterCreate() {
    const std::string current = VQGameRuntime::GetInstance()->GetSetting()->GetLanguage();
    for (size_t i = 0; i < kLanguages.size(); ++i) {
        if (current == kLanguages[i].code) m_languageNodes[i]->addChildAt(m_pTicker, kTickZ);
    }
}

void VQLanguageLayer::onLanguage(engine::Button& sender) {
    const auto index = static_cast<size_t>(sender.tag());
    // A negative tag becomes a huge size_t, so this one comparison refuses it as well as 14 and
    // above. The dialog closes either way.
    if (index < kLanguages.size()) ChooseLanguage(kLanguages[index].code);
    onClose();
}

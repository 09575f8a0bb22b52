// The choice of language.
#pragma once

#include <array>

#include "Classes/View/Framework/VQCCBDialog.h"

class VQLanguageLayer : public VQCCBDialog {
public:
    // The member is the name that Bind looks up in the layout, and it need not resemble the code,
    // as Nl with niNode shows. An entry put in the middle shifts the tags expected of the buttons
    // after it.
    struct Language {
        const char* code;
        const char* member;
    };

    // A button's tag is its language's index.
    static constexpr std::array<Language, 14> kLanguages{{
        {"En", "enNode"},
        {"Chs", "chsNode"},
        {"Cht", "chtNode"},
        {"Fr", "frNode"},
        {"De", "deNode"},
        {"Ru", "ruNode"},
        {"Es", "esNode"},
        {"Pt", "ptNode"},
        {"It", "itNode"},
        {"Nl", "niNode"},
        {"Jp", "jpNode"},
        {"Kr", "krNode"},
        {"Tr", "trNode"},
        {"Ar", "arNode"},
    }};

    VQLanguageLayer() : VQCCBDialog(kPortraitBanner | kLandscapeBanner) {}

    void AfterCreate() override;

private:
    void Bind(VQBindings& bind) override;
    void onLanguage(engine::Button& sender);
    void onClose() { RemoveFromParentAndCache(); }

    engine::Handle<engine::Node> m_pTicker;
    // Runs parallel to kLanguages and takes its size from it, so a new entry gets a slot that Bind
    // fills.
    std::array<engine::Handle<engine::Node>, kLanguages.size()> m_languageNodes;
};

// A question to be answered with yes or no; the back key says no.
#pragma once

#include "Classes/View/Framework/VQCCBDialog.h"
#include "Classes/View/Framework/VQLabel.h"

class VQConfirmLayer : public VQCCBDialog {
public:
    // Either action may be empty. They run after the question has gone.
    static void Ask(const std::string& textId, std::function<void()> yes, std::function<void()> no = {});

    VQConfirmLayer() : VQCCBDialog(kPortraitBanner | kLandscapeBanner) {}

    // The layout's own text stays in the flavours that do not translate.
    void SetText(const std::string& textId);

private:
    void Bind(VQBindings& bind) override;
    void TapYes();
    void TapNo();

    std::function<void()> m_yes;
    std::function<void()> m_no;
    engine::Handle<VQLabel> m_pText;
};

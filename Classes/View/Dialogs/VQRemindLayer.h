// Asks whether the player really wants to give up the running round.
#pragma once

#include "Classes/View/Framework/VQCCBDialog.h"
#include "engine/graphics/Label.h"

class VQRemindLayer : public VQCCBDialog {
public:
    VQRemindLayer() : VQCCBDialog(kRemoveOnDisappear | kPortraitBanner | kLandscapeBanner) {}

    // Either may be empty. They run after the dialog has closed.
    void SetActions(std::function<void()> yes, std::function<void()> no);
    // Each kind of round has a layout of its own, which leaves nothing to switch.
    void SetIsClassicMode(bool) {}

    void AfterCreate() override;

private:
    void Bind(VQBindings& bind) override;
    void TapYes();
    void TapNo();

    std::function<void()> m_yes;
    std::function<void()> m_no;
    engine::Handle<engine::Label> m_pScoreLabel;
    engine::Handle<engine::Label> m_pLeftMove;
};

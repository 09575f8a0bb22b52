// The game's version, and the ways to reach its maker.
#pragma once

#include "Classes/View/Framework/VQCCBDialog.h"
#include "engine/graphics/Label.h"

class VQInfoLayer : public VQCCBDialog {
public:
    VQInfoLayer() : VQCCBDialog(kPortraitBanner | kLandscapeBanner) {}

    void AfterCreate() override;

private:
    void Bind(VQBindings& bind) override;
    void onMoreGames(engine::Button& sender);
    void onReview(engine::Button& sender);
    void onContactUs(engine::Button& sender);
    void TapDone();

    engine::Handle<engine::Label> m_version;
};

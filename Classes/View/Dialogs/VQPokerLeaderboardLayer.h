// The player's seven best results under the scoring that is chosen.
#pragma once

#include <array>

#include "Classes/View/Framework/VQCCBAnimNode.h"
#include "Classes/View/Framework/VQCCBDialog.h"

class VQPokerLeaderboardLayer : public VQCCBDialog {
public:
    VQPokerLeaderboardLayer() : VQCCBDialog(kPortraitBanner) {}

private:
    void Bind(VQBindings& bind) override;
    void onEnter() override;
    void TapDone() { RemoveFromParentAndCache(); }

    std::array<engine::Handle<VQCCBAnimNode>, 7> m_rows;
};

// Greets a new player.
#pragma once

#include "Classes/View/Framework/VQCCBDialog.h"

class VQWelcomeLayer : public VQCCBDialog {
public:
    VQWelcomeLayer() : VQCCBDialog(kRemoveOnDisappear) {}

    // The animation does not start by itself here; whoever opens the dialog calls this.
    void PlayFadeIn() { PlayAnimation(kDefaultTimeline); }

private:
    void Bind(VQBindings& bind) override { bind.Tap("onPlay", &VQWelcomeLayer::OnPlay); }
    // Only closes the dialog; no game is started here.
    void OnPlay() { Close(); }
};

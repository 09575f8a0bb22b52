// The banner over a cleared desk. It closes by itself.
#pragma once

#include "Classes/View/Framework/VQCCBDialog.h"

class VQAllClearedLayer : public VQCCBDialog {
public:
    VQAllClearedLayer() : VQCCBDialog(kRemoveOnDisappear) {}

    void PlayClassicAnimation() { Play(true); }
    void PlayVegasAnimation() { Play(false); }

private:
    void Bind(VQBindings& bind) override;
    void Play(bool classic);
    void onAnimationEnd() { Close(); }

    engine::Handle<engine::Node> m_pClassicClear;
    engine::Handle<engine::Node> m_pVegasClear;
};

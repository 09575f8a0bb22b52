// The result of a scratch card: the chips won, times the card's multiplier.
#pragma once

#include "Classes/View/Table/VQResultLayer.h"

class VQScratcherWinLayer : public VQResultLayer {
public:
    void InitUI(int base, int exp, int multiplier);

private:
    void Bind(VQBindings& bind) override;
    void CloseLayer() override;

    engine::Handle<VQLabel> m_pBaseChip;
    engine::Handle<VQLabel> m_pMultiplier;
    engine::Handle<VQLabel> m_pTotleChip;
    std::int64_t m_total = 0;
};

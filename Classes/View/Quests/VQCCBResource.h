// An amount of chips, gold or experience below its token.
#pragma once

#include <cstdint>

#include "Classes/View/Framework/VQCCBAnimNode.h"
#include "Classes/View/Framework/VQLabel.h"

// Binds three token nodes and one label, of which InitValue leaves a single token visible.
class VQCCBResource : public VQCCBAnimNode {
public:
    enum VQ_RES_TYPE { VQ_RES_TYPE_CHIP = 0, VQ_RES_TYPE_GEM = 1, VQ_RES_TYPE_EXP = 2 };

    // The amount is 64 bits wide and is printed as plain digits, without a sign or separators for
    // positive values.
    void InitValue(VQ_RES_TYPE type, std::int64_t value);

private:
    void Bind(VQBindings& bind) override;

    engine::Handle<engine::Node> m_pChipNode;
    engine::Handle<engine::Node> m_pExpNode;
    engine::Handle<engine::Node> m_pGemNode;
    engine::Handle<VQLabel> m_pValue;
};

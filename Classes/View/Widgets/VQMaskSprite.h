// A sprite that shows only where a sibling is opaque: the first one that has a size, hidden or not.
#pragma once

#include "Classes/View/Framework/VQCustomShaders.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"

class VQMaskProgram : public VQCustomProgram {
public:
    static constexpr const char* kName = "MaskSprite";

    void Rebuild() override;
};

class VQMaskSprite : public engine::Sprite {
public:
    VQMaskSprite();

protected:
    void onEnterFinished() override;
    void draw(engine::Renderer& renderer, const engine::DrawState& state) override;

private:
    engine::Quad::Corners MaskCoordinates() const;

    engine::Handle<VQMaskProgram> m_program;
    engine::Handle<engine::Node> m_mask;
    engine::Handle<engine::RenderTexture> m_maskTexture;
    bool m_toldOfProgram = false;  // that it has none to draw with, once
};

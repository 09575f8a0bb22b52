// TrueType text in any script, rasterised at the scale at which it is seen.
#pragma once

#include "engine/graphics/RasterScale.h"
#include "engine/graphics/TextNode.h"
#include "engine/graphics/TextRaster.h"

namespace engine {

// The node's colour tints all of it, outline and shadow too.
class Label : public TextNode {
public:
    Label() = default;
    explicit Label(const std::string& text, const TextStyle& style = {});

protected:
    Size measure(float wrapWidth) const override;
    void drawText(Renderer& renderer, const DrawState& state, float wrapWidth) override;
    void onTextChanged() override { m_raster = nullptr; }

private:
    Handle<TextRaster> m_raster;
    float m_rasterScale = 0;
    RasterScale m_scale;
};

}  // namespace engine

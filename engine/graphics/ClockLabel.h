// TrueType text that changes in part from one second to the next, as a clock's does.
#pragma once

#include <unordered_map>

#include "engine/graphics/TextNode.h"
#include "engine/graphics/TextRaster.h"

namespace engine {

// One line, drawn as two pieces side by side: the last character, which changes each second, and the rest, which
// changes every ten. Each piece is painted once and kept, so that most ticks neither lay out nor paint text.
class ClockLabel : public TextNode {
public:
    ClockLabel() = default;

protected:
    Size measure(float wrapWidth) const override;
    void drawText(Renderer& renderer, const DrawState& state, float wrapWidth) override;

private:
    TextRaster& rasterOf(const std::string& piece);

    std::unordered_map<std::string, Handle<TextRaster>> m_pieces;  // at m_scale, in style()
    float m_scale = 0;
    TextStyle m_piecesStyle;
};

}  // namespace engine

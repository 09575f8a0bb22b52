// TrueType text that changes in part from one second to the next, as a clock's does.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/graphics/RasterScale.h"
#include "engine/graphics/TextNode.h"
#include "engine/graphics/TextRaster.h"

namespace engine {

// One line, drawn as two pieces side by side: the last character, which changes each second, and the rest, which
// changes every ten. Where those two have ink in a pixel in common, the last two characters and the rest, which meet
// in the middle of the character that both hold. Each piece is painted once and kept, so that most ticks neither lay
// out nor paint text, and on the pixels of the whole line, so that its letters lie exactly where a Label of the text
// has them. A letter's edge may still differ from that Label's by a few levels: the rasteriser samples a row of pixels
// more finely where any letter in it has a corner.
class ClockLabel : public TextNode {
public:
    ClockLabel() = default;

    // How many pieces it keeps now, at most a few hundred.
    std::size_t keptPieces() const { return m_tails.size() + (m_rest ? 1 : 0); }

protected:
    Size measure(float wrapWidth) const override;
    void drawText(Renderer& renderer, const DrawState& state, float wrapWidth) override;
    void onTextChanged() override { m_shown = false; }

private:
    struct Cut;

    Cut cutOf(const std::string& text) const;
    void keepPiecesAt(float scale);
    static DrawState placedBy(Renderer& renderer, const DrawState& state, const Rect& line,
                              const RasterScale::Choice& chosen);
    void drawPiece(Renderer& renderer, const DrawState& placed, TextRaster& piece, const Rect& part);
    // Kept by its text and lead.
    TextRaster& pieceOf(const std::string& text, float lead);
    TextRaster& restOf(const Cut& cut);

    std::unordered_map<std::string, Handle<TextRaster>> m_tails;  // by text and lead, at m_scale, in m_piecesStyle
    Handle<TextRaster> m_rest;                                    // of m_restText
    std::string m_restText;
    float m_scale = 0;
    TextStyle m_piecesStyle;
    RasterScale m_chooser;
    bool m_shown = false;  // the text has been drawn since it last changed, as a Label keeps its picture meanwhile
};

}  // namespace engine

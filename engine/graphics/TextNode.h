// What both kinds of label share: a text, its style, and the room that it may take.
#pragma once

#include "engine/graphics/TextStyle.h"
#include "engine/scene/Node.h"

namespace engine {

// Anchored at its centre. size() is right as soon as anything is set.
class TextNode : public Node {
public:
    enum class VerticalAlign { Top, Center, Bottom };

    const std::string& text() const { return m_text; }
    // UTF-8. Setting the text that it has costs nothing.
    void setText(const std::string& text);

    const TextStyle& style() const { return m_style; }
    void setStyle(const TextStyle& style);
    void setFontSize(float points);
    void setVerticalAlign(VerticalAlign align);

    // The box of the text. Lines wrap at its width, and text too tall for it shrinks. A side of 0 follows the text.
    void setSize(Size box) override;
    void setWrapWidth(float width) { setSize({width, m_box.height}); }
    // Text that would be larger shrinks to fit, without wrapping for it. A side of 0 is free.
    void setMaxSize(Size limit);
    // 1 unless the text had to shrink.
    float shrinkFactor() const { return m_shrink; }

    bool setProperty(std::string_view name, const Property& value) override;

protected:
    TextNode();

    // The size of the text, unshrunk, with lines wrapped at `wrapWidth` unless that is 0.
    virtual Size measure(float wrapWidth) const = 0;
    // Draws what measure() measured, its lower left corner at the origin of `state`.
    virtual void drawText(Renderer& renderer, const DrawState& state, float wrapWidth) = 0;
    virtual void onTextChanged() {}

private:
    void draw(Renderer& renderer, const DrawState& state) final;
    void refresh();
    void fit();

    std::string m_text;
    TextStyle m_style;
    VerticalAlign m_verticalAlign = VerticalAlign::Center;
    Size m_box;
    Size m_limit;
    Size m_textSize;  // after shrinking
    float m_wrapWidth = 0;
    float m_shrink = 1;
};

}  // namespace engine

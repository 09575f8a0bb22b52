/*
 * Keeps a label's text, style and box, and finds the scale at which the text fits. Setters that
 * can alter the size store the new value and go through refresh(), which lets the subclass react,
 * runs fit() and hands the resulting size to the node. fit() leaves behind the wrap width, the
 * shrink factor and the shrunk size, from which draw() places the text without measuring again.
 * Measuring and painting the letters is left to the subclass, through measure() and drawText().
 */
#include "engine/graphics/TextNode.h"

#include <algorithm>
#include <cctype>

#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextLayout.h"
#include "engine/layout/Property.h"

namespace engine {
namespace {

constexpr float kShrinkStep = 0.94f;
// Steps of 0.94 first fall below this at the 20th, about 0.29, so fit() measures at most 21 times.
constexpr float kLeastWrappedShrink = 0.3f;

// The smaller of two limits, where 0 is none.
float tighter(float a, float b) {
    // With 0 and 80 the larger is the one real limit, 80; with 0 and 0 the result is 0, still
    // none.
    return a > 0 && b > 0 ? std::min(a, b) : std::max(a, b);
}

// The factor, at most 1, that brings `size` within `limit`.
float factorToFit(Size size, Size limit) {
    // A size of 300 by 20 in a limit of 150 by 0 gives 0.5 and 1, and so 0.5 for both sides.
    const auto side = [](float length, float most) { return most > 0 && length > most ? most / length : 1; };
    return std::min(side(size.width, limit.width), side(size.height, limit.height));
}

std::string withLineBreaks(std::string text) {
    for (std::size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, "\n");
    return text;
}

int weightOf(const Property& value) {
    constexpr int kWeights[] = {400, 700, 900};
    // "600" is taken as it stands, while "bold" is choice 1 and so 700. The cast is needed because
    // isdigit() is undefined for a negative char.
    const bool numeric = std::isdigit(static_cast<unsigned char>(value.text()[0]));
    return numeric ? value.integer() : kWeights[value.choice({"regular", "bold", "black"})];
}

// Splits "1 -2 #000000" into what stands before the colour, and the colour.
std::pair<Property, Color> withColor(const Property& value) {
    const std::size_t at = value.text().find(" #");
    // The space counts: a value that is just "#000000" ends here too.
    if (at == std::string::npos) throw LayoutError("expected a colour at the end of \"" + value.text() + "\"");
    return {Property(value.text().substr(0, at)), Property(value.text().substr(at + 1)).color()};
}

bool setStyleProperty(TextStyle& style, std::string_view name, const Property& value) {
    if (name == "font") {
        style.font = value.text();
    } else if (name == "font-size") {
        style.fontSize = value.number();
    } else if (name == "weight") {
        style.weight = weightOf(value);
    } else if (name == "align") {
        // The choice is cast straight to the enum, so the words must stand in the order of
        // TextAlign.
        style.align = static_cast<TextAlign>(value.choice({"left", "center", "right"}));
    } else if (name == "line-spacing") {
        style.lineSpacing = value.number();
    } else if (name == "letter-spacing") {
        style.letterSpacing = value.number();
    } else if (name == "fill") {
        style.fill = value.color();
    } else if (name == "outline") {
        const auto [width, color] = withColor(value);
        style.outlineWidth = width.number();
        style.outlineColor = color;
    } else if (name == "shadow") {
        const auto [offset, color] = withColor(value);
        style.shadowOffset = offset.vec2();
        style.shadowColor = color;
    } else {
        return false;
    }
    return true;
}

}  // namespace

TextNode::TextNode() {
    setAnchor({0.5f, 0.5f});
}

void TextNode::setText(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    refresh();
}

void TextNode::setStyle(const TextStyle& style) {
    if (style.fields() == m_style.fields()) return;
    m_style = style;
    refresh();
}

void TextNode::setFontSize(float points) {
    TextStyle style = m_style;
    style.fontSize = points;
    setStyle(style);
}

void TextNode::setVerticalAlign(VerticalAlign align) {
    // Of the text's layout nothing depends on this, only its place in draw(), so there is no
    // refresh().
    if (align != m_verticalAlign) invalidate();
    m_verticalAlign = align;
}

void TextNode::setSize(Size box) {
    if (box == m_box) return;
    m_box = box;
    Node::setSize(size());  // ends a relative size unless that is the caller
    refresh();
}

void TextNode::setMaxSize(Size limit) {
    if (limit == m_limit) return;
    m_limit = limit;
    refresh();
}

bool TextNode::setProperty(std::string_view name, const Property& value) {
    if (name == "text") {
        setText(withLineBreaks(value.text()));
    } else if (name == "valign") {
        setVerticalAlign(static_cast<VerticalAlign>(value.choice({"top", "center", "bottom"})));
    } else if (name == "wrap") {
        setWrapWidth(value.number());
    } else if (name == "max-width") {
        setMaxSize({value.number(), m_limit.height});
    } else if (name == "max-height") {
        setMaxSize({m_limit.width, value.number()});
    } else if (TextStyle style = m_style; setStyleProperty(style, name, value)) {
        // The value went into a copy, so one that throws leaves m_style as it was, and setStyle()
        // can still see the difference.
        setStyle(style);
    } else {
        return Node::setProperty(name, value);
    }
    return true;
}

void TextNode::refresh() {
    // Comes before fit(), so that a subclass can bring its own state up to date before measure()
    // is called.
    onTextChanged();
    fit();
    adoptSize({m_box.width > 0 ? m_box.width : m_textSize.width, m_box.height > 0 ? m_box.height : m_textSize.height});
    invalidate();
}

void TextNode::fit() {
    const Size limit{tighter(m_box.width, m_limit.width), tighter(m_box.height, m_limit.height)};
    // Smaller letters wrap differently, so wrapped text is tried size by size.
    for (float shrink = 1;; shrink *= kShrinkStep) {
        // Divided, because draw() scales the wrapped lines down afterwards: at 0.94, a box 188
        // wide wraps at 200.
        m_wrapWidth = m_box.width > 0 ? limit.width / shrink : 0;
        const Size natural = m_text.empty() || m_style.fontSize <= 0 ? Size{} : measure(m_wrapWidth);
        m_shrink = std::min(shrink, factorToFit(natural, limit));
        m_textSize = natural * m_shrink;
        // Wrapped text is done once the factor it needs lies less than a step below the one tried:
        // with 0.94 tried and 0.9 needed, it takes 0.9. Empty text needs no shrinking and leaves
        // on the first pass. After the last try m_shrink may fall below the least step, so that
        // the text still fits.
        if (m_wrapWidth == 0 || m_shrink > shrink * kShrinkStep || shrink < kLeastWrappedShrink) return;
    }
}

void TextNode::draw(Renderer& renderer, const DrawState& state) {
    const float reach = m_style.fontSize;  // of outlines, shadows and accents
    const Rect around = Rect::around(size().center(), {size().width + reach, size().height + reach});
    if (m_textSize.width <= 0 || !renderer.canSee(state, around)) return;
    Vec2 share{alignedShare(m_style.align), 1 - static_cast<int>(m_verticalAlign) / 2.0f};
    // "Left" is where lines begin, in the box as among the lines themselves.
    if (m_box.width > 0 && TextLayout::isRightToLeft(m_text)) share.x = 1 - share.x;
    // As y runs up, a text 20 high in a box 50 high starts at 30, 15 or 0 for top, center and
    // bottom.
    const Vec2 corner = (size().extent() - m_textSize.extent()).scaled(share);
    // Scales first and moves second: the corner is in the node's points, while drawText() works in
    // unshrunk ones, like m_wrapWidth.
    const Transform placed = Transform::translation(corner) * Transform::scaling({m_shrink, m_shrink});
    drawText(renderer, {state.transform * placed, state.color}, m_wrapWidth);
}

}  // namespace engine

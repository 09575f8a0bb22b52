/*
 * Shows log texts in a square panel, newest at the bottom, and moves the panel between two
 * positions when it or its tab is touched.
 */
#include "Classes/View/Framework/VQDebugLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/ColorLayer.h"
#include "engine/graphics/Label.h"

using namespace engine;

namespace {

constexpr int kTouchPriority = -10000;
constexpr float kTabSide = 20;
constexpr float kLineHeight = 10;

Handle<Node> Square(Color color, float side) {
    const auto square = make<ColorLayer>(color);
    square->setSize({side, side});
    return square;
}

}  // namespace

VQDebugLayer::VQDebugLayer()
    : m_side(std::min(size().width, size().height)), m_panel(make<Node>()), m_tab(Square({100, 100, 100}, kTabSide)) {
    const Handle<Node> background = Square(kBlack, m_side);
    background->setOpacity(150);
    // The tab lies just left of the panel and outside its bounds, which is why onTouchBegan()
    // tests it separately.
    m_tab->setPosition({-kTabSide, 0});
    m_panel->setSize({m_side, m_side});
    m_panel->setPosition({-m_side, -m_side / 2});
    m_panel->addChild(background);
    m_panel->addChild(m_tab);
    addChild(m_panel);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
}

void VQDebugLayer::showLog(const std::string& text) {
    for (const Handle<Node>& line : m_lines) line->setY(std::trunc(line->position().y) + kLineHeight);
    // The oldest line is the highest, so checking from the front is enough. With a side of 320, a
    // line starts at 10, rises by 10 per new text and is removed on reaching 320, which leaves at
    // most 31.
    for (; !m_lines.empty() && m_lines.front()->position().y >= m_side; m_lines.pop_front()) {
        m_lines.front()->removeFromParent();
    }

    const auto line = make<Label>(text);
    line->setFontSize(kLineHeight);
    line->setAnchor({0, 0});
    line->setPosition({kLineHeight, kLineHeight});
    m_panel->addChild(line);
    m_lines.push_back(line);
}

bool VQDebugLayer::onTouchBegan(const Touch& touch) {
    return m_panel->containsWorldPoint(touch.location) || m_tab->containsWorldPoint(touch.location);
}

void VQDebugLayer::onTouchEnded(const Touch&) {
    // Wherever the touch ends, the panel changes between x = -m_side and x = 0.
    m_panel->setX(m_panel->position().x < 0 ? 0 : -m_side);
}

// A label of either kind, TrueType or bitmap font, for members that may be both.
#pragma once

#include "engine/graphics/TextNode.h"

// It stands outside the scene and only passes calls on. For anything not listed here, use GetLabel().
class VQLabel : public engine::Node {
public:
    // Any other kind of node ends the process.
    static engine::Handle<VQLabel> CreateByNode(engine::Node* node);

    explicit VQLabel(engine::TextNode& label) : m_label(&label) {}

    engine::TextNode& GetLabel() const { return *m_label; }
    const std::string& getString() const { return m_label->text(); }
    void setString(const std::string& text) { m_label->setText(text); }

    engine::Vec2 position() const { return m_label->position(); }
    engine::Vec2 worldPosition() const { return m_label->worldPosition(); }
    void setPosition(engine::Vec2 position) override { m_label->setPosition(position); }
    void setX(float x) { m_label->setX(x); }
    void setY(float y) { m_label->setY(y); }
    engine::Vec2 scale() const { return m_label->scale(); }
    void setScaleXY(engine::Vec2 scale) override { m_label->setScaleXY(scale); }
    void setScaleX(float x) { m_label->setScaleX(x); }
    void setScaleY(float y) { m_label->setScaleY(y); }
    engine::Vec2 skew() const { return m_label->skew(); }
    void setSkew(engine::Vec2 degrees) override { m_label->setSkew(degrees); }
    engine::Vec2 anchor() const { return m_label->anchor(); }
    engine::Vec2 anchorInPoints() const { return m_label->anchorInPoints(); }
    void setAnchor(engine::Vec2 anchor) override { m_label->setAnchor(anchor); }
    engine::Size size() const { return m_label->size(); }
    void setSize(engine::Size size) override { m_label->setSize(size); }
    bool isVisible() const { return m_label->isVisible(); }
    void setVisible(bool visible) override { m_label->setVisible(visible); }
    int zOrder() const { return m_label->zOrder(); }
    void setZOrder(int zOrder) { m_label->setZOrder(zOrder); }

private:
    engine::Handle<engine::TextNode> m_label;
};

// The label inside a VQLabel; any other node, or null, as it is.
engine::Node* UnwrapLabel(engine::Node* node);

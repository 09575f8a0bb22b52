// Wraps one TrueType label, breaks its text at a fixed width and takes its size.
#pragma once

#include "engine/graphics/Label.h"

class VQFixWidthLabel : public engine::Node {
public:
    // The last label added; null before that.
    engine::Label* GetLabel() const { return m_label.get(); }

    void setString(const std::string& text, int width);
    // At the last width given, or else at the one that the layout gave the label.
    void setString(const std::string& text);

    void addChild(engine::Handle<engine::Node> child) override;

private:
    engine::Handle<engine::Label> m_label;
};

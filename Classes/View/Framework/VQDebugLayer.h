// A log panel that slides in from the screen's right edge when its tab is tapped.
#pragma once

#include <deque>
#include <string>

#include "engine/scene/Layer.h"

class VQDebugLayer : public engine::Layer {
public:
    // The layer that the scene shows. Null: no flavour has one.
    static VQDebugLayer* GetInstance() { return nullptr; }

    VQDebugLayer();

    void showLog(const std::string& text);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    float m_side;
    engine::Handle<engine::Node> m_panel;
    engine::Handle<engine::Node> m_tab;
    std::deque<engine::Handle<engine::Node>> m_lines;  // oldest first
};

// Wraps one button, and swells while that is pressed.
#pragma once

#include "engine/input/Button.h"

class VQTouchActionNode : public engine::Node {
public:
    VQTouchActionNode();

    // The last button added; null before that.
    engine::Button* getButton() const { return m_button.get(); }
    // Whether it swells.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    // Whether its dialog takes input.
    void setOrderEnabled(bool enabled) { setTouchEnabled(enabled); }
    void setHighlighted(bool highlighted);

    void addChild(engine::Handle<engine::Node> child) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch&) override { setHighlighted(false); }
    void onTouchCancelled(const engine::Touch&) override { setHighlighted(false); }

protected:
    void onExit() override;

private:
    engine::Handle<engine::Button> m_button;
    bool m_enabled = true;
};

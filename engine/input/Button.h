// Buttons, and the menu that groups some.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

// A rectangle that can be tapped; its children are its look. It sinks and darkens while pressed and fades while
// disabled, and a child may be shown in some states only.
class Button : public Node {
public:
    enum State { Normal = 1, Pressed = 2, Disabled = 4, Selected = 8 };
    using Handler = std::function<void(Button&)>;

    static constexpr int kTouchPriority = 1;
    // However small it is drawn, a button can be hit in a square of this many points.
    static constexpr float kSmallestTarget = 32;

    Button();

    void setHandler(Handler handler) { m_handler = std::move(handler); }
    bool hasHandler() const { return m_handler != nullptr; }
    // The name by which a layout asked for the handler.
    const std::string& selector() const { return m_selector; }
    void setSelector(std::string selector) { m_selector = std::move(selector); }
    // Runs the handler as a tap does.
    void activate();

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    // The chosen one of several, such as a tab. This look wins over the others.
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    bool isPressed() const { return m_pressed; }
    // Touches are switched off with setTouchEnabled(), which leaves the look alone.
    bool acceptsTouches() const;

    // `states` is a sum of State values.
    void showOnlyIn(Node& child, int states);
    bool hitTest(Vec2 world) const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    bool setProperty(std::string_view name, const Property& value) override;
    bool setChildProperty(Node& child, std::string_view name, const Property& value) override;

protected:
    DrawState restyled(const DrawState& inherited) const override;

private:
    State state() const;
    void change(bool& flag, bool value);
    void letGo();
    void refreshLook();

    Handler m_handler;
    std::string m_selector;
    std::vector<std::pair<Handle<Node>, int>> m_looks;
    std::optional<int> m_touchId;
    bool m_enabled = true;
    bool m_selected = false;
    bool m_pressed = false;
    bool m_sinks = true;
};

// Its buttons are asked before layers and scroll views, and can be switched off together.
class Menu : public Node {
public:
    static constexpr int kTouchPriority = -100;

    void addChild(Handle<Node> child) override;
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

private:
    bool m_enabled = true;
};

}  // namespace engine

// A clipped view of a larger container that can be dragged and flung, and springs back from beyond its ends.
#pragma once

#include <optional>

#include "engine/scene/Layer.h"

// The view's size is the node's. Its first child becomes the container, and later ones go into that.
class ScrollView : public engine::Layer {
public:
    enum Direction { Horizontal = 0, Vertical = 1, Both = 2 };

    static engine::Handle<ScrollView> create(engine::Size size = {200, 200},
                                             engine::Handle<engine::Node> container = {});
    static engine::Handle<ScrollView> viewWithViewSize(engine::Size size, engine::Handle<engine::Node> container);

    explicit ScrollView(Direction direction = Both);

    void initWithViewSize(engine::Size size, engine::Handle<engine::Node> container);
    engine::Size getViewSize() const { return size(); }
    void setViewSize(engine::Size size) { setSize(size); }
    engine::Rect getViewRect() const { return worldBounds(); }

    engine::Node* getContainer() const { return m_container.get(); }
    void setContainer(engine::Handle<engine::Node> container);
    // The container's size, or the view's when there is none.
    virtual engine::Size getContentSize() const;
    bool isNodeVisible(const engine::Node& node) const;

    // An offset is the position of the container's lower left corner. Content smaller than the view takes the minimum.
    engine::Vec2 minContainerOffset() const;
    engine::Vec2 maxContainerOffset() const { return {}; }
    engine::Vec2 getContentOffset() const;
    void setContentOffset(engine::Vec2 offset, bool animated = false);
    void setContentOffsetInDuration(engine::Vec2 offset, float seconds);
    // Brings a point of the container as near to the view's centre as it can come.
    void ScrollTo(engine::Vec2 point, float seconds);
    void relocateContainer(bool animated);
    // One step of a slide that loses 5% a frame, for an owner that drives the view itself; false once at rest.
    bool deaccelerateScrolling(engine::Vec2& distance);

    // The zoom is held at 1, so setting it only brings the content back into bounds.
    float getZoomScale() const;
    void setZoomScale(float scale, bool animated = false);
    void setZoomScaleInDuration(float scale, float seconds);

    void pause() { SetContentPaused(true); }
    void resume() { SetContentPaused(false); }

    void addChild(engine::Handle<engine::Node> child) override;
    bool showsChildrenAt(engine::Vec2 world) const override { return containsWorldPoint(world); }
    void setTouchEnabled(bool enabled) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

protected:
    void update(float dt) override;
    void drawTree(engine::Renderer& renderer, const engine::DrawState& state) override;

private:
    engine::Vec2 AlongDirection(engine::Vec2 vector) const;
    engine::Vec2 Clamped(engine::Vec2 offset) const;
    void SetContentPaused(bool paused);
    void cancelAndStoleTouch(const engine::Touch& touch);
    void Drag(const engine::Touch& touch);
    void Halt();
    float FingerDistance() const;

    const Direction m_direction;
    engine::Handle<engine::Node> m_container;

    std::vector<engine::Touch> m_touches;
    bool m_dragging = false;
    bool m_touchMoved = false;
    float m_touchLength = 0;  // between the two fingers when a pinch began
    double m_lastMoveTime = 0;

    engine::Vec2 m_velocity;
    engine::Vec2 m_springSpeed;
    std::optional<float> m_scrollTimeLeft;  // of a ScrollTo()
};

class VQScrollHNode : public ScrollView {
public:
    VQScrollHNode() : ScrollView(Horizontal) {}
};

// Starts at the top of its content.
class VQScrollVNode : public ScrollView {
public:
    VQScrollVNode() : ScrollView(Vertical) {}

    // Only the first call moves the content; the first frame makes one.
    void initPosition();

protected:
    void update(float dt) override;
    void drawTree(engine::Renderer& renderer, const engine::DrawState& state) override;

private:
    bool m_positioned = false;
};

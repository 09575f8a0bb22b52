// One element of the scene graph: a place in its parent, children, running actions and, when asked for, input.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Handle.h"
#include "engine/input/Touch.h"

namespace engine {

class Action;
class Property;
class Renderer;
class TimelinePlayer;

// What a node inherits when it is drawn: the way to world space, and the product of all colours and opacities above.
struct DrawState {
    Transform transform;
    Color color;
};

// A position or size that follows the parent's size: fraction x that size + offset.
struct Relative {
    Vec2 fraction;
    Vec2 offset;

    Vec2 in(Size parent) const { return fraction.scaled(parent.extent()) + offset; }
};

// A node's own space has its origin at the lower left corner of its size. The anchor, a fraction of the size, is the
// point that lies at the node's position and that scaling and rotation leave in place.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    Node();
    ~Node() override;

    // ---- Tree

    // A child that has another parent leaves it first, and keeps its actions.
    virtual void addChild(Handle<Node> child);
    void addChildAt(Handle<Node> child, int zOrder);
    // Stops the actions and timelines of this node and all below it. The node lives at least to the end of the frame.
    void removeFromParent();
    // The same, but actions and timelines only wait until the node is in the scene again.
    void detach();
    void removeAllChildren();

    Node* parent() const { return m_parent; }
    // In drawing order: by z order, then by arrival. Copy the list to change the tree while walking it.
    const std::vector<Handle<Node>>& children() const;
    Node* childByTag(int tag) const;
    // Calls `visit` on every node below this one, parents first.
    template <class Visit>
    void forEachDescendant(const Visit& visit) const {
        for (const Handle<Node>& child : std::vector(children())) {
            visit(*child);
            child->forEachDescendant(visit);
        }
    }
    bool isInScene() const { return m_inScene; }

    int zOrder() const { return m_zOrder; }
    // Also puts the node in front of its siblings of the same z order.
    void setZOrder(int zOrder);
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // ---- Place

    Vec2 position() const { return m_position; }
    virtual void setPosition(Vec2 position);
    void setX(float x) { setPosition({x, position().y}); }
    void setY(float y) { setPosition({position().x, y}); }
    Size size() const { return m_size; }
    virtual void setSize(Size size);
    Vec2 anchor() const { return m_anchor; }
    virtual void setAnchor(Vec2 anchor);
    Vec2 anchorInPoints() const { return m_anchor.scaled(m_size.extent()); }
    Vec2 scale() const { return m_scale; }
    virtual void setScaleXY(Vec2 scale);
    void setScale(float scale) { setScaleXY({scale, scale}); }
    void setScaleX(float x) { setScaleXY({x, scale().y}); }
    void setScaleY(float y) { setScaleXY({scale().x, y}); }
    // Degrees, clockwise.
    float rotation() const { return m_rotation; }
    void setRotation(float degrees);
    Vec2 skew() const { return m_skew; }
    virtual void setSkew(Vec2 degrees);
    // What timelines add to the position and multiply the scale by, so that code and layout stay in charge of both.
    Vec2 shift() const { return m_shift; }
    void setShift(Vec2 offset);
    Vec2 zoom() const { return m_zoom; }
    void setZoom(Vec2 factors);
    // A perspective, applied in the parent's space after the node's own transform, to drawing only.
    void setProjection(const std::optional<Transform>& projection);

    // These follow the parent's size until the position, size or scale is set outright. A relative position always
    // names the place of the anchor.
    void setRelativePosition(const Relative& position);
    const std::optional<Relative>& relativePosition() const { return m_relativePosition; }
    void setRelativeSize(const Relative& size);
    // Scales the node so that `box` just fits the parent; a side of 0 does not count.
    void setFit(Size box);
    // Applies the three above for a parent of this size. A node that has a parent does so by itself.
    void followSize(Size parent);

    const Transform& toParentTransform() const;
    Transform toWorldTransform() const;
    Vec2 toWorld(Vec2 local) const { return toWorldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return toWorldTransform().inverse().apply(world); }
    Vec2 worldPosition() const { return toWorld(m_placedByCorner ? Vec2{} : anchorInPoints()); }
    Rect bounds() const { return {{}, m_size}; }
    Rect boundsInParent() const { return toParentTransform().apply(bounds()); }
    Rect worldBounds() const { return toWorldTransform().apply(bounds()); }
    bool containsWorldPoint(Vec2 world) const { return bounds().contains(toLocal(world)); }

    // ---- Look. Colour and opacity multiply down the tree.

    bool isVisible() const { return m_visible; }
    virtual void setVisible(bool visible);
    // Drawn only from the next frame on, so that a large tree built in one frame is painted in the next, and neither
    // frame does both. A tree that appears a frame later is not seen; a frame that takes too long is.
    void drawFromNextFrame();
    // In the scene, and visible together with everything above it.
    bool isShown() const;
    Color color() const { return {m_tint.r, m_tint.g, m_tint.b}; }
    // The colour's alpha is not used.
    void setColor(Color color);
    int opacity() const { return m_tint.a; }
    void setOpacity(int opacity);

    // Draws the node and all below it.
    void render(Renderer& renderer, const DrawState& parent);
    // The same for use as a mask: visible or not, and with `own` in the place of its transform and tint.
    void renderAs(Renderer& renderer, const DrawState& own);
    // For the renderer, while it measures: the area that the node and all below it cover where they are now.
    Rect measureInScene(Renderer& renderer);

    // ---- Time. Actions, timelines and update() run only while the node is in the scene.

    void run(Handle<Action> action, int tag = kNoTag);
    void stopAction(int tag);
    // Timelines are not actions and go on.
    void stopAllActions();
    bool hasActions() const { return !m_actions.empty(); }
    // Holds or releases this node's own actions, timeline and update().
    void setPaused(bool paused) { m_paused = paused; }
    void setUpdateEnabled(bool enabled);
    // The timelines of the layout whose root this node is; null for any other node.
    TimelinePlayer* timelines() const { return m_timelines.get(); }
    void setTimelines(std::unique_ptr<TimelinePlayer> timelines);

    // ---- Input, heard while the node is in the scene, whether visible or not.

    bool isTouchEnabled() const { return m_touchEnabled; }
    // Switching it off cancels the touches that the node holds.
    virtual void setTouchEnabled(bool enabled);
    // Lower numbers are asked first.
    int touchPriority() const { return m_touchPriority; }
    void setTouchPriority(int priority) { m_touchPriority = priority; }
    // Whether a touch that this node claims is kept from those asked later. True at first.
    bool swallowsTouches() const { return m_swallowsTouches; }
    void setSwallowsTouches(bool swallows) { m_swallowsTouches = swallows; }
    bool isBackKeyEnabled() const { return m_backKeyEnabled; }
    void setBackKeyEnabled(bool enabled);

    // True claims the touch: the node then hears its moves, and either its end or its cancelling.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
    virtual void onBackKey() {}
    // A node that clips its children answers false outside the clip, so that hidden buttons cannot be hit.
    virtual bool showsChildrenAt(Vec2 /*world*/) const { return true; }

    // ---- Layouts

    // Takes an attribute of this node's element; false when it is unknown. Overrides end by calling their base.
    virtual bool setProperty(std::string_view name, const Property& value);
    // Takes an attribute that a child's element has and the child does not know.
    virtual bool setChildProperty(Node&, std::string_view, const Property&) { return false; }

protected:
    // The hooks are empty here, so only a further subclass needs to call its base's.
    virtual void onEnter() {}          // in the scene, before its children are
    virtual void onEnterFinished() {}  // in the scene, together with all that came with it
    virtual void onExit() {}
    virtual void onResized() {}  // after the children have followed the new size
    virtual void update(float /*dt*/) {}

    // The node's own picture; `state` leads from its own space to world space.
    virtual void draw(Renderer&, const DrawState&) {}
    // Children of negative z order, draw(), then the other children. Override it to clip them all.
    virtual void drawTree(Renderer& renderer, const DrawState& state);
    // What the node and its children are drawn with, from what it inherits.
    virtual DrawState restyled(const DrawState& inherited) const { return inherited; }
    // Call this when the picture has changed: a frame in which nothing has is not drawn.
    void invalidate();

    // Takes a size that comes from the node's content, and leaves a relative size in force.
    void adoptSize(Size size);
    // From now on the position is that of the lower left corner, and the anchor only the pivot.
    void placeByCorner();

private:
    friend class Director;
    friend class Scheduler;
    friend class TimelinePlayer;

    struct RunningAction {
        Handle<Action> action;
        int tag;
    };

    void endHold();
    void enter();
    void finishEnter();
    void exit();
    void stopTree();
    void followParent();
    template <class T>
    void changePlace(T& field, T value);
    void startAnimating();
    DrawState stateUnder(const DrawState& parent) const;
    // What render() is given in the scene as it is now; none when something above hides the node.
    std::optional<DrawState> parentStateInScene() const;
    // Steps the timeline and the actions; false when nothing is left to step.
    bool animate(float dt);

    Node* m_parent = nullptr;
    mutable std::vector<Handle<Node>> m_children;
    std::vector<RunningAction> m_actions;
    std::unique_ptr<TimelinePlayer> m_timelines;

    Vec2 m_position;
    Size m_size;
    Vec2 m_anchor;
    Vec2 m_scale{1, 1};
    Vec2 m_skew;
    Vec2 m_shift;
    Vec2 m_zoom{1, 1};
    float m_rotation = 0;
    mutable Transform m_transform;
    std::optional<Transform> m_projection;
    std::optional<Relative> m_relativePosition;
    std::optional<Relative> m_relativeSize;
    std::optional<Size> m_fit;
    Color m_tint;
    Rect m_drawn;  // in world space, with all below it, as last drawn or measured

    int m_zOrder = 0;
    unsigned long long m_arrival = 0;
    int m_tag = kNoTag;
    int m_touchPriority = 0;

    mutable bool m_transformStale = false;
    mutable bool m_orderStale = false;
    bool m_placedByCorner = false;
    bool m_followingParent = false;
    bool m_visible = true;
    bool m_heldForAFrame = false;
    bool m_servesAsMask = false;
    bool m_changed = false;  // since the last frame
    bool m_inScene = false;
    bool m_enterFinished = false;
    bool m_paused = false;
    bool m_animating = false;
    bool m_updateEnabled = false;
    bool m_touchEnabled = false;
    bool m_swallowsTouches = true;
    bool m_backKeyEnabled = false;
};

}  // namespace engine

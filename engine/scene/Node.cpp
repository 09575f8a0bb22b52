// The node's tree, life in the scene, drawing and time. NodePlace.cpp has its geometry.
#include "engine/scene/Node.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/actions/Action.h"
#include "engine/layout/Property.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// One counter serves all nodes: addChild() and setZOrder() each take the next number, so siblings
// never tie and the latest one has the largest.
unsigned long long g_arrivals = 0;

}  // namespace

Node::Node() = default;

Node::~Node() {
    // Other handles may keep a child alive longer than its parent, and m_parent is a plain pointer
    // that would then dangle.
    for (const Handle<Node>& child : m_children) child->m_parent = nullptr;
    if (m_changed) Director::instance().forgetChange(*this);
}

void Node::addChild(Handle<Node> child) {
    child->detach();
    child->m_parent = this;
    child->m_arrival = ++g_arrivals;
    m_children.push_back(child);
    m_orderStale = true;
    // The place is settled before enter(), so that onEnter() already sees a position and size that
    // follow the parent.
    child->followParent();
    if (m_inScene) child->enter();
    // While this node is still entering, m_enterFinished is false, and its own finishEnter()
    // reaches the child later.
    if (m_enterFinished) child->finishEnter();
    // Comes last because invalidate() ignores a node that is not in the scene.
    child->invalidate();
}

void Node::addChildAt(Handle<Node> child, int zOrder) {
    child->setZOrder(zOrder);
    addChild(std::move(child));
}

void Node::removeFromParent() {
    detach();
    stopTree();
}

void Node::detach() {
    if (!m_parent) return;
    Director::instance().keepUntilFrameEnd(this);
    // Must come before exit(), which clears m_inScene and would make this call do nothing.
    invalidate();
    exit();
    if (!m_parent) return;  // an onExit() has done the rest
    auto& siblings = m_parent->m_children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    m_parent = nullptr;
}

void Node::removeAllChildren() {
    for (const Handle<Node>& child : std::vector(m_children)) child->removeFromParent();
}

const std::vector<Handle<Node>>& Node::children() const {
    // Sorting waits until the order is asked for, so adding many children costs one sort. With (z,
    // arrival) pairs (0, 5), (-1, 7) and (0, 6), the arrivals end up as 7, 5, 6.
    if (std::exchange(m_orderStale, false)) {
        std::sort(m_children.begin(), m_children.end(), [](const Handle<Node>& a, const Handle<Node>& b) {
            return std::tie(a->m_zOrder, a->m_arrival) < std::tie(b->m_zOrder, b->m_arrival);
        });
    }
    return m_children;
}

Node* Node::childByTag(int tag) const {
    for (const Handle<Node>& child : children()) {
        if (child->m_tag == tag) return child.get();
    }
    return nullptr;
}

void Node::setZOrder(int zOrder) {
    m_zOrder = zOrder;
    m_arrival = ++g_arrivals;
    if (m_parent) m_parent->m_orderStale = true;
    invalidate();
}

// The hooks may add and remove nodes, so these three walk copies and check again at each step.
void Node::enter() {
    if (m_inScene) return;
    // Set before the hook, so that a switch changed in onEnter(), such as setTouchEnabled(),
    // registers the node itself.
    m_inScene = true;
    Director& director = Director::instance();
    if (m_updateEnabled) director.scheduler().listForUpdate(*this, true);
    if (m_touchEnabled) director.input().listenForTouches(*this, true);
    if (m_backKeyEnabled) director.input().listenForBackKey(*this, true);
    if (hasActions() || m_timelines) startAnimating();
    onEnter();
    for (const Handle<Node>& child : std::vector(children())) {
        // Skips a child that a hook has moved elsewhere. One that addChild() has already entered
        // returns at once from its own enter().
        if (m_inScene && child->m_parent == this) child->enter();
    }
}

void Node::finishEnter() {
    if (!m_inScene || m_enterFinished) return;
    // Set before the walk, so that addChild() finishes a child that a hook adds meanwhile.
    // Children finish before their parent.
    m_enterFinished = true;
    for (const Handle<Node>& child : std::vector(children())) child->finishEnter();
    if (m_inScene) onEnterFinished();
}

void Node::exit() {
    if (!m_inScene) return;
    // Cleared first, so that setters called from the hooks only store their flags. m_animating
    // stays as it is, because the scheduler may still list the node; animate() clears it at the
    // next step.
    m_inScene = m_enterFinished = false;
    Director& director = Director::instance();
    if (m_updateEnabled) director.scheduler().listForUpdate(*this, false);
    if (m_backKeyEnabled) director.input().listenForBackKey(*this, false);
    if (m_touchEnabled) director.input().listenForTouches(*this, false);
    for (const Handle<Node>& child : std::vector(m_children)) {
        if (child->m_parent == this) child->exit();
    }
    onExit();
}

bool Node::isShown() const {
    for (const Node* node = this; node; node = node->m_parent) {
        if (!node->m_visible) return false;
    }
    return m_inScene;
}

void Node::invalidate() {
    Director& director = Director::instance();
    if ((director.m_needsDraw && director.m_wholeFrame) || !m_inScene) return;
    bool inMask = false;
    for (const Node* node = this; node; node = node->m_parent) {
        // Nothing under a hidden node shows, so the change can be dropped, except in a mask, which
        // renderAs() draws even when hidden.
        if (!node->m_visible && !node->m_servesAsMask) return;
        inMask = inMask || node->m_servesAsMask;
    }
    // What a mask changes shows wherever its owner draws, which is not where the mask is.
    inMask ? director.requestDraw() : director.noteChange(*this);
}

void Node::setVisible(bool visible) {
    if (visible == m_visible) return;
    // invalidate() gives up on a hidden node, so the flag is true during the call whether the node
    // is being shown or hidden.
    m_visible = true;
    invalidate();
    m_visible = visible;
}

void Node::drawFromNextFrame() {
    // The flag makes sure that the director is asked only once per hold; render() skips the node
    // until endHold().
    if (!std::exchange(m_heldForAFrame, true)) Director::instance().hold(*this);
}

void Node::endHold() {
    m_heldForAFrame = false;
    invalidate();
}

void Node::setColor(Color color) {
    // The tint's alpha holds the opacity, so colour and opacity can be set in either order.
    color.a = m_tint.a;
    if (std::exchange(m_tint, color) != color) invalidate();
}

void Node::setOpacity(int opacity) {
    // Clamped before it is narrowed: 300 becomes 255, where the cast alone would wrap to 44.
    const auto alpha = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
    if (std::exchange(m_tint.a, alpha) != alpha) invalidate();
}

void Node::render(Renderer& renderer, const DrawState& parent) {
    if (!m_visible || m_heldForAFrame || m_tint.a == 0) {
        m_drawn = {};
        return;
    }
    // What lies wholly outside a partial frame is left as it was, without a walk through all that it holds.
    if (renderer.isOutsideChanges(m_drawn)) return;
    if (!renderer.tracksAreas()) return drawTree(renderer, stateUnder(parent));
    // The area recorded here is what the check above relies on in later partial frames.
    m_drawn = renderer.areaOf([&] { drawTree(renderer, stateUnder(parent)); });
}

DrawState Node::stateUnder(const DrawState& parent) const {
    // Transforms apply from right to left: first the node's own, then the projection, then all
    // that lies above.
    const Transform outer = m_projection ? parent.transform * *m_projection : parent.transform;
    return restyled({outer * toParentTransform(), parent.color * m_tint});
}

std::optional<DrawState> Node::parentStateInScene() const {
    std::vector<const Node*> above;
    // Collected from the parent up to the root, then walked backwards, since each state builds on
    // the one above it.
    for (const Node* node = m_parent; node; node = node->m_parent) above.push_back(node);
    DrawState state;
    for (auto node = above.rbegin(); node != above.rend(); ++node) {
        if (!(*node)->m_visible || (*node)->m_tint.a == 0) return std::nullopt;
        state = (*node)->stateUnder(state);
    }
    return state;
}

Rect Node::measureInScene(Renderer& renderer) {
    const std::optional<DrawState> parent = m_inScene ? parentStateInScene() : std::nullopt;
    if (!parent) return {};
    // Rendering refreshes m_drawn as a side effect. The ancestors' areas then grow to match: if a
    // child moves from x 0-10 to 50-60, a parent that covered 0-10 now covers 0-60 and is not
    // skipped when a partial frame redraws the new place.
    render(renderer, *parent);
    // Until the next whole frame, what is above holds at least this.
    for (Node* node = m_parent; node; node = node->m_parent) node->m_drawn = node->m_drawn.joined(m_drawn);
    return m_drawn;
}

void Node::renderAs(Renderer& renderer, const DrawState& own) {
    // Stays set from the first use on, so that invalidate() knows that changes in here show
    // elsewhere. Going straight to drawTree() passes by the visibility check and stateUnder().
    m_servesAsMask = true;
    drawTree(renderer, restyled(own));
}

void Node::drawTree(Renderer& renderer, const DrawState& state) {
    const auto& all = children();
    std::size_t next = 0;
    // Relies on the sorted list: with z orders -2, -1, 0 and 3, two children are drawn behind the
    // node's own picture and two in front. The list is not a copy, so drawing must not change the
    // tree.
    for (; next < all.size() && all[next]->m_zOrder < 0; ++next) all[next]->render(renderer, state);
    draw(renderer, state);
    for (; next < all.size(); ++next) all[next]->render(renderer, state);
}

void Node::run(Handle<Action> action, int tag) {
    // Started before it is listed, so that it is never stepped unstarted. Outside the scene it
    // waits until enter() calls startAnimating().
    action->start(*this, *action);
    m_actions.push_back({std::move(action), tag});
    startAnimating();
}

void Node::stopAction(int tag) {
    // Tags need not be unique; only the action that was added first among those with this tag is
    // stopped.
    const auto found = std::find_if(m_actions.begin(), m_actions.end(), [&](auto& entry) { return entry.tag == tag; });
    if (found == m_actions.end()) return;
    const Handle<Action> action = found->action;
    // animate() may be walking a copy of the list, where erasing the entry has no effect; this
    // flag makes it pass over the action.
    action->m_stopped = true;
    m_actions.erase(found);
}

void Node::stopAllActions() {
    for (const RunningAction& entry : std::exchange(m_actions, {})) entry.action->m_stopped = true;
}

void Node::stopTree() {
    stopAllActions();
    if (m_timelines) m_timelines->stop();
    for (const Handle<Node>& child : std::vector(m_children)) child->stopTree();
}

void Node::startAnimating() {
    // m_animating tells whether the scheduler has the node in hand, which keeps it from being
    // listed, and so stepped, twice in a frame.
    if (m_inScene && !std::exchange(m_animating, true)) Director::instance().scheduler().m_animating.push_back(this);
}

bool Node::animate(float dt) {
    if (m_inScene && !m_paused && m_timelines) m_timelines->step(dt);
    for (const RunningAction& entry : std::vector(m_actions)) {
        // A timeline or an earlier action may have removed or paused the node, so this is checked
        // before each step.
        if (!m_inScene || m_paused) break;
        if (entry.action->m_stopped || !entry.action->step(dt)) continue;
        const auto isThis = [&](const RunningAction& other) { return other.action == entry.action; };
        // Removed by identity, since the step may have added or stopped other actions and shifted
        // the positions.
        m_actions.erase(std::remove_if(m_actions.begin(), m_actions.end(), isThis), m_actions.end());
    }
    // Pausing does not count here: a paused node with actions stays listed and goes on when
    // released.
    m_animating = m_inScene && (hasActions() || (m_timelines && m_timelines->needsSteps()));
    return m_animating;
}

void Node::setTimelines(std::unique_ptr<TimelinePlayer> timelines) {
    m_timelines = std::move(timelines);
    startAnimating();
}

void Node::setUpdateEnabled(bool enabled) {
    // Outside the scene only the flag changes, and enter() does the listing. The touch and back
    // key switches work the same way.
    if (std::exchange(m_updateEnabled, enabled) == enabled || !m_inScene) return;
    Director::instance().scheduler().listForUpdate(*this, enabled);
}

void Node::setTouchEnabled(bool enabled) {
    if (std::exchange(m_touchEnabled, enabled) == enabled || !m_inScene) return;
    Director::instance().input().listenForTouches(*this, enabled);
}

void Node::setBackKeyEnabled(bool enabled) {
    if (std::exchange(m_backKeyEnabled, enabled) == enabled || !m_inScene) return;
    Director::instance().input().listenForBackKey(*this, enabled);
}

bool Node::setProperty(std::string_view name, const Property& value) {
    // clang-format off
    if (name == "anchor") setAnchor(value.place());
    else if (name == "scale") setScaleXY(value.vec2());
    else if (name == "rotation") setRotation(value.number());
    else if (name == "skew") setSkew(value.vec2());
    else if (name == "fit") setFit(value.size());
    else if (name == "color") setColor(value.color());
    else if (name == "opacity") setOpacity(value.integer());
    else if (name == "visible") setVisible(value.boolean());
    else if (name == "z") setZOrder(value.integer());
    else if (name == "tag") setTag(value.integer());
    else if (name == "priority") setTouchPriority(value.integer());
    else return false;
    // clang-format on
    return true;
}

}  // namespace engine

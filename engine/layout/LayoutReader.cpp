/*
 * Builds the node tree of a layout from the elements that the shared expander delivers. build
 * makes a node by its tag, applies its properties and place, connects its tap selector and then
 * does the same for its children. Each layout root opens a Scope, linked to the one around it,
 * that collects timelines and knows the owner to which names and selectors are bound. A
 * LayoutError or PlacedLayoutError ends the whole read with a warning and a null handle.
 */
#include "engine/layout/LayoutReader.h"

#include "engine/base/Log.h"
#include "engine/layout/LayoutExpander.h"
#include "engine/layout/NodeClasses.h"
#include "engine/layout/TimelineBuilder.h"
#include "engine/scene/Layer.h"

namespace engine {
namespace {

constexpr Vec2 kCenter{0.5f, 0.5f};

NodeClasses& classes() {
    // Made at first use, so classes can be registered during static initialisation.
    static NodeClasses known = engineNodeClasses();
    return known;
}

LayoutExpander& expander() {
    static LayoutExpander instance;
    return instance;
}

// One layout file's share of the tree being built.
struct Scope {
    Scope* outer = nullptr;
    LayoutOwner* owner = nullptr;
    TimelineBuilder timelines;
};

// 12, 50% or 100%-20, as {fraction, offset}.
Vec2 parseLength(const std::string& text) {
    const std::size_t percent = text.find('%');
    if (percent == std::string::npos) return {0, Property(text).number()};
    // Skips a plus but keeps a minus: 50%+8 gives {0.5, 8} and 100%-20 gives {1, -20}. With the
    // percent sign last, the rest is empty and the offset 0.
    const std::string rest = text.substr(percent + (text[percent + 1] == '+' ? 2 : 1));
    return {Property(text.substr(0, percent)).number() / 100, rest.empty() ? 0 : Property(rest).number()};
}

Relative parseLengths(const std::string& text) {
    const std::vector<std::string> words = Property(text).words();
    if (words.empty() || words.size() > 2) throw LayoutError("\"" + text + "\" is not one or two lengths");
    // A single length is both front and back, so it serves for x and y alike. "50% 10" gives the
    // fractions {0.5, 0} and the offsets {0, 10}.
    const Vec2 x = parseLength(words.front()), y = parseLength(words.back());
    return {{x.x, y.x}, {x.y, y.y}};
}

bool isReadersOwn(const std::string& attribute) {
    // These are handled by place, connectSelector and build; without this list applyProperties
    // would reject them as unknown.
    for (const char* own : {"name", "id", "at", "from", "size", "tap"}) {
        if (attribute == own) return true;
    }
    return false;
}

void applyProperties(const Element& element, Node& node, Node* parent) {
    // Set first, so that an attribute can still change it.
    node.setAnchor(kCenter);
    for (const auto& [name, text] : element.attributes) {
        if (isReadersOwn(name)) continue;
        const Property value(text);
        // The parent is asked only about what the node itself does not know.
        if (node.setProperty(name, value) || (parent && parent->setChildProperty(node, name, value))) continue;
        element.reject("<" + element.tag + "> has no attribute " + name);
    }
}

void place(const Element& element, Node& node, const Node* parent, Size parentSize) {
    const bool isLayer = dynamic_cast<Layer*>(&node) != nullptr;
    // A layer fills its parent unless told otherwise; other nodes keep their own size when none is
    // given.
    if (isLayer || element.find("size")) node.setRelativeSize(parseLengths(element.get("size", "100%")));
    // A root that is no layer and has neither attribute keeps the position it has.
    if (parent || isLayer || element.find("at") || element.find("from")) {
        Relative position = parseLengths(element.get("at", "0"));
        // `from` picks the point of the parent that `at` is measured from, so the two fractions
        // add up.
        position.fraction += Property(element.get("from", "center")).place();
        node.setRelativePosition(position);
    }
    node.followSize(parentSize);
}

void connectSelector(const Element& element, Node& node, const Scope& innermost) {
    const std::string selector = element.get("tap");
    if (selector.empty()) return;
    auto* button = dynamic_cast<Button*>(&node);
    if (!button) element.reject("only a button can be tapped");
    button->setSelector(selector);
    // Goes from the innermost layout outwards and stops at the first owner that supplies a
    // handler. Layouts without an owner are passed over.
    for (const Scope* scope = &innermost; scope && !button->hasHandler(); scope = scope->outer) {
        if (scope->owner) button->setHandler(scope->owner->resolveSelector(selector));
    }
    if (!button->hasHandler()) warn(element.where + ": nothing handles the selector " + selector);
}

Handle<Node> create(const Element& element) {
    const auto found = classes().find(element.tag);
    Handle<Node> node = found == classes().end() ? nullptr : found->second();
    // Covers both an unknown tag and a factory that gives nothing.
    if (!node) element.reject("cannot make a <" + element.tag + ">");
    return node;
}

// The node is complete before its parent sees it, since a parent may treat a child by its kind and size.
Handle<Node> build(const Element& element, Node* parent, Size parentSize, Scope* outer) {
    const Handle<Node> node = create(element);
    std::optional<Scope> own;
    if (element.isLayoutRoot) own = Scope{outer, dynamic_cast<LayoutOwner*>(node.get()), {}};
    // `outer` is null only for the element that read passes in, and the expander marks that one as
    // a layout root, so it has a scope of its own.
    Scope& scope = own ? *own : *outer;

    element.blame([&] {
        applyProperties(element, *node, parent);
        place(element, *node, parent, parentSize);
    });
    connectSelector(element, *node, scope);
    for (const Element& child : element.children) {
        // A layout whose root is an <include> has no scope but that root's.
        Scope& home = child.isGuest && outer ? *outer : scope;
        // Timelines are kept by the scope; whatever it does not take is built as a child node.
        if (!home.timelines.take(child, *node)) node->addChild(build(child, node.get(), node->size(), &home));
    }
    if (own) {
        // Waits until the children are built, so that the timelines can refer to them. The owner
        // is told last, when its members are bound and autoplay has begun.
        node->setTimelines(own->timelines.finish(*node, own->owner));
        node->timelines()->playAutoplay();
        if (own->owner) own->owner->onLayoutLoaded();
    }

    const std::string name = element.get("name");
    // A layout root is bound by the layout around it, not by its own owner.
    if (!name.empty() && outer && outer->owner) outer->owner->bindMember(name, *node);
    return node;
}

}  // namespace

void LayoutReader::registerClass(const std::string& name, Factory factory) {
    classes()[name] = std::move(factory);
}

void LayoutReader::unregisterClass(const std::string& name) {
    classes().erase(name);
}

Handle<Node> LayoutReader::read(const std::string& file, Size parentSize) {
    try {
        // The element belongs to the expander's cache and must stay there until build returns.
        return build(expander().expanded(file), nullptr, parentSize, nullptr);
    } catch (const LayoutError& error) {
        // Two handlers are needed, as neither error type derives from the other.
        warn(error.what());
    } catch (const PlacedLayoutError& error) {
        warn(error.what());
    }
    return nullptr;
}

void LayoutReader::clearCache() {
    // Drops styles and constants along with the layouts, so the next read loads them afresh. It
    // must not run during a read, for instance from onLayoutLoaded, because build is still walking
    // the cached elements.
    expander() = {};
}

}  // namespace engine

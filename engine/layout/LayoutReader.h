// Builds node trees from layout files. docs/layouts.md describes the format.
#pragma once

#include <functional>
#include <string>

#include "engine/input/Button.h"
#include "engine/scene/Node.h"

namespace engine {

// A layout's root node implements this to receive what the file names. The calls come in the order given here.
class LayoutOwner {
public:
    virtual ~LayoutOwner() = default;

    // For each element with a `name`, once all below it is built.
    virtual void bindMember(const std::string& /*name*/, Node&) {}
    // For each button's `tap`. An empty answer passes the question to the owner of the including layout.
    virtual Button::Handler resolveSelector(const std::string& /*name*/) { return {}; }
    // For each callback keyframe, which keeps its own answer. An empty one makes the keyframe do nothing.
    virtual std::function<void()> resolveCallback(const std::string& /*name*/) { return {}; }
    // The tree is complete and has its timelines; the autoplay timeline, if any, has begun.
    virtual void onLayoutLoaded() {}
};

class LayoutReader {
public:
    using Factory = std::function<Handle<Node>()>;

    // Makes `name` usable as an element.
    static void registerClass(const std::string& name, Factory factory);
    static void unregisterClass(const std::string& name);

    // A new tree, sized for a parent of `parentSize`. A bad layout is reported with file and line, and gives null.
    static Handle<Node> read(const std::string& file, Size parentSize);

    // Files are parsed once; this forgets them.
    static void clearCache();
};

}  // namespace engine
